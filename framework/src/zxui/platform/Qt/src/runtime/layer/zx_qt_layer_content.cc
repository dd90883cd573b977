#include "zxui/platform/Qt/src/runtime/layer/zx_qt_layer_content.h"

#include <algorithm>
#include <numbers>
#include <optional>
#include <type_traits>
#include <variant>

#include "base/log.h"
#include "base/small_vector.h"
#include "framework/zxui/platform/Qt/zx_qt_abstract_view.h"
#include "zxui/platform/Qt/src/runtime/layer/zx_qt_path.h"
#include "zxui/platform/Qt/src/runtime/zx_qt_native_view_registry.h"
#include "zxui/platform/Qt/src/util/zx_qt_conversions.h"

namespace zxui {
namespace {

// Whether a fill of a shape touches no pixel beyond its bounds: a smoothed one shades only the
// pixels that its outline runs through, which lie within them, as a plain fill's do.
bool StaysWithinItsBounds(const Paint& paint) { return paint.anti_alias(); }

// How far a stroke may reach beyond the bounds of its shape, in stroke widths.
constexpr double kReachOfOutline = 0.5;
constexpr double kReachOfCap = std::numbers::sqrt2 / 2;
constexpr double kReachOfMiter = 2.5;

// Qt counts sixteenths of a degree, anticlockwise.
int ToQtAngle(double degrees) { return static_cast<int>(-degrees * 16); }

// What a native view at `rect` touches where it paints exactly there; none where it stands on
// whole pixels.
std::optional<QRectF> ExactlyDrawnRect(const ZXQtAbstractView& view, const QRectF& rect) {
  const std::optional<QRectF> area = view.ExactPaintArea(rect.size());
  if (!area) return std::nullopt;
  return Unite(rect, area->translated(rect.topLeft()));
}

// The line that a conversion makes of `rect`, if it makes a line of it: a rectangle that it fills
// is a fill.
bool IsLine(const DisplayListOp::DrawRect& rect) {
  return !LayerFillInstruction::CanDraw(rect.paint) && ToQRectF(rect.rect).isValid() &&
         LayerRectLineInstruction::CanDraw(rect.paint);
}

LayerRectLineInstruction* AsLine(const ILayerInstruction& instruction) {
  return const_cast<LayerRectLineInstruction*>(
      dynamic_cast<const LayerRectLineInstruction*>(&instruction));
}

// Converts the operations of one display list. It follows the canvas state along the way, to learn
// where things will land without a painter.
class Converter {
 public:
  // `operations` is about how many instructions the list makes, which then need not grow.
  Converter(int64_t layer_id, size_t operations) : layer_id_(layer_id) {
    content_.instructions.reserve(operations);
  }

  ZXQtLayerContent Finish() && {
    (*this)(DisplayListOp::DrawChildren{});
    // The region that the instructions are replayed with is then that of the sub layers.
    if (!content_.children_transform) {
      for (LayerFillInstruction* fill : plain_fills_) fill->SkipOutside(true);
    }
    if (!saves_.empty()) {
      KLOG(kError)
          << "Canvas::Save() & Canvas::Restore() calls do not match, please check your code!";
    }
    while (!saves_.empty()) RestoreOnce();
    content_.refills_shapes = content_.changes_painter && refillable_;
    content_.views_restore_painter = content_.changes_painter && views_restore_painter_;
    return std::move(content_);
  }

  void operator()(const DisplayListOp::DrawRect& op) {
    const QRectF rect = ToQRectF(op.rect);
    if (LayerFillInstruction::CanDraw(op.paint)) {
      auto fill = std::make_unique<LayerFillInstruction>(op.paint, rect);
      if (transform_.isIdentity()) plain_fills_.push_back(fill.get());
      content_.instructions.push_back(std::move(fill));
      Cover(rect.normalized());
      return;
    }
    if (rect.isValid() && LayerRectLineInstruction::CanDraw(op.paint)) {
      Cover(Add<LayerRectLineInstruction>(op.paint, rect).outside());
      return;
    }
    AddShape(op.paint, rect, kReachOfOutline,
             [rect](QPainter* painter) { painter->drawRect(rect); });
  }

