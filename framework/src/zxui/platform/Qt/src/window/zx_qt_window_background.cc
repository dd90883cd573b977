/*
 * Paints a frameless window's look in one of two ways. With a shadow margin and a positive
 * elevation, Paint stretches a cached pixmap that GenerateBackgroundCache has rendered through a
 * graphics scene; otherwise it draws the shape straight onto the widget. Both ways share ShapePath
 * and BorderToPen, whose scale argument lets them work in device pixels or in widget units. The
 * cache depends on the look, the margin and the pixel ratio: EditLook drops it for the first,
 * Paint checks the last, and the caller must report a new margin.
 */
#include "zxui/platform/Qt/src/window/zx_qt_window_background.h"

#include <QGraphicsDropShadowEffect>
#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QPainter>
#include <qdrawutil.h>

#include "base/log.h"
#include "framework/zxui/foundation/graphics/shape/zx_outline.h"
#include "zxui/platform/Qt/src/runtime/layer/zx_qt_shadow_info.h"
#include "zxui/platform/Qt/src/util/zx_qt_conversions.h"
#include "zxui/platform/Qt/src/window/zx_qt_window_geometry.h"

namespace zxui {
namespace {

// How much of each corner the nine-patch keeps unstretched when the shape has no radius.
constexpr int kSquareCornerExtent = 8;
constexpr int kStretchedStrip = 2;
constexpr double kDropPerElevation = 0.5;

}  // namespace

// The cache is dropped before the caller writes, so use the reference at once: a write through one
// kept past the next Paint would leave a stale shadow.
ZXQtWindowLook& ZXQtWindowBackground::EditLook() {
  ClearBackgroundCache();
  return look_;
}

OutlineType ZXQtWindowBackground::ShapeType() const {
  return look_.outline.Get("type").AsEnum(OutlineType::kRectangle);
}

int ZXQtWindowBackground::BackgorundShapeRadius() const {
  if (ShapeType() != OutlineType::kRoundRectangle) return kSquareCornerExtent;
  // One radius serves all four corners. It is truncated, so 12.7 gives 12, and NaN or a negative
  // value gives 0.
  return ToWidgetUnits(look_.outline.Get("rounded_rect").GetDouble("top_start_radius"), 0, 0);
}

QPen ZXQtWindowBackground::BorderToPen(double scale) const {
  if (look_.border_width <= 0 || look_.border_color.alpha() == 0) return Qt::NoPen;
  return {ToQColor(look_.border_color), look_.border_width * scale, Qt::SolidLine, Qt::RoundCap,
          Qt::RoundJoin};
}

// The path runs along the middle of the border, which thus lies inside `rect`.
QPainterPath ZXQtWindowBackground::ShapePath(const QRectF& rect, double scale) const {
  // A pen straddles its path: a border of 2 at scale 1.5 is 3 pixels wide, so the path moves in by
  // 1.5.
  const double inset = look_.border_width * scale / 2;
  const QRectF inner = rect.adjusted(inset, inset, -inset, -inset);
  QPainterPath path;
  if (ShapeType() == OutlineType::kGenericShape) {
    KLOG(kError) << "not support yet";
  } else if (ShapeType() == OutlineType::kRoundRectangle) {
    const double radius = BackgorundShapeRadius() * scale;
    path.addRoundedRect(inner, radius, radius);
  } else {
    path.addRect(inner);
  }
  return path;
}

void ZXQtWindowBackground::Paint(QPainter& painter, const QRect& window,
                                 const QMargins& shadow_margin) {
  if (!shadow_margin.isNull() && look_.shadow_elevation > 0) {
    const double scale = painter.device()->devicePixelRatio();
    if (cache_.isNull() || cache_.devicePixelRatio() != scale) {
      GenerateBackgroundCache(shadow_margin, scale);
    }
    // The cache's corners are in its own device pixels.
    const QMargins corners = shadow_margin + BackgorundShapeRadius();
    // With margin 10, radius 12 and ratio 1.5, the cache is 69 pixels wide and each corner takes
    // 33 of them, which leaves 3 to stretch.
    qDrawBorderPixmap(&painter, window, corners, cache_, cache_.rect(), corners * scale);
  } else if (look_.color.alpha() > 0 || look_.border_color.alpha() > 0) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(BorderToPen(1));
    painter.setBrush(ToQColor(look_.color));
    painter.drawPath(ShapePath(window - shadow_margin, 1));
  }
}

// The scene is laid out in device pixels.
void ZXQtWindowBackground::GenerateBackgroundCache(const QMargins& shadow_margin, double scale) {
  const int side = 2 * BackgorundShapeRadius() + kStretchedStrip;
  const QRect whole(QPoint(), QSize(side, side).grownBy(shadow_margin) * scale);

  // The path item takes ownership of the effect, and the scene owns the item.
  auto* shadow = new QGraphicsDropShadowEffect;
  shadow->setBlurRadius(look_.shadow_elevation * kShadowBlurPerElevation * scale);
  shadow->setOffset(0, look_.shadow_elevation * kDropPerElevation * scale);
  shadow->setColor(look_.shadow_color.alpha() > 0 ? ToQColor(look_.shadow_color) : Qt::gray);
  // The fixed scene rectangle makes render() map one to one; a scene sized by its items would be
  // scaled to fit the pixmap.
  QGraphicsScene scene(whole);
  scene
      .addPath(ShapePath(whole - shadow_margin * scale, scale), BorderToPen(scale),
               ToQColor(look_.color))
      ->setGraphicsEffect(shadow);

  cache_ = QPixmap(whole.size());
  cache_.fill(Qt::transparent);
  QPainter painter(&cache_);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  scene.render(&painter);
  painter.end();
  // Set only after painting, since the scene is in device pixels already and a painter would scale
  // it again. Paint compares this ratio to tell whether the cache still fits.
  cache_.setDevicePixelRatio(scale);
}

}  // namespace zxui
