/*
 * Provides the common ground for elements that take part in layout. The constructors end in the
 * same base kind and differ in how the name and flags are given. Size negotiation has a default
 * here that is derived from the element's own Measure, so a subclass gets an answer without
 * writing one.
 */
#include "framework/zxui/foundation/modifier/zx_layout_modifier_element.h"

#include <utility>

namespace zxui {

ModifierElementContext* LayoutModifierElementContext::Clone() const {
  return CloneAs<LayoutModifierElementContext>();
}

LayoutModifierElement::LayoutModifierElement(const char* name, ZXObservableObject&& value,
                                             LayoutModifierElementContext* context)
    : LayoutModifierElement(kNoFlags, name, std::move(value), context) {}

LayoutModifierElement::LayoutModifierElement(uint64_t flags, std::string_view name,
                                             ZXObservableObject&& value,
                                             LayoutModifierElementContext* context)
    : ModifierElement(kLayoutElement, flags, name, std::move(value), context) {
  MarkOfItsTypeClass();
}

LayoutModifierElement::LayoutModifierElement(ModifierElementName name, ZXObservableObject&& value,
                                             LayoutModifierElementContext* context)
    : ModifierElement(kLayoutElement, kNoFlags, std::move(name), std::move(value), context) {
  MarkOfItsTypeClass();
}

double LayoutModifierElement::MeasureNegotiation(Measurable* measurable, NegotiationMode mode,
                                                 double size) {
  // Measure runs against a wrapped measurable instead of the real one, under constraints chosen by
  // the wrapper. A subclass that can answer more directly overrides this method, as
  // SizeModifierElement does with its range.
  return DefaultNegotiationMeasurable::Wrap(measurable, mode)
      .MeasureNegotiation(size, [this](Measurable* stand_in, const Constraints& constraints) {
        return Measure(stand_in, constraints);
      });
}

}  // namespace zxui
