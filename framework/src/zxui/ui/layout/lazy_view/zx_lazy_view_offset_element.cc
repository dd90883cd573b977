/*
 * Wraps an offset value in a shared state that belongs to one modifier element, under a static key
 * by which the over-scroll element looks it up.
 */
#include "framework/zxui/ui/layout/lazy_view/zx_lazy_view_offset_element.h"

#include <utility>

namespace zxui {

const ModifierLocal<LazyViewOffsetState> LazyViewOffsetModifierElement::lazy_view_offset_state_key;

LazyViewOffsetModifierElement::LazyViewOffsetModifierElement(ZXValue<double> offset)
    : TransparentLayoutElement(kModifierLocalProvider, ""),
      SimpleModifierLocalProvider(&lazy_view_offset_state_key),
      offset_state_(std::make_shared<LazyViewOffsetState>()) {
  offset_state_->offset = std::move(offset);
}

}  // namespace zxui
