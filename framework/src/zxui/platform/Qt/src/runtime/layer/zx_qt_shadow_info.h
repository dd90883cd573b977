#pragma once

#include <memory>

#include <QColor>
#include <QPainterPath>
#include <QPixmap>

namespace zxui {

// How far a shadow blurs for each unit of elevation.
inline constexpr double kShadowBlurPerElevation = 2.6;

// The blurred drop shadow of a layer. It lies in the layer's own coordinates, so that it outlasts
// a move.
struct ZXQtShadowInfo {
  // The shadow of `path`: `previous` if that looks the same, and null if there is nothing to see.
  static std::shared_ptr<const ZXQtShadowInfo> Make(const QPainterPath& path, double elevation,
                                                    const QColor& color,
                                                    std::shared_ptr<const ZXQtShadowInfo> previous);

  bool IsValid() const { return elevation > 0 && rect.isValid() && !pixmap.isNull(); }

  double elevation = 0;
  QColor color;
  QPainterPath path;
  QRectF rect;  // Where the pixmap goes.
  QPixmap pixmap;
};

}  // namespace zxui
