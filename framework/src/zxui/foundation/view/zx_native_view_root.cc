/*
 * Connects a platform root view to its NativeViewRootHost. Each Invoke method forwards to the host
 * if there is one. Without a host, frames and input mode changes are dropped, while dependencies,
 * screen offset, window insets and lifecycle state are kept. Attaching a host delivers the waiting
 * dependencies at once; the rest is read through the initial_ methods.
 */
#include "framework/zxui/foundation/view/zx_native_view_root.h"

#include <memory>
#include <utility>

#include "base/log.h"
#include "base/slab_pool.h"
#include "framework/zxui/foundation/graphics/image/zx_cursor.h"
#include "framework/zxui/foundation/modifier/zx_window_insets.h"
#include "zxui/foundation/view/zx_native_view_context.h"

namespace zxui {

// What a root is told, and what the platform reported while there was no host, kept for the owner
// that comes.
struct NativeViewRootState {
  NativeViewRootHost* host = nullptr;
  LifecycleState lifecycle_state = LifecycleState::kInitialized;
  // In this and the next two fields, null means that nothing is waiting.
  Variant dependencies;
  Variant screen_offset;
  Variant window_insets;
};

// Every native view has one, and takes it from a pool.
struct NativeViewRootContext : NativeViewContext, base::Pooled<NativeViewRootContext> {
  // Made when the root is first told anything: every native view is a root by its class, yet only
  // the real roots ever are, and the others stay small.
  NativeViewRootState& State() {
    if (!state) state = std::make_unique<NativeViewRootState>();
    return *state;
  }
  // The report that `field` names, which it gives up; null if there is none.
  Variant TakeReport(Variant NativeViewRootState::*field) {
    return state ? std::exchange((*state).*field, {}) : Variant();
  }

  std::unique_ptr<NativeViewRootState> state;  // null until the root is first told anything
};

NativeViewRoot::NativeViewRoot() : NativeView(new NativeViewRootContext) {}

NativeViewRoot::~NativeViewRoot() = default;

NativeViewRootContext& NativeViewRoot::root_context() const {
  // The cast holds because the constructor hands NativeView a NativeViewRootContext.
  return static_cast<NativeViewRootContext&>(native_context());
}

// Reads the state without making it, so asking for a host costs a plain native view no allocation.
NativeViewRootHost* NativeViewRoot::root_host() const {
  const NativeViewRootState* state = root_context().state.get();
  return state ? state->host : nullptr;
}

void NativeViewRoot::PlaceNativeViews(std::unordered_map<NativeView*, Rect>&&) {}

Composable* NativeViewRoot::GetComposable() { return nullptr; }

void NativeViewRoot::OnSemanticsChange() {}

void NativeViewRoot::OnViewRootDestroyed() {}

void NativeViewRoot::SetCursorShape(Cursor) {}

NativeViewRoot::FrameDump NativeViewRoot::DumpFrame(const char*) { return nullptr; }

// By default answers before it returns, with the result of the other overload, so a root that can
// dump at once needs to override only that one.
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
  // Clearing the host of a root that was never told anything would otherwise make a state just to
  // store null.
  if (!host && !root_context().state) return;
  root_context().State().host = host;
  if (!host) return;
  // The host is already set here, so a report made during this call goes straight to it. Taking
  // the report clears it, so a host attached later does not get it again.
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

// Bridges to the Variant overload, so a host that implements only that one also serves typed
// callers.
ZXPSize NativeViewRootHost::OnMeasureAndLayout(const Constraints& constraints) {
  Variant size;
  OnMeasureAndLayout(constraints.ToVariant(), size);
  return {size.GetDouble("width"), size.GetDouble("height")};
}

// Without a host `size` is left as the caller passed it, whereas the typed overload returns a
// default ZXPSize.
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
  // With no host there is nothing to hit, so the event is reported as dispatched with an empty hit
  // path.
  return {.dispatch_ran = true, .hit_path_was_empty = true};
}

void NativeViewRoot::InvokeOnDependenciesChanged(const Variant& dependencies) {
  if (root_host()) return root_host()->OnDependenciesChanged(dependencies);
  // A later report replaces the one that waits, so the next host gets only the newest.
  root_context().State().dependencies = dependencies;
}

void NativeViewRoot::InvokeOnScreenOffsetChanged(Offset offset) {
  if (root_host()) return root_host()->OnScreenOffsetChanged(offset);
  // Kept as a Variant, unlike the typed offset that a host receives, so that a missing report can
  // be told from a reported offset.
  root_context().State().screen_offset = offset.ToVariant();
}

void NativeViewRoot::InvokeOnWindowInsetsChanged(Variant insets) {
  if (root_host()) return root_host()->OnWindowInsetsChanged(WindowInsets::From(insets));
  // Stored unconverted; WindowInsets::From runs only on the path to a host.
  root_context().State().window_insets = std::move(insets);
}

void NativeViewRoot::InvokeOnLifecycleStateChanged(LifecycleState state) {
  if (root_host()) return root_host()->OnLifecycleStateChanged(state);
  // Recorded only while there is no host, so changes that a host received do not show in
  // initial_lifecycle_state().
  root_context().State().lifecycle_state = state;
}

Variant NativeViewRoot::initial_dependencies() {
  return root_context().TakeReport(&NativeViewRootState::dependencies);
}

Variant NativeViewRoot::initial_screen_offset() {
  return root_context().TakeReport(&NativeViewRootState::screen_offset);
}

Variant NativeViewRoot::initial_window_insets() {
  return root_context().TakeReport(&NativeViewRootState::window_insets);
}

// Unlike the other initial_ methods this does not use up what it reads, so repeated calls give the
// same state until another is recorded.
LifecycleState NativeViewRoot::initial_lifecycle_state() const {
  const NativeViewRootState* state = root_context().state.get();
  return state ? state->lifecycle_state : LifecycleState::kInitialized;
}

}  // namespace zxui
