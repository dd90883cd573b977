/*
 * Builds the page of lazy lists: a column and a grid of 100,000 numbers, and a row whose items
 * leave when clicked. The lists ask a data source for a count and for single items, and an item
 * callback turns each LazyItem into a view. TextOf and ColorOf map the item's reactive value, so a
 * view follows its item when the value changes. A click in the row goes to Removable, which
 * changes its numbers and then notifies the list.
 */
#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "framework/zxui/ui/layout/lazy_view/zx_lazy_list.h"
#include "framework/zxui/ui/layout/zx_box.h"
#include "gallery/gallery.h"

namespace gallery {
namespace {

using namespace zxui;

constexpr unsigned kCount = 100'000;

// The numbers from 1 on, made when they are asked for.
class Numbers : public LazyDataSource {
 public:
  unsigned GetItemCount() override { return kCount; }
  // Index 0 gives 1 and index 99,999 gives 100,000. The result refers to the one member that the
  // next call overwrites, so a caller that needs two items must copy the first.
  const Variant& GetItemAt(unsigned index) override { return current_ = index + 1; }

 private:
  Variant current_;
};

// Numbers that leave when they are clicked.
class Removable : public LazyDataSource {
 public:
  Removable() {
    // Each number occurs once, which lets Remove find an item by its value alone.
    for (int number = 1; number <= 40; ++number) numbers_.push_back(number);
  }

  unsigned GetItemCount() override { return numbers_.size(); }
  const Variant& GetItemAt(unsigned index) override { return numbers_[index]; }

  void Remove(const Variant& number) {
    // The search goes by value because positions shift: once 3 has left, 4 is at index 2 instead
    // of 3. A number that is already gone is ignored, so a second click on it does no harm.
    const auto found = std::ranges::find(numbers_, number);
    if (found == numbers_.end()) return;
    // Worked out before the erase, which invalidates the iterator.
    const auto index = static_cast<int>(found - numbers_.begin());
    numbers_.erase(found);
    // Comes after the erase, so that a list asking for the count in response already gets the
    // smaller one.
    NotifyItemRemoved(index);
  }

 private:
  VariantArray numbers_;
};

// Differs from the base builder only in supplying an animator, without regard to the item it is
// asked for.
class Animated : public LazyItemBuilder {
  std::unique_ptr<LazyItemAnimator> ItemAnimator(int) override {
    return LazyItemAnimator::Default();
  }
};

ZXValue<std::string> TextOf(const LazyItem* item, std::string prefix = {}) {
  return item->ItemVariantValue().Map([prefix = std::move(prefix)](const Variant& number) {
    return prefix + std::to_string(number.AsInteger());
  });
}

ZXValue<Color> ColorOf(const LazyItem* item) {
  return item->ItemVariantValue().Map([](const Variant& number) {
    constexpr Color kColors[] = {kRose, kBlue, kTeal, kAmber};
    // The remainder picks the colour: 1 is blue, 2 teal, 3 amber and 4 rose again. As it depends
    // on the number and not on the position, an item keeps its colour when others leave.
    return kColors[number.AsInteger() % 4];
  });
}

void Tile(const LazyItem* item, BoxModifier&& modifier) {
  ZXBox(Alignment::Center(),
        std::move(modifier).Background(ColorOf(item), Shape::RoundedRectShape(8)),
        [item] { Label(TextOf(item), 14, Color::White()); });
}

void LongLists() {
  Sample("A column", [] {
    ZXLazyColumn(CreateZXLazyDataSource(std::make_shared<Numbers>()),
                 LazyViewModifier().Size(240, 300).Background(kSurface), [](int, LazyItem* item) {
                   ZXBox(BoxModifier().FillMaxWidth().Padding(8),
                         [item] { Label(TextOf(item, "Item ")); });
                 });
  });
  Sample("A grid with adaptive cells and spans", [] {
    auto builder = std::make_unique<LazyGridItemBuilder>();
    // The keys are indexes, one less than the labels: the tile "1" fills its row, "4" takes two
    // cells and "10" takes three.
    builder->SetSpanSizes(
        std::map<unsigned, int>{{0, LazyGridItemBuilder::kSpanFillMaxCount}, {3, 2}, {9, 3}});
    ZXLazyVerticalGrid(
        CreateZXLazyDataSource(std::make_shared<Numbers>()), LazyGridCells::Adaptive(70),
        LazyViewModifier().Size(400, 300).ItemSpacedBy(8).GestrueScrollEnabled(),
        [](int, LazyItem* item) { Tile(item, BoxModifier().Height(56)); }, std::move(builder));
  });
}

void ChangingList() {
  Sample("Click an item to remove it", [] {
    // Shared by the list and the click handlers, so that a removal reaches the very source that
    // the list shows.
    const auto source = std::make_shared<Removable>();
    ZXLazyRow(
        CreateZXLazyDataSource(source), LazyViewModifier().Size(660, 64).ItemSpacedBy(8),
        [source](int, LazyItem* item) {
          // The number is read at the click, not when the tile is built, so the handler removes
          // what the item holds at that moment.
          Tile(item, BoxModifier().Size(64, 64).Clickable([source, item] {
            source->Remove(item->ItemVariantValue().SnapshotValue());
          }));
        },
        std::make_unique<Animated>());
  });
}

void ListsPage() {
  Section("100,000 items each", LongLists);
  Section("Animated changes", ChangingList);
}

// Adds the page while the program loads; the value itself is not used.
const bool kAdded = AddPage(
    {"lists", "Lazy lists", "Lists and grids that build only the items in sight.", ListsPage});

}  // namespace
}  // namespace gallery
