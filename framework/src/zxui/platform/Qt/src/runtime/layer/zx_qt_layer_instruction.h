#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <span>

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QWidget>

#include "base/slab_pool.h"
#include "framework/zxui/foundation/graphics/geometry/zx_round_rect.h"
#include "framework/zxui/foundation/graphics/render/zx_display_list.h"

namespace zxui {

class NativeView;
class ZXQtAbstractView;

enum class LayerInstructionType {
  kClip = 1,
  kTransform,
  kOpacity,
  kPaint,
  kNative,
  kShadow,
  kText,
  kSave,
  kRestore,
};

// A rectangle that a paint fills with one opaque colour, on whole device pixels.
struct SolidFill {
  QRectF rect;
  QRgb color;
};

// The solid fills of an area, as many as are worth writing without a painter.
struct SolidFills {
  static constexpr size_t kMaxCount = 16;

  // Answers false, and adds nothing, once it holds kMaxCount.
  bool Add(const QRectF& rect, QRgb color) {
    if (count == kMaxCount) return false;
    fills[count++] = {rect, color};
    return true;
  }

  std::array<SolidFill, kMaxCount> fills;
  size_t count = 0;
};

// One step of painting a layer, with every Qt object it needs made beforehand. Immutable while a
// paint may be using it; only a fill ever changes, through its content: a plain one its colour and
// rectangle, a rounded one its colour.
class ILayerInstruction {
 public:
  virtual ~ILayerInstruction() = default;
  virtual LayerInstructionType type() const = 0;
  // `region` is the area being painted and `offset` the origin to draw at, both in the painter's
  // coordinates.
  virtual void Invoke(QPainter* painter, const QRegion& region, QPointF offset) const = 0;
  // Whether it leaves nothing of `area` to be seen beneath it, in the coordinates it draws in.
  virtual bool Hides(const QRectF& /*area*/) const { return false; }
  // All that it leaves nothing to be seen beneath, if that is a rectangle.
  virtual std::optional<QRectF> OpaqueRect() const { return std::nullopt; }
  // How many rectangles it fills when it draws nothing but plain fills on whole device pixels of
  // a painter with `to_device`, which only scales and moves; none otherwise. Such fills look the
  // same with smoothing on or off.
  virtual int SharpFills(const QTransform& /*to_device*/, QPointF /*offset*/) const { return 0; }
  // Draws as Invoke does where SharpFills counts some, on a painter with smoothing off, and
  // leaves it as Invoke would but for the render hints that Invoke switches on, which it answers.
  virtual QPainter::RenderHints FillSharply(QPainter* /*painter*/, const QRegion& /*region*/,
                                            QPointF /*offset*/) const {
    return {};
  }
  // Whether it draws nothing but plain rectangles, leaving the painter's clip and transform alone.
  virtual bool FillsOnly() const { return false; }
  // Adds what it draws at `offset` within `area`, in the order that it draws it, and answers
  // true, if that is all opaque rectangles of one colour each on whole device pixels of a painter
  // with `to_device`, which only scales and moves; answers false otherwise. `area` lies on whole
  // device pixels.
  virtual bool AddSolidFills(const QTransform& /*to_device*/, QPointF /*offset*/,
                             const QRectF& /*area*/, SolidFills& /*fills*/) const {
    return false;
  }
  // Whether Invoke clips the painter on whole device pixels alone, given its transform.
  virtual bool ClipsOnDevicePixels(const QTransform& /*to_device*/) const { return true; }
};

// Whether `inner` lies within `outer`, both normalized; without the call that `QRectF::contains`
// costs.
inline bool Encloses(const QRectF& outer, const QRectF& inner) {
  return outer.left() <= inner.left() && inner.right() <= outer.right() &&
         outer.top() <= inner.top() && inner.bottom() <= outer.bottom() && !inner.isEmpty();
}

// `a & b` for normalized rectangles, without Qt's call; empty where they do not meet.
inline QRectF Intersect(const QRectF& a, const QRectF& b) {
  const double left = qMax(a.x(), b.x());
  const double top = qMax(a.y(), b.y());
  const double right = qMin(a.x() + a.width(), b.x() + b.width());
  const double bottom = qMin(a.y() + a.height(), b.y() + b.height());
  if (right <= left || bottom <= top) return {};
  return {left, top, right - left, bottom - top};
}

using ZXQtLayerInstruction = std::unique_ptr<ILayerInstruction>;

// Turns on the render hints with which layers are painted: text is always smooth, and everything
// else once there is a clip.
void EnableLayerRenderHints(QPainter* painter, bool anti_alias = false);
// The hints that EnableLayerRenderHints switches on.
QPainter::RenderHints LayerRenderHints(const QPainter& painter, bool anti_alias);
// Intersects the clip with `rect` and answers true if the painter turns it by a quarter; leaves the
// clip alone otherwise. Qt smooths the edges of a turned clip, but forgets the smoothing whenever
// the clipped spans happen to form a rectangle, and so whenever nothing else clips them across.
// An upright rectangle is clipped on the window's axes instead, as it would be unturned.
bool ClipToQuarterTurnedRect(QPainter* painter, const QRectF& rect);
// Intersects the clip with `rect` put on the device pixels nearest its edges, and answers true,
// if the painter only scales and moves it; leaves the clip alone otherwise. Qt clips to those
// pixels while the clip it meets is a rectangle, and smooths the edges where it is not, which in
// a repaint depends on how much of a rounded clip above lies in it: on whole device pixels the
// rectangle clips alike either way. A rectangle that holds all of the clip, on whole pixels of the
// painter's own, is not added: Qt replays every clip that the painter holds at each change of its
// render hints.
bool ClipToRectOnDevicePixels(QPainter* painter, const QRectF& rect);

template <LayerInstructionType kType>
class LayerInstructionOf : public ILayerInstruction {
 public:
  LayerInstructionType type() const final { return kType; }
};

// An empty path clips nothing. Under a painter that only scales and moves, a rectangle clips on
// the device pixels nearest its edges, and any other shape is stretched until its bounds lie on
// them, so that a repaint of any part of it clips as a paint of all of it does.
class LayerClipInstruction final : public LayerInstructionOf<LayerInstructionType::kClip> {
 public:
  LayerClipInstruction(QPainterPath path, ClipOp op);
  void Invoke(QPainter* painter, const QRegion& region, QPointF offset) const override;
  bool ClipsOnDevicePixels(const QTransform& to_device) const override;

