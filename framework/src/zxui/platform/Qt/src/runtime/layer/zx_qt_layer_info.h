#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <QRectF>
#include <QTransform>

#include "zxui/platform/Qt/src/runtime/layer/zx_qt_layer_content.h"
#include "zxui/platform/Qt/src/runtime/layer/zx_qt_shadow_info.h"

namespace zxui {

struct ScalarizedLayerProperties;

// What one layer looks like: its place, its properties and its content.
struct ZXQtLayerInfo {
  // What the properties add to plain drawing, in the parent's coordinates. Few layers have any.
  struct Effects {
    QTransform transform;
    std::shared_ptr<const ZXQtShadowInfo> shadow;
    QRectF shadow_rect;
    // The transform, then opacity, shadow and clip as far as the layer has them.
    std::vector<ZXQtLayerInstruction> instructions;
    // What a rectangular clip keeps of the sub layers, in the layer's own coordinates; empty for
    // a clip of another shape, or none.
    QRectF clip_rect;
  };

  // Replaces everything but the content.
  void UpdateProperties(const ScalarizedLayerProperties& properties);

  // What the layer itself may touch, in its parent's coordinates.
  QRectF PaintedRect() const;
  // What can be seen of a rectangle of the sub layers, in the parent's coordinates. Every walk
  // to the root maps through each ancestor, most of which only move their sub layers.
  QRectF MapFromChildren(QRectF rect) const {
    if (clip_children || content.children_transform || effects)
      return MapFromChildrenOutOfLine(rect);
    return rect.isValid() ? rect.translated(bounds.topLeft()) : QRectF();
  }
  // A clip is an effect, so a layer without effects has no clip rectangle.
  QRectF clip_rect() const { return effects ? effects->clip_rect : QRectF(); }

  // What an update of the properties writes comes first, then the content's extent.
  QRectF bounds;  // In the parent.
  std::unique_ptr<const Effects> effects;
  int64_t global_key = 0;
  bool clip_children = false;
  // The clip of the effects is an upright rectangle within the bounds, so that it clips the sub
  // layers at least as closely as the bounds would.
  bool effects_clip_children = false;
  // The sub layers are painted into a pixmap first and blended as one.
  bool offscreen_children = false;
  ZXQtLayerContent content;

 private:
  QRectF MapFromChildrenOutOfLine(QRectF rect) const;
};

}  // namespace zxui
