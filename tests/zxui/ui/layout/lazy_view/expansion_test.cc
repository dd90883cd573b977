// `ZXFor` and reusable views.

#include <algorithm>

#include <gmock/gmock.h>

#include "framework/zxui/foundation/view/zx_virtual_view.h"
#include "framework/zxui/ui/animation/zx_conditional_view.h"
#include "framework/zxui/ui/layout/zx_for.h"
#include "framework/zxui/ui/layout/zx_reusable_view.h"
#include "support/dice.h"
#include "support/headless/headless_test.h"
#include "support/log_capture.h"

namespace kelmar::test {
namespace {

using namespace zxui;
using testing::ElementsAre;
using testing::HasSubstr;

// An item for each letter, whose id it is; a capital is the same item with other content.
Variant Letters(std::string_view letters) {
  // The type splits the alphabet in two: x, y and z get 1, the other letters 0. "cA" gives the ids
  // of c and a with the texts "c" and "A", so after "abc" item a is the same item with a changed
  // text.
  VariantArray items;
  for (const char letter : letters) {
    items.push_back(VariantMap{{"id", std::tolower(letter)},
                               {"text", std::string(1, letter)},
                               {"type", int{std::tolower(letter) >= 'x'}}});
  }
  return items;
}

// Counts the reorderings that an expansion asks of its parent and still passes each one on, so the
// base class goes on handling the move.
class CountingParent : public VirtualView {
 public:
  using VirtualView::VirtualView;
  int moves = 0;

 private:
  void OnChildMoved(View* child, int to) override {
    ++moves;
    VirtualView::OnChildMoved(child, to);
  }
};

class ForTest : public HeadlessTest {
 protected:
  void ShowParent(std::function<void()> content) {
    Show([&] { parent_ = &ZXMake<CountingParent>(ModifierObject(), content); });
  }
  // The content receives the observable value of its item, not a snapshot, and leaves it in the
  // environment of the block. Shown() reads the current text from there, so a kept view shows new
  // content although built_ does not rise.
  void Expand(uint64_t capacity = 0) {
    ZXFor(
        data_, ZXForItemBuilder::ByItemIdAndTypeOf("id", "type"),
        [this](ZXValue<Variant> item) {
          ++built_;
          Block("", 1, 1).environment().Add(
              ZXEnvironmentItem::Of(std::make_shared<ZXValue<Variant>>(item)));
        },
        capacity);
  }
  // A letter for each child; the tag of one that the expansion did not make.
  std::string Shown() const {
    std::string letters;
    for (const View* child : parent_->GetChildren()) {
      const auto item = child->EnvironmentGet<ZXValue<Variant>>(false);
      letters += item ? item->SnapshotValue().GetString("text") : child->tag_name();
    }
    return letters;
  }

