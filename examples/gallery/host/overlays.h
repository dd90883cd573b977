#pragma once

#include "base/lifetime.h"
#include "framework/zxui/foundation/focus/focus_requester.h"
#include "framework/zxui/foundation/reactive/zx_runtime.h"
#include "framework/zxuiext/zx_view_model_ui_builder.h"

namespace gallery {

// Shows the alerts, toasts and loading indicators of all view models over the main window.
class Overlays : public zxui::ext::ViewModelUIBuilder {
 public:
  // Builds the view that holds them, over the page that `page` is bound to. An alert gives the
  // focus back to the page's control that had it, once it is answered.
  void BuildLayer(std::shared_ptr<zxui::FocusRequester> page);

  Handle BuildAlertView(zxui::View* parent, int flags, zxui::ext::AlertState state,
                        std::function<void(int result)> on_result,
                        std::function<void(int index, bool checked)> on_check) override;
  Handle BuildToastView(zxui::View* parent, const zxui::ext::ToastSpec* spec) override;
  Handle BuildLoadingView(zxui::View* parent, zxui::ext::LoadingState state) override;

 private:
  struct Overlay;

  // Shows `content` while `visible`, until the result is released.
  std::shared_ptr<Overlay> Add(const ZXValue<bool>& visible, std::function<void()> content);

  base::WeakRef<zxui::View> layer_;
  std::shared_ptr<zxui::FocusRequester> page_;
  // The alert's controls go first; the page's focus comes back after.
  zxui::PendingTask give_back_focus_;
};

}  // namespace gallery
