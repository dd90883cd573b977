#include "zxui/platform/Qt/src/runtime/layer/zx_qt_shadow_info.h"

#include <algorithm>
#include <cmath>

#include <QGraphicsBlurEffect>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QPainter>

namespace zxui {
namespace {

constexpr double kMarginPerBlur = 1.6;
constexpr double kMinMargin = 4;
// A view that fills an unbounded axis is far larger than any pixmap can be, and gets no shadow.
constexpr double kMaxPixels = 1 << 25;

QPixmap TransparentPixmap(const QSize& size) {
  QPixmap pixmap(size);
  pixmap.fill(Qt::transparent);
  return pixmap;
}

QPixmap Silhouette(const QPainterPath& path, const QColor& color, const QSize& size) {
  QPixmap pixmap = TransparentPixmap(size);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillPath(path, color);
  painter.end();
  return pixmap;
}

QPixmap Blurred(const QPixmap& source, double radius) {
  auto* effect = new QGraphicsBlurEffect;
  effect->setBlurRadius(radius);
  QGraphicsScene scene;
  scene.addPixmap(source)->setGraphicsEffect(effect);

  QPixmap pixmap = TransparentPixmap(source.size());
  QPainter painter(&pixmap);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  scene.render(&painter);
  painter.end();
  return pixmap;
}

}  // namespace

std::shared_ptr<const ZXQtShadowInfo> ZXQtShadowInfo::Make(
    const QPainterPath& path, double elevation, const QColor& color,
    std::shared_ptr<const ZXQtShadowInfo> previous) {
  if (elevation <= 0 || color.alpha() == 0 || path.isEmpty()) return nullptr;
  if (previous && qFuzzyCompare(previous->elevation, elevation) && previous->color == color &&
      previous->path == path) {
    return previous;
  }

  const double blur = elevation * kShadowBlurPerElevation;
  const double margin = std::max(blur * kMarginPerBlur, kMinMargin);
  // The pixmap lies this much lower than the outline, and the shape in it as much again.
  const QPointF drop(0, elevation / 2);
  const QRectF box = path.boundingRect();
  const QRectF rect = box.adjusted(-margin, -margin, margin, margin).translated(drop);
  if (rect.width() * rect.height() > kMaxPixels) return nullptr;
  const QPointF inset(std::trunc(margin), std::trunc(margin));
  const QPixmap silhouette =
      Silhouette(path.translated(inset + drop - box.topLeft()), color, rect.size().toSize());
  return std::make_shared<const ZXQtShadowInfo>(
      ZXQtShadowInfo{elevation, color, path, rect, Blurred(silhouette, blur)});
}

}  // namespace zxui
