#include "framework/zxuiext/zx_window_docker.h"

#include <unordered_set>
#include <utility>

#include "base/log.h"
#include "base/scope_singleton.h"
#include "framework/utility/variant_printing.h"
#include "framework/zxui/foundation/reactive/zx_scope.h"
#include "framework/zxui/foundation/resources/zx_resources.h"
#include "framework/zxui/foundation/view/zx_view_event.h"
#include "framework/zxui/foundation/view/zx_virtual_view.h"
#include "framework/zxui/ui/layout/zx_visibility.h"
#include "framework/zxui/ui/window/zx_window_legacy.h"
#include "framework/zxuiext/zx_entry_manager.h"
#include "framework/zxuiext/zx_view_model.h"
#include "zxui/foundation/view/zx_stacked_children.h"
#include "zxui/ui/window/zx_window_support.h"

namespace zxui::ext {
namespace {

base::ScopeSingleton<std::unordered_set<std::string>> g_live_ids;

class WindowDockerContentView : public VirtualView {
 public:
  explicit WindowDockerContentView(std::function<void()> content)
      : VirtualView(ModifierObject(), std::move(content)) {}
};

std::function<WindowModifier()> SingleUseBuilder(WindowModifier&& modifier) {
  return [held = std::make_shared<WindowModifier>(std::move(modifier))]() -> WindowModifier {
    if (*held) return std::move(*held);
    KLOG(kError)
        << "try to undock multiple times, please call ZXWindowDocker with ZXWindowModifierBuilder!";
    return {};
  };
}

}  // namespace

KELMAR_DEFINE_MODIFIER_HOST(WindowDockerModifier);

void WindowDockerState::Dock(bool now) {
  CancelPendingJob();
  now ? DoDock() : pending_job_.Post([this] { DoDock(); });
}

void WindowDockerState::Undock(bool now) {
  CancelPendingJob();
  now ? DoUndock() : pending_job_.Post([this] { DoUndock(); });
}

void WindowDockerState::DoDock() {
  if (!docker_ || !docker_->owner()) {
    KLOG(kInfo) << "no valid docker to dock.";
    return;
  }
  WindowDocker* docker = docker_;
  const base::WeakRef<View> alive = docker->AsWeak();
  if (!docker->Dock(content_context_)) return;
  content_context_ = Variant();
  if (alive) docker->CloseFloatWindow();
  if (alive) docker->InvokeOnDockStateChanged();
}

void WindowDockerState::DoUndock() {
  if (!docker_ || !docker_->owner()) {
    KLOG(kInfo) << "no valid docker to undock.";
    return;
  }
  WindowDocker* docker = docker_;
  const base::WeakRef<View> alive = docker->AsWeak();
  Variant result = VariantMap();
  if (!docker->Undock(&result)) return;
  content_context_ = result.Get("content_context");
  if (!alive) return;
  ZXGetNavigator(docker).PushWithInstanceId(kFloatWindowUri, docker->docker_id_,
                                            Variant(result.Get("router_params")));
  if (alive) docker->InvokeOnDockStateChanged();
}

void WindowDockerState::Detach() {
  CancelPendingJob();
  if (docker_ && docker_->CheckContentContext(content_context_)) docker_->ReleaseContent();
  content_context_ = Variant();
  docker_ = nullptr;
}

WindowDockerState::~WindowDockerState() { Detach(); }

WindowDocker::WindowDocker(const std::string& docker_id, std::shared_ptr<WindowDockerState> state,
                           WindowDockerModifier&& modifier, std::function<void()> content,
                           std::function<WindowModifier()> window_modifier_builder,
                           std::shared_ptr<WindowState> window_state,
                           ZXEnvironmentObject environment)
    : SingleChildNaturalView(
          std::move(modifier), [this] { CreateDockerContent(); }, std::move(environment)),
      docker_id_(docker_id),
      state_(state ? std::move(state) : CreateZXSharedWindowDockerState()),
      content_(std::move(content)),
      window_modifier_builder_(std::move(window_modifier_builder)),
      window_state_(std::move(window_state)) {
  state_->docker_ = this;
  if (!g_live_ids.Get()->insert(docker_id_).second) {
    KLOG(kError) << "duplicated docker id: " << docker_id_;
  }
}

WindowDocker& WindowDocker::OnWindowDockStateChanged(std::function<void(bool)> callback) {
  if (!callback) return *this;
  OnEvent(ViewEvent::kDockStateChanged,
          [callback = std::move(callback)](View*, const Variant* params, Variant*) {
            callback(params && params->GetBoolean("docked"));
          });
  return *this;
}

void WindowDocker::OnDestroy() {
  if (state_->docker_ == this) state_->Detach();
  g_live_ids.Get()->erase(docker_id_);
  // A state that serves a later docker no longer holds this one's content.
  if (!docked()) ReleaseContent();
  SingleChildNaturalView::OnDestroy();
}

void WindowDocker::ReleaseContent() {
  // From here on the window's close handler finds nothing to dock.
  docked_.Set(true);
  ZXFree(content_view_.get());
  CloseFloatWindow();
}

MeasureResult WindowDocker::PerformMeasure(Measurable* child, const Constraints& constraints) {
  return child ? WrapChild(*child, constraints) : Layout(0, 0);
}

double WindowDocker::PerformMeasureNegotiation(Measurable* child, NegotiationMode mode,
                                               double size) {
  return child ? child->MeasureNegotiation(mode, size) : 0;
}

void WindowDocker::CreateDockerContent() {
  const auto build = [this] {
    View& content = ZXMake<WindowDockerContentView>(content_);
    content_view_ = content.AsWeak();
    content_identity_ = &content;
  };
  visibility_view_ = ZXVisibility(docked_, build).AsWeak();
}

bool WindowDocker::Dock(const Variant& content_context) {
  if (docked()) {
    KLOG(kTrace) << "already in dock state.";
    return false;
  }
  if (!CheckContentContext(content_context)) {
    KLOG(kWarning) << "this is an invalid content context: "
                   << framework::VariantToString(content_context);
    return false;
  }
  const base::WeakRef<View> alive = AsWeak();
  MoveContentTo(visibility_view_.get());
  if (alive) docked_.Set(true);
  return true;
}

bool WindowDocker::Undock(Variant* result) {
  if (!docked()) {
    KLOG(kTrace) << "already in undock state.";
    return false;
  }
  const base::WeakRef<View> alive = AsWeak();
  const std::function<void()> float_content = [this, alive] {
    if (alive && !docked()) BuildFloatWindow();
  };
  Variant params = VariantMap{{kFloatContentKey, ZXToVariant(float_content)}};
  const auto resources = EnvironmentGet<Resources>();
  ZXEntryManager::PutZXResourcesToRouterParams(params,
                                               resources ? resources->Clone(false) : nullptr);
  if (result) {
    (*result)["router_params"] = std::move(params);
    (*result)["content_context"] = ContentContext();
  }
  docked_.Set(false);
  return true;
}

bool WindowDocker::CheckContentContext(const Variant& content_context) const {
  if (content_context.IsNull()) return false;
  if (!content_context.IsMap()) {
    KLOG(kError) << "invalid content context: " << framework::VariantToString(content_context);
    return false;
  }
  const void* docker = content_context.Get("docker").AsRawPointer();
  const void* content = content_context.Get("content").AsRawPointer();
  if (!docker || !content) {
    KLOG(kError) << "no docker or content";
    return false;
  }
  // The content may have gone with its window; the docker's own place still identifies it.
  if (docker == visibility_view_.get() || content == content_identity_) return true;
  KLOG(kError) << "cannot match docker or content";
  return false;
}

Variant WindowDocker::ContentContext() const {
  return VariantMap{{"docker", Variant::FromRawPointer(visibility_view_.get())},
                    {"content", Variant::FromRawPointer(const_cast<void*>(content_identity_))}};
}

void WindowDocker::DockBack() {
  if (state_->docker_ == this) {
    state_->CancelPendingJob();
    return state_->DoDock();
  }
  // A state shared with a later docker serves that one; this docker takes its own content back.
  if (!owner()) {
    KLOG(kInfo) << "no valid docker to dock.";
    return;
  }
  const base::WeakRef<View> alive = AsWeak();
  if (!Dock(ContentContext())) return;
  if (alive) CloseFloatWindow();
  if (alive) InvokeOnDockStateChanged();
}

void WindowDocker::BuildFloatWindow() {
  const base::WeakRef<View> alive = AsWeak();
  const auto adopt_content = [this, alive] {
    if (alive) MoveContentTo(Scope<View>::Current());
  };
  const auto dock_back = [this, alive](bool) {
    if (alive) DockBack();
  };
  WindowModifier modifier =
      window_modifier_builder_ ? window_modifier_builder_() : WindowModifier();
  if (!alive) return;
  // A floating window is a legacy window, and says so when it is built in another mode.
  CheckLegacyWindowMode();
  ZXWindow(std::move(modifier), adopt_content, window_state_).OnWindowClose(dock_back);
}

void WindowDocker::CloseFloatWindow() {
  ZXGetNavigator(this).PopOtherWithInstanceId(kFloatWindowUri, std::string(docker_id_));
}

void WindowDocker::MoveContentTo(View* parent) {
  if (!content_view_ || !parent) return;
  const base::WeakRef<View> destination = parent->AsWeak();
  View* content = content_view_->Detach();
  if (content) destination ? content->Attach(parent) : ZXFree(content);
}

void WindowDocker::InvokeOnDockStateChanged() {
  Variant ignored;
  DispatchEvent(ViewEvent::kDockStateChanged, VariantMap{{"docked", docked()}}, ignored);
}

}  // namespace zxui::ext

