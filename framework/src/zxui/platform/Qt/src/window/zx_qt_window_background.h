#pragma once

#include <QMargins>
#include <QPixmap>

#include "base/variant.h"
#include "framework/zxui/foundation/graphics/paint/zx_color.h"

class QPainter;
class QPainterPath;
class QPen;

namespace zxui {

enum class OutlineType : uint32_t;

struct ZXQtWindowLook {
  Color color = Color::White();
  // The variant form of an `Outline`; null for a rectangle.
  Variant outline;
  Color border_color;
  double border_width = 0;
  // Grey while it is transparent.
  Color shadow_color;
  double shadow_elevation = 0;
};

// Paints the background, the border and the shadow of a frameless window. Blurring is slow, so the
// shadow is drawn once, around the smallest form of the shape, and stretched as a nine-patch.
class ZXQtWindowBackground {
 public:
  const ZXQtWindowLook& look() const { return look_; }
  ZXQtWindowLook& EditLook();
  // Call it when the shadow margin has changed.
  void ClearBackgroundCache() { cache_ = QPixmap(); }

  // The shape fills `window` less `shadow_margin`.
  void Paint(QPainter& painter, const QRect& window, const QMargins& shadow_margin);

 private:
  OutlineType ShapeType() const;
  int BackgorundShapeRadius() const;
  QPainterPath ShapePath(const QRectF& rect, double scale) const;
  QPen BorderToPen(double scale) const;
  void GenerateBackgroundCache(const QMargins& shadow_margin, double scale);

  ZXQtWindowLook look_;
  QPixmap cache_;
};

}  // namespace zxui