 private:
  QPainterPath path_;
  std::optional<QRectF> rect_;  // What the path is, if it is a rectangle.
  ClipOp op_;
};

class LayerTransformInstruction final
    : public LayerInstructionOf<LayerInstructionType::kTransform> {
 public:
  explicit LayerTransformInstruction(const QTransform& transform) : transform_(transform) {}
  void Invoke(QPainter* painter, const QRegion& region, QPointF offset) const override;

 private:
  QTransform transform_;
};

// Replaces the painter's opacity; it does not multiply it.
class LayerOpacityInstruction final : public LayerInstructionOf<LayerInstructionType::kOpacity> {
 public:
  explicit LayerOpacityInstruction(double opacity);
  void Invoke(QPainter* painter, const QRegion& region, QPointF offset) const override;

 private:
  double opacity_;
};

// Any shape with any paint. Its pen, brush and composition mode stay set on the painter.
class LayerPaintInstruction final : public LayerInstructionOf<LayerInstructionType::kPaint> {
 public:
  LayerPaintInstruction(const Paint& paint, std::function<void(QPainter*)> draw);
  void Invoke(QPainter* painter, const QRegion& region, QPointF offset) const override;

  bool strokes() const { return pen_.style() != Qt::NoPen; }

 private:
  QPen pen_{Qt::NoPen};
  QBrush brush_;
  QPainter::CompositionMode mode_;
  bool anti_alias_;
  std::function<void(QPainter*)> draw_;
};

// A rounded rectangle of one colour, as a background with a shape draws it. Painted as any shape
// with that paint would be; a new colour or blend for the same outline is taken in place, which
// spares building the outline again when only the colour changes.
class LayerRoundedFillInstruction final : public LayerInstructionOf<LayerInstructionType::kPaint> {
 public:
  // A fill without a gradient.
  static bool CanDraw(const Paint& paint);

  LayerRoundedFillInstruction(const Paint& paint, const RoundRect& rounded_rect);
  void Invoke(QPainter* painter, const QRegion& region, QPointF offset) const override;

  // Whether `Refill` can take `paint` and `rounded_rect`: a paint that `CanDraw`, on the same
  // outline.
  bool CanRefill(const Paint& paint, const RoundRect& rounded_rect) const {
    return rounded_rect == rounded_rect_ && CanDraw(paint);
  }
  // Takes the look of `paint`. Not while a paint may be using the instruction.
  void Refill(const Paint& paint);
  const QPainterPath& path() const { return path_; }