  void operator()(const DisplayListOp::DrawLine& op) {
    const QLineF line(op.p0.x, op.p0.y, op.p1.x, op.p1.y);
    AddShape(op.paint, QRectF(line.p1(), line.p2()), kReachOfCap,
             [line](QPainter* painter) { painter->drawLine(line); });
  }

  void operator()(const DisplayListOp::DrawCircle& op) {
    AddOval(op.paint, QRectF(op.x - op.r, op.y - op.r, 2 * op.r, 2 * op.r));
  }

  void operator()(const DisplayListOp::DrawOval& op) { AddOval(op.paint, ToQRectF(op.rect)); }

  void operator()(const DisplayListOp::DrawArc& op) {
    const QRectF rect = ToQRectF(op.rect);
    const int start = ToQtAngle(op.start_angle);
    const int sweep = ToQtAngle(op.sweep_angle);
    if (op.use_center) {
      AddShape(op.paint, rect, kReachOfMiter,
               [=](QPainter* painter) { painter->drawPie(rect, start, sweep); });
    } else {
      AddShape(op.paint, rect, kReachOfCap,
               [=](QPainter* painter) { painter->drawArc(rect, start, sweep); });
    }
  }

  void operator()(const DisplayListOp::DrawRoundedRect& op) {
    if (LayerRoundedFillInstruction::CanDraw(op.paint)) {
      const auto& fill = Add<LayerRoundedFillInstruction>(op.paint, op.rounded_rect);
      CoverStroke(op.paint, fill.path().controlPointRect(), 0);
      return;
    }
    refillable_ = false;
    AddPath(op.paint, ZXQtPath::BuildRoundedRectPath(op.rounded_rect), kReachOfOutline);
  }

  void operator()(const DisplayListOp::DrawPath& op) {
    AddPath(op.paint, ZXQtPath::BuildPath(*op.path), kReachOfMiter);
  }

  void operator()(const DisplayListOp::DrawView& op) {
    ZXQtAbstractView* view =
        ZXQtAbstractView::FromNativeView(NativeViewRegistry::Instance().Find(op.view));
    if (!view || view->IsViewRoot()) return;
    if (view->IsCompositor()) {
      if (std::exchange(content_.compositor, true)) {
        KLOG(kError) << "compositor layer can only has one native view, please check!";
        return;
      }
      view->UpdateCompositorLayerId(layer_id_);
    } else {
      view->UpdateLayerId(layer_id_);
    }
    content_.has_native_view = true;
    const QRectF rect = ToQRectF(op.rect);
    if (!rect.isValid()) content_.has_native_view_without_area = true;
    Add<LayerNativeInstruction>(*view, rect, transform_);
    if (!view->LeavesPainterAsFound()) views_restore_painter_ = false;
    if (const std::optional<QRectF> exact = ExactlyDrawnRect(*view, rect)) {
      Cover(*exact);
    } else {
      // A widget stands on whole pixels, which rounding may take one beyond a fractional rect.
      CoverSoftly(rect);
    }
  }

  void operator()(const DisplayListOp::DrawText& op) {
    Cover(Add<LayerTextInstruction>(op).Bounds());
  }

  void operator()(const DisplayListOp::Save& op) {
    saves_.push_back({op.save_count, transform_});
    Add<LayerSaveInstruction>();
  }

  void operator()(const DisplayListOp::RestoreToCount& op) {
    while (!saves_.empty()) {
      if (RestoreOnce() == op.save_count) return;
    }
    KLOG(kError) << "Canvas restore to (" << op.save_count
                 << ") is invalid, please check your code!";
  }

  void operator()(const DisplayListOp::Clip& op) {
    Add<LayerClipInstruction>(ZXQtPath::BuildPath(op.outline), op.clip_op);
  }

  void operator()(const DisplayListOp::Rotate& op) {
    AddTransform(QTransform().translate(op.px, op.py).rotate(op.degrees).translate(-op.px, -op.py));
  }

