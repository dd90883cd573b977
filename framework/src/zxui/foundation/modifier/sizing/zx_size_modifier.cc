/*
 * Sizes content from a minimum and maximum range, by wrapping it, or by a size negotiated with it.
 * Each Measure turns the incoming constraints into new ones, measures the content once under them,
 * and then fits or places the result. The range element also answers negotiations itself, and both
 * of its paths read the range through CurrentRange, so a constant range and an observed one behave
 * alike. The values of the wrapping element travel as a variant map that is packed and unpacked
 * here.
 */
#include <algorithm>
#include <utility>

#include "base/log.h"
#include "framework/zxui/foundation/modifier/sizing/zx_size_elements.h"
#include "zxui/foundation/modifier/sizing/zx_measure_steps.h"

namespace zxui {
namespace {

using SizeRange = ZXClosedRange<ZXDSize>;

double PixelsOr(Dp length, double fallback) {
  return length.IsUnspecified() ? fallback : length.ToPx();
}

// What the content negotiates, kept within the bounds that are specified.
double NegotiateWithin(Dp min, Dp max, Measurable* measurable, NegotiationMode mode, double size) {
  // Equal bounds leave nothing to negotiate, so the content is not asked and may even be null.
  if (min == max) return min.ToPx();
  if (!measurable) return 0;
  double answer = measurable->MeasureNegotiation(mode, size);
  // An unspecified bound falls back to the answer itself, which turns that step into a no-op. The
  // maximum is applied last and wins a conflict: an answer of 50 with a minimum of 100 px and a
  // maximum of 80 px becomes 100, then 80.
  answer = std::max(answer, PixelsOr(min, answer));
  return std::min(answer, PixelsOr(max, answer));
}

}  // namespace

SizeModifierElement::SizeModifierElement(ZXValue<SizeRange> range, bool enforce_incoming)
    : LayoutModifierElement("size", std::move(range), embedded_context()),
      enforce_incoming_(enforce_incoming) {}

// A range is a map of two maps, three allocations that most sizes would keep for nobody.
SizeModifierElement::SizeModifierElement(const SizeRange& range, bool enforce_incoming)
    : LayoutModifierElement("size", ZXObservableObject(), embedded_context()),
      constant_range_(range),
      enforce_incoming_(enforce_incoming) {
  // The base was given an empty observable; the real value is built by DeferredPropertyValue once
  // somebody asks for the property.
  DeferProperty();
}

// Dereferences constant_range_ unchecked, which holds because the constructor that defers the
// property also sets the range.
Variant SizeModifierElement::DeferredPropertyValue() const { return constant_range_->ToVariant(); }

// constant_range_ doubles as a cache: a stateless property is parsed on the first call and kept,
// while any other is parsed on each call because its value may change.
SizeRange SizeModifierElement::CurrentRange() {
  if (constant_range_) return *constant_range_;
  const SizeRange range = SizeRange::From(property().Value());
  if (property().IsStateless()) constant_range_ = range;
  return range;
}

MeasureResult SizeModifierElement::Measure(Measurable* measurable, const Constraints& incoming) {
  const auto [min, max] = CurrentRange();
  // The density is looked up once for all the lengths given.
  const std::optional<double> px = PxPerDp();
  // A length left unspecified takes the incoming bound of the same side: a minimum width of 50 px
  // alone, under incoming widths of 0 to 200, gives 50 to 200.
  const auto given_or = [&px](Dp length, double fallback) {
    return length.IsUnspecified() ? fallback : ToPx(length, px);
  };
  const Constraints wanted(
      given_or(min.width, incoming.min_width), given_or(max.width, incoming.max_width),
      given_or(min.height, incoming.min_height), given_or(max.height, incoming.max_height));
  if (enforce_incoming_) return LayoutAround(measurable->Measure(wanted.CoerceIn(incoming)));

  // Without enforcement the content may break the incoming limits, so the size is coerced
  // afterwards and half the difference becomes the offset. Content 300 wide under a maximum of 200
  // is allowed 200 and shifted by (200 - 300) / 2 = -50, sticking out equally on both sides.
  Placeable child = measurable->Measure(wanted);
  const ZXPSize size = SizeOf(child);
  const ZXPSize allowed = Coerce(size, incoming);
  return LayoutAround(std::move(child),
                      Offset(allowed.width - size.width, allowed.height - size.height) / 2);
}

double SizeModifierElement::MeasureNegotiation(Measurable* measurable, NegotiationMode mode,
                                               double size) {
  const auto [min, max] = CurrentRange();
  if (AsksForWidth(mode)) return NegotiateWithin(min.width, max.width, measurable, mode, size);
  if (AsksForHeight(mode)) return NegotiateWithin(min.height, max.height, measurable, mode, size);
  KLOG(kError) << "Error:Unexpect mode here, please check!";
  return 0;
}

ZXValue<WrapContentSizeProperties> WrapContentSizeProperties::Of(ZXObservableObject alignment,
                                                                 ZXValue<bool> unbounded) {
  return ZXOperators::Zip(
      ZXValue<Variant>(std::move(alignment)), std::move(unbounded),
      [](const Variant& handle, bool is_unbounded) {
        // The alignment arrives as a handle, and the object that does the aligning sits under its
        // "impl" key.
        return WrapContentSizeProperties{handle.Get("impl").AsShared<IAlignment>(), is_unbounded};
      });
}

WrapContentSizeProperties WrapContentSizeProperties::From(const Variant& variant) {
  return {variant.Get("alignment").AsShared<IAlignment>(), variant.Get("unbounded").AsBoolean()};
}

// The keys must match those that From reads.
Variant WrapContentSizeProperties::ToVariant() const {
  return VariantMap{{"alignment", alignment}, {"unbounded", unbounded}};
}

WrapContentSizeModifierElement::WrapContentSizeModifierElement(ZXObservableObject alignment,
                                                               ZXValue<bool> unbounded,
                                                               Direction direction)
    : LayoutModifierElement("wrap_content_size", WrapContentSizeProperties::Of(
                                                     std::move(alignment), std::move(unbounded))),
      direction_(direction) {}

MeasureResult WrapContentSizeModifierElement::Measure(Measurable* measurable,
                                                      const Constraints& incoming) {
  const auto [alignment, unbounded] = WrapContentSizeProperties::From(property().Value());
  Constraints loose = incoming;
  // A direction that is neither vertical nor horizontal passes both tests and loosens both axes.
  if (direction_ != Direction::kVertical) {
    loose.min_width = 0;
    if (unbounded) loose.max_width = Constraints::kInfinity;
  }
  if (direction_ != Direction::kHorizontal) {
    loose.min_height = 0;
    if (unbounded) loose.max_height = Constraints::kInfinity;
  }
  Placeable child = measurable->Measure(loose);
  // Coerced to the incoming constraints, not the loosened ones, so the dropped minimum returns as
  // room to align in: content 40 wide under a minimum of 100 is aligned within 100. Without an
  // alignment the offset stays at its default.
  const ZXPSize space = Coerce(SizeOf(child), incoming);
  const Offset offset = alignment ? alignment->Align(SizeOf(child), space) : Offset();
  return Layout(space.width, space.height, std::move(child), offset);
}

SizeNegotiationModifierElement::SizeNegotiationModifierElement(ZXValue<int>&& mode)
    : LayoutModifierElement("negotiation_mode", std::move(mode)) {}

MeasureResult SizeNegotiationModifierElement::Measure(Measurable* measurable,
                                                      const Constraints& incoming) {
  const auto mode = ZXFromVariant<NegotiationMode>(property().Value());
  Constraints fixed = incoming;
  // The axis asked for is negotiated against the largest extent of the other one, and only that
  // axis is then constrained. A mode that asks for neither leaves the incoming constraints as they
  // are.
  if (AsksForWidth(mode)) {
    fixed.ConstrainWidth(measurable->MeasureNegotiation(mode, incoming.max_height));
  } else if (AsksForHeight(mode)) {
    fixed.ConstrainHeight(measurable->MeasureNegotiation(mode, incoming.max_width));
  }
  return LayoutAround(measurable->Measure(fixed));
}

}  // namespace zxui
