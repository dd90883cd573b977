#include "framework/zxui/foundation/view/zx_native_view_root.h"

#include <utility>

#include "base/log.h"
#include "framework/zxui/foundation/graphics/image/zx_cursor.h"
#include "framework/zxui/foundation/modifier/zx_window_insets.h"
#include "zxui/foundation/view/zx_native_view_context.h"

namespace zxui {

struct NativeViewRootContext : NativeViewContext {
  NativeViewRootHost* root_host = nullptr;
  // What the platform reported while there was no host.
  Variant dependencies;
  Variant screen_offset;
  Variant window_insets;
  LifecycleState lifecycle_state = LifecycleState::kInitialized;
};

NativeViewRoot::NativeViewRoot() : NativeView(new NativeViewRootContext) {}

NativeViewRoot::~NativeViewRoot() = default;

NativeViewRootContext& NativeViewRoot::root_context() const {
  return static_cast<NativeViewRootContext&>(native_context());
}

NativeViewRootHost* NativeViewRoot::root_host() const { return root_context().root_host; }

void NativeViewRoot::PlaceNativeViews(std::unordered_map<NativeView*, Rect>&&) {}

Composable* NativeViewRoot::GetComposable() { return nullptr; }

void NativeViewRoot::OnSemanticsChange() {}

void NativeViewRoot::OnViewRootDestroyed() {}

void NativeViewRoot::SetCursorShape(Cursor) {}

NativeViewRoot::FrameDump NativeViewRoot::DumpFrame(const char*) { return nullptr; }

void NativeViewRoot::DumpFrame(std::function<void(FrameDump)> callback, const char* name) {
  if (callback) callback(DumpFrame(name));
}

bool NativeViewRoot::IsRepaintOverlayEnabled() { return false; }

void NativeViewRoot::SetRepaintOverlay(bool) {}

bool NativeViewRoot::DispatchPointerEventToNativeView(PointerEvent&) {
  KLOG(kError) << "should never dispatch pointer event to root native view";
  return false;
}

void NativeViewRoot::SetNativeViewRootHost(NativeViewRootHost* host) {
  root_context().root_host = host;
  if (!host) return;
  if (const Variant waiting = initial_dependencies(); !waiting.IsNull()) {
    host->OnDependenciesChanged(waiting);
  }
}

void NativeViewRoot::InvokeOnFrame() {
  if (root_host()) root_host()->OnFrame();
}

void NativeViewRoot::InvokeOnPostFrame() {
  if (root_host()) root_host()->OnPostFrame();
}

ZXPSize NativeViewRootHost::OnMeasureAndLayout(const Constraints& constraints) {
  Variant size;
  OnMeasureAndLayout(constraints.ToVariant(), size);
  return {size.GetDouble("width"), size.GetDouble("height")};
}

void NativeViewRoot::InvokeOnMeasureAndLayout(const Variant& constraints, Variant& size) {
  if (root_host()) root_host()->OnMeasureAndLayout(constraints, size);
}

ZXPSize NativeViewRoot::InvokeOnMeasureAndLayout(const Constraints& constraints) {
  return root_host() ? root_host()->OnMeasureAndLayout(constraints) : ZXPSize();
}

void NativeViewRoot::InvokeInputModeChanged(InputMode mode) {
  if (root_host()) root_host()->OnInputModeChanged(mode);
}

ProcessPointerEventResult NativeViewRoot::DispatchPointerEvent(RawPointerEvent event,
                                                               bool is_in_bounds) {
  if (root_host()) return root_host()->DispatchPointerEvent(std::move(event), is_in_bounds);
  return {.dispatch_ran = true, .hit_path_was_empty = true};
}

void NativeViewRoot::InvokeOnDependenciesChanged(const Variant& dependencies) {
  if (root_host()) return root_host()->OnDependenciesChanged(dependencies);
  root_context().dependencies = dependencies;
}

void NativeViewRoot::InvokeOnScreenOffsetChanged(Offset offset) {
  if (root_host()) return root_host()->OnScreenOffsetChanged(offset);
  root_context().screen_offset = offset.ToVariant();
}

void NativeViewRoot::InvokeOnWindowInsetsChanged(Variant insets) {
  if (root_host()) return root_host()->OnWindowInsetsChanged(WindowInsets::From(insets));
  root_context().window_insets = std::move(insets);
}

void NativeViewRoot::InvokeOnLifecycleStateChanged(LifecycleState state) {
  if (root_host()) return root_host()->OnLifecycleStateChanged(state);
  root_context().lifecycle_state = state;
}

Variant NativeViewRoot::initial_dependencies() {
  return std::exchange(root_context().dependencies, {});
}

Variant NativeViewRoot::initial_screen_offset() {
  return std::exchange(root_context().screen_offset, {});
}

Variant NativeViewRoot::initial_window_insets() {
  return std::exchange(root_context().window_insets, {});
}

LifecycleState NativeViewRoot::initial_lifecycle_state() const {
  return root_context().lifecycle_state;
}

}  // namespace zxui
