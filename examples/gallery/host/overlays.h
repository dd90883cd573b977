#pragma once

#include "base/lifetime.h"
#include "framework/zxuiext/zx_view_model_ui_builder.h"

namespace gallery {

// Shows the alerts, toasts and loading indicators of all view models over the main window.
class Overlays : public zxui::ext::ViewModelUIBuilder {
 public:
  // Builds the view that holds them.
  void BuildLayer();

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
};

}  // namespace gallery
