/*
 * Tells whether a layer's extent, mapped onto the root, meets a fixed area, reusing the ancestor
 * mappings left by the layer asked about before. Meets cuts and moves the extent by its parent's
 * mapping, which MappingOf builds from the root down, and falls back on ScreenRect where a clip
 * and an offset cannot describe the way.
 */
#include "zxui/platform/Qt/src/runtime/layer/zx_qt_layer_screen_probe.h"

#include "zxui/platform/Qt/src/runtime/layer/zx_qt_layer.h"
#include "zxui/platform/Qt/src/runtime/layer/zx_qt_layer_root.h"

namespace zxui {

bool ZXQtLayerScreenProbe::Meets(ZXQtLayer& layer) {
  const QRectF extent = layer.Extent();
  if (!extent.isValid() || layer.parent_ == layer.root_) {
    return layer.ScreenRect().intersects(area_);
  }
  const Mapping mapping = MappingOf(layer.parent_, layer.root_);
  // Below a transform, `shown` is no longer kept up, so `plain` is asked first.
  if (!mapping.plain) return layer.ScreenRect().intersects(area_);
  if (!mapping.shown) return false;
  const QRectF shown = mapping.clip.isNull() ? extent : extent & mapping.clip;
  return shown.isValid() && shown.translated(mapping.offset).intersects(area_);
}

ZXQtLayerScreenProbe::Mapping ZXQtLayerScreenProbe::MappingOf(const ZXQtLayer* parent,
                                                              const ZXQtLayer* root) {
  const auto depth_in_chain = [&](const ZXQtLayer* layer) {
    for (size_t i = chain_.size(); i-- > 0;) {
      if (chain_[i].layer == layer) return i + 1;
    }
    return size_t{0};
  };
  size_t shared = 0;  // The mappings of the chain that this layer's ancestors share.
  size_t unknown = 0;
  for (const ZXQtLayer* layer = parent; layer != root; layer = layer->parent_, ++unknown) {
    if (!layer) {
      chain_.clear();
      return {.shown = false};
    }
    if ((shared = depth_in_chain(layer)) > 0) break;
  }
  // With A and B in the chain and a parent C under A, shared and unknown are both 1: A's mapping
  // stays, and C takes B's slot.
  chain_.resize(shared + unknown);
  const ZXQtLayer* layer = parent;
  for (size_t i = chain_.size(); i-- > shared; layer = layer->parent_) chain_[i].layer = layer;

  // From the root down, as ZXQtLayer::ScreenRect maps from the layer up.
  Mapping mapping = shared > 0 ? chain_[shared - 1] : Mapping();
  for (size_t i = shared; i < chain_.size(); ++i) {
    const ZXQtLayer& next = *chain_[i].layer;
    const ZXQtLayerInfo& info = next.info_;
    mapping.layer = &next;
    if (!mapping.plain || !mapping.shown) {
      // Nothing below changes that.
    } else if (next.hidden_) {
      mapping.shown = false;
    } else if (info.content.children_transform ||
               (info.effects && !info.effects->transform.isIdentity())) {
      mapping.plain = false;
    } else {
      // Under a layer at (10, 20) the clip moves by (-10, -20), into its sub layers' coordinates,
      // while the offset grows by (10, 20).
      if (!mapping.clip.isNull()) mapping.clip.translate(-info.bounds.topLeft());
      if (info.clip_children) {
        // As ZXQtLayerInfo::MapFromChildren clips.
        const QRectF clip = QRectF({}, info.bounds.size()).adjusted(-1, -1, 1, 1);
        mapping.clip = mapping.clip.isNull() ? clip : mapping.clip & clip;
        // Clips that do not meet leave a null rectangle, which would otherwise read as no clip at
        // all.
        mapping.shown = mapping.clip.isValid();
      }
      mapping.offset += info.bounds.topLeft();
    }
    chain_[i] = mapping;
  }
  return mapping;
}

}  // namespace zxui
