#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <QRectF>
#include <QTransform>

#include "zxui/platform/Qt/src/runtime/layer/zx_qt_layer_instruction.h"

namespace zxui {

// A layer's display list, converted for QPainter. Its saves and restores always balance.
struct ZXQtLayerContent {
  // Tells a compositor view in the list that `layer_id` draws it.
  static ZXQtLayerContent From(const DisplayList& display_list, int64_t layer_id);

  std::vector<ZXQtLayerInstruction> instructions;
  // All that the instructions may touch, in the layer's own coordinates.
  QRectF drawn_rect;
  // The canvas transform under which the sub layers are painted; null for none.
  std::unique_ptr<const QTransform> children_transform;
  // The sub layers are painted after this many instructions.
  uint32_t children_index = 0;
  bool changes_painter = false;
  bool has_native_view = false;
  // Its native view renders it; ordinary painting skips the layer.
  bool compositor = false;
};

// The smallest rectangle around both, where a rectangle without area counts as nothing.
inline QRectF Unite(const QRectF& a, const QRectF& b) {
  if (!b.isValid()) return a;
  return a.isValid() ? a | b : b;
}

}  // namespace zxui
