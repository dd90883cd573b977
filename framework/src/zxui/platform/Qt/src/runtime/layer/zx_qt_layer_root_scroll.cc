#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <vector>

#include "framework/zxui/foundation/graphics/render/zx_render_layer.h"
#include "zxui/platform/Qt/src/runtime/layer/zx_qt_layer_root.h"
#include "zxui/platform/Qt/src/util/zx_qt_conversions.h"

namespace zxui {

// Whether the properties add at most a clip of the sub layers to a layer's drawing.
static bool AddsAtMostAClip(const ZXQtLayerInfo& info) {
  const ZXQtLayerInfo::Effects* effects = info.effects.get();
  // Its instructions are then its identity transform and its clip.
  constexpr size_t kTransformAndClip = 2;
  return !effects || (effects->transform.isIdentity() && !effects->shadow &&
                      effects->instructions.size() == kTransformAndClip && info.clip_children);
}

// A layer that only moves keeps its pixels.
static bool OnlyMoves(const ZXQtLayer& layer, const ScalarizedLayerProperties& properties) {
  const ZXQtLayerInfo& info = layer.info();
  const QRectF bounds = ToQRectF(properties.bounds);
  return !info.effects && !info.clip_children && info.global_key == properties.global_key &&
         bounds.size() == info.bounds.size() && properties.scale_x == 1 &&
         properties.scale_y == 1 && properties.alpha >= 1 && properties.translation_x == 0 &&
         properties.translation_y == 0 && properties.rotation_x == 0 &&
         properties.rotation_y == 0 && properties.rotation_z == 0 &&
         properties.shadow_elevation <= 0 && !properties.clip;
}

// A list that scrolls moves every item that shows by the same distance. Those items are not
// repainted; the area's pixels move instead, and only the strip that they leave is repainted.
// Anything else that changed, such as an item that came from the other end, is repainted where
// it was, where it is, and where its old pixels are moved to.
bool ZXQtLayerRoot::ApplyAsScroll(std::span<const LayerPropertiesUpdate> updates) {
  if (scroll_ || updates.empty() || many_shown_since_paint_) return false;
  ZXQtLayer* first = Find(updates.front().layer_id);
  if (!first || !first->parent_) return false;
  ZXQtLayer& frame = *first->parent_;
  const std::optional<QRectF> area = ScrollableArea(frame);
  if (!area) return false;

  // Each layer is looked up, and asked whether it only moves, once.
  struct Moved {
    ZXQtLayer* layer;
    bool only_moves;
  };
  std::vector<Moved> moved;
  moved.reserve(updates.size());
  std::optional<QPointF> delta;
  for (const LayerPropertiesUpdate& update : updates) {
    ZXQtLayer* layer = Find(update.layer_id);
    if (!layer || layer->parent_ != &frame) return false;
    moved.push_back({layer, OnlyMoves(*layer, *update.properties)});
    if (!delta && layer->extent_.isValid() && moved.back().only_moves) {
      delta = ToQRectF(update.properties->bounds).topLeft() - layer->info_.bounds.topLeft();
    }
  }
  const auto whole = [](double value) { return value == std::round(value); };
  if (!delta || delta->isNull() || !whole(delta->x()) || !whole(delta->y()) ||
      std::abs(delta->x()) >= area->width() || std::abs(delta->y()) >= area->height()) {
    return false;
  }

  for (size_t i = 0; i < updates.size(); ++i) {
    ZXQtLayer& layer = *moved[i].layer;
    moved[i].only_moves =
        moved[i].only_moves &&
        ToQRectF(updates[i].properties->bounds).topLeft() - layer.info_.bounds.topLeft() == *delta;
    layer.changed_ = true;
    NoteChanged(layer);
  }
  // A sub layer that stays where it was must not show in the area, unless it is not on the
  // screen yet.
  const QRectF local_area = frame.info_.clip_rect();
  const bool others_show = std::ranges::any_of(frame.sub_layers_, [&](ZXQtLayer* layer) {
    return !layer->changed_ && layer->Extent().intersects(local_area) &&
           std::ranges::find(shown_since_paint_, layer->id_) == shown_since_paint_.end();
  });
  for (const Moved& entry : moved) entry.layer->changed_ = false;
  if (others_show) return false;

  // What was marked before showed in the old picture, and moves with it.
  const std::vector<QRectF> marked = dirty_rects_;
  for (const QRectF& rect : marked) MarkDirty(rect.translated(*delta) & *area);
  for (size_t i = 0; i < updates.size(); ++i) {
    ZXQtLayer& layer = *moved[i].layer;
    const bool moves = moved[i].only_moves;
    if (!moves) {
      const QRectF old_rect = layer.ScreenRect();
      MarkDirty(old_rect);
      MarkDirty(old_rect.translated(*delta) & *area);
    }
    SetProperties(layer, *updates[i].properties);
    if (layer.UpdateExtent()) layers_moved_ = true;
    if (!moves) MarkDirty(layer.ScreenRect());
  }
  const QRect pixels = area->toRect();
  const QPoint distance = delta->toPoint();
  for (const QRect& uncovered : QRegion(pixels) - QRegion(pixels.translated(distance))) {
    MarkDirty(uncovered);
  }
  scroll_ = Scroll{pixels, distance};
  scrolled_since_paint_ = true;
  return true;
}

// The area, in the root, that shows only the sub layers of `frame`, on whole pixels and with
// nothing over it or under it but the widget's own background.
std::optional<QRectF> ZXQtLayerRoot::ScrollableArea(const ZXQtLayer& frame) {
  const ZXQtLayerInfo& info = frame.info_;
  if (!info.clip_rect().isValid() || !frame.content().instructions.empty()) return {};
  if (info.offscreen_children || info.content.children_transform || !AddsAtMostAClip(info)) {
    return {};
  }
  const QRectF area = info.clip_rect().translated(frame.Offset() + info.bounds.topLeft());
  const auto whole = [](double value) { return value == std::round(value); };
  if (!whole(area.x()) || !whole(area.y()) || !whole(area.width()) || !whole(area.height())) {
    return {};
  }

  for (const ZXQtLayer* layer = &frame; layer != this; layer = layer->parent_) {
    if (!layer->parent_ || layer->hidden_) return {};
    const ZXQtLayer& parent = *layer->parent_;
    const ZXQtLayerInfo& around = parent.info_;
    if (around.offscreen_children || parent.content().children_transform) return {};
    const QPointF origin = parent.Offset() + around.bounds.topLeft();
    // A clip around the area leaves it as it is.
    if (!AddsAtMostAClip(around)) return {};
    if (around.clip_children && !around.clip_rect().translated(origin).contains(area)) return {};
    if (around.content.drawn_rect.translated(origin).intersects(area)) return {};
    for (ZXQtLayer* sibling : parent.sub_layers_) {
      if (sibling != layer && sibling->ScreenRect().intersects(area)) return {};
    }
  }
  return area;
}

}  // namespace zxui
