/*
 * Provides a card whose dot fades with a progress value, and a scrolling list of many numbers.
 * Both take their data as values or variants, so the views follow the data without being rebuilt
 * by hand.
 */
#include "framework/zxui/foundation/theme/zx_theme.h"
#include "framework/zxui/ui/layout/lazy_view/zx_lazy_list.h"
#include "framework/zxui/ui/layout/zx_box.h"
#include "framework/zxui/ui/layout/zx_row.h"
#include "framework/zxui/ui/text/zx_text.h"
#include "guide/guide.h"

using namespace zxui;

void Card(const ZXValue<std::string>& name, const ZXValue<double>& progress) {
  const ZXValue<Color> accent = Theme::Colors().GetPrimary();
  RowModifier card = RowModifier()
                         .FillMaxWidth()
                         .Padding(8)  // Outside the background: a margin.
                         .Background(Color(0xFFF4F6FA), Shape::RoundedRectShape(8))
                         .Padding(12);  // Inside it.

  ZXRow(Arrangement::SpacedBy(12), Alignment::CenterVertically(), std::move(card), [&] {
    // A corner radius of 16 on a square of 32 makes a circle. Progress is its opacity, so 0.5
    // shows it half transparent.
    ZXBox(BoxModifier().Size(32).Background(accent, Shape::RoundedRectShape(16)).Opacity(progress));
    ZXText(name, TextModifier().FontSize(16).MaxLines(1).Then(ZXRowWeight(1.0)));
  });
}

void Numbers() {
  VariantArray numbers;
  for (int i = 0; i < 100'000; ++i) numbers.push_back(i);

  // The array is moved in to avoid copying 100,000 items. The fixed height bounds the visible
  // part, so the lazy column need not build a view for every number.
  ZXLazyColumn(Variant(std::move(numbers)), LazyViewModifier().FillMaxWidth().Height(120),
               [](int /*type*/, LazyItem* item) {
                 // Mapped from the item's value instead of read once, so the label follows if the
                 // item comes to hold another number.
                 const auto label = item->ItemVariantValue().Map(
                     [](const Variant& number) { return std::to_string(number.AsInteger()); });
                 ZXText(label, TextModifier().Padding(20, 4));
               });
}
