#pragma once

#include "framework/zxui/foundation/modifier/sizing/zx_fill.h"
#include "framework/zxui/foundation/reactive/zx_value.h"
#include "framework/zxui/ui/builder/zx_modifier_base_t.h"

namespace zxui {

namespace internal {
ElementPtr MakeFill(const ZXValue<ZXFill>& fill);
ElementPtr MakeFill(ZXFill::Mode mode, const ZXValue<double>& fraction);
}  // namespace internal

// Makes a view take a fraction of the most that its parent allows. Not for an axis on which that is
// unbounded, such as the one that a scroll view scrolls along.
template <typename Host>
class FillModifierT : public virtual ModifierBaseT<Host> {
 public:
  Host FillMaxWidth(const ZXValue<double>& fraction = 1.0) && {
    return this->Then(internal::MakeFill(ZXFill::Mode::kWidth, fraction));
  }
  Host FillMaxHeight(const ZXValue<double>& fraction = 1.0) && {
    return this->Then(internal::MakeFill(ZXFill::Mode::kHeight, fraction));
  }
  Host FillMaxSize(const ZXValue<double>& fraction = 1.0) && {
    return this->Then(internal::MakeFill(ZXFill::Mode::kSize, fraction));
  }
  Host Fill(const ZXValue<ZXFill>& fill) { return this->Then(internal::MakeFill(fill)); }
};

}  // namespace zxui
