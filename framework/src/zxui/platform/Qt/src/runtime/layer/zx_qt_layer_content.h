#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include <QRectF>
#include <QTransform>

#include "zxui/platform/Qt/src/runtime/layer/zx_qt_layer_instruction.h"

namespace zxui {

// A layer's display list, converted for QPainter. Its saves and restores always balance. The
// layer that holds it keeps the id, which would take a layer's block past four cache lines.
struct ZXQtLayerContent {
  // Tells a compositor view in the list that `layer_id` draws it.
  static ZXQtLayerContent From(const DisplayList& display_list, int64_t layer_id);
  // Takes the rectangles and colours of a display list that makes as many plain fills and lines
  // around rectangles, each in the place of its kind, as this content, and the colours of its fills
  // of the same rounded rectangles, before and after the sub layers alike, or the rectangles of one
  // that draws the same native views, and lines, in the layer's own frame, and answers whether it
  // did; otherwise the content stays as it was. `layer_id` is that of the layer that holds the
  // content, which its native views are told. Not while a paint may be using the content.
  bool Refill(const DisplayList& display_list, int64_t layer_id);

  // First what a layer's extent reads. All that the instructions may touch, in the layer's own
  // coordinates. Only soft edges reach beyond what they draw, so a box on whole pixels repaints no
  // pixel of its neighbours.
  QRectF drawn_rect;
  // The canvas transform under which the sub layers are painted; null for none.
  std::unique_ptr<const QTransform> children_transform;

  std::vector<ZXQtLayerInstruction> instructions;
  // The sub layers are painted after this many instructions.
  uint32_t children_index = 0;
  bool changes_painter = false;
  // It changes the painter only by fills of rounded rectangles, among plain fills.
  bool refills_shapes = false;
  bool has_native_view = false;
  // It changes the painter only by native views that each put back what they change, among plain
  // fills.
  bool views_restore_painter = false;
  // One of them has a rectangle without an area, where painting does not place its widget.
  bool has_native_view_without_area = false;
  // Its native view renders it; ordinary painting skips the layer.
  bool compositor = false;

 private:
  [[gnu::noinline]] bool RefillShapes(const DisplayList& display_list);
  bool RefillLines(const DisplayList& display_list);
  template <typename CanTake>
  bool MatchesFills(const DisplayList& display_list, CanTake can_take) const;
  void TakeFills(const DisplayList& display_list);
  static bool CanRefill(const ILayerInstruction& instruction, const DisplayListOp& op);
};

// How far smoothing may carry a soft edge beyond the shape that it belongs to.
inline constexpr double kSoftEdgeReach = 1;

// Whether drawing under `transform` lands off the pixel grid, where edges are smoothed.
inline bool SoftensEdges(const QTransform& transform) {
  const auto whole = [](double value) { return value == std::floor(value); };
  return transform.type() > QTransform::TxTranslate || !whole(transform.dx()) ||
         !whole(transform.dy());
}

inline QRectF Grown(const QRectF& rect, double by) { return rect.adjusted(-by, -by, by, by); }

// The smallest rectangle around both, where a rectangle without area counts as nothing. Both are
// normalized then, so this is `a | b` without Qt's call and its cases for negative sizes, which
// every extent and every fill of a layer goes through.
inline QRectF Unite(const QRectF& a, const QRectF& b) {
  if (!b.isValid()) return a;
  if (!a.isValid()) return b;
  const double left = qMin(a.x(), b.x());
  const double top = qMin(a.y(), b.y());
  const double right = qMax(a.x() + a.width(), b.x() + b.width());
  const double bottom = qMax(a.y() + a.height(), b.y() + b.height());
  return {left, top, right - left, bottom - top};
}

// Whether both have the same edges exactly. QRectF's own comparison allows for rounding, with a
// call for each edge, and would take a change of less than that for none.
inline bool IsSameRect(const QRectF& a, const QRectF& b) {
  return a.x() == b.x() && a.y() == b.y() && a.width() == b.width() && a.height() == b.height();
}

}  // namespace zxui
