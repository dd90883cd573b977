/*
 * Records drawing calls as a list of operations instead of drawing at once. Each call packs its
 * arguments into an operation and appends it, so the order of calls is the order of the list,
 * which ToVariant() writes out. A caller may take NextPosition() before it draws and later use it
 * to change a fill colour in place, without recording again. Reset() starts a new recording and
 * thereby makes the older positions void.
 */
#include "framework/zxui/foundation/graphics/render/zx_canvas.h"

#include <type_traits>

#include "base/log.h"
#include "framework/zxui/foundation/graphics/render/zx_display_list.h"
#include "framework/zxui/foundation/graphics/shape/zx_path.h"
#include "framework/zxui/foundation/graphics/shape/zx_shape.h"
#include "framework/zxui/foundation/graphics/text/zx_paragraph.h"

namespace zxui {

using Op = DisplayListOp;

// A background or a native view, and the children.
constexpr size_t kTypicalOpCount = 2;

namespace {

// Canvases record on the thread of the views alone.
uint32_t NewRecording() {
  // Starts at the reserved value and steps over it when the counter wraps, so no canvas ever
  // carries kNoRecording as its number.
  static uint32_t last = Canvas::kNoRecording;
  if (++last == Canvas::kNoRecording) ++last;
  return last;
}

}  // namespace

Canvas::Canvas() : recording_(NewRecording()) {}
Canvas::~Canvas() = default;

template <typename Params>
void Canvas::AddDisplayListOp(Params params) {
  // Takes effect on the first operation; later calls find the room there already and do nothing.
  display_list_.reserve(kTypicalOpCount);
  // Built in its place: a moved operation would visit its variant twice more.
  display_list_.emplace_back(std::move(params));
}

void Canvas::DrawRect(const Paint& paint, Rect rect) {
  AddDisplayListOp(Op::DrawRect{paint, rect});
}

void Canvas::DrawRoundRect(const Paint& paint, const RoundRect& rounded_rect) {
  AddDisplayListOp(Op::DrawRoundedRect{paint, rounded_rect});
}

void Canvas::DrawLine(const Paint& paint, Point p0, Point p1) {
  AddDisplayListOp(Op::DrawLine{paint, p0, p1});
}

void Canvas::DrawCircle(const Paint& paint, double x, double y, double r) {
  AddDisplayListOp(Op::DrawCircle{paint, x, y, r});
}

void Canvas::DrawOval(const Paint& paint, Rect rect) {
  AddDisplayListOp(Op::DrawOval{paint, rect});
}

void Canvas::DrawOval(const Paint& paint, double cx, double cy, double rx, double ry) {
  // Turns centre and radii into edges: centre (50, 40) with radii 20 and 10 gives left 30, top 30,
  // right 70, bottom 50.
  DrawOval(paint, {cx - rx, cy - ry, cx + rx, cy + ry});
}

void Canvas::DrawArc(const Paint& paint, Rect rect, double start_angle, double sweep_angle,
                     bool use_center) {
  AddDisplayListOp(Op::DrawArc{paint, rect, start_angle, sweep_angle, use_center});
}

void Canvas::DrawPath(const Paint& paint, Rect rect, Path path) {
  // Wrapped once in a shared pointer to const, so copies of the operation share the path rather
  // than duplicate it.
  DrawPath(paint, rect, std::make_shared<const Path>(std::move(path)));
}

void Canvas::DrawPath(const Paint& paint, Rect rect, std::shared_ptr<const Path> path) {
  AddDisplayListOp(Op::DrawPath{paint, rect, std::move(path)});
}

void Canvas::DrawParagraph(Paragraph& paragraph, const Offset& offset) {
  // The paragraph draws itself by calling back into this canvas, so it may add any number of
  // operations.
  paragraph.Draw(*this, offset);
}

void Canvas::DrawText(const Paint& paint, const std::string& text, Offset offset) {
  AddDisplayListOp(Op::DrawText{paint, text, offset});
}

void Canvas::DrawView(int64_t view, Rect rect) { AddDisplayListOp(Op::DrawView{rect, view}); }

void Canvas::DrawChildrenLayer() { AddDisplayListOp(Op::DrawChildren{}); }

int Canvas::Save() {
  AddDisplayListOp(Op::Save{++save_count_});
  return save_count_;
}

void Canvas::RestoreToCount(int count) {
  // A count that no Save() has returned is logged and lowered to the latest one: after two saves,
  // 5 becomes 2.
  if (count > save_count_) {
    KLOG(kError) << "no such save: " << count;
    count = save_count_;
  }
  AddDisplayListOp(Op::RestoreToCount{count});
}

void Canvas::ReleaseUnusedRoom() {
  const size_t used = display_list_.size();
  // Tolerates spare room up to a quarter of what is used. With 8 operations, room for 10 stays,
  // while room for 16 is given back at the price of a reallocation.
  if (display_list_.capacity() - used > used / 4) display_list_.shrink_to_fit();
}

void Canvas::Restore() { RestoreToCount(save_count_); }

void Canvas::Clip(const Outline& outline) {
  AddDisplayListOp(Op::Clip{outline.ToOutlineData(), ClipOp::kIntersect});
}

// The outline is dereferenced unchecked, so CreateOutline() has to return one for any rectangle
// passed here.
void Canvas::Clip(const Shape& shape, const Rect& rect) { Clip(*shape.CreateOutline(rect)); }

void Canvas::ClipOut(const Outline& outline) {
  AddDisplayListOp(Op::Clip{outline.ToOutlineData(), ClipOp::kDifference});
}

void Canvas::ClipOut(const Shape& shape, const Rect& rect) { ClipOut(*shape.CreateOutline(rect)); }

void Canvas::Translate(double dx, double dy) { AddDisplayListOp(Op::Translate{dx, dy}); }

void Canvas::Rotate(double degrees, double px, double py) {
  // The operation takes the pivot before the angle, the reverse of this signature; Scale() swaps
  // its pairs likewise.
  AddDisplayListOp(Op::Rotate{px, py, degrees});
}

void Canvas::Scale(double sx, double sy, double px, double py) {
  AddDisplayListOp(Op::Scale{px, py, sx, sy});
}

void Canvas::Opacity(double opacity) { AddDisplayListOp(Op::Opacity{opacity}); }

void Canvas::Reset() {
  display_list_.clear();
  save_count_ = 0;
  // Positions handed out earlier carry the old number and are refused from now on, even if their
  // index exists again.
  recording_ = NewRecording();
}

Canvas::Position Canvas::NextPosition() const {
  // The index is the current size, that is, where the next operation will land: with 3 recorded it
  // is 3. It names nothing until something is drawn.
  return {recording_, static_cast<uint32_t>(display_list_.size())};
}

namespace {

// The paint of the fill of a colour alone at `index` of `ops`, or null. An outline draws as one of
// these operations.
template <typename Ops>
auto* PlainFillPaintAt(Ops& ops, size_t index) {
  using PaintPointer = std::conditional_t<std::is_const_v<Ops>, const Paint*, Paint*>;
  if (index >= ops.size()) return PaintPointer{};
  auto& params = ops[index].params;
  PaintPointer paint = nullptr;
  if (auto* rect = std::get_if<Op::DrawRect>(&params)) {
    paint = &rect->paint;
  } else if (auto* rounded = std::get_if<Op::DrawRoundedRect>(&params)) {
    paint = &rounded->paint;
  } else if (auto* path = std::get_if<Op::DrawPath>(&params)) {
    paint = &path->paint;
  }
  // A paint that strokes or has a shader does not depend on the fill colour alone, so it is left
  // to a full recording.
  if (!paint || paint->style() != Paint::Style::kFill || paint->shader()) return PaintPointer{};
  return paint;
}

}  // namespace

bool Canvas::CanRecolorFill(const Position& position) const {
  return position.recording == recording_ &&
         PlainFillPaintAt(display_list_, position.index) != nullptr;
}

bool Canvas::RecolorFill(const Position& position, Color color) {
  // The number is checked before the index, since an index from an earlier recording could point
  // at an unrelated operation.
  if (position.recording != recording_) return false;
  Paint* paint = PlainFillPaintAt(display_list_, position.index);
  if (!paint) return false;
  paint->SetFillColor(color);
  return true;
}

Variant Canvas::ToVariant() const {
  VariantArray ops;
  for (const DisplayListOp& op : display_list_) ops.push_back(op.ToVariant());
  return VariantMap{{"display_list", std::move(ops)}};
}

}  // namespace zxui
