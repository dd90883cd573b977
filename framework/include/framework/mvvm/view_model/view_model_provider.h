#pragma once

#include <memory>

namespace framework {

class StatefulViewModel;
namespace module {
class IModuleRuntime;
}

// Builds a module's view models by type.
class IViewModelProvider {
 public:
  virtual ~IViewModelProvider() = default;

  // A new view model; empty for a type that the module does not know.
  virtual std::shared_ptr<StatefulViewModel> BuildViewModel(int type) = 0;
};

// The provider that modules derive from. It lets the view-model create interceptors have their say,
// and tells each view model which module it belongs to.
class ViewModelProviderBaseImpl : public IViewModelProvider {
 public:
  explicit ViewModelProviderBaseImpl(module::IModuleRuntime* runtime) : runtime_(runtime) {}

  std::shared_ptr<StatefulViewModel> BuildViewModel(int type) override;

 protected:
  // The module's own factory; empty for an unknown type.
  virtual std::shared_ptr<StatefulViewModel> CreateViewModel(int type) = 0;

 private:
  module::IModuleRuntime* runtime_;
};

}  // namespace framework
