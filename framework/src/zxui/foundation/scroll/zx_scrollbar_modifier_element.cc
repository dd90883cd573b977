/*
 * Draws a scrollbar from a visibility flag and thumb bounds that are joined into one property, and
 * reports its own size to a callback after measuring and again when drawing.
 */
#include "framework/zxui/foundation/scroll/zx_scrollbar_modifier_element.h"

#include <utility>

#include "framework/zxui/foundation/graphics/render/zx_canvas.h"

namespace zxui {

ZXValue<DrawScrollbarData> DrawScrollbarData::Of(ZXValue<bool> visible, ZXValue<Rect> bounds) {
  return ZXOperators::Zip(std::move(visible), std::move(bounds), [](bool shown, const Rect& rect) {
    return DrawScrollbarData{rect, shown};
  });
}

DrawScrollbarData DrawScrollbarData::From(const Variant& variant) {
  return {Rect::From(variant["bounds"]), variant.GetBoolean("visible")};
}

Variant DrawScrollbarData::ToVariant() const {
  return VariantMap{{"bounds", bounds.ToVariant()}, {"visible", visible}};
}

DrawScrollbarModifierElement::DrawScrollbarModifierElement(
    ZXValue<bool> visible, ZXValue<Rect> bounds, std::function<void(ZXPSize)> on_size,
    std::function<void(Canvas&, const Rect&)> painter)
    : DrawBeforeModifierElement("scrollbar",
                                DrawScrollbarData::Of(std::move(visible), std::move(bounds)),
                                nullptr, kLayoutAware),
      on_size_(std::move(on_size)),
      painter_(std::move(painter)) {}

void DrawScrollbarModifierElement::OnMeasured(ZXPSize size) {
  if (const auto on_size = on_size_) on_size(size);
}

void DrawScrollbarModifierElement::Draw(Canvas& canvas, Rect rect) {
  // Reported before the property is read and also while the thumb is hidden, so that bounds which
  // depend on the size can be up to date for this draw.
  if (on_size_) on_size_(rect.Size());
  const DrawScrollbarData thumb = DrawScrollbarData::From(property().Value());
  if (!thumb.visible || !painter_) return;

  // The bounds are relative to rect. The shift is undone by hand, so the painter has to leave the
  // canvas transform as it found it.
  canvas.Translate(rect.left, rect.top);
  painter_(canvas, thumb.bounds);
  canvas.Translate(-rect.left, -rect.top);
}

}  // namespace zxui
