/*
 * Gives tests of lazy views a shared base: entries of an id and a length, and a fixture whose
 * items are blocks sized from the entry they are bound to. A test sets up builder_ and
 * item_modifier_, then shows a view, and TakeBuilder hands the builder over at that moment.
 * Content records what the view builds and binds and finds the list as the parent of its items;
 * Items, Ids, ViewOf and BoundsOf read the result back from that list's children.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "framework/zxui/ui/layout/lazy_view/zx_lazy_list.h"
#include "support/headless/headless_test.h"
#include "support/log_capture.h"

namespace kelmar::test {

// An item's data: its id, and its length along the scroll axis.
inline Variant Entry(int id, double length) { return VariantArray{id, length}; }
inline int IdOf(const Variant& entry) { return entry.At(0).AsInt32(); }
inline double LengthOf(const Variant& entry) { return entry.At(1).AsDouble(); }

inline VariantArray Entries(int count, double length) {
  VariantArray entries;
  for (int id = 0; id < count; ++id) entries.push_back(Entry(id, length));
  return entries;
}

// Entries are the same item when their ids match and unchanged when their lengths match too, so a
// new length under an old id counts as a changed item.
struct EntryDiff : zxui::Algorithms::ZXDiffCallback {
  std::string IdOf(const Variant& entry) override { return std::to_string(test::IdOf(entry)); }
  bool IsEqual(const Variant& a, const Variant& b) override { return a == b; }
};

struct EntrySource : zxui::LazyDataSource {
  unsigned GetItemCount() override { return entries.size(); }
  const Variant& GetItemAt(unsigned index) override { return entries.at(index); }

  VariantArray entries;
};

// An item builder whose answers the test sets.
struct TestBuilder : zxui::LazyGridItemBuilder {
  using LazyGridItemBuilder::LazyGridItemBuilder;
  using LazyGridItemBuilder::SetItemFixedSize;

  int ItemType(unsigned, const Variant& entry) override { return IdOf(entry) % types; }
  ZXDSize ItemSize(unsigned, const Variant& entry) override {
    // With sized_every at 3, ids 0, 3 and 6 know their size beforehand; 0 means none does, and is
    // tested first to keep it out of the modulo.
    const bool known = sized_every > 0 && IdOf(entry) % sized_every == 0;
    return known ? ZXDSize(LengthOf(entry), LengthOf(entry)) : ZXDSize::Invalid();
  }
  std::unique_ptr<zxui::LazyItemAnimator> ItemAnimator(int) override {
    return animated ? zxui::LazyItemAnimator::Default() : nullptr;
  }
  std::function<void()> StickyHeader() override { return header; }

  int types = 1;
  int sized_every = 0;
  bool animated = false;
  std::function<void()> header;
};

// Shows lazy views whose items are blocks of their entry's length. No test may log an error that it
// does not clear.
class LazyTest : public HeadlessTest {
 protected:
  static constexpr double kBreadth = 100;

  LazyTest() { SetConstraints({0, kBreadth, 0, 200}); }
  // Closes the tree first, so that errors logged while it goes away count too.
  void TearDown() override {
    Close();
    EXPECT_THAT(log_.Errors(), testing::IsEmpty());
  }

  zxui::LazyItemContent Content() {
    return [this](int type, zxui::LazyItem* item) {
      list_ = item->GetParentView();
      ++built_;
      BlockView& block = Block("", 0, 0, item_modifier_(item));
      // The block's environment takes a share of this value below, since the local pointer ends
      // with the lambda while the observer has to go on resizing the block when its item is given
      // another entry.
      auto entry = std::make_shared<ZXValue<Variant>>(item->ItemVariantValue());
      entry->AsObserver(
          [this, &block, type](const Variant& data) {
            bound_.push_back(IdOf(data));
            // A view may be reused only for entries of the type it was built for.
            EXPECT_EQ(type, IdOf(data) % types_);
            block.Resize(vertical_ ? ZXPSize(kBreadth, LengthOf(data))
                                   : ZXPSize(LengthOf(data), kBreadth));
          },
          true);
      block.environment().Add(ZXEnvironmentItem::Of(entry));
    };
  }

  // Leaves builder_ empty, so a test that shows a second list must set a new builder first. types_
  // keeps the count that Content still checks against.
  std::unique_ptr<zxui::LazyItemBuilder> TakeBuilder() {
    types_ = builder_->types;
    return std::move(builder_);
  }
  void ShowColumn(ZXValue<Variant> data, zxui::LazyViewModifier modifier = {}) {
    Show([&] { ZXLazyColumn(data, std::move(modifier), Content(), TakeBuilder(), state_); });
  }
  void ShowGrid(ZXValue<Variant> data, ZXValue<zxui::LazyGridCells> cells,
                zxui::LazyViewModifier modifier = {}) {
    Show([&] {
      ZXLazyVerticalGrid(data, cells, std::move(modifier), Content(), TakeBuilder(), state_);
    });
  }

  // The item views that are not recycled, in the order of the children.
  std::vector<zxui::LazyItem*> Items() {
    Settle();
    std::vector<zxui::LazyItem*> items;
    if (!list_) return items;
    for (zxui::View* child : list_->GetChildren()) {
      auto* item = dynamic_cast<zxui::LazyItem*>(child);
      if (item && !item->HasViewTraits(zxui::ViewTraits::kHiddenAggregated)) items.push_back(item);
    }
    return items;
  }
  static int ShownId(const zxui::LazyItem* item) {
    return IdOf(item->ItemVariantValue().SnapshotValue());
  }
  std::vector<int> Ids() {
    std::vector<int> ids;
    for (const zxui::LazyItem* item : Items()) ids.push_back(ShownId(item));
    return ids;
  }
  zxui::LazyItem* ViewOf(int id) {
    for (zxui::LazyItem* item : Items()) {
      if (ShownId(item) == id) return item;
    }
    return nullptr;
  }
  zxui::Rect BoundsOf(int id) {
    const zxui::LazyItem* item = ViewOf(id);
    // Records a failure but goes on with an empty rectangle, so that a missing item does not crash
    // the test.
    EXPECT_TRUE(item) << "item " << id << " is not laid out";
    return item ? Bounds(*item) : zxui::Rect();
  }
  zxui::LazyViewAnchorInfo Anchor() {
    Settle();
    return state_->anchor_info().SnapshotValue();
  }

  LogCapture log_{base::log::Level::kError};
  EntryDiff diff_;
  std::unique_ptr<TestBuilder> builder_ = std::make_unique<TestBuilder>();
  std::shared_ptr<zxui::LazyViewState> state_ = std::make_shared<zxui::LazyViewState>();
  std::function<zxui::ModifierObject(zxui::LazyItem*)> item_modifier_ = [](zxui::LazyItem*) {
    return zxui::ModifierObject();
  };
  bool vertical_ = true;
  int types_ = 1;

  zxui::View* list_ = nullptr;
  // Counts runs of the content, not bindings: a reused item view adds to bound_ and leaves this as
  // it is.
  int built_ = 0;
  // The ids that item content was given, in turn.
  std::vector<int> bound_;
};

}  // namespace kelmar::test
