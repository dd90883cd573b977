#pragma once

#include "framework/zxui/foundation/graphics/geometry/zx_offset.h"
#include "framework/zxui/foundation/reactive/zx_value.h"
#include "framework/zxui/ui/builder/zx_modifier_base_t.h"

namespace zxui {

namespace internal {
ElementPtr MakeOffset(const ZXValue<DOffset>& offset);
ElementPtr MakeOffset(const ZXValue<Dp>& x, const ZXValue<Dp>& y);
ElementPtr MakeOpacity(const ZXValue<double>& alpha,
                       const ZXValue<bool>& has_overlapping_rendering);
ElementPtr MakeRotation(const ZXValue<double>& degrees);
ElementPtr MakeScale(const ZXValue<double>& x, const ZXValue<double>& y);
ElementPtr MakeScale(const ZXValue<double>& x, const ZXValue<double>& y,
                     const ZXValue<double>& pivot_x, const ZXValue<double>& pivot_y);
ElementPtr MakeTranslation(const ZXValue<DOffset>& offset);
ElementPtr MakeTranslation(const ZXValue<Dp>& x, const ZXValue<Dp>& y);
ElementPtr MakeRatioOffset(const ZXValue<Offset>& ratio);
ElementPtr MakeRatioOffset(const ZXValue<double>& x, const ZXValue<double>& y);
}  // namespace internal

// Moves, turns, scales and fades a view. Its size stays the same, and so its siblings stay put.
template <typename Host>
class TransformModifierT : public virtual ModifierBaseT<Host> {
 public:
  // These change the render layer alone and cause no layout, which makes them the ones to animate.
  // The view still takes pointer input, and reports its bounds, where it was placed.
  Host Offset(const ZXValue<DOffset>& offset) && {
    return this->Then(internal::MakeOffset(offset));
  }
  Host Offset(const ZXValue<Dp>& x, const ZXValue<Dp>& y) && {
    return this->Then(internal::MakeOffset(x, y));
  }
  Host OffsetX(const ZXValue<Dp>& x) && { return this->Then(internal::MakeOffset(x, Dp::Zero())); }
  Host OffsetY(const ZXValue<Dp>& y) && { return this->Then(internal::MakeOffset(Dp::Zero(), y)); }
  // With `has_overlapping_rendering` the content fades as a whole and not piece by piece.
  Host Opacity(const ZXValue<double>& alpha,
               const ZXValue<bool>& has_overlapping_rendering = false) && {
    return this->Then(internal::MakeOpacity(alpha, has_overlapping_rendering));
  }
  // Clockwise. It turns, as it scales, about its centre unless a Scale() gives a pivot.
  Host Rotate(const ZXValue<double>& degrees) && {
    return this->Then(internal::MakeRotation(degrees));
  }
  Host Scale(const ZXValue<double>& scale) && {
    return this->Then(internal::MakeScale(scale, scale));
  }
  Host Scale(const ZXValue<double>& x, const ZXValue<double>& y) && {
    return this->Then(internal::MakeScale(x, y));
  }
  // The pivot is given in fractions of the width and the height.
  Host Scale(const ZXValue<double>& scale, const ZXValue<double>& pivot_x,
             const ZXValue<double>& pivot_y) && {
    return this->Then(internal::MakeScale(scale, scale, pivot_x, pivot_y));
  }
  Host Scale(const ZXValue<double>& x, const ZXValue<double>& y, const ZXValue<double>& pivot_x,
             const ZXValue<double>& pivot_y) && {
    return this->Then(internal::MakeScale(x, y, pivot_x, pivot_y));
  }

  // These place the content elsewhere, by a length. Its pointer input moves with it.
  Host Translate(const ZXValue<DOffset>& offset) && {
    return this->Then(internal::MakeTranslation(offset));
  }
  Host Translate(const ZXValue<Dp>& x, const ZXValue<Dp>& y) && {
    return this->Then(internal::MakeTranslation(x, y));
  }
  Host TranslateX(const ZXValue<Dp>& x) && {
    return this->Then(internal::MakeTranslation(x, Dp::Zero()));
  }
  Host TranslateY(const ZXValue<Dp>& y) && {
    return this->Then(internal::MakeTranslation(Dp::Zero(), y));
  }

  // These place it elsewhere by fractions of its own size.
  Host RatioOffset(const ZXValue<zxui::Offset>& ratio) && {
    return this->Then(internal::MakeRatioOffset(ratio));
  }
  Host RatioOffset(const ZXValue<double>& x, const ZXValue<double>& y) && {
    return this->Then(internal::MakeRatioOffset(x, y));
  }
  Host RatioOffsetX(const ZXValue<double>& x) && {
    return this->Then(internal::MakeRatioOffset(x, 0.0));
  }
  Host RatioOffsetY(const ZXValue<double>& y) && {
    return this->Then(internal::MakeRatioOffset(0.0, y));
  }
};

}  // namespace zxui
