#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "base/lifetime.h"
#include "framework/mvvm/view_model/stateful_view_model.h"
#include "framework/zxuiext/zx_view_model_ui_builder.h"

namespace zxui::ext {

class MutableAlertState;

// The view side of one view model's alerts, toasts and loading indicator. It keeps their state, and
// has the host's `ViewModelUIBuilder` show them.
class ZXViewModelUIBindings {
 public:
  ZXViewModelUIBindings(View* view, std::shared_ptr<framework::StatefulViewModel> view_model);
  ~ZXViewModelUIBindings();

 private:
  // These two return 0 when nothing was built.
  int64_t BuildAlert(const Variant& params, framework::ViewModel::InteractiveFunc on_answer);
  int64_t ShowToast(const Variant& params);
  void DismissAlert(int64_t id);
  void OnLoading(int type, const Variant& params);
  void ShowLoading(const Variant& params);
  std::shared_ptr<MutableAlertState> FindAlert(int64_t id) const;

  View* const view_;
  const std::shared_ptr<framework::StatefulViewModel> view_model_;
  std::unordered_map<int64_t, std::shared_ptr<MutableAlertState>> alerts_;
  std::unordered_map<int64_t, ViewModelUIBuilder::Handle> toasts_;
  const ZXMutableValue<bool> loading_visible_;
  const ZXMutableValue<std::string> loading_message_;
  ViewModelUIBuilder::Handle loading_handle_;
  base::Lifetime lifetime_;
};

}  // namespace zxui::ext
