#pragma once

#include "base/lifetime.h"
#include "framework/zxui/foundation/graphics/geometry/zx_size.h"
#include "framework/zxui/foundation/modifier/zx_layout_modifier_element.h"

namespace zxui {

// A layout element that leaves the size and the position of its content as they are, and at most
// looks on.
class TransparentLayoutElement : public LayoutModifierElement {
 public:
  MeasureResult Measure(Measurable* measurable, const Constraints& constraints) override;
  double MeasureNegotiation(Measurable* measurable, NegotiationMode mode, double size) override;

 protected:
  TransparentLayoutElement(uint64_t flags, std::string_view name,
                           ZXObservableObject&& value = Variant());

  // Not called for a negotiation, whose sizes are only a trial.
  virtual void OnContentMeasured(const ZXPSize& /*size*/, const Constraints& /*constraints*/) {}
  // The element may be destroyed during this call.
  virtual void OnContentPlaced() {}

  // Tells whether a callback has destroyed the element.
  base::Lifetime lifetime_;
};

}  // namespace zxui