  const ZXMutableValue<Variant> data_{Letters("abc")};
  CountingParent* parent_ = nullptr;
  int built_ = 0;
  LogCapture log_{base::log::Level::kError};
};

TEST_F(ForTest, ItemsKeepTheirViewsAndEndUpAfterTheOtherChildren) {
  ShowParent([&] {
    Expand();
    Block("#", 1, 1);
  });
  const auto a = parent_->GetChildAt(0)->AsWeak();
  const auto b = parent_->GetChildAt(1)->AsWeak();
  // Item b goes, a stays with a new text and c now precedes it. The views of a and c are kept, so
  // built_ stays at the 3 of the first expansion, and "#" comes first because the expansion puts
  // its items behind it. The view of b is only required to be gone after Settle().
  data_.Set(Letters("cA"));
  EXPECT_EQ(Shown(), "#cA");
  EXPECT_EQ(parent_->GetChildAt(2), a.get());
  EXPECT_EQ(built_, 3);
  Settle();
  EXPECT_FALSE(b);
}

TEST_F(ForTest, OnlyViewsThatAreOutOfPlaceMove) {
  data_.Set(Letters("abcdefg"));
  ShowParent([&] { Expand(); });
  // Each row starts from the one before. Bringing g to the front is one move, since a to f keep
  // their relative order, and so is taking it back. The new h costs one move to get to the front,
  // while dropping d costs none.
  for (const auto& [letters, moves] :
       {std::pair("gabcdef", 1), {"abcdefg", 1}, {"habcdefg", 1}, {"habcefg", 0}}) {
    parent_->moves = 0;
    data_.Set(Letters(letters));
    EXPECT_EQ(parent_->moves, moves) << letters;
  }
}

TEST_F(ForTest, RemovedViewsServeNewItemsOfTheirTypeUpToTheCapacity) {
  ShowParent([&] { Expand(1); });
  // Trace with room for one spare view: d takes over the view of c, so 3 builds remain. x has the
  // other type and needs a fourth. For "xef" one spare view serves e, and f is the fifth. Later y
  // takes the view that x left, as both have type 1.
  for (const auto& [letters, built] :
       {std::pair("abd", 3), {"x", 4}, {"xef", 5}, {"ef", 5}, {"yef", 5}, {"", 5}}) {
    data_.Set(Letters(letters));
    EXPECT_EQ(Shown(), letters);
    // One rectangle for each letter shows that a reused view is really drawn again and that a
    // spare one is not.
    EXPECT_EQ(DrawnRects().size(), Shown().size());
    EXPECT_EQ(built_, built) << letters;
  }
}

TEST_F(ForTest, FollowsRandomArraysWithRepeatedIds) {
  ShowParent([&] { Expand(2); });
  Dice dice(1);
  for (int round = 0; round < 300; ++round) {
    std::string letters(dice.Below(10), ' ');
    std::ranges::generate(letters, [&] {
      // Few letters make repeated ids likely, also within one array, as in "aAa", where the same
      // id comes with different texts. The fixed seed repeats the same sequence on every run.
      return dice.Pick({'a', 'b', 'c', 'd', 'A', 'B', 'x', 'Y'});
    });
    data_.Set(Letters(letters));
    ASSERT_EQ(Shown(), letters);
  }
  EXPECT_THAT(log_.Errors(), testing::IsEmpty());
}

TEST_F(ForTest, ChangesWaitForTheMountAndASecondExpansionFollowsNone) {
  ShowParent([&] {
    Expand();
    Expand();
  });
  // While the parent is detached neither array is applied. Attaching it brings in the latest
  // value, "yz", without a trace of "x". One expansion keeps its three letters and the other ends
  // with two, hence the 3 + 2 children.
  parent_->Detach(false);
  data_.Set(Letters("x"));
  data_.Set(Letters("yz"));
  EXPECT_THAT(Shown(), testing::StartsWith("abc"));
  parent_->Attach(&root());
  EXPECT_THAT(Shown(), testing::EndsWith("yz"));
  EXPECT_EQ(parent_->GetChildrenCount(), 3u + 2);
}

TEST_F(ForTest, MisuseIsReported) {
  // Called outside any content, so there is no parent to expand into, which gives the first error.
  // The next expansion builds nothing in its content and reports that once for each of the three
  // items, which still count as children.
  Expand();
  ShowParent([&] { ZXFor(data_, ZXForItemBuilder::ByItemIdOf("id"), [](ZXValue<Variant>) {}); });
  data_.Set(7);
  EXPECT_EQ(parent_->GetChildrenCount(), 3u);
  EXPECT_EQ(log_.Count("cannot get current parent for ZXFor()"), 1);
  EXPECT_EQ(log_.Count("No view is built on ZXFor content"), 3);
  EXPECT_EQ(log_.Count("value is not an array: 7"), 1);
}

TEST_F(ForTest, WithoutIdsEveryChangeBuildsAllChildrenAgain) {
  ShowParent([&] {
    // This form has no item builder and so no ids to match old views with. A change clears the
    // parent completely, and even "#", which the expansion did not make, is missing afterwards.
    ZXFor(data_, [](const Variant& item) { Block(item.GetString("text"), 1, 1); });
    Block("#", 1, 1);
  });
  EXPECT_EQ(Shown(), "abc#");
  data_.Set(Letters("ba"));
  EXPECT_EQ(Shown(), "ba");
}

class ReusableViewTest : public HeadlessTest {
 protected:
  // All calls share key_. The weak references count the builds by their number and tell by their
  // value which of the views are still alive.
  void Reusable() {
    ZXReusableView(key_, [this] { built_.push_back(Block("", 10, 20).AsWeak()); });
  }

  const ReusableViewKey key_;
  const ZXMutableValue<bool> shown_{true};
  std::vector<base::WeakRef<View>> built_;
};

TEST_F(ReusableViewTest, ContentComesBackUnderARootAndIsBuiltAgainWithoutOne) {
  const auto content = [&] { ZXIf(shown_, [&] { Reusable(); }); };
  for (const bool rooted : {true, false}) {
    built_.clear();
    // With a root the hidden view is kept and shown again, so there is one build; without one the
    // second showing builds a second view. The cast gives both branches of the conditional the
    // type void.
    Show([&] { rooted ? void(ZXReusableViewRoot(content)) : content(); });
    shown_.Set(false);
    EXPECT_THAT(DrawnRects(), testing::IsEmpty());
    shown_.Set(true);
    EXPECT_THAT(DrawnRects(), ElementsAre(Rect::FromLTWH(0, 0, 10, 20)));
    EXPECT_EQ(built_.size(), rooted ? 1u : 2u);
  }
}

TEST_F(ReusableViewTest, ThePoolKeepsOneViewToAKeyAndGoesWithItsRoot) {
  const LogCapture log(base::log::Level::kError);
  Show([&] {
    ZXReusableViewRoot([&] {
      ZXIf(shown_, [&] {
        Reusable();
        Reusable();
      });
      Reusable();
    });
  });
  // Hiding returns two views under one key. The pool takes one and reports the other, which is
  // freed. The third view stays shown throughout, and closing the tree must free both it and the
  // pooled one.
  shown_.Set(false);
  Settle();
  EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("view is recycled")));
  EXPECT_FALSE(built_[0]);
  EXPECT_TRUE(built_[1]);
  Close();
  EXPECT_FALSE(built_[1] || built_[2]);
}

}  // namespace
}  // namespace kelmar::test
