/*
 * Turns a cursor, a shape or a drawable with a hotspot into modifier elements. The overloads meet
 * in the first one, which pairs an element holding the cursor with one that forwards pointer input
 * to its node.
 */
#include "framework/zxui/ui/builder/zx_cursor_shape_builder.h"

#include "framework/zxui/foundation/pointer/zx_cursor_shape_modifier.h"
#include "framework/zxui/foundation/pointer/zx_pointer_input_modifier.h"
#include "zxui/ui/builder/zx_combine.h"

namespace zxui::internal {

ModifierObject MakeCursorShape(const ZXValue<Cursor>& cursor) {
  auto declaration = std::make_unique<CursorHoverShapeModifierElement>(cursor);
  // Bound before the move below, which leaves declaration empty.
  PointerInputHandler forward =
      std::bind_front(&CursorShapeModifierNode::OnPointerInput, declaration->GetNode());
  ModifierObject elements;
  elements.Then(std::move(declaration));
  elements.Then(std::make_unique<PointerInputModifierElement>("cursor_shape", std::move(forward)));
  return elements;
}

ModifierObject MakeCursorShape(const ZXValue<Cursor::Shape>& shape) {
  return MakeCursorShape(CombineInto<Cursor>(shape));
}

ModifierObject MakeCursorShape(const ZXValue<Drawable>& drawable, const ZXValue<Offset>& hotspot) {
  return MakeCursorShape(CombineInto<Cursor>(drawable, hotspot));
}

}  // namespace zxui::internal
