#pragma once

#include <utility>

#include "framework/zxui/foundation/reactive/zx_value.h"
#include "framework/zxui/foundation/scroll/zx_scroll_types.h"
#include "framework/zxui/ui/builder/zx_modifier_base_t.h"

namespace zxui {

namespace internal {
ModifierObject MakeOverScrollEffect(ScrollOrientation orientation,
                                    const ZXValue<EdgeEffect>& effect);
}  // namespace internal

// Lets the scroll areas further in be pulled past their ends, from where they spring back.
//
//   ColumnModifier().ClipToBounds().VerticalOverScrollEffect(EdgeEffect::kSpring).VerticalScroll()
template <typename Host>
class OverScrollModifierT : public virtual ModifierBaseT<Host> {
 public:
  Host OverScrollEffect(ScrollOrientation orientation, const ZXValue<EdgeEffect>& effect) {
    return std::move(*this).Then(internal::MakeOverScrollEffect(orientation, effect));
  }
  Host HorizontalOverScrollEffect(const ZXValue<EdgeEffect>& effect) {
    return OverScrollEffect(ScrollOrientation::kHorizontal, effect);
  }
  Host VerticalOverScrollEffect(const ZXValue<EdgeEffect>& effect) {
    return OverScrollEffect(ScrollOrientation::kVertical, effect);
  }
};

}  // namespace zxui
