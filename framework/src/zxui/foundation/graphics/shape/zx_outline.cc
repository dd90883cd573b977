/*
 * Builds outlines of three drawable kinds, describes them as variants and paints them. The type in
 * OutlineData decides which of its fields count, both in ToVariant and in Draw.
 */
#include "framework/zxui/foundation/graphics/shape/zx_outline.h"

#include "framework/zxui/foundation/graphics/render/zx_canvas.h"
#include "framework/zxui/foundation/graphics/shape/zx_path.h"

namespace zxui {

// The path becomes const and shared, so copies of this data can point to one path. The rect is
// kept in rounded_rect, whatever the type.
OutlineData::OutlineData(const Rect& rect, Path path)
    : type(OutlineType::kGenericShape),
      rounded_rect{rect},
      path(std::make_shared<const Path>(std::move(path))) {}

Variant OutlineData::ToVariant() const {
  Variant form = VariantMap{{"type", type}};
  if (type == OutlineType::kRoundRectangle) {
    form.Set("rounded_rect", rounded_rect.ToVariant());
  } else if (type != OutlineType::kNone) {
    // Rectangles and generic shapes both land here; for a generic shape the rect accompanies the
    // path written below.
    form.Set("rect", rect().ToVariant());
  }
  if (path) form.Set("path", path->ToVariant());
  return form;
}

std::unique_ptr<Outline> Outline::Rectangle(const Rect& rect) {
  return std::make_unique<Outline>(OutlineData(rect));
}

std::unique_ptr<Outline> Outline::RoundRectangle(const RoundRect& rounded_rect) {
  return std::make_unique<Outline>(OutlineData(rounded_rect));
}

std::unique_ptr<Outline> Outline::GenericShape(const Rect& rect, Path&& path) {
  return std::make_unique<Outline>(OutlineData(rect, std::move(path)));
}

std::unique_ptr<Outline> Outline::Clone() const { return std::make_unique<Outline>(*this); }

void Outline::Draw(Canvas& canvas, const Paint& paint) const {
  switch (data_.type) {
    case OutlineType::kNone:
      break;
    case OutlineType::kRectangle:
      canvas.DrawRect(paint, rect());
      break;
    case OutlineType::kRoundRectangle:
      canvas.DrawRoundRect(paint, data_.rounded_rect);
      break;
    case OutlineType::kGenericShape:
      // Without a path a generic shape paints nothing, not even its rect.
      if (data_.path) canvas.DrawPath(paint, rect(), data_.path);
      break;
  }
}

}  // namespace zxui
