/*
 * Builds each value inline from the other side's fields; the blend mode alone goes through a
 * function defined elsewhere.
 */
#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>

#include "framework/zxui/foundation/graphics/geometry/zx_offset.h"
#include "framework/zxui/foundation/graphics/geometry/zx_rect.h"
#include "framework/zxui/foundation/graphics/paint/zx_blend_mode.h"
#include "framework/zxui/foundation/graphics/paint/zx_color.h"

// The toolkit's plain values as Qt's, and back.
namespace zxui {

// QRectF takes a position and a size, not two corners.
constexpr QRectF ToQRectF(const Rect& rect) {
  return {rect.left, rect.top, rect.Width(), rect.Height()};
}
constexpr QPointF ToQPointF(const Offset& offset) { return {offset.x, offset.y}; }
constexpr Offset ToOffset(const QPointF& point) { return {point.x(), point.y()}; }
// fromRgba keeps the alpha, which QColor's constructor from a QRgb ignores.
inline QColor ToQColor(Color color) { return QColor::fromRgba(color.argb()); }

// An unknown mode gives source-over.
QPainter::CompositionMode ToQtCompositionMode(BlendMode mode);

}  // namespace zxui