  void operator()(const DisplayListOp::Scale& op) {
    AddTransform(
        QTransform().translate(op.px, op.py).scale(op.sx, op.sy).translate(-op.px, -op.py));
  }

  void operator()(const DisplayListOp::Translate& op) {
    AddTransform(QTransform::fromTranslate(op.dx, op.dy));
  }

  void operator()(const DisplayListOp::Opacity& op) { Add<LayerOpacityInstruction>(op.opacity); }

  void operator()(const DisplayListOp::DrawChildren&) {
    if (std::exchange(children_met_, true)) return;
    content_.children_index = static_cast<uint32_t>(content_.instructions.size());
    if (!transform_.isIdentity()) {
      content_.children_transform = std::make_unique<QTransform>(transform_);
    }
  }

 private:
  struct SavedState {
    int32_t id;
    QTransform transform;
  };

  template <typename Instruction, typename... Arguments>
  const Instruction& Add(Arguments&&... arguments) {
    content_.changes_painter = true;
    if constexpr (!std::is_same_v<Instruction, LayerRoundedFillInstruction>) refillable_ = false;
    if constexpr (!std::is_same_v<Instruction, LayerNativeInstruction>) {
      views_restore_painter_ = false;
    }
    return static_cast<const Instruction&>(*content_.instructions.emplace_back(
        std::make_unique<Instruction>(std::forward<Arguments>(arguments)...)));
  }

  // What a plain fill or a glyph run touches: a fill stays inside its rectangle at any
  // position, and the glyphs' bounds have room for their smoothing.
  void Cover(const QRectF& rect) {
    const QRectF mapped = transform_.mapRect(rect);
    content_.drawn_rect = Unite(content_.drawn_rect,
                                SoftensEdges(transform_) ? Grown(mapped, kSoftEdgeReach) : mapped);
  }

  // What a shape with smoothed or half-pixel edges touches.
  void CoverSoftly(const QRectF& rect) {
    content_.drawn_rect =
        Unite(content_.drawn_rect, Grown(transform_.mapRect(rect), kSoftEdgeReach));
  }

  void AddShape(Paint paint, const QRectF& bounds, double stroke_reach,
                std::function<void(QPainter*)> draw) {
    // An outline without an inside turns right back at its ends, where a miter would be a spike.
    if (bounds.width() == 0 || bounds.height() == 0) paint.SetJoinStyle(Paint::JoinStyle::kRound);
    const bool strokes = Add<LayerPaintInstruction>(paint, std::move(draw)).strokes();
    CoverStroke(paint, bounds, strokes ? stroke_reach : 0);
  }

  void CoverStroke(const Paint& paint, const QRectF& bounds, double stroke_reach) {
    if (stroke_reach == 0 && StaysWithinItsBounds(paint)) return Cover(bounds);
    // A stroke of width 0 is still one pixel wide.
    CoverSoftly(Grown(bounds.normalized(), stroke_reach * std::max(paint.stroke_width(), 1.0)));
  }

  void AddOval(const Paint& paint, const QRectF& rect) {
    AddShape(paint, rect, kReachOfOutline,
             [rect](QPainter* painter) { painter->drawEllipse(rect); });
  }

  void AddPath(const Paint& paint, const QPainterPath& path, double stroke_reach) {
    AddShape(paint, path.controlPointRect(), stroke_reach,
             [path](QPainter* painter) { painter->drawPath(path); });
  }

  void AddTransform(const QTransform& transform) {
    transform_ = transform * transform_;
    Add<LayerTransformInstruction>(transform);
  }

  // Returns the id of the save that it undoes.
  int32_t RestoreOnce() {
    const SavedState saved = saves_.back();
    saves_.pop_back();
    transform_ = saved.transform;
    Add<LayerRestoreInstruction>();
    return saved.id;
  }

