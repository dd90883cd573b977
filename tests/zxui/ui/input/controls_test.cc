/*
 * Drives a button with pointer input and a drop target with raised native events, then checks what
 * their callbacks report. The button tests share a fixture that writes each state change to the
 * journal and counts clicks, while the drop test also follows file details from a Variant to typed
 * data and back.
 */
#include <vector>

#include "framework/zxui/ui/input/zx_button.h"
#include "framework/zxui/ui/input/zx_drop_target.h"
#include "support/headless/input_test.h"

namespace kelmar::test {
namespace {

using namespace zxui;

class ButtonTest : public InputTest {
 protected:
  // The observer is registered with true and so reports the current state at once, which is why
  // each journal opens with a state before any input. The names are indexed by the enum's value
  // and must stay in its order.
  void ShowButton(ButtonModifier modifier) {
    const auto content = [this](ZXValue<ButtonState> state) {
      static constexpr const char* kNames[] = {"Normal", "Hovered", "Pressed", "Disabled"};
      state_ = std::move(state);
      state_.AsObserver([this](ButtonState now) { Note(kNames[static_cast<int>(now)]); }, true);
      Block("face", 40, 20);
    };
    Show([&] { ZXButton(std::move(modifier), content, [this](View*) { ++clicks_; }); });
  }

  ZXValue<ButtonState> state_;
  int clicks_ = 0;
};

// Without the option a release goes straight to Normal although the pointer is still over the
// button, so leaving adds nothing. With it the release returns to Hovered, and only leaving leads
// to Normal. The click count runs over both buttons.
TEST_F(ButtonTest, AReleaseLeadsToNormalUnlessTheHoverIsKept) {
  ShowButton(ButtonModifier());
  Click("face");
  LeaveRoot();
  EXPECT_EQ(Journal(), "Normal Hovered Pressed Normal");

  ShowButton(ButtonModifier().KeepHoverStateOnPressed(true));
  Click("face");
  LeaveRoot();
  EXPECT_EQ(Journal(), "Normal Hovered Pressed Hovered Normal");
  EXPECT_EQ(clicks_, 2);
}

TEST_F(ButtonTest, ADisabledButtonSaysSoAndTakesNoClick) {
  // Switched off for good, it stays so whatever the pointer does.
  ShowButton(ButtonModifier().Enabled(false));
  Click("face");
  LeaveRoot();
  EXPECT_EQ(Journal(), "Disabled");

  const ZXMutableValue<bool> enabled(false);
  ShowButton(ButtonModifier().Enabled(enabled));
  Click("face");
  LeaveRoot();
  enabled.Set(true);
  // The pointer has left before the button is enabled, so it goes to Normal, and the earlier click
  // isn't made up for.
  EXPECT_EQ(Journal(), "Disabled Normal");
  EXPECT_EQ(clicks_, 0);
}

using DropTargetTest = InputTest;

TEST_F(DropTargetTest, HandlersGetTheDragAndTheDroppedFiles) {
  DropTargetDetails dropped;
  Show([&] {
    ZXDropTarget([] { Block("area", 40, 20); })
        .OnDropEnter(Noting("enter", true))
        .OnDropMove(Noting("move"))
        .OnDropExit(Noting("exit"))
        .OnDropDown([&](const DropDownEvent& event) {
          dropped = event.details;
          return true;
        });
  });
  FakeNativeView& widget = *native_views_.Last("system.drop_target");
  EXPECT_EQ(widget.Raise(ViewEvent::kDropEnter), Variant(true));
  // A handler's result is the answer to the widget: enter was set to return true, while move notes
  // its call and answers false.
  EXPECT_EQ(widget.Raise(ViewEvent::kDropMove), Variant(false));
  widget.Raise(ViewEvent::kDropExit);
  EXPECT_EQ(Journal(), "enter move exit");

  const Variant files = VariantArray{VariantMap{{"uri", "/b.png"}, {"mine_type", "image/png"}},
                                     VariantMap{{"uri", "/a.txt"}, {"mine_type", "text/plain"}}};
  widget.Raise(ViewEvent::kDropDown, VariantMap{{"details", files}});
  EXPECT_EQ(dropped, (DropTargetDetails{{{"/b.png", "image/png"}, {"/a.txt", "text/plain"}}}));
  EXPECT_EQ(dropped.ToVariant(), files);
}

}  // namespace
}  // namespace kelmar::test
