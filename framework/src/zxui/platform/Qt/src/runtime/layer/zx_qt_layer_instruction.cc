#include "zxui/platform/Qt/src/runtime/layer/zx_qt_layer_instruction.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QFontMetricsF>

#include "framework/zxui/foundation/graphics/paint/zx_path_effect.h"
#include "framework/zxui/foundation/graphics/text/zx_span_style.h"
#include "framework/zxui/foundation/reactive/zx_density.h"
#include "framework/zxui/foundation/reactive/zx_scope.h"
#include "framework/zxui/platform/Qt/zx_qt_abstract_view.h"
#include "zxui/platform/Qt/src/runtime/layer/zx_qt_path.h"
#include "zxui/platform/Qt/src/runtime/layer/zx_qt_shader.h"
#include "zxui/platform/Qt/src/util/zx_qt_conversions.h"
#include "zxui/platform/Qt/src/util/zx_qt_coverage.h"
#include "zxui/platform/Qt/src/util/zx_qt_render_hints.h"
#include "zxui/platform/Qt/src/util/zx_qt_text_measurer.h"

namespace zxui {
namespace {

constexpr double kMinVisibleOpacity = 0.0001;
// Rounding may leave a clip that ends where a widget begins a hair's breadth over it, on one route
// to the clip and not on another. Less than this shows nothing of the widget.
constexpr double kMinVisibleLength = 1e-6;

Qt::PenCapStyle ToQtCap(Paint::Cap cap) {
  if (cap == Paint::Cap::kRound) return Qt::RoundCap;
  return cap == Paint::Cap::kSquare ? Qt::SquareCap : Qt::FlatCap;
}

Qt::PenJoinStyle ToQtJoin(Paint::JoinStyle join) {
  if (join == Paint::JoinStyle::kBevel) return Qt::BevelJoin;
  return join == Paint::JoinStyle::kRound ? Qt::RoundJoin : Qt::MiterJoin;
}

bool HasStyle(const Paint& paint, Paint::Style style) {
  return paint.style() == style || paint.style() == Paint::Style::kFillAndStroke;
}

QBrush MakeBrush(const QGradient& gradient, Color color) {
  return gradient.type() == QGradient::NoGradient ? QBrush(ToQColor(color)) : QBrush(gradient);
}

QPen MakePen(const Paint& paint, const QBrush& brush) {
  QPen pen(brush, paint.stroke_width(), Qt::SolidLine, ToQtCap(paint.cap()),
           ToQtJoin(paint.join_style()));
  if (const auto* dashes = dynamic_cast<const DashPathEffect*>(paint.path_effect())) {
    // Qt counts in widths of the pen, and in pixels for a hairline.
    const double unit = std::max(1.0, pen.widthF());
    QList<qreal> pattern;
    for (const double interval : dashes->intervals()) pattern.append(interval / unit);
    pen.setStyle(Qt::DashLine);
    if (!pattern.empty()) pen.setDashPattern(pattern);
    pen.setDashOffset(dashes->phase() / unit);
  }
  return pen;
}

// Whether `rect`, which `to_device` takes to device pixels by scaling and moving it alone, covers
// whole ones; mapped as `QTransform::mapRect` maps it, without the call.
bool CoversWholePixelsUnderScale(const QTransform& to_device, const QRectF& rect) {
  double x = to_device.m11() * rect.x() + to_device.dx();
  double y = to_device.m22() * rect.y() + to_device.dy();
  double width = to_device.m11() * rect.width();
  double height = to_device.m22() * rect.height();
  if (width < 0) {
    width = -width;
    x -= width;
  }
  if (height < 0) {
    height = -height;
    y -= height;
  }
  return IsWhole(x) && IsWhole(y) && IsWhole(width) && IsWhole(height);
}

bool CoversWholePixels(const QTransform& to_device, const QRectF& rect) {
  if (to_device.type() > QTransform::TxScale || !to_device.isInvertible()) return false;
  return CoversWholePixelsUnderScale(to_device, rect);
}

// Whether a fill is smoothed, given whether its edges would be and whether it covers whole device
// pixels. Whole pixels need no smoothing of their own and are filled fastest without, but the
// painter's clip is drawn as the hint is set, so under a clip the hint stays as a paint sets it:
// a rounded clip keeps its smooth edge, and Qt need not build the clip again for the change.
bool SmoothsFill(const QPainter& painter, bool smooth_edges, bool whole_pixels) {
  return whole_pixels ? painter.hasClipping() : smooth_edges;
}

// Qt turns a clip into a region line by line, however little of it is in the window.
QPainterPath WithinReach(const QPainterPath& path, const QPainter& painter) {
  constexpr double kMaxLength = 1 << 15;
  const QRectF bounds = path.controlPointRect();
  if (std::max(bounds.width(), bounds.height()) <= kMaxLength) return path;
  QPainterPath window;
  window.addRect(painter.worldTransform().inverted().mapRect(QRectF(painter.window())));
  return path & window;
}

// The rectangle that `path` outlines, if it outlines nothing else.
std::optional<QRectF> AsRect(const QPainterPath& path) {
  constexpr int kCorners = 4;
  if (path.elementCount() != kCorners + 1 || !path.elementAt(0).isMoveTo()) return std::nullopt;
  QPointF corners[kCorners + 1];
  for (int i = 0; i <= kCorners; ++i) {
    if (i > 0 && !path.elementAt(i).isLineTo()) return std::nullopt;
    corners[i] = path.elementAt(i);
  }
  // The sides go along and across by turns, whichever comes first.
  const auto sides_turn = [&](bool first_along) {
    for (int i = 0; i < kCorners; ++i) {
      const bool along = (i % 2 == 0) == first_along;
      if (along ? corners[i].y() != corners[i + 1].y() : corners[i].x() != corners[i + 1].x())
        return false;
    }
    return true;
  };
  if (corners[0] != corners[kCorners] || !(sides_turn(true) || sides_turn(false))) {
    return std::nullopt;
  }
  return path.boundingRect();
}

bool OnlyScalesAndMoves(const QTransform& transform) {
  return transform.type() <= QTransform::TxScale && transform.isInvertible();
}

// Whether the edges of `rect` lie on whole pixels of its own coordinates.
bool OnWholePixels(const QRectF& rect) {
  return IsWhole(rect.left()) && IsWhole(rect.top()) && IsWhole(rect.right()) &&
         IsWhole(rect.bottom());
}

// The device pixels nearest the edges of `rect`, which is in device pixels.
QRectF NearestDevicePixels(const QRectF& rect) {
  return {QPointF(std::round(rect.left()), std::round(rect.top())),
          QPointF(std::round(rect.right()), std::round(rect.bottom()))};
}

// Qt forgets the smoothing of a clip wherever the clipped spans happen to form a rectangle, as
// they do in a repaint that only the top or the bottom side of a rounded clip crosses: a side that
// halves a device pixel takes all of that pixel there, and only part of it in a repaint that meets
// a corner. Those sides lie on the bounds of the shape, so the shape stretched until its bounds lie
// on the nearest device pixels clips alike in both. The stretch is less than a device pixel across
// the whole shape.
QPainterPath WithBoundsOnDevicePixels(const QPainterPath& path, const QPainter& painter) {
  const QTransform to_device = painter.deviceTransform();
  if (!OnlyScalesAndMoves(to_device)) return path;
  const QRectF bounds = path.boundingRect();
  if (bounds.isEmpty()) return path;
  const QRectF on_device = to_device.mapRect(bounds);
  const QRectF whole = NearestDevicePixels(on_device);
  if (whole == on_device) return path;
  const QRectF target = to_device.inverted().mapRect(whole);
  const QTransform stretch =
      QTransform::fromTranslate(-bounds.left(), -bounds.top()) *
      QTransform::fromScale(target.width() / bounds.width(), target.height() / bounds.height()) *
      QTransform::fromTranslate(target.left(), target.top());
  return stretch.map(path);
}

}  // namespace

bool ClipToRectOnDevicePixels(QPainter* painter, const QRectF& rect) {
  const QTransform to_device = painter->deviceTransform();
  if (!OnlyScalesAndMoves(to_device)) return false;
  const QRectF whole = NearestDevicePixels(to_device.mapRect(rect));
  const QRectF clip = to_device.inverted().mapRect(whole);
  // A rectangle around the painter's whole clip, as a scroll view's is around a repaint of its
  // window, would cut nothing. A widget rendered under the clip takes it in the painter's own
  // pixels, though, rounded: there a rectangle between two of them still rounds the clip, and its
  // absence would draw the widget otherwise in a repaint of part of the window than of all of it.
  if (painter->hasClipping() && OnWholePixels(clip) &&
      whole.contains(to_device.mapRect(painter->clipBoundingRect()))) {
    return true;
  }
  painter->setClipRect(clip, Qt::IntersectClip);
  return true;
}

bool ClipToQuarterTurnedRect(QPainter* painter, const QRectF& rect) {
  const QTransform transform = painter->worldTransform();
  if (!transform.isAffine() || transform.m11() != 0 || transform.m22() != 0) return false;
  painter->resetTransform();
  painter->setClipRect(transform.mapRect(rect), Qt::IntersectClip);
  painter->setWorldTransform(transform);
  return true;
}

QPainter::RenderHints LayerRenderHints(const QPainter& painter, bool anti_alias) {
  QPainter::RenderHints hints = QPainter::TextAntialiasing;
  if (anti_alias || painter.hasClipping()) {
    hints |= QPainter::Antialiasing | QPainter::SmoothPixmapTransform;
  }
  return hints;
}

void EnableLayerRenderHints(QPainter* painter, bool anti_alias) {
  SetRenderHints(*painter, LayerRenderHints(*painter, anti_alias));
}

LayerClipInstruction::LayerClipInstruction(QPainterPath path, ClipOp op)
    : path_(std::move(path)), rect_(AsRect(path_)), op_(op) {}

void LayerClipInstruction::Invoke(QPainter* painter, const QRegion&, QPointF offset) const {
  if (path_.isEmpty()) return;
  painter->translate(offset);
  if (op_ == ClipOp::kIntersect) {
    if (!rect_ ||
        !(ClipToRectOnDevicePixels(painter, *rect_) || ClipToQuarterTurnedRect(painter, *rect_))) {
      painter->setClipPath(WithBoundsOnDevicePixels(WithinReach(path_, *painter), *painter),
                           Qt::IntersectClip);
    }
  } else {
    // The window is in the coordinates that the painter had before any transform.
    const QRegion clip = painter->hasClipping()
                             ? painter->clipRegion()
                             : painter->worldTransform().inverted().mapRect(painter->window());
    painter->setClipRegion(clip -
                           QRegion(WithinReach(path_, *painter).toFillPolygon().toPolygon()));
  }
  painter->translate(-offset);
}

bool LayerClipInstruction::ClipsOnDevicePixels(const QTransform& to_device) const {
  return path_.isEmpty() || (op_ == ClipOp::kIntersect && rect_ && OnlyScalesAndMoves(to_device));
}

void LayerTransformInstruction::Invoke(QPainter* painter, const QRegion&, QPointF offset) const {
  // Every layer with effects starts from its transform, which is most often the identity.
  if (transform_.isIdentity()) return;
  painter->translate(offset);
  painter->setTransform(transform_, /*combine=*/true);
  painter->translate(-offset);
}

LayerOpacityInstruction::LayerOpacityInstruction(double opacity)
    : opacity_(opacity > 0 ? std::min(opacity, 1.0) : 0) {}

void LayerOpacityInstruction::Invoke(QPainter* painter, const QRegion&, QPointF) const {
  painter->setOpacity(opacity_);
}

LayerPaintInstruction::LayerPaintInstruction(const Paint& paint,
                                             std::function<void(QPainter*)> draw)
    : mode_(ToQtCompositionMode(paint.blend_mode())),
      anti_alias_(paint.anti_alias()),
      draw_(std::move(draw)) {
  const QGradient gradient = ZXQtShader::BuildShader(paint.shader());
  if (HasStyle(paint, Paint::Style::kFill)) brush_ = MakeBrush(gradient, paint.fill_color());
  if (HasStyle(paint, Paint::Style::kStroke)) {
    pen_ = MakePen(paint, MakeBrush(gradient, paint.stroke_color()));
  }
}

void LayerPaintInstruction::Invoke(QPainter* painter, const QRegion&, QPointF offset) const {
  EnableLayerRenderHints(painter, anti_alias_);
  painter->setCompositionMode(mode_);
  painter->setPen(pen_);
  painter->setBrush(brush_);
  painter->translate(offset);
  draw_(painter);
  painter->translate(-offset);
}

bool LayerRoundedFillInstruction::CanDraw(const Paint& paint) {
  return paint.style() == Paint::Style::kFill && !paint.shader();
}

LayerRoundedFillInstruction::LayerRoundedFillInstruction(const Paint& paint,
                                                         const RoundRect& rounded_rect)
    : rounded_rect_(rounded_rect),
      path_(ZXQtPath::BuildRoundedRectPath(rounded_rect)),
      brush_(ToQColor(paint.fill_color())),
      mode_(ToQtCompositionMode(paint.blend_mode())),
      anti_alias_(paint.anti_alias()) {}

void LayerRoundedFillInstruction::Refill(const Paint& paint) {
  brush_.setColor(ToQColor(paint.fill_color()));
  mode_ = ToQtCompositionMode(paint.blend_mode());
  anti_alias_ = paint.anti_alias();
}

// As a paint instruction that only fills: its pen and brush stay set on the painter.
void LayerRoundedFillInstruction::Invoke(QPainter* painter, const QRegion&, QPointF offset) const {
  EnableLayerRenderHints(painter, anti_alias_);
  painter->setCompositionMode(mode_);
  painter->setPen(Qt::NoPen);
  painter->setBrush(brush_);
  painter->translate(offset);
  painter->drawPath(path_);
  painter->translate(-offset);
}

bool LayerRectLineInstruction::CanDraw(const Paint& paint) {
  return HasStyle(paint, Paint::Style::kStroke) && paint.stroke_width() > 0 &&
         paint.join_style() == Paint::JoinStyle::kMiter && !paint.path_effect();
}

LayerRectLineInstruction::LayerRectLineInstruction(const Paint& paint, const QRectF& rect) {
  Refill(paint, rect);
}

void LayerRectLineInstruction::Refill(const Paint& paint, const QRectF& rect) {
  rect_ = rect;
  mode_ = ToQtCompositionMode(paint.blend_mode());
  anti_alias_ = paint.anti_alias();
  const double half = paint.stroke_width() / 2;
  outside_ = rect.adjusted(-half, -half, half, half);
  inside_ = rect.width() > 2 * half && rect.height() > 2 * half
                ? rect.adjusted(half, half, -half, -half)
                : QRectF();
  const QGradient gradient = ZXQtShader::BuildShader(paint.shader());
  brush_ =
      HasStyle(paint, Paint::Style::kFill) ? MakeBrush(gradient, paint.fill_color()) : QBrush();
  line_brush_ = MakeBrush(gradient, paint.stroke_color());
  plain_ = gradient.type() == QGradient::NoGradient;
}

void LayerRectLineInstruction::Invoke(QPainter* painter, const QRegion&, QPointF offset) const {
  EnableLayerRenderHints(painter, anti_alias_);
  painter->setCompositionMode(mode_);
  const QTransform to_device = painter->deviceTransform();
  const bool on_whole_pixels =
      to_device.type() <= QTransform::TxScale &&
      CoversWholePixelsUnderScale(to_device, outside_.translated(offset)) &&
      (inside_.isEmpty() || CoversWholePixelsUnderScale(to_device, inside_.translated(offset)));
  if (!on_whole_pixels || !plain_) {
    // A gradient is laid out in the layer's own coordinates.
    painter->translate(offset);
    FillInside(painter, {});
    if (on_whole_pixels) {
      FillSidesSharply(painter, {});
    } else {
      QPainterPath line;
      line.addRect(outside_);
      if (!inside_.isEmpty()) line.addRect(inside_);
      line.setFillRule(Qt::OddEvenFill);
      painter->fillPath(line, line_brush_);
    }
    painter->translate(-offset);
    return;
  }
  FillInside(painter, offset);
  FillSidesSharply(painter, offset);
}

int LayerRectLineInstruction::SharpFills(const QTransform& to_device, QPointF offset) const {
  constexpr int kSides = 4;
  if (!plain_ || !CoversWholePixelsUnderScale(to_device, outside_.translated(offset)) ||
      !(inside_.isEmpty() || CoversWholePixelsUnderScale(to_device, inside_.translated(offset)))) {
    return 0;
  }
  return (inside_.isEmpty() ? 1 : kSides) + (brush_.style() == Qt::NoBrush ? 0 : 1);
}

QPainter::RenderHints LayerRectLineInstruction::FillSharply(QPainter* painter, const QRegion&,
                                                            QPointF offset) const {
  painter->setCompositionMode(mode_);
  FillInside(painter, offset);
  FillSides(painter, offset);
  return LayerRenderHints(*painter, anti_alias_);
}

void LayerRectLineInstruction::FillInside(QPainter* painter, QPointF offset) const {
  if (brush_.style() == Qt::NoBrush) return;
  painter->setPen(Qt::NoPen);
  painter->setBrush(brush_);
  painter->drawRect(rect_.translated(offset));
}

// Four sides that do not overlap, so that a translucent line is as even as a stroked one.
void LayerRectLineInstruction::FillSidesSharply(QPainter* painter, QPointF offset) const {
  const bool was_smooth = painter->testRenderHint(QPainter::Antialiasing);
  const bool smooth = SmoothsFill(*painter, was_smooth, /*whole_pixels=*/true);
  if (smooth != was_smooth) painter->setRenderHint(QPainter::Antialiasing, smooth);
  FillSides(painter, offset);
  if (smooth != was_smooth) painter->setRenderHint(QPainter::Antialiasing, was_smooth);
}

void LayerRectLineInstruction::FillSides(QPainter* painter, QPointF offset) const {
  std::array<QRectF, 4> sides;
  for (const QRectF& side : std::span(sides).first(Sides(sides))) {
    if (plain_) {
      painter->fillRect(side.translated(offset), line_brush_.color());
    } else {
      painter->fillRect(side.translated(offset), line_brush_);
    }
  }
}

int LayerRectLineInstruction::Sides(std::array<QRectF, 4>& sides) const {
  if (inside_.isEmpty()) {
    sides[0] = outside_;
    return 1;
  }
  const QRectF top(outside_.topLeft(), QPointF(outside_.right(), inside_.top()));
  const QRectF bottom(QPointF(outside_.left(), inside_.bottom()), outside_.bottomRight());
  sides = {top, bottom, QRectF(top.bottomLeft(), QPointF(inside_.left(), inside_.bottom())),
           QRectF(QPointF(inside_.right(), inside_.top()), bottom.topRight())};
  return static_cast<int>(sides.size());
}

// The inside's fill runs under the line to its middle, and the opaque line covers that part of it.
bool LayerRectLineInstruction::AddSolidFills(const QTransform& to_device, QPointF offset,
                                             const QRectF& area, SolidFills& fills) const {
  if (Intersect(outside_.translated(offset), area).isEmpty()) return true;
  const QRgb line = line_brush_.color().rgba();
  if (!FillsOnly() || SharpFills(to_device, offset) == 0 || qAlpha(line) != 255) return false;
  const auto add = [&](const QRectF& rect, QRgb color) {
    const QRectF shown = Intersect(rect.translated(offset), area);
    return shown.isEmpty() || fills.Add(shown, color);
  };
  if (brush_.style() != Qt::NoBrush) {
    const QRgb inside = brush_.color().rgba();
    if (brush_.style() != Qt::SolidPattern || qAlpha(inside) != 255) return false;
    if (!inside_.isEmpty() && !add(inside_, inside)) return false;
  }
  std::array<QRectF, 4> sides;
  return std::ranges::all_of(std::span(sides).first(Sides(sides)),
                             [&](const QRectF& side) { return add(side, line); });
}

bool LayerFillInstruction::CanDraw(const Paint& paint) {
  return paint.style() == Paint::Style::kFill && paint.blend_mode() == BlendMode::kSourceOver &&
         !paint.shader();
}

LayerFillInstruction::LayerFillInstruction(const Paint& paint, const QRectF& rect)
    : rect_(rect.normalized()),
      color_(paint.fill_color().argb()),
      anti_alias_(paint.anti_alias()) {}

void LayerFillInstruction::Refill(const Paint& paint, const QRectF& rect) {
  rect_ = rect.normalized();
  color_ = paint.fill_color().argb();
  anti_alias_ = paint.anti_alias();
}

void LayerFillInstruction::Invoke(QPainter* painter, const QRegion& region, QPointF offset) const {
  const QRectF target = rect_.translated(offset);
  // Many boxes may fill their parent's layer, of which a repaint touches few.
  if (skips_outside_ && SkipsOver(target, QRectF(region.boundingRect()))) return;
  if (painter->compositionMode() != QPainter::CompositionMode_SourceOver) {
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
  }
  // Anti-aliasing takes Qt off its fast path even when there is no edge to smooth.
  const bool was_smooth = painter->testRenderHint(QPainter::Antialiasing);
  const bool smooth = SmoothsFill(*painter, was_smooth || anti_alias_ || painter->hasClipping(),
                                  CoversWholePixels(painter->deviceTransform(), target));
  if (smooth != was_smooth) painter->setRenderHint(QPainter::Antialiasing, smooth);
  painter->fillRect(target, QColor::fromRgba(color_));
  if (smooth != was_smooth) painter->setRenderHint(QPainter::Antialiasing, was_smooth);
}

int LayerFillInstruction::SharpFills(const QTransform& to_device, QPointF offset) const {
  return CoversWholePixelsUnderScale(to_device, rect_.translated(offset)) ? 1 : 0;
}

// A smoothed edge is partly transparent, but only on the pixels that it crosses: what the fill
// shows of the area needs whole device pixels only where its own edges run inside the area.
bool LayerFillInstruction::AddSolidFills(const QTransform& to_device, QPointF offset,
                                         const QRectF& area, SolidFills& fills) const {
  const QRectF shown = Intersect(rect_.translated(offset), area);
  if (shown.isEmpty()) return true;
  return qAlpha(color_) == 255 && CoversWholePixelsUnderScale(to_device, shown) &&
         fills.Add(shown, color_);
}

QPainter::RenderHints LayerFillInstruction::FillSharply(QPainter* painter, const QRegion& region,
                                                        QPointF offset) const {
  const QRectF target = rect_.translated(offset);
  if (SkipsOver(target, QRectF(region.boundingRect()))) return {};
  if (painter->compositionMode() != QPainter::CompositionMode_SourceOver) {
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
  }
  painter->fillRect(target, QColor::fromRgba(color_));
  return {};
}

// Fills leave the painter as they found it, so what each of them asks of it is asked once, when
// the first of them is painted.
void LayerFillInstruction::InvokeAll(std::span<const std::unique_ptr<ILayerInstruction>> fills,
                                     QPainter* painter, const QRectF& area, QPointF offset,
                                     bool clipped) {
  bool asked = false;
  bool was_smooth = false;
  bool clips = false;
  bool scales_only = false;
  QTransform to_device;
  for (const auto& instruction : fills) {
    const auto& fill = static_cast<const LayerFillInstruction&>(*instruction);
    const QRectF target = fill.rect_.translated(offset);
    if (fill.SkipsOver(target, area)) continue;
    if (!std::exchange(asked, true)) {
      if (painter->compositionMode() != QPainter::CompositionMode_SourceOver) {
        painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
      }
      was_smooth = painter->testRenderHint(QPainter::Antialiasing);
      clips = clipped || painter->hasClipping();
      to_device = painter->deviceTransform();
      scales_only = to_device.type() <= QTransform::TxScale;
    }
    const bool smooth = SmoothsFill(*painter, was_smooth || fill.anti_alias_ || clips,
                                    scales_only && CoversWholePixelsUnderScale(to_device, target));
    if (smooth != was_smooth) painter->setRenderHint(QPainter::Antialiasing, smooth);
    painter->fillRect(target, QColor::fromRgba(fill.color_));
    if (smooth != was_smooth) painter->setRenderHint(QPainter::Antialiasing, was_smooth);
  }
}

const LayerFillInstruction* LayerFillInstruction::FirstPainted(
    std::span<const std::unique_ptr<ILayerInstruction>> fills, const QRectF& area, QPointF offset) {
  for (const auto& instruction : fills) {
    const auto& fill = static_cast<const LayerFillInstruction&>(*instruction);
    if (!fill.SkipsOver(fill.rect_.translated(offset), area)) return &fill;
  }
  return nullptr;
}

LayerNativeInstruction::LayerNativeInstruction(ZXQtAbstractView& view, const QRectF& rect,
                                               const QTransform& canvas_transform)
    : view_(&view),
      widget_(view.AsQWidget()),
      rect_(rect),
      canvas_transform_(canvas_transform.isIdentity()
                            ? nullptr
                            : std::make_unique<const QTransform>(canvas_transform)) {}

QRectF LayerNativeInstruction::PlacedRect(QPointF offset,
                                          const std::optional<QTransform>& to_root) const {
  if (!to_root && !canvas_transform_) return rect_.translated(offset);
  QTransform transform = to_root ? *to_root : QTransform::fromTranslate(offset.x(), offset.y());
  if (canvas_transform_) transform = *canvas_transform_ * transform;
  if (transform.type() <= QTransform::TxTranslate) {
    return rect_.translated(transform.dx(), transform.dy());
  }
  QRectF placed(QPointF(), rect_.size());
  placed.moveCenter(transform.map(rect_.center()));
  return placed;
}

void LayerNativeInstruction::Place(QPointF offset, const NativePlacement* placement) const {
  if (!widget_ || !rect_.isValid()) return;
  const auto bounded = [](double value) {
    return qRound(std::clamp<double>(value, -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
  };
  static const std::optional<QTransform> kNoTransform;
  const QRectF rect = PlacedRect(offset, placement ? placement->to_root : kNoTransform);
  const QRect placed(bounded(rect.x()), bounded(rect.y()), bounded(rect.width()),
                     bounded(rect.height()));
  if (!placement || !placement->clip || Encloses(*placement->clip, QRectF(placed))) {
    view_->UpdateRect(placed);
    view_->ClearVisiblePart();
    return;
  }
  // Any pixel that the clip leaves a part of is seen.
  const QRect shown =
      Intersect(QRectF(placed), *placement->clip).translated(-placed.topLeft()).toAlignedRect() &
      QRect(QPoint(), placed.size());
  // What shows nothing would take the mouse where it lies, inside the root. It still paints, at
  // the size that it is placed at, which a measure since may have changed.
  if (shown.isEmpty()) return MoveOutOfSight(placed.size());
  view_->UpdateRect(placed);
  view_->SetVisiblePart(shown);
}

void LayerNativeInstruction::Follow(const NativePlacement& placement) const {
  if (rect_.isValid()) return Place(placement.origin, &placement);
  MoveOutOfSight();
}

bool LayerNativeInstruction::DrawsInLayerFrame(const NativeView* view) const {
  return widget_ && !canvas_transform_ && view == view_;
}

void LayerNativeInstruction::MoveOutOfSight() const {
  if (widget_) MoveOutOfSight(widget_->size());
}

void LayerNativeInstruction::MoveOutOfSight(QSize size) const {
  // As far as a widget goes that was never placed.
  if (widget_) view_->UpdateRect({QPoint(-QWIDGETSIZE_MAX, 0), size});
}

void LayerNativeInstruction::Invoke(QPainter* painter, const QRegion& region, QPointF offset,
                                    const NativePlacement* placement) const {
  if (painter->opacity() < kMinVisibleOpacity) return;
  Place(offset, placement);
  if (!widget_ || !rect_.isValid()) return;

  // Every rectangle here is normalized, and every view of a frame is drawn through here: the
  // intersections stay in line rather than calling Qt's.
  const QRectF target = rect_.translated(offset);
  QRectF visible = Intersect(target, QRectF(region.boundingRect()));
  if (painter->hasClipping()) visible = Intersect(visible, painter->clipBoundingRect());
  if (visible.width() < kMinVisibleLength || visible.height() < kMinVisibleLength) return;
  // A widget is drawn in whole pixels of its own, so only the part that is asked for would leave a
  // seam at a fractional position or under a transform.
  const QRectF all(QPointF(), target.size().boundedTo({QWIDGETSIZE_MAX, QWIDGETSIZE_MAX}));
  const QRectF part = Intersect(visible.translated(-target.topLeft()).adjusted(-1, -1, 1, 1), all);
  const bool transformed = painter->worldTransform().type() > QTransform::TxTranslate;
  view_->Draw(painter, (transformed ? all : part).toAlignedRect(), target.topLeft());
}

void LayerShadowInstruction::Invoke(QPainter* painter, const QRegion&, QPointF offset) const {
  painter->drawPixmap(rect_.translated(offset), pixmap_, pixmap_.rect());
}

LayerTextInstruction::LayerTextInstruction(const DisplayListOp::DrawText& op)
    : text_(QString::fromStdString(op.text)),
      baseline_(ToQPointF(op.offset)),
      font_(ZXQtTextMeasurer::StyleToFont(op.paint.text_style(), Scope<Density>::Current())),
      color_(Qt::black) {
  const SpanStyle* style = op.paint.text_style();
  if (style && style->color()) color_ = ToQColor(*style->color());
}

QRectF LayerTextInstruction::Bounds() const {
  return QFontMetricsF(font_).boundingRect(text_).translated(baseline_).adjusted(-1, -1, 1, 1);
}

void LayerTextInstruction::Invoke(QPainter* painter, const QRegion&, QPointF offset) const {
  painter->save();
  painter->setFont(font_);
  painter->setPen(color_);
  painter->drawText(baseline_ + offset, text_);
  painter->restore();
}

}  // namespace zxui
