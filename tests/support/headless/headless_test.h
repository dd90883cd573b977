#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "framework/zxui/foundation/view/zx_view_root.h"
#include "support/headless/fake_native_root.h"
#include "support/headless/probe_views.h"
#include "support/manual_clock.h"
#include "support/manual_scheduler.h"

namespace zxui {

void PrintTo(const Rect& rect, std::ostream* out);

}  // namespace zxui

namespace kelmar::test {

// The fixture for view trees without a window. The root allows anything up to 800 by 600 pixels at
// density 1, and time passes only in `Advance`. Whatever reads the layout or the drawing, and all
// input, first lets the tree catch up with the changes made so far.
//
//   Show([] { ZXRow([] { Block("a", 20, 10); Block("b", 30, 10); }); });
//   EXPECT_EQ(Bounds("b"), Rect::FromLTWH(20, 0, 30, 10));
class HeadlessTest : public testing::Test {
 protected:
  static constexpr int kFrameMs = 16;

  HeadlessTest();
  ~HeadlessTest() override;

  // Builds a tree in place of the one shown so far, and lays it out.
  zxui::ViewRoot& Show(std::function<void()> content, ZXEnvironmentObject environment = {});
  // Frees the tree, as the end of the test does.
  void Close();
  void TearDown() override { Close(); }
  zxui::ViewRoot& root() const { return *root_; }

  // Before or after `Show`.
  void SetConstraints(const zxui::Constraints& constraints);
  void SetDensity(double density);

  // Runs the tasks that are due, layout passes and post-frame callbacks, but no frame.
  void Settle();
  // Lets time pass, with a frame at every `kFrameMs` and at the end if the tree asks for one.
  void Advance(int msec);
  // Runs frames until none is asked for.
  void FinishAnimations();

  // The first view with that tag, parents first; null when there is none.
  zxui::View* Find(std::string_view tag) const;
  // In root coordinates, around all of the view's modifiers.
  zxui::Rect Bounds(const zxui::View& view);
  zxui::Rect Bounds(std::string_view tag);
  // The tags of the view's children, in order.
  static std::vector<std::string> ChildTags(const zxui::View& view);

  // What the platform would paint now: all of it, the operations of one kind, and the rectangles
  // in root coordinates.
  std::vector<DrawnOp> Drawn();
  template <typename Op>
  std::vector<Op> Drawn() {
    std::vector<Op> ops;
    for (const DrawnOp& drawn : Drawn()) {
      if (const Op* op = drawn.op.As<Op>()) ops.push_back(*op);
    }
    return ops;
  }
  std::vector<zxui::Rect> DrawnRects();

  // The mouse, in root coordinates. It enters the root with its first event.
  zxui::ProcessPointerEventResult MoveMouse(zxui::Offset position);
  zxui::ProcessPointerEventResult Press(zxui::Offset position,
                                        uint64_t button = zxui::PointerButtons::kPrimary);
  zxui::ProcessPointerEventResult Release(zxui::Offset position);
  zxui::ProcessPointerEventResult Wheel(zxui::Offset position, zxui::Offset delta);
  zxui::ProcessPointerEventResult LeaveRoot();
  void Click(zxui::Offset position);
  // At the centre of that view.
  void Click(std::string_view tag);
  // Presses, moves in `steps` frames and releases.
  void Drag(zxui::Offset from, zxui::Offset to, int steps = 10);
  // Any other pointer event; it is stamped with an id and the time.
  zxui::ProcessPointerEventResult Send(zxui::RawPointerEvent event, bool is_in_bounds = true);

  // Both answer whether it was handled; `PressKey` sends the key down and up.
  bool Send(const zxui::KeyEvent& event);
  bool PressKey(zxui::KeyCode key, zxui::KeyModifiers modifiers = zxui::KeyModifiers::kNone);

  ManualClock clock_;
  ManualScheduler scheduler_;
  FakeNativeViewFactory native_views_;
  FakeNativeRoot native_root_;
  // Held during the mouse events that follow.
  zxui::PointerKeyboardModifiers keyboard_modifiers_;

 private:
  zxui::ProcessPointerEventResult SendMouse(zxui::PointerEventType type, zxui::Offset position,
                                            zxui::Offset scroll_delta = {});
  void EnterRoot(zxui::Offset position);

  base::WeakRef<zxui::View> root_alive_;
  zxui::ViewRoot* root_ = nullptr;
  double density_ = 1;
  int64_t last_event_id_ = 0;
  uint64_t buttons_ = 0;
  bool mouse_inside_ = false;
  zxui::Offset mouse_position_;
};

}  // namespace kelmar::test
