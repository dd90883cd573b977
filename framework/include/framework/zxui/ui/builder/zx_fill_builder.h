#pragma once

#include "framework/zxui/foundation/modifier/sizing/zx_fill.h"
#include "framework/zxui/foundation/reactive/zx_value.h"
#include "framework/zxui/ui/builder/zx_modifier_base_t.h"

namespace zxui {

namespace internal {
ElementPtr MakeFill(const ZXValue<ZXFill>& fill);
ElementPtr MakeFill(ZXFill::Mode mode, const ZXValue<double>& fraction);
// All that the parent allows on the axes of `mode`.
ElementPtr MakeWholeFill(ZXFill::Mode mode);
}  // namespace internal

// Makes a view take a fraction of the most that its parent allows. Not for an axis on which that is
// unbounded, such as the one that a scroll view scrolls along.
template <typename Host>
class FillModifierT : public virtual ModifierBaseT<Host> {
 public:
  Host FillMaxWidth(const ZXValue<double>& fraction) && {
    return this->Then(internal::MakeFill(ZXFill::Mode::kWidth, fraction));
  }
  Host FillMaxHeight(const ZXValue<double>& fraction) && {
    return this->Then(internal::MakeFill(ZXFill::Mode::kHeight, fraction));
  }
  Host FillMaxSize(const ZXValue<double>& fraction) && {
    return this->Then(internal::MakeFill(ZXFill::Mode::kSize, fraction));
  }
  // The whole of the most that the parent allows.
  Host FillMaxWidth() && { return this->Then(internal::MakeWholeFill(ZXFill::Mode::kWidth)); }
  Host FillMaxHeight() && { return this->Then(internal::MakeWholeFill(ZXFill::Mode::kHeight)); }
  Host FillMaxSize() && { return this->Then(internal::MakeWholeFill(ZXFill::Mode::kSize)); }
  Host Fill(const ZXValue<ZXFill>& fill) { return this->Then(internal::MakeFill(fill)); }
};

}  // namespace zxui