 private:
  RoundRect rounded_rect_;
  QPainterPath path_;
  QBrush brush_;
  QPainter::CompositionMode mode_;
  bool anti_alias_;
};

// A rectangle's line along its edge, and its fill if it has one, as a border draws them. On whole
// pixels the line is four rectangles; elsewhere it is the area between two rectangles, filled. Qt
// would stroke a thin smoothed line pixel by pixel at every paint, which takes several times as
// long, and longer again under a clip of many rectangles.
class LayerRectLineInstruction final : public LayerInstructionOf<LayerInstructionType::kPaint> {
 public:
  // A solid line of some width with miter joins, as a pen would draw it; a hairline or a dashed
  // line is left to the pen.
  static bool CanDraw(const Paint& paint);

  // `rect`, normalized and with an inside, is where the middle of the line runs.
  LayerRectLineInstruction(const Paint& paint, const QRectF& rect);
  // Takes the look and the place of another line that it can draw, as a new instruction would.
  void Refill(const Paint& paint, const QRectF& rect);
  void Invoke(QPainter* painter, const QRegion& region, QPointF offset) const override;
  int SharpFills(const QTransform& to_device, QPointF offset) const override;
  QPainter::RenderHints FillSharply(QPainter* painter, const QRegion& region,
                                    QPointF offset) const override;
  bool FillsOnly() const override { return mode_ == QPainter::CompositionMode_SourceOver; }
  bool AddSolidFills(const QTransform& to_device, QPointF offset, const QRectF& area,
                     SolidFills& fills) const override;

  // The line's outer edge. Everything the instruction draws is a fill within it, smoothed or not,
  // so it touches no pixel beyond those that this rectangle touches.
  const QRectF& outside() const { return outside_; }

 private:
  // Both take `offset` as the origin of the layer, drawn at the painter's.
  void FillInside(QPainter* painter, QPointF offset) const;
  void FillSidesSharply(QPainter* painter, QPointF offset) const;
  // Fills the four sides, or the whole outside, as the painter's hints have it.
  void FillSides(QPainter* painter, QPointF offset) const;
  // The four sides, which do not overlap, or the whole outside; answers how many.
  int Sides(std::array<QRectF, 4>& sides) const;

  QRectF rect_;
  QRectF outside_;
  QRectF inside_;  // Empty where the line covers the whole inside.
  QBrush brush_;
  QBrush line_brush_;
  bool plain_;  // Whether both are plain colours, without a gradient.
  QPainter::CompositionMode mode_;
  bool anti_alias_;
};

// A rectangle of one colour, which is all that most layers draw. It leaves a painter in
// source-over mode as it was, so such a layer is painted without saving any state. A layer that
// boxes record into holds one for each box, so they come from a pool of their own.
class LayerFillInstruction final : public LayerInstructionOf<LayerInstructionType::kPaint>,
                                   public base::Pooled<LayerFillInstruction> {
 public:
  static bool CanDraw(const Paint& paint);

  LayerFillInstruction(const Paint& paint, const QRectF& rect);
  void Invoke(QPainter* painter, const QRegion& region, QPointF offset) const override;
  int SharpFills(const QTransform& to_device, QPointF offset) const override;
  QPainter::RenderHints FillSharply(QPainter* painter, const QRegion& region,
                                    QPointF offset) const override;
  bool FillsOnly() const override { return true; }
  bool AddSolidFills(const QTransform& to_device, QPointF offset, const QRectF& area,
                     SolidFills& fills) const override;
  // Paints `fills`, which must all be plain fills, as one Invoke after the other would over a
  // region whose bounds are `area`; `clipped` has them take the painter as clipped whether it is
  // or not.
  static void InvokeAll(std::span<const std::unique_ptr<ILayerInstruction>> fills,
                        QPainter* painter, const QRectF& area, QPointF offset, bool clipped);
  // The first of `fills` that InvokeAll paints over `area`, if it paints any.
  static const LayerFillInstruction* FirstPainted(
      std::span<const std::unique_ptr<ILayerInstruction>> fills, const QRectF& area,
      QPointF offset);
  // Lets the fill pass over a region that it does not touch, which is right only where the
  // region and the rect are given in the same frame.
  void SkipOutside(bool skip) { skips_outside_ = skip; }
  const QRectF& rect() const { return rect_; }
  QRgb color() const { return color_; }
  // Takes the look of `paint`, which `CanDraw`, and fills `rect` from then on.
  void Refill(const Paint& paint, const QRectF& rect);

  bool Hides(const QRectF& area) const override {
    return qAlpha(color_) == 255 && Encloses(rect_, area);
  }
  std::optional<QRectF> OpaqueRect() const override {
    if (qAlpha(color_) != 255) return std::nullopt;
    return rect_;
  }

 private:
  // Whether it passes over an area with these bounds, where it would paint at `target`.
  bool SkipsOver(const QRectF& target, const QRectF& area) const {
    return skips_outside_ && (target.left() >= area.right() || target.right() <= area.left() ||
                              target.top() >= area.bottom() || target.bottom() <= area.top());
  }

  QRectF rect_;
  QRgb color_;
  bool anti_alias_;
  bool skips_outside_ = false;
};

// Where a layer's own drawing lies in the root, for placing the widgets that it draws.
struct NativePlacement {
  // Where the layer's own coordinates start, leaving transforms aside.
  QPointF origin;
  // How they map onto the root, when a transform lies on the way.
  std::optional<QTransform> to_root;
  // What the clips around the layer leave to be seen, in the root; none when nothing clips. Under
  // a transform that turns or scales, all that the clip may leave.
  std::optional<QRectF> clip;
};

// Places a native widget and paints it. Does nothing once the widget is gone.
//
// The widget goes where its layer draws it, and takes the mouse only on the part that the clips
// around the layer leave to be seen. A widget cannot turn or scale: under such a transform it keeps
// its size, centred where the middle of its rectangle is drawn, which is exact for a transform
// that only moves.
class LayerNativeInstruction final : public LayerInstructionOf<LayerInstructionType::kNative> {
 public:
  // `canvas_transform` is the one that the display list has set where it draws the view.
  LayerNativeInstruction(ZXQtAbstractView& view, const QRectF& rect,
                         const QTransform& canvas_transform = {});
  void Invoke(QPainter* painter, const QRegion& region, QPointF offset) const override {
    Invoke(painter, region, offset, nullptr);
  }
  // Without a placement the widget lies at `offset`, unclipped.
  void Invoke(QPainter* painter, const QRegion& region, QPointF offset,
              const NativePlacement* placement) const;

