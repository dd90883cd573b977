#include "zxui/platform/Qt/src/runtime/layer/zx_qt_path.h"

#include <algorithm>
#include <variant>

#include <QFontMetrics>

#include "base/log.h"
#include "framework/zxui/foundation/graphics/shape/zx_outline.h"
#include "framework/zxui/foundation/graphics/shape/zx_path.h"
#include "framework/zxui/foundation/reactive/zx_density.h"
#include "framework/zxui/foundation/reactive/zx_scope.h"
#include "zxui/platform/Qt/src/util/zx_qt_conversions.h"
#include "zxui/platform/Qt/src/util/zx_qt_text_measurer.h"

namespace zxui {
namespace {

// Replays path actions. Qt's angles turn the other way round.
struct PathBuilder {
  void operator()(const PathAction::MoveTo& to) { path.moveTo(to.x, to.y); }
  void operator()(const PathAction::LineTo& to) { path.lineTo(to.x, to.y); }
  void operator()(const PathAction::QuadraticBezierTo& to) {
    path.quadTo(to.x1, to.y1, to.x2, to.y2);
  }
  void operator()(const PathAction::CubicTo& to) {
    path.cubicTo(to.x1, to.y1, to.x2, to.y2, to.x3, to.y3);
  }
  void operator()(const PathAction::ArcTo& arc) {
    path.arcTo(ToQRectF(arc.rect), -arc.start_angle_degrees, -arc.sweep_angle_degrees);
  }
  void operator()(const PathAction::AddRect& add) { path.addRect(ToQRectF(add.rect)); }
  void operator()(const PathAction::AddRoundRect& add) {
    path.addPath(ZXQtPath::BuildRoundedRectPath(add.rounded_rect));
  }
  void operator()(const PathAction::AddOval& add) { path.addEllipse(ToQRectF(add.rect)); }
  void operator()(const PathAction::AddArc& arc) {
    path.arcMoveTo(ToQRectF(arc.rect), -arc.start_angle_degrees);
    path.arcTo(ToQRectF(arc.rect), -arc.start_angle_degrees, -arc.sweep_angle_degrees);
  }
  void operator()(const PathAction::AddPath& add) {
    path.addPath(ZXQtPath::BuildPath(*add.path).translated(ToQPointF(add.offset)));
  }
  void operator()(const PathAction::Translate& by) { path.translate(ToQPointF(by.offset)); }
  void operator()(const PathAction::UnitePath& with) { path |= ZXQtPath::BuildPath(*with.path); }
  void operator()(const PathAction::IntersectPath& with) {
    path &= ZXQtPath::BuildPath(*with.path);
  }
  void operator()(const PathAction::SubtractPath& with) { path -= ZXQtPath::BuildPath(*with.path); }
  void operator()(const PathAction::AddText& add) {
    const QFont font = ZXQtTextMeasurer::StyleToFont(add.style.get(), Scope<Density>::Current());
    const QFontMetrics metrics(font);
    const double baseline = add.offset.y + metrics.height() - metrics.strikeOutPos();
    path.addText(add.offset.x, baseline, font, QString::fromStdString(add.text));
  }
  void operator()(const PathAction::Close&) { path.closeSubpath(); }

  QPainterPath path;
};

}  // namespace

QPainterPath ZXQtPath::BuildPath(const Path& path) {
  PathBuilder builder;
  const bool even_odd = path.PathFillType() == Path::FillType::kEvenOdd;
  builder.path.setFillRule(even_odd ? Qt::OddEvenFill : Qt::WindingFill);
  for (const PathAction& action : path.GetPathActions()) std::visit(builder, action.params);
  return builder.path;
}

QPainterPath ZXQtPath::BuildPath(const OutlineData& outline) {
  QPainterPath path;
  switch (outline.type) {
    case OutlineType::kNone:
      return path;
    case OutlineType::kRectangle:
      path.addRect(ToQRectF(outline.rect()));
      return path;
    case OutlineType::kRoundRectangle:
      return BuildRoundedRectPath(outline.rounded_rect);
    case OutlineType::kGenericShape:
      return BuildPath(*outline.path).translated(ToQPointF(outline.rect().TopLeft()));
  }
  KLOG(kError) << "unknown outline type (" << outline.type << ")";
  return path;
}

QPainterPath ZXQtPath::BuildRoundedRectPath(const RoundRect& rounded_rect) {
  QPainterPath path;
  const QRectF rect = ToQRectF(rounded_rect.rect);
  if (!rect.isValid()) return path;

  const double limit = std::min(rect.width(), rect.height()) / 2;
  const double tl = std::clamp(rounded_rect.top_start_radius, 0.0, limit);
  const double tr = std::clamp(rounded_rect.top_end_radius, 0.0, limit);
  const double br = std::clamp(rounded_rect.bottom_end_radius, 0.0, limit);
  const double bl = std::clamp(rounded_rect.bottom_start_radius, 0.0, limit);
  const auto add_corner = [&path](double left, double top, double radius, double start_angle) {
    path.arcTo(QRectF(left, top, 2 * radius, 2 * radius), start_angle, -90);
  };

  path.moveTo(rect.left(), rect.top() + tl);
  add_corner(rect.left(), rect.top(), tl, 180);
  path.lineTo(rect.right() - tr, rect.top());
  add_corner(rect.right() - 2 * tr, rect.top(), tr, 90);
  path.lineTo(rect.right(), rect.bottom() - br);
  add_corner(rect.right() - 2 * br, rect.bottom() - 2 * br, br, 0);
  path.lineTo(rect.left() + bl, rect.bottom());
  add_corner(rect.left(), rect.bottom() - 2 * bl, bl, -90);
  path.closeSubpath();
  return path;
}

}  // namespace zxui