using namespace zxui;
using namespace zxui::ext;

std::shared_ptr<WindowDockerState> CreateZXSharedWindowDockerState() {
  return std::make_shared<WindowDockerState>();
}

WindowDocker& ZXWindowDocker(const std::string& docker_id, std::shared_ptr<WindowDockerState> state,
                             WindowDockerModifier&& modifier, std::function<void()> content,
                             std::function<WindowModifier()> window_modifier_builder,
                             std::shared_ptr<WindowState> window_state,
                             ZXEnvironmentObject environment) {
  return ZXMake<WindowDocker>(docker_id, std::move(state), std::move(modifier), std::move(content),
                              std::move(window_modifier_builder), std::move(window_state),
                              std::move(environment));
}

WindowDocker& ZXWindowDocker(const std::string& docker_id, std::shared_ptr<WindowDockerState> state,
                             std::function<void()> content,
                             std::function<WindowModifier()> window_modifier_builder,
                             std::shared_ptr<WindowState> window_state,
                             ZXEnvironmentObject environment) {
  return ZXWindowDocker(docker_id, std::move(state), WindowDockerModifier(), std::move(content),
                        std::move(window_modifier_builder), std::move(window_state),
                        std::move(environment));
}

WindowDocker& ZXWindowDocker(const std::string& docker_id, std::shared_ptr<WindowDockerState> state,
                             WindowDockerModifier&& modifier, std::function<void()> content,
                             WindowModifier&& window_modifier,
                             std::shared_ptr<WindowState> window_state,
                             ZXEnvironmentObject environment) {
  return ZXWindowDocker(docker_id, std::move(state), std::move(modifier), std::move(content),
                        SingleUseBuilder(std::move(window_modifier)), std::move(window_state),
                        std::move(environment));
}

WindowDocker& ZXWindowDocker(const std::string& docker_id, std::shared_ptr<WindowDockerState> state,
                             std::function<void()> content, WindowModifier&& window_modifier,
                             std::shared_ptr<WindowState> window_state,
                             ZXEnvironmentObject environment) {
  return ZXWindowDocker(docker_id, std::move(state), WindowDockerModifier(), std::move(content),
                        std::move(window_modifier), std::move(window_state),
                        std::move(environment));
}
