/*
 * Builds small view trees in a headless host and checks the rectangles drawn, the tags that remain
 * and the errors logged. The wrapper tests show a tree once and then change bound values or
 * constraints, so a later expectation depends on the values set before it. The slot tests share
 * one controller with a row built in the fixture's constructor: views go in and out through the
 * controller by slot name, and the row's children show the result.
 */
#include "framework/zxui/foundation/reactive/zx_scope.h"
#include "framework/zxui/ui/animation/zx_animated_conditional_view.h"
#include "framework/zxui/ui/animation/zx_conditional_view.h"
#include "framework/zxui/ui/layout/zx_capturable.h"
#include "framework/zxui/ui/layout/zx_row.h"
#include "framework/zxui/ui/layout/zx_slot.h"
#include "framework/zxui/ui/layout/zx_virtual_view.h"
#include "framework/zxui/ui/layout/zx_visibility.h"
#include "support/headless/headless_test.h"
#include "support/log_capture.h"

namespace zxui {
namespace {

using namespace kelmar::test;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto At = Rect::FromLTWH;

using WrapperTest = HeadlessTest;

TEST_F(WrapperTest, AVirtualViewIsAsLargeAsItsChildrenTogether) {
  Show([] {
    ZXVirtualView(VirtualViewModifier().TagName("view").Padding(2),
                  [] { Block("a", 50, 10), Block("b", 20, 30); });
  });

  // The two blocks lie on top of each other at the padding's corner, so the size is the larger of
  // each side plus the padding twice: 50 + 4 wide and 30 + 4 high.
  EXPECT_EQ(Bounds("view"), At(0, 0, 54, 34));
  EXPECT_THAT(DrawnRects(), ElementsAre(At(2, 2, 50, 10), At(2, 2, 20, 30)));
}

// Its children come back at the least width that they are allowed, which is above the maximum.
TEST_F(WrapperTest, UnderAMinimumAboveItsMaximumAWrapperTakesTheMaximumAsContainersDo) {
  SetConstraints({100, 50, 0, 600});
  const auto blocks = [] { Block("a", 70, 10), Block("b", 20, 30); };
  const std::pair<std::string, std::function<void()>> wrappers[] = {
      {"virtual view", [&] { ZXVirtualView(VirtualViewModifier().TagName("view"), blocks); }},
      {"conditional view", [&] { ZXIf(ConditionalViewModifier().TagName("view"), true, blocks); }},
      {"animated conditional view",
       [&] { ZXAnimatedIf(AnimatedConditionalViewModifier().TagName("view"), true, blocks); }},
  };
  for (const auto& [kind, wrapper] : wrappers) {
    Show(wrapper);
    EXPECT_EQ(Bounds("a").Width(), 100) << kind;
    // The view keeps to the maximum of 50 though its children are 100 wide. Its height is that of
    // the taller block, 30, because the blocks overlap.
    EXPECT_EQ(Bounds("view"), At(0, 0, 50, 30)) << kind;
  }
}

TEST_F(WrapperTest, ACapturableViewsLayerCarriesItsKeyAndKeepsItsOtherProperties) {
  const LayerGlobalKey key;
  Show([&] { ZXCapturable(key, Modifier().Opacity(0.5), [] { Block("a", 10, 10); }); });

  const auto has_key = [&](auto* layer) { return layer->properties.global_key == key.value; };
  EXPECT_EQ(std::ranges::count_if(native_root_.layers.Shown(), has_key), 1);
  EXPECT_EQ(Drawn().back().alpha, 0.5);
}

TEST_F(WrapperTest, AHiddenViewGivesUpItsRoomUnlessItMaintainsItsSize) {
  const ZXMutableValue<bool> visible(false), maintain_size(false);
  Show([&] {
    ZXRow(Arrangement::Start(10), [&] {
      Block("a", 20, 5);
      ZXVisibility(visible, maintain_size, VisibilityModifier().TagName("middle"),
                   [] { Block("b", 15, 5); });
      Block("c", 20, 5);
    });
  });
  const Rect first = At(0, 0, 20, 5);
  // A hidden view takes its gap away too: "c" starts at 20 + 10 = 30.
  EXPECT_THAT(DrawnRects(), ElementsAre(first, At(30, 0, 20, 5)));

  visible.Set(true);
  // Shown, "b" starts at 30 and pushes "c" to 30 + 15 + 10 = 55.
  EXPECT_THAT(DrawnRects(), ElementsAre(first, At(30, 0, 15, 5), At(55, 0, 20, 5)));
  EXPECT_TRUE(Find("middle")->GetInspectorInfo()["semantics_properties"].GetBoolean("visible"));

  visible.Set(false);
  EXPECT_THAT(DrawnRects(), ElementsAre(first, At(30, 0, 20, 5)));

  maintain_size.Set(true);
  // "c" stays at 55 as if "b" were there, but "b" itself is not drawn.
  EXPECT_THAT(DrawnRects(), ElementsAre(first, At(55, 0, 20, 5)));
}

class SlotTest : public HeadlessTest {
 protected:
  SlotTest() {
    Show([&] {
      ZXSlotLayout(controller_, [] {
        ZXRow(Arrangement::Start(1), RowModifier().TagName("row"), [] {
          Block("a", 10, 10);
          ZXSlot("slot");
          Block("b", 10, 10);
        });
      });
    });
  }

