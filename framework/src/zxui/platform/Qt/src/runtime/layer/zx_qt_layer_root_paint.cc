#include <utility>
#include <vector>

#include <QPainter>

#include "zxui/platform/Qt/src/runtime/layer/zx_qt_layer_root.h"
#include "zxui/platform/Qt/src/runtime/layer/zx_qt_layer_screen_probe.h"

namespace zxui {

class ZXQtLayerRoot::PaintScope {
 public:
  explicit PaintScope(ZXQtLayerRoot& root) : root_(root) { ++root_.paint_depth_; }
  PaintScope(const PaintScope&) = delete;
  ~PaintScope() {
    if (--root_.paint_depth_ > 0) return;
    root_.retired_layers_.clear();
    root_.retired_contents_.clear();
  }

 private:
  ZXQtLayerRoot& root_;
};

void ZXQtLayerRoot::Paint(QPainter* painter, const QRegion& region, const QRect& viewport) {
  const PaintScope scope(*this);
  PaintedSolid();
  // A deferred clip is the paint's region, which lies on whole device pixels.
  const bool clips_on_device_pixels =
      std::exchange(clips_on_device_pixels_, DefersClipOf(painter) && !painter->hasClipping());
  // A paint within another one, as a widget's render may start, has siblings of its own.
  SiblingHints* const run = std::exchange(sibling_hints_, nullptr);
  Draw(painter, region, {}, /*force=*/false);
  sibling_hints_ = run;
  clips_on_device_pixels_ = clips_on_device_pixels;
  // Native views whose pixels were moved have not been painted, nor placed.
  if (std::exchange(scrolled_since_paint_, false)) {
    const std::vector<int64_t> watched = layers_with_views_on_screen_;
    for (const int64_t id : watched) {
      if (ZXQtLayer* layer = FindSubLayerById(id)) layer->PlaceNativeViews();
    }
  }
  if (std::exchange(layers_moved_, false)) FollowMovedNativeViews(viewport);
}

void ZXQtLayerRoot::PaintLayer(ZXQtLayer& layer, QPainter* painter, const QRectF& rect,
                               bool force) {
  // Native views are placed as they are painted, so the layer keeps its true offset.
  const PaintScope scope(*this);
  ApplyDeferredClip(painter);
  const QPointF offset = layer.Offset();
  // Whatever clips another painter holds are unknown.
  const bool clips_on_device_pixels = std::exchange(clips_on_device_pixels_, false);
  // So has the paint of a layer on its own.
  SiblingHints* const run = std::exchange(sibling_hints_, nullptr);
  painter->save();
  painter->translate(-offset);
  layer.Draw(painter, rect.translated(offset).toAlignedRect(), offset, force);
  painter->restore();
  sibling_hints_ = run;
  clips_on_device_pixels_ = clips_on_device_pixels;
}

void ZXQtLayerRoot::PaintedSolid() {
  for (const int64_t id : shown_since_paint_) {
    if (ZXQtLayer* layer = Find(id)) layer->unpainted_ = false;
  }
  shown_since_paint_.clear();
  many_shown_since_paint_ = false;
  if (paint_depth_ == 0) {
    retired_layers_.clear();
    retired_contents_.clear();
  }
}

QPixmap ZXQtLayerRoot::SaveLayer(const QSize& pixels, double ratio) {
  QPixmap pixmap;
  if (!spare_pixmaps_.empty()) {
    pixmap = std::move(spare_pixmaps_.back());
    spare_pixmaps_.pop_back();
  }
  if (pixmap.size() != pixels) pixmap = QPixmap(pixels);
  pixmap.setDevicePixelRatio(ratio);
  pixmap.fill(Qt::transparent);
  return pixmap;
}

void ZXQtLayerRoot::RestoreLayer(QPainter* painter, QPixmap pixmap, QPointF position) {
  painter->drawPixmap(position, pixmap);
  spare_pixmaps_.push_back(std::move(pixmap));
}

void ZXQtLayerRoot::WatchNativeViews(ZXQtLayer& layer) {
  if (!std::exchange(layer.views_on_screen_, true)) {
    layers_with_views_on_screen_.push_back(layer.id_);
  }
}

// Painting only places the views that it reaches, and only where they have an area. One that has
// moved out of sight, or that its layer gives no room to, would stay behind, unseen but still
// taking the mouse. One whose layer a clip hides would take it there too, inside the root: it moves
// out of sight, until painting places it again.
void ZXQtLayerRoot::FollowMovedNativeViews(const QRect& viewport) {
  const std::vector<int64_t> watched = std::exchange(layers_with_views_on_screen_, {});
  for (const int64_t id : watched) {
    if (ZXQtLayer* layer = Find(id)) layer->views_on_screen_ = false;
  }
  ZXQtLayerScreenProbe on_screen(viewport);
  for (const int64_t id : watched) {
    ZXQtLayer* layer = Find(id);
    if (!layer) continue;
    if (on_screen.Meets(*layer)) {
      WatchNativeViews(*layer);
      if (!layer->info_.content.has_native_view_without_area) continue;
      layer->PlaceNativeViews();
    } else if (layer->IsAttached()) {
      layer->MoveNativeViewsOutOfSight();
    } else {
      continue;
    }
    on_screen.Forget();
  }
}

}  // namespace zxui
