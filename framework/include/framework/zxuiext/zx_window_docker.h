#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/zxui/foundation/reactive/zx_runtime.h"
#include "framework/zxui/foundation/view/zx_natural_view.h"
#include "framework/zxui/ui/window/zx_window_modifier.h"
#include "framework/zxui/ui/window/zx_window_state.h"

namespace zxui::ext {

class WindowDocker;

// The page that shows undocked content. The application registers it; its content calls the
// function among its router parameters:
//
//   if (const auto build = ZXFromVariant<std::function<void()>>(params[kFloatContentKey])) build();
inline constexpr char kFloatWindowUri[] = "kelmar://page/zx_float_window";
inline constexpr char kFloatContentKey[] = "float_content";

// Applies to the place of the docked content, not to its window.
class WindowDockerModifier : public ModifierT<WindowDockerModifier> {
 public:
  KELMAR_MODIFIER_HOST(WindowDockerModifier);
};

// Docks and undocks the docker that was last built with it, while that is mounted. GUI thread only.
class WindowDockerState {
 public:
  WindowDockerState() = default;
  WindowDockerState(const WindowDockerState&) = delete;
  WindowDockerState& operator=(const WindowDockerState&) = delete;
  ~WindowDockerState();

  // Unless `now`, the request waits for a task of its own, and a later request replaces it.
  void Dock(bool now = false);
  void Undock(bool now = false);

 private:
  friend class WindowDocker;

  void DoDock();
  void DoUndock();
  void Detach();
  void CancelPendingJob() { pending_job_.Cancel(); }

  WindowDocker* docker_ = nullptr;
  // While undocked: which views the docker handed out, so that only they come back.
  Variant content_context_;
  PendingTask pending_job_;
};

// The place of content that can move into a window of its own and back without being rebuilt.
class WindowDocker : public SingleChildNaturalView {
 public:
  WindowDocker(const std::string& docker_id, std::shared_ptr<WindowDockerState> state,
               WindowDockerModifier&& modifier, std::function<void()> content,
               std::function<WindowModifier()> window_modifier_builder,
               std::shared_ptr<WindowState> window_state, ZXEnvironmentObject environment);

  WindowDocker& OnWindowDockStateChanged(std::function<void(bool docked)> callback);

 private:
  friend class WindowDockerState;
  using SingleChildNaturalView::PerformMeasure;
  using SingleChildNaturalView::PerformMeasureNegotiation;

  void OnDestroy() override;
  MeasureResult PerformMeasure(Measurable* child, const Constraints& constraints) override;
  double PerformMeasureNegotiation(Measurable* child, NegotiationMode mode, double size) override;

  bool docked() const { return docked_.SnapshotValue(); }
  void CreateDockerContent();
  // Takes back the content that `content_context` names; false when it names none of ours.
  bool Dock(const Variant& content_context);
  // Hides the content and fills `result` with the float page's "router_params" and the
  // "content_context" that docking needs back.
  bool Undock(Variant* result);
  bool CheckContentContext(const Variant& content_context) const;
  Variant ContentContext() const;
  void DockBack();
  void ReleaseContent();
  void BuildFloatWindow();
  void CloseFloatWindow();
  void MoveContentTo(View* parent);
  void InvokeOnDockStateChanged();

  const std::string docker_id_;
  const std::shared_ptr<WindowDockerState> state_;
  const std::function<void()> content_;
  const std::function<WindowModifier()> window_modifier_builder_;
  const std::shared_ptr<WindowState> window_state_;
  const ZXMutableValue<bool> docked_{true};
  base::WeakRef<View> visibility_view_;
  // Whichever tree holds it may destroy it.
  base::WeakRef<View> content_view_;
  // Names the content in content contexts, also once a closed window has taken it along. Never
  // followed.
  const void* content_identity_ = nullptr;
};

}  // namespace zxui::ext

std::shared_ptr<zxui::ext::WindowDockerState> CreateZXSharedWindowDockerState();

// Shows `content` in place until `state` undocks it into a window, and again once that is closed.
// `docker_id` must be unique among the living dockers.
zxui::ext::WindowDocker& ZXWindowDocker(
    const std::string& docker_id, std::shared_ptr<zxui::ext::WindowDockerState> state,
    zxui::ext::WindowDockerModifier&& modifier, std::function<void()> content,
    std::function<zxui::WindowModifier()> window_modifier_builder,
    std::shared_ptr<zxui::WindowState> window_state = nullptr,
    ZXEnvironmentObject environment = {});
zxui::ext::WindowDocker& ZXWindowDocker(
    const std::string& docker_id, std::shared_ptr<zxui::ext::WindowDockerState> state,
    std::function<void()> content, std::function<zxui::WindowModifier()> window_modifier_builder,
    std::shared_ptr<zxui::WindowState> window_state = nullptr,
    ZXEnvironmentObject environment = {});
// With these two only the first window gets `window_modifier`.
zxui::ext::WindowDocker& ZXWindowDocker(const std::string& docker_id,
                                        std::shared_ptr<zxui::ext::WindowDockerState> state,
                                        zxui::ext::WindowDockerModifier&& modifier,
                                        std::function<void()> content,
                                        zxui::WindowModifier&& window_modifier,
                                        std::shared_ptr<zxui::WindowState> window_state = nullptr,
                                        ZXEnvironmentObject environment = {});
zxui::ext::WindowDocker& ZXWindowDocker(const std::string& docker_id,
                                        std::shared_ptr<zxui::ext::WindowDockerState> state,
                                        std::function<void()> content,
                                        zxui::WindowModifier&& window_modifier,
                                        std::shared_ptr<zxui::WindowState> window_state = nullptr,
                                        ZXEnvironmentObject environment = {});
