/*
 * Checks the modifiers behind pointer, hover, key and focus handling by building small view trees,
 * sending input to them and comparing the journal of callbacks. Much of it is about order: which
 * handler sees an event first, and whether an interaction source is told before or after the
 * view's own state changes. The fixture supplies a focus requester and a pinnable item that the
 * focus and pinning tests share, and it resets the global view configuration after each test.
 */
#include "framework/zxui/foundation/focus/focus_manager.h"
#include "framework/zxui/foundation/layout/zx_layout_node.h"
#include "framework/zxui/foundation/reactive/zx_runtime.h"
#include "framework/zxui/foundation/view/zx_input_mode.h"
#include "framework/zxui/ui/builder/zx_pinnable_container_modifier.h"
#include "support/headless/input_test.h"

namespace kelmar::test {
namespace {

using namespace zxui;

struct Item : PinnableItem {
  int GetDataIndex() const override { return 0; }
  const std::string& Key() const override { return key; }
  std::string key;
};

class InputBuildersTest : public InputTest {
 protected:
  InputBuildersTest() { pinnable_->SetItem(&item_); }
  // The configuration lives in the shared Runtime, so a test that changes it would otherwise
  // affect those that run after it.
  ~InputBuildersTest() override { Configure({}); }

  static void Configure(const ViewConfiguration& configuration) {
    Runtime::SharedInstance()->SetViewConfiguration(configuration);
  }
  static size_t Length(ModifierObject chain) { return chain.elements().size(); }
  bool Semantics(const char* key) {
    return Find("a")->layout_node()->GetSemanticsProperties().GetBoolean(key);
  }
  Modifier Requested() { return Modifier().FocusRequester(requester_); }

