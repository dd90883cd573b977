#pragma once

#include "framework/zxui/foundation/graphics/shape/zx_shape.h"
#include "framework/zxui/foundation/reactive/zx_value.h"
#include "framework/zxui/ui/builder/zx_modifier_base_t.h"

namespace zxui {

namespace internal {
ElementPtr MakeClip(const ZXValue<Shape>& shape);
}  // namespace internal

// Cuts off what a view draws outside a shape.
template <typename Host>
class ClipModifierT : public virtual ModifierBaseT<Host> {
 public:
  Host Clip(const ZXValue<Shape>& shape) && { return this->Then(internal::MakeClip(shape)); }
};

}  // namespace zxui
