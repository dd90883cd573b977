#pragma once

#include "framework/zxui/foundation/graphics/geometry/zx_alignment.h"
#include "framework/zxui/foundation/graphics/geometry/zx_size.h"
#include "framework/zxui/foundation/reactive/zx_value.h"
#include "framework/zxui/ui/builder/zx_modifier_base_t.h"

namespace zxui {

namespace internal {
ElementPtr MakeSize(const ZXValue<ZXClosedRange<ZXDSize>>& range, bool enforce_incoming);
ElementPtr MakeSize(const ZXValue<ZXDSize>& min, const ZXValue<ZXDSize>& max,
                    bool enforce_incoming);
ElementPtr MakeSize(const ZXValue<Dp>& min_width, const ZXValue<Dp>& min_height,
                    const ZXValue<Dp>& max_width, const ZXValue<Dp>& max_height,
                    bool enforce_incoming);
ElementPtr MakeWidth(const ZXValue<Dp>& min, const ZXValue<Dp>& max, bool enforce_incoming);
ElementPtr MakeHeight(const ZXValue<Dp>& min, const ZXValue<Dp>& max, bool enforce_incoming);
ElementPtr MakeWrapContent(const ZXValue<Alignment::Horizontal>& align,
                           const ZXValue<bool>& unbounded);
ElementPtr MakeWrapContent(const ZXValue<Alignment::Vertical>& align,
                           const ZXValue<bool>& unbounded);
ElementPtr MakeWrapContent(const ZXValue<Alignment>& align, const ZXValue<bool>& unbounded);
}  // namespace internal

// Bounds the size of a view. An unspecified length leaves its bound to the parent.
template <typename Host>
class SizeModifierT : public virtual ModifierBaseT<Host> {
 public:
  // These hold as far as the parent's constraints allow.
  Host Size(const ZXValue<Dp>& width, const ZXValue<Dp>& height) && {
    return this->Then(internal::MakeSize(width, height, width, height, true));
  }
  Host Size(const ZXValue<Dp>& size) && {
    return this->Then(internal::MakeSize(size, size, size, size, true));
  }
  Host Size(const ZXValue<ZXDSize>& size) && {
    return this->Then(internal::MakeSize(size, size, true));
  }
  Host SizeIn(const ZXValue<Dp>& min_width, const ZXValue<Dp>& min_height,
              const ZXValue<Dp>& max_width, const ZXValue<Dp>& max_height) && {
    return this->Then(internal::MakeSize(min_width, min_height, max_width, max_height, true));
  }
  Host SizeIn(const ZXValue<ZXDSize>& min, const ZXValue<ZXDSize>& max) && {
    return this->Then(internal::MakeSize(min, max, true));
  }
  Host SizeIn(const ZXValue<ZXClosedRange<ZXDSize>>& range) && {
    return this->Then(internal::MakeSize(range, true));
  }
  Host Width(const ZXValue<Dp>& width) && { return WidthIn(width, width); }
  Host Height(const ZXValue<Dp>& height) && { return HeightIn(height, height); }
  Host WidthIn(const ZXValue<Dp>& min, const ZXValue<Dp>& max) {
    return this->Then(internal::MakeWidth(min, max, true));
  }
  Host HeightIn(const ZXValue<Dp>& min, const ZXValue<Dp>& max) {
    return this->Then(internal::MakeHeight(min, max, true));
  }
  Host MinWidth(const ZXValue<Dp>& min) { return WidthIn(min, Dp::Infinity()); }
  Host MaxWidth(const ZXValue<Dp>& max) { return WidthIn(Dp::Zero(), max); }
  Host MinHeight(const ZXValue<Dp>& min) { return HeightIn(min, Dp::Infinity()); }
  Host MaxHeight(const ZXValue<Dp>& max) { return HeightIn(Dp::Zero(), max); }

  // These hold whatever the parent allows; the view is centred on the space that it does allow.
  Host RequiredSize(const ZXValue<Dp>& width, const ZXValue<Dp>& height) && {
    return this->Then(internal::MakeSize(width, height, width, height, false));
  }
  Host RequiredSize(const ZXValue<Dp>& size) && {
    return this->Then(internal::MakeSize(size, size, size, size, false));
  }
  Host RequiredSize(const ZXValue<ZXDSize>& size) && {
    return this->Then(internal::MakeSize(size, size, false));
  }
  Host RequiredSizeIn(const ZXValue<Dp>& min_width, const ZXValue<Dp>& min_height,
                      const ZXValue<Dp>& max_width, const ZXValue<Dp>& max_height) && {
    return this->Then(internal::MakeSize(min_width, min_height, max_width, max_height, false));
  }
  Host RequiredSizeIn(const ZXValue<ZXDSize>& min, const ZXValue<ZXDSize>& max) && {
    return this->Then(internal::MakeSize(min, max, false));
  }
  Host RequiredSizeIn(const ZXValue<ZXClosedRange<ZXDSize>>& range) && {
    return this->Then(internal::MakeSize(range, false));
  }
  Host RequiredWidth(const ZXValue<Dp>& width) && { return RequiredWidthIn(width, width); }
  Host RequiredHeight(const ZXValue<Dp>& height) && { return RequiredHeightIn(height, height); }
  Host RequiredWidthIn(const ZXValue<Dp>& min, const ZXValue<Dp>& max) {
    return this->Then(internal::MakeWidth(min, max, false));
  }
  Host RequiredHeightIn(const ZXValue<Dp>& min, const ZXValue<Dp>& max) {
    return this->Then(internal::MakeHeight(min, max, false));
  }

  // These let the content be smaller than the parent's minimum, and with `unbounded` larger than
  // its maximum, and align it in the space that the view takes.
  Host WrapContentWidth(
      const ZXValue<Alignment::Horizontal>& align = Alignment::CenterHorizontally(),
      const ZXValue<bool>& unbounded = false) {
    return this->Then(internal::MakeWrapContent(align, unbounded));
  }
  Host WrapContentHeight(const ZXValue<Alignment::Vertical>& align = Alignment::CenterVertically(),
                         const ZXValue<bool>& unbounded = false) {
    return this->Then(internal::MakeWrapContent(align, unbounded));
  }
  Host WrapContentSize(const ZXValue<Alignment>& align = Alignment::Center(),
                       const ZXValue<bool>& unbounded = false) {
    return this->Then(internal::MakeWrapContent(align, unbounded));
  }
};

}  // namespace zxui