  const std::shared_ptr<FocusRequester> requester_ = FocusRequester::Create();
  Item item_;
  // Declared before the container that is built from it. Members are destroyed in reverse, so the
  // list and the item also outlive the container that refers to them.
  const std::shared_ptr<PinnableItemList> pinned_ = std::make_shared<PinnableItemList>();
  const std::shared_ptr<LazyPinnableItemContainer> pinnable_ =
      std::make_shared<LazyPinnableItemContainer>(pinned_);
};

// The counts pin down how many elements each composite expands to, so adding or removing one
// inside a builder shows up here. A null click handler still gives a full chain, and the builder
// leaves its host empty.
TEST_F(InputBuildersTest, CompositesAppendTheirElementsAndSpendTheHost) {
  Modifier host;
  EXPECT_EQ(Length(host.Clickable(nullptr)), 3u);
  EXPECT_FALSE(host);
  EXPECT_EQ(Length(Modifier().Focusable()), 8u);
  EXPECT_EQ(Length(Modifier().FocusRestorer().FocusGroup()), 7u);
}

TEST_F(InputBuildersTest, OnPointerEventSeesOnlyUnconsumedEventsOfItsPassAndType) {
  Show([&] {
    Block("a", 50, 50,
          Modifier()
              .OnPointerEvent("early", PointerEventType::Release, Noting("early", true),
                              PointerEventPass::Initial)
              .OnPointerEvent("outer", Noting("outer"))
              .OnPointerEvent("inner", PointerEventType::Press, Noting("inner", true))
              .OnPointerEvent("empty", nullptr));
  });
  // The click brings Enter, Press and Release. Enter matches only "outer". Press reaches "inner"
  // first, which consumes it before "outer" can see it. Release is consumed by "early" in the
  // Initial pass, ahead of both. The null handler is accepted and consumes nothing.
  Click("a");
  EXPECT_EQ(Journal(), "outer inner early") << "only the Enter is left for the outer handler";
}

TEST_F(InputBuildersTest, HoverReachesTheSourceBeforeTheCallback) {
  const auto source = NotingSource();
  const ZXValue<bool> hovered = source->CollectIsHovered();
  const ZXValue<bool> pressed = source->CollectIsPressed();
  Show(
      [&] { Block("a", 50, 50, Modifier().Hoverable(Noting("in"), Noting("out"), true, source)); });
  MoveMouse({10, 10});
  // A move within the view must not report a second Enter; the next one, to x 70, is past the 50
  // wide block.
  MoveMouse({20, 10});
  EXPECT_TRUE(hovered.SnapshotValue());
  EXPECT_FALSE(pressed.SnapshotValue());
  MoveMouse({70, 10});
  EXPECT_FALSE(hovered.SnapshotValue());
  EXPECT_EQ(Journal(), "Enter in Exit out");
}

TEST_F(InputBuildersTest, OnConfirmNeedsAConfirmKeyGoingDownOnTheFocusedViewItself) {
  Show([&] {
    Stack(
        "a", [] { Block("child", 20, 20, Modifier().FocusTarget()); },
        Requested().OnKeyUp(Noting("up")).OnConfirm(Noting("confirm", true)).FocusTarget());
  });
  requester_->RequestFocus();
  for (const KeyCode key : {KeyCode::kEnter, KeyCode::kSpace, KeyCode::kDirectionCenter}) {
    // Shift doesn't stop a confirm key. The key going down is consumed by the confirm handler, and
    // its release still reaches OnKeyUp.
    EXPECT_TRUE(PressKey(key, KeyModifiers::kShift));
    EXPECT_EQ(Journal(), "confirm up");
  }
  EXPECT_FALSE(PressKey(KeyCode::kEscape));
  // Focus moves to the child. Its Enter key still bubbles up to the parent's OnKeyUp but no longer
  // confirms there, so the journal holds one "up" for Escape and one for Enter.
  ASSERT_TRUE(FocusManager::Of(&root()).MoveFocus(FocusDirection::Enter));
  EXPECT_FALSE(PressKey(KeyCode::kEnter));
  EXPECT_EQ(Journal(), "up up");
}

TEST_F(InputBuildersTest, ABoundEnabledStopsAndRestoresClicksHoverAndConfirmKeys) {
  // Clickable doesn't take focus by default, and without focus the Space key below would never
  // reach it.
  Configure({.clickable_focusable = true});
  const ZXMutableValue<bool> enabled(true);
  const auto source = MutableInteractionSource::Create();
  const ZXValue<bool> hovered = source->CollectIsHovered();
  Show([&] { Block("a", 50, 50, Modifier().Clickable(Noting("click"), enabled, source)); });
  native_root_.RequestFocus();
  // When on, the mouse and Space give one click each. Tab has to bring focus to the view on every
  // round, because the disabled round in between leaves it unable to hold focus.
  for (const bool on : {true, false, true}) {
    enabled.Set(on);
    Click("a");
    PressKey(KeyCode::kTab);
    PressKey(KeyCode::kSpace);
    MoveMouse({10, 10});
    EXPECT_EQ(Journal(), on ? "click click" : "");
    EXPECT_EQ(hovered.SnapshotValue(), on);
    EXPECT_EQ(Semantics("clickable"), on);
  }
}

// The click handler destroys the view whose event is being handled, so neither the key path nor
// the pointer path may touch the view after the callback. The source still hears the UnFocus, and
// the requester is left with nothing to focus.
TEST_F(InputBuildersTest, AClickMayFreeItsOwnFocusedView) {
  Configure({.clickable_focusable = true});
  for (const bool by_key : {true, false}) {
    Show([&] {
      Block("a", 50, 50, Requested().Clickable([this] { ZXFree(Find("a")); }, NotingSource()));
    });
    ASSERT_TRUE(requester_->RequestFocus());
    if (by_key) {
      EXPECT_TRUE(PressKey(KeyCode::kEnter));
    } else {
      Click("a");
    }
    EXPECT_THAT(Journal(), testing::HasSubstr("UnFocus"));
    EXPECT_FALSE(requester_->RequestFocus());
  }
}

TEST_F(InputBuildersTest, TheConfigurationDecidesWhatTakesFocus) {
  Show([&] { Block("a", 50, 50, Requested().Clickable(nullptr)); });
  EXPECT_FALSE(requester_->RequestFocus());
  Configure({.focusable_enabled = false});
  Show([&] { Block("a", 50, 50, Requested().Focusable()); });
  EXPECT_FALSE(requester_->RequestFocus());
}

TEST_F(InputBuildersTest, AFocusedViewSaysSoComesIntoViewAndPinsItsItem) {
  // Evaluates the rectangle when it is asked to and keeps the result. The block sits at (0, 100)
  // in the stack, so the rectangle arrives in the stack's coordinates and not in the block's own.
  struct Scroller : BringIntoViewResponder {
    void BringIntoView(std::function<Rect()> rect) override { shown = rect(); }
    Rect CalculateRectForParent(Rect rect) override { return rect; }
    Rect shown;
  };
  const auto scroller = std::make_shared<Scroller>();
  Show([&] {
    Stack(
        "item",
        [&] {
          At(0, 100, [&] { Block("a", 50, 50, Requested().Focusable(true, NotingSource())); });
        },
        Modifier().BringIntoViewResponder(scroller).Then(
            PinnableContainerModifier().PinnableContainerProvider(pinnable_)));
  });
  ASSERT_TRUE(requester_->RequestFocus());
  EXPECT_TRUE(Semantics("focused"));
  EXPECT_EQ(scroller->shown, Rect::FromLTWH(0, 100, 50, 50));
  EXPECT_THAT(*pinned_, testing::ElementsAre(&item_));

  FocusManager::Of(&root()).ClearFocus();
  EXPECT_FALSE(Semantics("focused"));
  // Losing focus releases the pin that gaining it took; otherwise the list would keep the item
  // pinned.
  EXPECT_TRUE(pinned_->empty());
  EXPECT_EQ(Journal(), "Focus UnFocus");
}

TEST_F(InputBuildersTest, TheSourceHearsOfAFocusChangeBeforeTheViewShowsIt) {
  struct Scroller : BringIntoViewResponder {
    void BringIntoView(std::function<Rect()>) override { ++requests; }
    Rect CalculateRectForParent(Rect rect) override { return rect; }
    int requests = 0;
  };
  const auto scroller = std::make_shared<Scroller>();
  const auto source = MutableInteractionSource::Create();
  std::function<void()> on_focus;
  // Each note records what is visible at the moment the source is told: the focused semantics, the
  // number of scroll requests so far and whether the item is pinned. Find guards against a view
  // that is already gone, since Semantics would dereference null.
  source->Subscribe([&](const Interaction& interaction) {
    const auto* focus = dynamic_cast<const FocusInteraction*>(&interaction);
    if (!focus) return;
    const bool gained = focus->type() == FocusInteraction::Type::Focus;
    const bool shown = Find("a") && Semantics("focused");
    Note(std::string(gained ? "Focus" : "UnFocus") + (shown ? " shown" : "") + " " +
         std::to_string(scroller->requests) + (pinned_->empty() ? "" : " pinned"));
    if (gained && on_focus) on_focus();
  });
  Show([&] {
    Stack(
        "item", [&] { Block("a", 50, 50, Requested().Focusable(true, source)); },
        Modifier().BringIntoViewResponder(scroller).Then(
            PinnableContainerModifier().PinnableContainerProvider(pinnable_)));
  });
  ASSERT_TRUE(requester_->RequestFocus());
  FocusManager::Of(&root()).ClearFocus();
  // On gaining focus the source is told before anything else happens: nothing shown, no request,
  // no pin. On losing it, all three are still in place from the gain.
  EXPECT_EQ(Journal(), "Focus 0 UnFocus shown 1 pinned");

  // A subscriber that moves the focus on has the last word.
  on_focus = [&] { FocusManager::Of(&root()).ClearFocus(); };
  requester_->RequestFocus();
  // The subscriber clears the focus while the gain is still being announced. The rest of the gain
  // must then be dropped, so the request count stays at 1 and neither semantics nor a pin is left
  // behind.
  EXPECT_EQ(Journal(), "Focus 1 UnFocus 1");
  EXPECT_FALSE(Semantics("focused"));
  EXPECT_TRUE(pinned_->empty());
  EXPECT_EQ(scroller->requests, 1);

  // Here the subscriber frees the whole subtree, including the view that is announcing its focus.
  // Only the start of the journal is fixed; what follows the gain is left open.
  on_focus = [&] { ZXFree(Find("item")); };
  requester_->RequestFocus();
  EXPECT_EQ(Find("a"), nullptr);
  EXPECT_THAT(Journal(), testing::StartsWith("Focus 1"));
}

TEST_F(InputBuildersTest, ATouchTakesFocusFromAViewThatWantsItOnlyWithoutTouch) {
  Show([&] { Block("a", 50, 50, Requested().FocusableInNonTouchMode(true, NotingSource())); });
  EXPECT_TRUE(requester_->RequestFocus());
  native_root_.InvokeInputModeChanged(InputMode::Touch);
  EXPECT_EQ(Journal(), "Focus UnFocus");
  EXPECT_FALSE(requester_->RequestFocus());
  native_root_.InvokeInputModeChanged(InputMode::NonTouch);
  EXPECT_TRUE(requester_->RequestFocus());
}

TEST_F(InputBuildersTest, ARestorerGivesFocusBackToTheChildThatHadIt) {
  // The handler captures by copy because name is a reference to an argument that is gone by the
  // time focus events arrive.
  const auto target = [&](const std::string& name, Modifier chain = {}) {
    Block(name, 20, 20,
          chain
              .OnFocusEvent([=, this](const FocusState& state) {
                if (state.IsFocused()) Note(name);
              })
              .FocusTarget());
  };
  Show([&] {
    target("before", Requested());
    Stack(
        "group",
        [&] {
          target("a");
          target("b");
        },
        Modifier().FocusRestorer().FocusGroup());
    target("after");
  });
  requester_->RequestFocus();
  PressKey(KeyCode::kTab);
  PressKey(KeyCode::kTab);
  requester_->RequestFocus();
  PressKey(KeyCode::kTab);
  // The first Tab into the group lands on "a", its first child. After focus has left from "b", the
  // next Tab into the group goes to "b" instead.
  EXPECT_EQ(Journal(), "before a b before b");

  requester_->RequestFocus();
  // With the remembered child freed, entering the group falls back to its first child.
  ZXFree(Find("b"));
  PressKey(KeyCode::kTab);
  EXPECT_EQ(Journal(), "before a");
}

TEST_F(InputBuildersTest, APinLastsUntilItsLastHandleGoesOrTheItemIsRecycled) {
  auto first = pinnable_->Pin();
  const auto second = pinnable_->Pin();
  // The second handle still holds the pin, so dropping one of two changes nothing. ReleasePin then
  // ends it at once, whatever handles remain.
  first.reset();
  EXPECT_EQ(pinned_->size(), 1u);
  pinnable_->ReleasePin();
  EXPECT_TRUE(pinned_->empty());

  const auto after_reuse = pinnable_->Pin();
  // This handle dates from before ReleasePin, so releasing it must not count against the new pin.
  second->Release();
  EXPECT_EQ(pinned_->size(), 1u);
  after_reuse->Release();
  EXPECT_TRUE(pinned_->empty());
}

}  // namespace
}  // namespace kelmar::test