  // Only places the widget.
  void Place(QPointF offset, const NativePlacement* placement = nullptr) const;
  // Places the widget where its layer has gone, for where painting does not. A rectangle without
  // an area shows nothing of the widget, which painting leaves where it was last drawn: it is moved
  // out of sight instead.
  void Follow(const NativePlacement& placement) const;
  // Moves the widget out of sight, keeping its size, as for a layer that is nowhere to be seen.
  void MoveOutOfSight() const;
  // Moves it out of sight at `size`, the size that its layer paints it at.
  void MoveOutOfSight(QSize size) const;

  // Whether it draws the live `view` where the layer's own frame puts it.
  bool DrawsInLayerFrame(const NativeView* view) const;
  ZXQtAbstractView& view() const { return *view_; }
  const QRectF& rect() const { return rect_; }
  void SetRect(const QRectF& rect) { rect_ = rect; }

 private:
  QRectF PlacedRect(QPointF offset, const std::optional<QTransform>& to_root) const;

  ZXQtAbstractView* view_;
  QPointer<QWidget> widget_;
  QRectF rect_;
  std::unique_ptr<const QTransform> canvas_transform_;  // Null for none, as most have.
};

class LayerShadowInstruction final : public LayerInstructionOf<LayerInstructionType::kShadow> {
 public:
  LayerShadowInstruction(QPixmap pixmap, const QRectF& rect)
      : pixmap_(std::move(pixmap)), rect_(rect) {}
  void Invoke(QPainter* painter, const QRegion& region, QPointF offset) const override;

 private:
  QPixmap pixmap_;
  QRectF rect_;
};

// Takes its font size from the current density scope.
class LayerTextInstruction final : public LayerInstructionOf<LayerInstructionType::kText> {
 public:
  explicit LayerTextInstruction(const DisplayListOp::DrawText& op);
  void Invoke(QPainter* painter, const QRegion& region, QPointF offset) const override;

  // The area that the glyphs may cover.
  QRectF Bounds() const;

 private:
  QString text_;
  QPointF baseline_;
  QFont font_;
  QColor color_;
};

class LayerSaveInstruction final : public LayerInstructionOf<LayerInstructionType::kSave> {
 public:
  void Invoke(QPainter* painter, const QRegion&, QPointF) const override { painter->save(); }
};

// Undoes one save.
class LayerRestoreInstruction final : public LayerInstructionOf<LayerInstructionType::kRestore> {
 public:
  void Invoke(QPainter* painter, const QRegion&, QPointF) const override { painter->restore(); }
};

}  // namespace zxui
