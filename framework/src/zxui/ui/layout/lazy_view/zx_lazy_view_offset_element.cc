#include "framework/zxui/ui/layout/lazy_view/zx_lazy_view_offset_element.h"

#include <utility>

#include "zxui/foundation/view/zx_stacked_children.h"

namespace zxui {

const ModifierLocal<LazyViewOffsetState> LazyViewOffsetModifierElement::lazy_view_offset_state_key;

LazyViewOffsetModifierElement::LazyViewOffsetModifierElement(ZXValue<double> offset)
    : LayoutModifierElement(kModifierLocalProvider, "", Variant()),
      SimpleModifierLocalProvider(&lazy_view_offset_state_key),
      offset_state_(std::make_shared<LazyViewOffsetState>()) {
  offset_state_->offset = std::move(offset);
}

MeasureResult LazyViewOffsetModifierElement::Measure(Measurable* measurable,
                                                     const Constraints& constraints) {
  return WrapChild(*measurable, constraints);
}

}  // namespace zxui
