/*
 * Drives a view tree through the fake root and a manual clock. `Show` builds the tree, `Settle`
 * brings layout, post-frame callbacks and due tasks to rest, and `Advance` moves time on and runs
 * frames. Queries and input settle first, so they work on the current layout; input settles again
 * afterwards, so its effects are visible on return. Mouse helpers share the held buttons, the last
 * position and whether the mouse is inside, and they end in `SendMouse`.
 */
#include "support/headless/headless_test.h"

#include <algorithm>
#include <ostream>
#include <utility>

#include "framework/zxui/foundation/layout/zx_layout_node.h"
#include "framework/zxui/foundation/resources/zx_resources.h"

namespace zxui {

void PrintTo(const Rect& rect, std::ostream* out) {
  *out << rect.Width() << " x " << rect.Height() << " at (" << rect.left << ", " << rect.top << ")";
}

}  // namespace zxui

namespace kelmar::test {

using namespace zxui;

namespace {

constexpr uint64_t kMouseId = 1;

// Searches depth first and tests a view before its children, so a parent wins over a descendant
// with the same tag.
View* FindIn(View& view, std::string_view tag) {
  if (view.tag_name() == tag) return &view;
  for (View* child : view.GetChildren()) {
    if (View* found = FindIn(*child, tag)) return found;
  }
  return nullptr;
}

}  // namespace

HeadlessTest::HeadlessTest() = default;

// Members are destroyed after this body, so the tree is freed while the native root and the view
// factory still exist.
HeadlessTest::~HeadlessTest() { Close(); }

ViewRoot& HeadlessTest::Show(std::function<void()> content, ZXEnvironmentObject environment) {
  // The former tree must go first, because both would use the same native root.
  Close();
  SetDensity(density_);
  root_ = &ZXViewRoot({&native_root_, Resources::CreateResources(nullptr), "root"},
                      std::move(content), std::move(environment));
  // Tells later whether the tree still lives; `root_` alone would dangle if something else freed
  // it.
  root_alive_ = root_->AsWeak();
  // Asks for the first layout pass on the tree's behalf, so that `Settle` runs one in any case.
  native_root_.layout_pending = true;
  Settle();
  return *root_;
}

void HeadlessTest::Close() {
  ZXFree(root_alive_.get());
  root_ = nullptr;
  // The next tree starts with no button held and gets an enter event of its own.
  buttons_ = 0;
  mouse_inside_ = false;
}

void HeadlessTest::SetConstraints(const Constraints& constraints) {
  native_root_.root_constraints = constraints;
  native_root_.layout_pending = true;
}

void HeadlessTest::SetDensity(double density) {
  // Remembered because `Show` announces it again for each new tree.
  density_ = density;
  native_root_.InvokeOnDependenciesChanged(
      VariantMap{{"density", VariantMap{{"density", density}}}});
}

void HeadlessTest::Settle() {
  constexpr int kMaxRounds = 100;
  // Tasks may ask for new passes, and passes may post new tasks, so the two alternate until no
  // pass is pending. A pending frame does not count, as an endless animation would then never
  // settle.
  for (int round = 0; round < kMaxRounds; ++round) {
    native_root_.Settle();
    clock_.RunUntilIdle();
    if (!native_root_.layout_pending && !native_root_.post_frame_pending) return;
  }
  ADD_FAILURE() << "the tree never comes to rest";
}

void HeadlessTest::Advance(int msec) {
  // `Advance(40)` takes steps of 16, 16 and 8 ms, with a chance for a frame after each.
  // `Advance(0)` still goes round once and runs a pending frame.
  do {
    const int step = std::min(msec, kFrameMs);
    Settle();
    clock_.Advance(step);
    if (native_root_.frame_pending) native_root_.RunFrame();
    msec -= step;
  } while (msec > 0);
  Settle();
}

void HeadlessTest::FinishAnimations() {
  constexpr int kMaxFrames = 10'000;
  Settle();
  for (int frame = 0; native_root_.frame_pending; ++frame) {
    // The limit amounts to 160 seconds of the manual clock.
    ASSERT_LT(frame, kMaxFrames) << "the animations never end";
    Advance(kFrameMs);
  }
}

View* HeadlessTest::Find(std::string_view tag) const {
  // Checks the weak reference first, since `root_` may point to a freed tree.
  return root_alive_ ? FindIn(*root_, tag) : nullptr;
}

Rect HeadlessTest::Bounds(const View& view) {
  Settle();
  return view.layout_node()->coordinates()->BoundsInRoot();
}

Rect HeadlessTest::Bounds(std::string_view tag) {
  // Settles before the search, because pending work may still add or remove the view.
  Settle();
  if (const View* view = Find(tag)) return Bounds(*view);
  ADD_FAILURE() << "no view is tagged " << tag;
  return {};
}

std::vector<std::string> HeadlessTest::ChildTags(const View& view) {
  std::vector<std::string> tags;
  for (const View* child : view.GetChildren()) tags.push_back(child->tag_name());
  return tags;
}

std::vector<DrawnOp> HeadlessTest::Drawn() {
  Settle();
  return native_root_.layers.Paint();
}

std::vector<Rect> HeadlessTest::DrawnRects() {
  std::vector<Rect> rects;
  for (const DrawnOp& drawn : Drawn()) {
    if (const auto* op = drawn.op.As<DisplayListOp::DrawRect>()) {
      // The operation's rectangle is relative to its origin: one at (2, 3) with the origin (10,
      // 20) lands at (12, 23).
      rects.push_back(op->rect.Translate(drawn.origin));
    }
  }
  return rects;
}

ProcessPointerEventResult HeadlessTest::Send(RawPointerEvent event, bool is_in_bounds) {
  Settle();
  event.id = ++last_event_id_;
  // Read after settling, and copied to each change so that the event and its pointers carry the
  // same time.
  event.uptime = clock_.NowMsec();
  for (RawPointerInputChange& change : event.changes) change.uptime_millis = event.uptime;
  const auto result = native_root_.DispatchPointerEvent(std::move(event), is_in_bounds);
  Settle();
  return result;
}

ProcessPointerEventResult HeadlessTest::SendMouse(PointerEventType type, Offset position,
                                                  Offset scroll_delta) {
  // Kept for `LeaveRoot`, which has no position of its own.
  mouse_position_ = position;
  const RawPointerInputChange change{
      .id = kMouseId,
      .pressed = (buttons_ & PointerButtons::kPrimary) != 0,
      .position = position,
      .screen_position = native_root_.LocalPositionToScreen(position),
      .type = PointType::kMouse,
      .scroll_delta = scroll_delta,
      .supports_hover = true};
  return Send({.changes = {change},
               .type = type,
               .buttons = PointerButtons(buttons_),
               .keyboard_modifiers = keyboard_modifiers_},
              mouse_inside_);
}

void HeadlessTest::EnterRoot(Offset position) {
  // The flag is set before the event goes out, so moves, presses and wheel turns send one enter
  // event until `LeaveRoot` or `Close` resets it.
  if (!std::exchange(mouse_inside_, true)) SendMouse(PointerEventType::Enter, position);
}

ProcessPointerEventResult HeadlessTest::MoveMouse(Offset position) {
  EnterRoot(position);
  return SendMouse(PointerEventType::Move, position);
}

ProcessPointerEventResult HeadlessTest::Press(Offset position, uint64_t button) {
  EnterRoot(position);
  // Successive presses add up, and `Release` lets go of all buttons at once.
  buttons_ |= button;
  return SendMouse(PointerEventType::Press, position);
}

ProcessPointerEventResult HeadlessTest::Release(Offset position) {
  // Cleared first, so the event describes the state after the release.
  buttons_ = 0;
  return SendMouse(PointerEventType::Release, position);
}

ProcessPointerEventResult HeadlessTest::Wheel(Offset position, Offset delta) {
  EnterRoot(position);
  return SendMouse(PointerEventType::Scroll, position, delta);
}

ProcessPointerEventResult HeadlessTest::LeaveRoot() {
  // Reset before sending, so the exit event counts as out of bounds.
  mouse_inside_ = false;
  return SendMouse(PointerEventType::Exit, mouse_position_);
}

void HeadlessTest::Click(Offset position) {
  Press(position);
  Release(position);
}

void HeadlessTest::Click(std::string_view tag) {
  const Rect bounds = Bounds(tag);
  Click(Offset(bounds.CenterX(), bounds.CenterY()));
}

void HeadlessTest::Drag(Offset from, Offset to, int steps) {
  Press(from);
  for (int step = 1; step <= steps; ++step) {
    Advance(kFrameMs);
    // From (0, 0) to (100, 0) in 10 steps, the mouse moves to 10, 20 and so on up to 100, one
    // frame apart. The last move reaches `to` before the release.
    MoveMouse(from + (to - from) * step / steps);
  }
  Release(to);
}

bool HeadlessTest::Send(const KeyEvent& event) {
  Settle();
  // Needs a living tree, as `root_` is used unchecked.
  const bool handled = root_->DispatchKeyEvent(event);
  Settle();
  return handled;
}

bool HeadlessTest::PressKey(KeyCode key, KeyModifiers modifiers) {
  const bool down_handled = Send(KeyEvent{KeyEventType::kKeyDown, key, modifiers});
  // Handling the key down may free the tree, and then no key up is sent. Otherwise it is sent even
  // if the key down was handled.
  const bool up_handled = root_alive_ && Send(KeyEvent{KeyEventType::kKeyUp, key, modifiers});
  return down_handled || up_handled;
}

}  // namespace kelmar::test
