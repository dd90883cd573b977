// The owner's services, what the platform says about the tree, and its requests for passes.

#include "framework/zxui/foundation/view/zx_owner.h"

#include <algorithm>

#include "base/log.h"
#include "base/time.h"
#include "framework/zxui/foundation/graphics/geometry/zx_dp.h"
#include "framework/zxui/foundation/layout/zx_layout_node.h"
#include "framework/zxui/foundation/pointer/zx_cursor_shape_manager.h"
#include "framework/zxui/foundation/theme/zx_theme.h"
#include "framework/zxui/foundation/view/zx_native_view_root.h"
#include "framework/zxui/foundation/view/zx_view.h"
#include "zxui/foundation/view/zx_owner_context.h"
#include "zxui/foundation/view/zx_view_walk.h"

namespace zxui {
namespace {

// Due times of frame callbacks are kept in microseconds, while delays and the time given to
// OnFrame are in milliseconds.
constexpr int64_t kUsecPerMsec = 1000;

}  // namespace

OwnerContext::OwnerContext(NativeViewRoot* native_root)
    : root(native_root),
      semantics_owner(native_root),
      focus_owner(native_root),
      cursor_shape_manager(std::make_shared<CursorShapeManager>(native_root)) {}

// Pulls the starting state from the platform root. A null Variant leaves the default from
// OwnerContext in place, such as WindowInsets::None().
Owner::Owner(NativeViewRoot* root) : ZXContextObject(new OwnerContext(root)) {
  if (const Variant dependencies = root->initial_dependencies(); !dependencies.IsNull()) {
    UpdateDependencies(dependencies);
  }
  if (const Variant offset = root->initial_screen_offset(); !offset.IsNull()) {
    UpdateScreenOffset(Offset::From(offset));
  }
  if (const Variant insets = root->initial_window_insets(); !insets.IsNull()) {
    UpdateWindowInsets(WindowInsets::From(insets));
  }
  GetLifecycleOwner()->SetLifecycleState(root->initial_lifecycle_state());
  FollowBrightness();
}

Owner::~Owner() = default;

// The cast relies on the constructor, which installs an OwnerContext.
OwnerContext& Owner::context() const { return *GetContext<OwnerContext>(); }

FocusOwner* Owner::GetFocusOwner() const { return &context().focus_owner; }

SemanticsOwner* Owner::GetSemanticsOwner() const { return &context().semantics_owner; }

InputModeManager* Owner::GetInputModeManager() const { return &context().input_mode_manager; }

LifecycleOwner* Owner::GetLifecycleOwner() const { return &context().lifecycle_owner; }

std::shared_ptr<CursorShapeManager> Owner::GetCursorShapeManager() const {
  return context().cursor_shape_manager;
}

ZXValue<Configuration> Owner::GetConfiguration() const {
  return context().configuration_value.AsValue();
}

ZXValue<Offset> Owner::GetScreenOffset() const { return context().screen_offset_value.AsValue(); }

ZXValue<WindowInsets> Owner::GetWindowInsets() const {
  return context().window_insets_value.AsValue();
}

const Offset& Owner::screen_offset() const { return context().screen_offset; }

double Owner::density() const { return context().configuration.density(); }

double Owner::font_scale() const { return context().configuration.font_scale(); }

void Owner::FollowBrightness() {
  context().brightness = Theme::Brightness();
  context().brightness.AsObserver(
      [this](const Variant& value) {
        Configuration& configuration = context().configuration;
        const auto brightness = value.AsEnum<Brightness>();
        // Set below is called without a comparison of its own, so this check keeps an unchanged
        // brightness from publishing the configuration again.
        if (brightness == configuration.brightness()) return;
        configuration.SetBrightness(brightness);
        context().configuration_value.Set(configuration);
      },
      true);
}

// Publishes the merged configuration in any case, but answers true only if density or font scale
// changed. Going from density 2 to 3 gives true; an update that leaves both alone gives false. The
// old values have to be read before UpdatePartially overwrites them.
bool Owner::UpdateDependencies(const Variant& dependencies) {
  const double old_density = density();
  const double old_font_scale = font_scale();
  context().configuration.UpdatePartially(dependencies);
  const bool rescaled = density() != old_density || font_scale() != old_font_scale;
  context().configuration_value.Set(context().configuration);
  return rescaled;
}

// The offset is held twice, as a plain copy for screen_offset() and as an observable value, so
// both must be updated together.
void Owner::UpdateScreenOffset(Offset offset) {
  context().screen_offset = offset;
  context().screen_offset_value.SetIfNotEqual(offset);
}

void Owner::UpdateWindowInsets(const WindowInsets& insets) {
  context().window_insets_value.SetIfNotEqual(insets);
}

void Owner::UpdateInputMode(InputMode mode) { context().input_mode_manager.UpdateInputMode(mode); }

Offset Owner::LocalPositionToScreen(Offset position) const {
  return context().root->LocalPositionToScreen(position);
}

Offset Owner::ScreenPositionToLocal(Offset position) const {
  return context().root->ScreenPositionToLocal(position);
}

Offset Owner::LocalPositionToWindow(Offset position) const {
  return context().root->LocalPositionToWindow(position);
}

Offset Owner::WindowPositionToLocal(Offset position) const {
  return context().root->WindowPositionToLocal(position);
}

void Owner::NotifyHiddenChanged(LayoutNode* node, bool hidden) {
  GetFocusOwner()->OnHiddenChanged(node, hidden);
}

void Owner::NotifySemanticsChange(LayoutNode* node) {
  GetSemanticsOwner()->OnSemanticsStructureChanged(node);
}

void Owner::RequestMeasureAndLayout(LayoutNode* node) {
  // A negative depth marks a node outside the tree; its request is dropped, because the queue
  // files nodes by depth.
  if (node->depth() < 0) {
    KLOG(kError) << "request layout on detached layout node";
    return;
  }
  context().measure_requests.Add(node, node->depth());
  AskForTraversal();
}

void Owner::RequestDrawPass() {
  context().measure_requests.AddPass();
  AskForTraversal();
}

// Keeps at most one request outstanding with the platform; BeginTraversal clears the flag. During
// a traversal nothing is sent, and the request just stays in the queue.
void Owner::AskForTraversal() {
  OwnerContext& state = context();
  if (state.traversing || state.measure_and_layout_requested) return;
  // Set before the call: if the root opened a traversal at once, BeginTraversal would clear the
  // flag, and setting it afterwards would leave it stuck and block later requests.
  state.measure_and_layout_requested = true;
  state.root->RequestMeasureAndLayout();
}

// Withdrawn so that the queue does not keep a pointer to a node that has left the tree.
void Owner::OnLayoutNodeDetached(LayoutNode* node) { context().measure_requests.Withdraw(node); }

bool Owner::HasMeasureRequests() const { return context().measure_requests.HasPending(); }

const std::vector<MeasureRequest>& Owner::TakeMeasureRequests() {
  return context().measure_requests.Take();
}

uint32_t Owner::traversal_count() const { return context().traversal_count; }

void Owner::IncrementTraversalCount() { ++context().traversal_count; }

// The delegate is held as a raw pointer and not owned. With null, MeasureAndLayoutSync logs an
// error and measures nothing.
void Owner::SetMeasureAndLayoutDelegate(MeasureAndLayoutDelegate* delegate) {
  context().delegate = delegate;
}

void Owner::MeasureAndLayoutSync() {
  if (MeasureAndLayoutDelegate* delegate = context().delegate) {
    delegate->MeasureAndLayoutSync();
  } else {
    KLOG(kError) << "measure_and_layout_delegate is null";
  }
}

void Owner::AddCallback(Callback* callback, uint64_t delay_ms) {
  if (!callback) return;
  // A delay of 16 ms becomes 16000, so a callback added at tick 1000000 is due at 1016000.
  const int64_t delay = static_cast<int64_t>(delay_ms) * kUsecPerMsec;
  if (context().frame_callbacks.Add(callback, util::time::GetTickTimestampUsec() + delay)) {
    DoRequestFrame(delay_ms);
  }
}

void Owner::RemoveCallback(Callback* callback) { context().frame_callbacks.Remove(callback); }

void Owner::DoRequestFrame(uint64_t delay_ms) {
  OwnerContext& state = context();
  // One delayed frame task exists at a time, so the previous one is cancelled even when the new
  // frame is requested at once.
  state.frame_task.Cancel();
  if (delay_ms == 0) return state.root->RequestFrame();
  state.frame_task.Post([root = state.root] { root->RequestFrame(); }, delay_ms);
}

uint32_t Owner::RunFrameCallbacks() {
  OwnerContext& state = context();
  const auto alive = state.lifetime.Watch();
  // One timestamp serves the whole run, so the callbacks all see the same frame time: 2500700
  // microseconds reaches OnFrame as 2500.
  const int64_t now = util::time::GetTickTimestampUsec();
  const uint32_t count = state.frame_callbacks.RunDue(
      now, [now](Callback& callback) { callback.OnFrame(now / kUsecPerMsec); });
  // A callback may have freed the owner, so alive is tested before state is read. A pending task
  // means that a delayed frame is already arranged.
  if (!alive || state.frame_task.IsPending()) return count;
  if (const auto due = state.frame_callbacks.EarliestDue()) {
    // Overdue work is clamped to 0, as a negative delay would wrap in the unsigned parameter. The
    // division rounds down: 9500 microseconds left asks for a frame in 9 ms, and if that comes
    // early, the next run asks again for the rest.
    DoRequestFrame(std::max<int64_t>(*due - now, 0) / kUsecPerMsec);
  }
  return count;
}

void Owner::AddPostFrameCallback(PostFrameCallback* callback) {
  if (!callback) return;
  OwnerContext& state = context();
  state.post_frame_callbacks.Add(callback, 0);
  // The root is asked once per batch; further callbacks join the request already made.
  if (!std::exchange(state.post_frame_requested, true)) state.root->RequestPostFrame();
}

void Owner::RemovePostFrameCallback(PostFrameCallback* callback) {
  context().post_frame_callbacks.Remove(callback);
}

uint32_t Owner::RunPostFrameCallbacks() {
  // Cleared before the callbacks run, so that one added from inside OnPostFrame requests another
  // post frame.
  context().post_frame_requested = false;
  return context().post_frame_callbacks.RunDue(
      0, [](PostFrameCallback& callback) { callback.OnPostFrame(); });
}

// An owner put in scope explicitly wins over the one found from the current view.
Owner* CurrentOwner() {
  Owner* building = Scope<Owner>::Current();
  return building ? building : NearestOwner(Scope<View>::Current());
}

// Unlike CurrentOwner, this ignores an owner in scope and goes by the current view alone.
Density* DensityOfCurrentView() { return NearestOwner(Scope<View>::Current()); }

}  // namespace zxui
