#pragma once

#include "framework/zxui/foundation/graphics/paint/zx_border.h"
#include "framework/zxui/foundation/reactive/zx_value.h"
#include "framework/zxui/ui/builder/zx_modifier_base_t.h"

namespace zxui {

namespace internal {
ElementPtr MakeIndicatorLine(const ZXValue<BorderStroke>& stroke);
ElementPtr MakeIndicatorLine(const ZXValue<Color>& color, const ZXValue<Dp>& width);
ElementPtr MakeIndicatorLine(const ZXValue<Brush>& brush, const ZXValue<Dp>& width);
}  // namespace internal

// Paints a straight band under the content, centred on the bottom edge of a view: half of it
// lies outside the bounds.
template <typename Host>
class IndicatorLineModifierT : public virtual ModifierBaseT<Host> {
 public:
  Host IndicatorLine(const ZXValue<BorderStroke>& stroke) && {
    return this->Then(internal::MakeIndicatorLine(stroke));
  }
  Host IndicatorLine(const ZXValue<Color>& color, const ZXValue<Dp>& width) && {
    return this->Then(internal::MakeIndicatorLine(color, width));
  }
  Host IndicatorLine(const ZXValue<Brush>& brush, const ZXValue<Dp>& width) && {
    return this->Then(internal::MakeIndicatorLine(brush, width));
  }
};

}  // namespace zxui
