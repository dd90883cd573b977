#include <utility>

#include <QPainter>

#include "zxui/platform/Qt/src/runtime/layer/zx_qt_layer_root.h"

namespace zxui {

ZXQtLayerRoot::DeferredClip::DeferredClip(ZXQtLayerRoot& root, QPainter* painter,
                                          const QRegion& region, Beneath* beneath)
    : root_(root), painter_(painter) {
  root_.ApplyDeferredClipNow();
  root_.deferred_clip_ = {painter, &region, beneath};
}

ZXQtLayerRoot::DeferredClip::~DeferredClip() {
  if (root_.DefersClipOf(painter_)) root_.deferred_clip_ = {};
}

void ZXQtLayerRoot::ApplyDeferredClipNow() {
  const PendingClip pending = std::exchange(deferred_clip_, {});
  // Before the clip, which would take a fill of the whole region off Qt's quickest path.
  if (pending.beneath) pending.beneath->Paint();
  if (pending.painter && pending.region) Clip(pending.painter, *pending.region);
}

// Nothing has been painted yet, so a plain fill that hides all of the region, opaque and in the
// painter's own state, leaves nothing beneath it to be seen, whatever is painted after it.
void ZXQtLayerRoot::SettleBeneathBefore(std::span<const ZXQtLayerInstruction> fills,
                                        const QRectF& area, QPointF offset) {
  const LayerFillInstruction* first = LayerFillInstruction::FirstPainted(fills, area, offset);
  if (!first || !deferred_clip_.region) return;
  Beneath* beneath = std::exchange(deferred_clip_.beneath, nullptr);
  const QRectF region(deferred_clip_.region->boundingRect());
  if (!first->Hides(region.translated(-offset))) beneath->Paint();
}

void ZXQtLayerRoot::SettleBeneathNow() {
  if (Beneath* beneath = std::exchange(deferred_clip_.beneath, nullptr)) beneath->Paint();
}

void ZXQtLayerRoot::Clip(QPainter* painter, const QRegion& region) {
  if (region.rectCount() == 1) {
    painter->setClipRect(region.boundingRect());
  } else {
    painter->setClipRegion(region);
  }
}

}  // namespace zxui
