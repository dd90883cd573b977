#pragma once

#include <utility>

#include "framework/zxui/foundation/graphics/image/zx_cursor.h"
#include "framework/zxui/foundation/reactive/zx_value.h"
#include "framework/zxui/ui/builder/zx_modifier_base_t.h"

namespace zxui {

namespace internal {
ModifierObject MakeCursorShape(const ZXValue<Cursor>& cursor);
ModifierObject MakeCursorShape(const ZXValue<Cursor::Shape>& shape);
ModifierObject MakeCursorShape(const ZXValue<Drawable>& drawable, const ZXValue<Offset>& hotspot);
}  // namespace internal

// Chooses the mouse cursor over a view. Call it while a view is being built.
template <typename Host>
class CursorShapeModifierT : public virtual ModifierBaseT<Host> {
 public:
  Host CursorShape(const ZXValue<Cursor>& cursor) {
    return std::move(*this).Then(internal::MakeCursorShape(cursor));
  }
  Host CursorShape(const ZXValue<Cursor::Shape>& shape) {
    return std::move(*this).Then(internal::MakeCursorShape(shape));
  }
  // `hotspot` is the point of the image, in its pixels, that lies under the pointer.
  Host CursorShape(const ZXValue<Drawable>& drawable, const ZXValue<Offset>& hotspot) {
    return std::move(*this).Then(internal::MakeCursorShape(drawable, hotspot));
  }
};

}  // namespace zxui