  int64_t layer_id_;
  ZXQtLayerContent content_;
  QTransform transform_;
  std::vector<SavedState> saves_;
  // The fills drawn in the layer's own frame: those of a row of boxes fit.
  base::SmallVector<LayerFillInstruction*, 32> plain_fills_;
  bool children_met_ = false;
  // Whether every instruction so far is a plain fill or a rounded one.
  bool refillable_ = true;
  // Whether every one is a plain fill or a native view that restores the painter.
  bool views_restore_painter_ = true;
};

// A text or another native view that a resize places anew records the same views again, which need
// no new instructions: the old ones take the new rectangles. So do the lines around them, as a
// field's frame.
bool RefillViews(ZXQtLayerContent& content, const DisplayList& display_list, int64_t layer_id) {
  if (!content.has_native_view || content.children_transform || content.compositor) return false;
  size_t taken = 0;
  std::optional<size_t> children_at;
  const NativeViewRegistry& registry = NativeViewRegistry::Instance();
  for (const DisplayListOp& op : display_list) {
    if (std::holds_alternative<DisplayListOp::DrawChildren>(op.params)) {
      if (!children_at) children_at = taken;
      continue;
    }
    if (taken == content.instructions.size()) return false;
    const ILayerInstruction& instruction = *content.instructions[taken++];
    if (const auto* rect = std::get_if<DisplayListOp::DrawRect>(&op.params)) {
      if (!IsLine(*rect) || !AsLine(instruction)) return false;
      continue;
    }
    const auto* view = std::get_if<DisplayListOp::DrawView>(&op.params);
    if (!view || instruction.type() != LayerInstructionType::kNative) return false;
    const auto& native = static_cast<const LayerNativeInstruction&>(instruction);
    // A view that has become a compositor since makes its layer one.
    if (!native.DrawsInLayerFrame(registry.Find(view->view)) || native.view().IsCompositor()) {
      return false;
    }
  }
  if (taken != content.instructions.size() || children_at.value_or(taken) != content.children_index)
    return false;
  // Nothing moves the painter: each view and line is drawn in the layer's own frame, where it
  // covers what the converter finds for it there.
  taken = 0;
  content.drawn_rect = {};
  content.has_native_view_without_area = false;
  for (const DisplayListOp& op : display_list) {
    if (const auto* rect = std::get_if<DisplayListOp::DrawRect>(&op.params)) {
      LayerRectLineInstruction& line = *AsLine(*content.instructions[taken++]);
      line.Refill(rect->paint, ToQRectF(rect->rect));
      content.drawn_rect = Unite(content.drawn_rect, line.outside());
    } else if (const auto* view = std::get_if<DisplayListOp::DrawView>(&op.params)) {
      auto& native = static_cast<LayerNativeInstruction&>(*content.instructions[taken++]);
      native.SetRect(ToQRectF(view->rect));
      native.view().UpdateLayerId(layer_id);
      if (!native.rect().isValid()) content.has_native_view_without_area = true;
      const QRectF drawn = ExactlyDrawnRect(native.view(), native.rect())
                               .value_or(Grown(native.rect(), kSoftEdgeReach));
      content.drawn_rect = Unite(content.drawn_rect, drawn);
    }
  }
  return true;
}

}  // namespace

ZXQtLayerContent ZXQtLayerContent::From(const DisplayList& display_list, int64_t layer_id) {
  Converter converter(layer_id, display_list.size());
  for (const DisplayListOp& op : display_list) std::visit(converter, op.params);
  return std::move(converter).Finish();
}

// A bound colour or a new size records the same kinds of fills again, which need no new
// instructions: the old ones take the new rectangles and colours.
bool ZXQtLayerContent::Refill(const DisplayList& display_list, int64_t layer_id) {
  if (RefillViews(*this, display_list, layer_id)) return true;
  if (children_transform || has_native_view || compositor) return false;
  if (refills_shapes) return RefillShapes(display_list);
  if (changes_painter) return RefillLines(display_list);
  // With nothing that changes the painter, every instruction is a plain fill.
  if (!MatchesFills(display_list, [](const ILayerInstruction&, const DisplayListOp& op) {
        const auto* rect = std::get_if<DisplayListOp::DrawRect>(&op.params);
        return rect && LayerFillInstruction::CanDraw(rect->paint);
      })) {
    return false;
  }
  TakeFills(display_list);
  return true;
}

// Lines around rectangles among plain fills, as a framed box draws: each rectangle makes what it
// made before, a fill or a line, and nothing else changes the painter.
bool ZXQtLayerContent::RefillLines(const DisplayList& display_list) {
  const auto same_kind = [](const ILayerInstruction& instruction, const DisplayListOp& op) {
    const auto* rect = std::get_if<DisplayListOp::DrawRect>(&op.params);
    if (!rect) return false;
    if (IsLine(*rect)) return AsLine(instruction) != nullptr;
    return LayerFillInstruction::CanDraw(rect->paint) &&
           dynamic_cast<const LayerFillInstruction*>(&instruction) != nullptr;
  };
  if (!MatchesFills(display_list, same_kind)) return false;
  TakeFills(display_list);
  return true;
}

// Plain fills among fills of rounded rectangles.
bool ZXQtLayerContent::RefillShapes(const DisplayList& display_list) {
  if (!MatchesFills(display_list, CanRefill)) return false;
  TakeFills(display_list);
  return true;
}

// Whether each operation but the sub layers' `can_take` the instruction that it made, and the sub
// layers come after as many as before.
template <typename CanTake>
bool ZXQtLayerContent::MatchesFills(const DisplayList& display_list, CanTake can_take) const {
  size_t fills = 0;
  std::optional<size_t> children_at;
  for (const DisplayListOp& op : display_list) {
    if (std::holds_alternative<DisplayListOp::DrawChildren>(op.params)) {
      if (!children_at) children_at = fills;
      continue;
    }
    if (fills == instructions.size() || !can_take(*instructions[fills], op)) return false;
    ++fills;
  }
  return fills == instructions.size() && children_at.value_or(fills) == children_index;
}

// The fills are drawn in the layer's own frame. A plain one covers its rectangle alone, and a
// rounded one, which keeps its outline and takes only a new colour, covers what it covered when it
// was recorded.
void ZXQtLayerContent::TakeFills(const DisplayList& display_list) {
  size_t fills = 0;
  drawn_rect = {};
  for (const DisplayListOp& op : display_list) {
    if (const auto* rect = std::get_if<DisplayListOp::DrawRect>(&op.params)) {
      if (IsLine(*rect)) {
        LayerRectLineInstruction& line = *AsLine(*instructions[fills++]);
        line.Refill(rect->paint, ToQRectF(rect->rect));
        drawn_rect = Unite(drawn_rect, line.outside());
        continue;
      }
      auto& fill = static_cast<LayerFillInstruction&>(*instructions[fills++]);
      fill.Refill(rect->paint, ToQRectF(rect->rect));
      drawn_rect = Unite(drawn_rect, fill.rect());
    } else if (const auto* rounded = std::get_if<DisplayListOp::DrawRoundedRect>(&op.params)) {
      auto& fill = static_cast<LayerRoundedFillInstruction&>(*instructions[fills++]);
      fill.Refill(rounded->paint);
      const QRectF outline = fill.path().controlPointRect();
      drawn_rect =
          Unite(drawn_rect,
                StaysWithinItsBounds(rounded->paint) ? outline : Grown(outline, kSoftEdgeReach));
    }
  }
}

// Whether `instruction`, one of a content that refills shapes, can take the look of `op` in place.
bool ZXQtLayerContent::CanRefill(const ILayerInstruction& instruction, const DisplayListOp& op) {
  if (const auto* rect = std::get_if<DisplayListOp::DrawRect>(&op.params)) {
    return LayerFillInstruction::CanDraw(rect->paint) &&
           dynamic_cast<const LayerFillInstruction*>(&instruction);
  }
  const auto* rounded = std::get_if<DisplayListOp::DrawRoundedRect>(&op.params);
  const auto* fill = dynamic_cast<const LayerRoundedFillInstruction*>(&instruction);
  return rounded && fill && fill->CanRefill(rounded->paint, rounded->rounded_rect);
}

}  // namespace zxui
