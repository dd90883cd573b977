/*
 * Measures a child at a fixed size of the wanted width-to-height ratio, chosen from the incoming
 * constraints; where no size can be derived, the child gets the constraints unchanged.
 */
#include <array>
#include <optional>
#include <utility>

#include "framework/zxui/foundation/modifier/sizing/zx_size_elements.h"
#include "zxui/foundation/modifier/sizing/zx_measure_steps.h"

namespace zxui {
namespace {

// The first size that one of the bounds suggests and that satisfies all of them, or else just the
// first that one suggests.
std::optional<ZXPSize> FindSize(const AspectRadio& aspect, const Constraints& bounds) {
  // Written as a negation so that NaN is turned away as well as zero and negative ratios.
  if (!(aspect.radio > 0)) return std::nullopt;
  const auto by_width = [&](double width) { return ZXPSize(width, width / aspect.radio); };
  const auto by_height = [&](double height) { return ZXPSize(height * aspect.radio, height); };
  // An unbounded side becomes 0, which the loop below skips.
  const auto if_bounded = [](double max) { return max == Constraints::kInfinity ? 0 : max; };
  // With a ratio of 2 and maxima of 100 by 40, the width suggests 100 by 50, which is too high,
  // and the height then suggests 80 by 40, which fits.
  std::array candidates{by_width(if_bounded(bounds.max_width)),
                        by_height(if_bounded(bounds.max_height)), by_width(bounds.min_width),
                        by_height(bounds.min_height)};
  if (aspect.height_first) {
    candidates = {candidates[1], candidates[0], candidates[3], candidates[2]};
  }

  std::optional<ZXPSize> fallback;
  for (const ZXPSize& size : candidates) {
    if (!(size.width > 0 && size.height > 0)) continue;
    if (bounds.IsSatisfied(size.width, size.height)) return size;
    // Tight constraints of 100 by 100 with a ratio of 2 admit no candidate, so the first, 100 by
    // 50, is used although it breaks them.
    if (!fallback) fallback = size;
  }
  return fallback;
}

}  // namespace

AspectRadio AspectRadio::From(const Variant& variant) {
  return {variant.GetDouble("radio"), variant.Get("height_first").AsBoolean()};
}

Variant AspectRadio::ToVariant() const {
  return VariantMap{{"height_first", height_first}, {"radio", radio}};
}

AspectRadioModifierElement::AspectRadioModifierElement(ZXValue<AspectRadio> ratio)
    : LayoutModifierElement("aspect_radio", std::move(ratio)) {}

MeasureResult AspectRadioModifierElement::Measure(Measurable* measurable,
                                                  const Constraints& incoming) {
  const std::optional<ZXPSize> size = FindSize(AspectRadio::From(property().Value()), incoming);
  return LayoutAround(
      measurable->Measure(size ? Constraints::FixedSize(size->width, size->height) : incoming));
}

}  // namespace zxui