  void Insert(const std::string& tag) {
    controller_->Insert("slot", [&] { return &Block(tag, 10, 10); });
  }
  // Detaching does not free the view, so it is freed here afterwards.
  void TakeOut(const std::string& tag) {
    View* view = Find(tag);
    controller_->Detach("slot", view);
    ZXFree(view);
  }
  std::vector<std::string> Row() { return ChildTags(*Find("row")); }

  // Both members are initialised before the constructor's body runs, so the tree can use the
  // controller and errors from building it are captured too.
  const std::shared_ptr<SlotController> controller_ = SlotController::Create();
  LogCapture log_;
};

TEST_F(SlotTest, ViewsTakeThePlaceholdersPlaceAndGiveItBack) {
  // The empty placeholder adds neither width nor a gap: 10 for "a" and one gap of 1.
  EXPECT_EQ(Bounds("b").left, 11);

  Insert("x");
  // Attach takes a view that is already built, where Insert takes a function that builds one.
  controller_->Attach("slot", &Block("y", 10, 10));
  EXPECT_THAT(Row(), ElementsAre("a", "x", "y", "b"));
  EXPECT_THAT(DrawnRects(), testing::SizeIs(4));
  // Three views of 10 and three gaps of 1 come before "b".
  EXPECT_EQ(Bounds("b").left, 33);

  TakeOut("x");
  Insert("z");
  EXPECT_THAT(Row(), ElementsAre("a", "y", "z", "b"));

  TakeOut("z");
  TakeOut("y");
  EXPECT_THAT(Row(), ElementsAre("a", "slot", "b"));
  EXPECT_EQ(Bounds("b").left, 11);
  EXPECT_THAT(log_.Errors(), IsEmpty());
}

TEST_F(SlotTest, ASlotEndsWithItsHostAndTakesItsPlaceholderAlong) {
  const auto placeholder = Find("slot")->AsWeak();
  Insert("x");

  ZXFree(Find("row"));
  Insert("y");

  EXPECT_FALSE(placeholder);
  EXPECT_THAT(log_.Errors(), ElementsAre("slot not found: slot"));
}

TEST_F(SlotTest, ASlotDeclaredAgainSurvivesItsEarlierHost) {
  {
    // Makes the row's parent the current one, so that "other" becomes a sibling of the row and
    // outlives it.
    const Scope<View> scope(Find("row")->GetParentView());
    Stack("other", [] { ZXSlot("slot"); });
  }
  ZXFree(Find("row"));

  Insert("x");

  EXPECT_THAT(ChildTags(*Find("other")), ElementsAre("x"));
}

TEST_F(SlotTest, WithoutASlotLayoutNothingHappens) {
  Show([] { ZXSlot("slot"); });

  Insert("x");

  EXPECT_EQ(root().GetChildrenCount(), 0u);
  // The declaration and the insertion log two errors between them and leave no child behind.
  EXPECT_EQ(log_.Errors().size(), 2u);
}

}  // namespace
}  // namespace zxui
