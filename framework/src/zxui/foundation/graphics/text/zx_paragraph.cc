/*
 * Draws text by forwarding to the canvas, which takes the paint first and the position last.
 */
#include "framework/zxui/foundation/graphics/text/zx_paragraph.h"

#include "framework/zxui/foundation/graphics/render/zx_canvas.h"

namespace zxui {

void Paragraph::DrawText(Canvas& canvas, const Paint& paint, const std::string& text,
                         const Offset& position) {
  canvas.DrawText(paint, text, position);
}

}  // namespace zxui
