#pragma once

#include <string>

#include "framework/mvvm/view_model/stateful_view_model.h"

namespace gallery {

// The view model of a page or a menu. It publishes each string of its module's "module.res", in the
// current language, as the property of the same number, and opens other pages.
class PageViewModel : public framework::StatefulViewModel {
 public:
  static constexpr int kType = 1;
  // The numbers below this are left to the properties of subclasses.
  static constexpr int kFirstString = 1000;
  // `kOpen` takes a URI.
  enum Action { kOpen = 1, kFirstOwnAction };

  explicit PageViewModel(int end_of_strings) : end_of_strings_(end_of_strings) {}

 protected:
  void HandleAction(int action, const Variant* argument) override;
  void OnViewCreated(const Variant* params) override;
  void OnDependenciesChanged(const Variant* dependencies) override;

 private:
  void PublishStrings();

  const int end_of_strings_;
};

// A string of the nearest `PageViewModel`, for the views being built.
ZXValue<std::string> Localized(int string_id);

}  // namespace gallery
