#pragma once

#include "framework/zxui/foundation/graphics/geometry/zx_padding.h"
#include "framework/zxui/foundation/reactive/zx_value.h"
#include "framework/zxui/ui/builder/zx_modifier_base_t.h"

namespace zxui {

namespace internal {
ElementPtr MakePadding(const ZXValue<ZXPadding>& padding);
ElementPtr MakePadding(const ZXValue<Dp>& all);
ElementPtr MakePadding(const ZXValue<Dp>& horizontal, const ZXValue<Dp>& vertical);
ElementPtr MakePadding(const ZXValue<Dp>& start, const ZXValue<Dp>& top, const ZXValue<Dp>& end,
                       const ZXValue<Dp>& bottom);
ElementPtr MakePadding(Dp ZXPadding::*side, const ZXValue<Dp>& length);
}  // namespace internal

// Leaves space around everything that follows in the chain. Start is left and end is right.
template <typename Host>
class PaddingModifierT : public virtual ModifierBaseT<Host> {
 public:
  Host Padding(const ZXValue<ZXPadding>& padding) && {
    return this->Then(internal::MakePadding(padding));
  }
  Host Padding(const ZXValue<Dp>& all) && { return this->Then(internal::MakePadding(all)); }
  Host Padding(const ZXValue<Dp>& horizontal, const ZXValue<Dp>& vertical) && {
    return this->Then(internal::MakePadding(horizontal, vertical));
  }
  Host Padding(const ZXValue<Dp>& start, const ZXValue<Dp>& top, const ZXValue<Dp>& end,
               const ZXValue<Dp>& bottom) && {
    return this->Then(internal::MakePadding(start, top, end, bottom));
  }

  // Calls add up: none replaces an earlier one.
  Host PaddingStart(const ZXValue<Dp>& start) && {
    return this->Then(internal::MakePadding(&ZXPadding::start, start));
  }
  Host PaddingTop(const ZXValue<Dp>& top) && {
    return this->Then(internal::MakePadding(&ZXPadding::top, top));
  }
  Host PaddingEnd(const ZXValue<Dp>& end) && {
    return this->Then(internal::MakePadding(&ZXPadding::end, end));
  }
  Host PaddingBottom(const ZXValue<Dp>& bottom) && {
    return this->Then(internal::MakePadding(&ZXPadding::bottom, bottom));
  }
};

}  // namespace zxui
