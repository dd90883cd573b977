#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/zxui/foundation/layout/zx_measurable.h"
#include "framework/zxui/foundation/modifier/zx_modifier_element.h"

namespace zxui {

// The data of a LayoutModifierElement; a subclass that keeps more extends it.
class LayoutModifierElementContext : public ModifierElementContext {
 public:
  ModifierElementContext* Clone() const override;
};

// An element that changes how its view is measured and placed. A new value of its property measures
// the view again, or with kPlaceOnlyOnChange only runs the last place function again.
class LayoutModifierElement : public ModifierElement {
 public:
  // Measures `measurable`, which is everything inside this element, at most once, and returns the
  // element's own size and how to place the inside; see Layout().
  virtual MeasureResult Measure(Measurable* measurable, const Constraints& constraints) = 0;

  // By default runs Measure() on a stand-in that negotiates in place of measuring.
  virtual double MeasureNegotiation(Measurable* measurable, NegotiationMode mode, double size);

 protected:
  LayoutModifierElement(const char* name, ZXObservableObject&& value,
                        LayoutModifierElementContext* context = nullptr);
  LayoutModifierElement(uint64_t flags, std::string_view name, ZXObservableObject&& value,
                        LayoutModifierElementContext* context = nullptr);
  // With a name that the kind keeps for all its elements.
  LayoutModifierElement(ModifierElementName name, ZXObservableObject&& value,
                        LayoutModifierElementContext* context = nullptr);
};

}  // namespace zxui
