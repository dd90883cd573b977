/*
 * Shows lazy lists and grids, which ask a data source for items by index instead of being given
 * views. One source computes its numbers on request, the other stores them and tells the list when
 * one is removed. Item builders get a lazy item and derive text and colour from its observable
 * value, so the content follows the value. Removal runs from the click to the source and from
 * there, by notification, to the list.
 */
#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "framework/zxui/ui/layout/lazy_view/zx_lazy_linear_layout_manager.h"
#include "framework/zxui/ui/layout/lazy_view/zx_lazy_list.h"
#include "framework/zxui/ui/layout/zx_box.h"
#include "gallery/toolkit/pages.h"

namespace gallery {
namespace {

using namespace zxui;

constexpr unsigned kCount = 100'000;

// The numbers from 1 on, made when they are asked for.
class Numbers : public LazyDataSource {
 public:
  unsigned GetItemCount() override { return kCount; }
  // Returns a reference to the one member that the next call overwrites, so a caller has to finish
  // with it or copy it first. Index 0 gives 1 and nothing is stored for the rest, which keeps the
  // size of the list free of cost.
  const Variant& GetItemAt(unsigned index) override { return current_ = index + 1; }

 private:
  Variant current_;
};

// Numbers that leave when they are clicked.
class Removable : public LazyDataSource {
 public:
  // The numbers are distinct, which lets Remove find an item by its value.
  Removable() {
    for (int number = 1; number <= 40; ++number) numbers_.push_back(number);
  }

  unsigned GetItemCount() override { return numbers_.size(); }
  const Variant& GetItemAt(unsigned index) override { return numbers_[index]; }

  // Takes the number and not its index, because indexes shift: number 5 starts at index 4, but
  // sits at 3 once number 2 has gone.
  void Remove(const Variant& number) {
    const auto found = std::ranges::find(numbers_, number);
    // Covers a number that has already been removed; the list is then not notified.
    if (found == numbers_.end()) return;
    // Worked out before the erase, which invalidates the iterator.
    const auto index = static_cast<int>(found - numbers_.begin());
    numbers_.erase(found);
    // Comes after the erase, so that a list which asks for the count in response gets the new one.
    NotifyItemRemoved(index);
  }

 private:
  VariantArray numbers_;
};

// Exists to supply an animator; it gives the default one whatever the argument is.
class Animated : public LazyItemBuilder {
  std::unique_ptr<LazyItemAnimator> ItemAnimator(int) override {
    return LazyItemAnimator::Default();
  }
};

// Maps the item's value rather than reading it once, so the text changes if the item comes to hold
// another number.
ZXValue<std::string> TextOf(const LazyItem* item, std::string prefix = {}) {
  return item->ItemVariantValue().Map([prefix = std::move(prefix)](const Variant& number) {
    return prefix + std::to_string(number.AsInteger());
  });
}

ZXValue<Color> ColorOf(const LazyItem* item) {
  return item->ItemVariantValue().Map([](const Variant& number) {
    constexpr Color kColors[] = {kRose, kBlue, kTeal, kAmber};
    // Neighbours differ in colour: 1 is blue, 2 teal, 3 amber, and 4 starts again with rose. The
    // numbers are positive, so the remainder is a valid index.
    return kColors[number.AsInteger() % 4];
  });
}

void Tile(const LazyItem* item, BoxModifier&& modifier,
          const ZXValue<Color>& ring = Color::Transparent()) {
  const Shape shape = Shape::RoundedRectShape(8);
  ZXBox(Alignment::Center(),
        std::move(modifier).Background(ColorOf(item), shape).Border(ring, kFocusRingWidth, shape),
        [item] { Label(TextOf(item), 14, Color::White()); });
}

void LongLists() {
  Sample("A column", [] {
    ZXLazyColumn(CreateZXLazyDataSource(std::make_shared<Numbers>()),
                 LazyViewModifier().Size(240, 220).Background(Surface()), [](int, LazyItem* item) {
                   ZXBox(BoxModifier().FillMaxWidth().Padding(8),
                         [item] { Label(TextOf(item, "Item ")); });
                 });
  });
  Sample("A grid with adaptive cells and spans", [] {
    auto builder = std::make_unique<LazyGridItemBuilder>();
    // The keys are indexes from 0, so number 1 fills a row, number 4 takes two cells and number 10
    // takes three.
    builder->SetSpanSizes(
        std::map<unsigned, int>{{0, LazyGridItemBuilder::kSpanFillMaxCount}, {3, 2}, {9, 3}});
    ZXLazyVerticalGrid(
        CreateZXLazyDataSource(std::make_shared<Numbers>()), LazyGridCells::Adaptive(70),
        LazyViewModifier().Size(400, 220).ItemSpacedBy(8).GestrueScrollEnabled(),
        [](int, LazyItem* item) { Tile(item, BoxModifier().Height(56)); }, std::move(builder));
  });
}

void Sideways() {
  // A function and not a shared object: each list gets its own source, as Numbers keeps the last
  // number it was asked for.
  const auto numbers = [] { return CreateZXLazyDataSource(std::make_shared<Numbers>()); };
  const auto area = [] {
    return LazyViewModifier().Size(320, 96).ItemSpacedBy(8).GestrueScrollEnabled();
  };
  // The width is fixed while the height fills what the layout gives, so the same builder suits two
  // rows and a single one.
  const auto tile = [](int, LazyItem* item) {
    Tile(item, BoxModifier().Width(64).FillMaxHeight());
  };
  Sample("A grid of two rows",
         [&] { ZXLazyHorizontalGrid(numbers(), LazyGridCells::Fixed(2), area(), tile); });
  Sample("With any layout manager", [&] {
    // The direction is told twice, to the view and to the layout manager, and the two must agree.
    ZXLazyView(ScrollOrientation::kHorizontal, numbers(), area(), tile, nullptr,
               std::make_shared<LazyLinearLayoutManager>(/*vertical=*/false));
  });
}

void ChangingList() {
  Sample("Click an item to remove it", [] {
    // Shared by the list, which reads it, and by the item builder, whose click handlers change it.
    const auto source = std::make_shared<Removable>();
    ZXLazyRow(
        CreateZXLazyDataSource(source), LazyViewModifier().Size(660, 64).ItemSpacedBy(8),
        [source](int, LazyItem* item) {
          const FocusMark focus;
          // Reads the item's number at the time of the click, not when the tile is built.
          const auto remove = [source, item] {
            source->Remove(item->ItemVariantValue().SnapshotValue());
          };
          Tile(item, BoxModifier().Size(64, 64).Clickable(remove, focus.source), focus.ring);
        },
        std::make_unique<Animated>());
  });
}

}  // namespace

void ListsPage() {
  // The figure in the title is plain text and has to be changed together with kCount.
  Section("100,000 items each", LongLists);
  Section("Sideways", Sideways);
  Section("Animated changes", ChangingList);
}

}  // namespace gallery
