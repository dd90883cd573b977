#include "framework/zxui/foundation/modifier/sizing/zx_size_elements.h"
#include "framework/zxui/ui/builder/zx_aspect_radio_builder.h"
#include "framework/zxui/ui/builder/zx_fill_builder.h"
#include "framework/zxui/ui/builder/zx_size_builder.h"
#include "framework/zxui/ui/builder/zx_size_negotiation_builder.h"
#include "zxui/ui/builder/zx_combine.h"

namespace zxui::internal {
namespace {

using SizeRange = ZXClosedRange<ZXDSize>;
using WrapDirection = WrapContentSizeModifierElement::Direction;

constexpr Dp kOpen = Dp::Unspecified();

SizeRange WidthRange(Dp min, Dp max) { return {{min, kOpen}, {max, kOpen}}; }

SizeRange HeightRange(Dp min, Dp max) { return {{kOpen, min}, {kOpen, max}}; }

SizeRange RangeOf(Dp min_width, Dp min_height, Dp max_width, Dp max_height) {
  return {{min_width, min_height}, {max_width, max_height}};
}

ElementPtr SizeElement(ZXValue<SizeRange> range, bool enforce_incoming) {
  return std::make_unique<SizeModifierElement>(std::move(range), enforce_incoming);
}

// The range that `combiner` makes of the values. A constant one stays in its typed form.
template <typename Combiner, typename... T>
ElementPtr SizeElement(bool enforce_incoming, Combiner combiner, const ZXValue<T>&... values) {
  if ((values.IsStateless() && ...)) {
    return std::make_unique<SizeModifierElement>(combiner(values.SnapshotValue()...),
                                                 enforce_incoming);
  }
  return SizeElement(Combine(combiner, values...), enforce_incoming);
}

SizeRange RangeBetween(const ZXDSize& min, const ZXDSize& max) { return {min, max}; }

}  // namespace

ElementPtr MakeSize(const ZXValue<SizeRange>& range, bool enforce_incoming) {
  return SizeElement(range, enforce_incoming);
}

ElementPtr MakeSize(const ZXValue<ZXDSize>& min, const ZXValue<ZXDSize>& max,
                    bool enforce_incoming) {
  return SizeElement(enforce_incoming, RangeBetween, min, max);
}

ElementPtr MakeSize(const ZXValue<Dp>& min_width, const ZXValue<Dp>& min_height,
                    const ZXValue<Dp>& max_width, const ZXValue<Dp>& max_height,
                    bool enforce_incoming) {
  return SizeElement(enforce_incoming, RangeOf, min_width, min_height, max_width, max_height);
}

ElementPtr MakeWidth(const ZXValue<Dp>& min, const ZXValue<Dp>& max, bool enforce_incoming) {
  return SizeElement(enforce_incoming, WidthRange, min, max);
}

ElementPtr MakeHeight(const ZXValue<Dp>& min, const ZXValue<Dp>& max, bool enforce_incoming) {
  return SizeElement(enforce_incoming, HeightRange, min, max);
}

ElementPtr MakeWrapContent(const ZXValue<Alignment::Horizontal>& align,
                           const ZXValue<bool>& unbounded) {
  return std::make_unique<WrapContentSizeModifierElement>(align, unbounded,
                                                          WrapDirection::kHorizontal);
}

ElementPtr MakeWrapContent(const ZXValue<Alignment::Vertical>& align,
                           const ZXValue<bool>& unbounded) {
  return std::make_unique<WrapContentSizeModifierElement>(align, unbounded,
                                                          WrapDirection::kVertical);
}

ElementPtr MakeWrapContent(const ZXValue<Alignment>& align, const ZXValue<bool>& unbounded) {
  return std::make_unique<WrapContentSizeModifierElement>(align, unbounded, WrapDirection::kBoth);
}

ElementPtr MakeSizeNegotiation(NegotiationMode mode) {
  return std::make_unique<SizeNegotiationModifierElement>(static_cast<int>(mode));
}

ElementPtr MakeFill(const ZXValue<ZXFill>& fill) {
  return std::make_unique<FillModifierElement>(ZXValue(fill));
}

ElementPtr MakeFill(ZXFill::Mode mode, const ZXValue<double>& fraction) {
  if (fraction.IsStateless()) {
    return std::make_unique<FillModifierElement>(ZXFill{mode, fraction.SnapshotValue()});
  }
  return MakeFill(Combine([mode](double share) { return ZXFill{mode, share}; }, fraction));
}

ElementPtr MakeWholeFill(ZXFill::Mode mode) {
  return std::make_unique<FillModifierElement>(ZXFill{mode, 1});
}

ElementPtr MakeAspectRadio(const ZXValue<AspectRadio>& value) {
  return std::make_unique<AspectRadioModifierElement>(value);
}

ElementPtr MakeAspectRadio(const ZXValue<double>& radio, const ZXValue<bool>& height_first) {
  return MakeAspectRadio(CombineInto<AspectRadio>(radio, height_first));
}

}  // namespace zxui::internal
