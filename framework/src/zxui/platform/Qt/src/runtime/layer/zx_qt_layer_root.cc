#include "zxui/platform/Qt/src/runtime/layer/zx_qt_layer_root.h"

#include <variant>

#include <QPainter>

#include "base/log.h"
#include "framework/zxui/foundation/graphics/render/zx_render_layer.h"
#include "zxui/platform/Qt/src/runtime/layer/zx_qt_capturable_helper.h"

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

ZXQtLayer* ZXQtLayerRoot::Find(int64_t id) {
  const auto entry = layers_.find(id);
  return entry == layers_.end() ? nullptr : &entry->second;
}

ZXQtLayer* ZXQtLayerRoot::FindSubLayerById(int64_t id) {
  ZXQtLayer* layer = Find(id);
  return layer && layer->IsAttached() ? layer : nullptr;
}

void ZXQtLayerRoot::ConstructLayerTree(const RenderLayerSkeletonNode& tree) {
  while (!sub_layers_.empty()) DestroyLayer(*sub_layers_.back());
  InsertSubLayer(MakeLayerTree(tree), -1);
}

void ZXQtLayerRoot::Apply(const RenderLayerOperation& operation) {
  std::visit([this](const auto& params) { Perform(params); }, operation.params);
}

void ZXQtLayerRoot::Perform(const RenderLayerOperation::Insert& insert) {
  if (FindSubLayerById(insert.parent_id)) {
    ZXQtLayer& layer = MakeLayerTree(insert.subtree);
    // Making the subtree replaces layers with the same ids, and the parent may have been below one.
    if (ZXQtLayer* parent = FindSubLayerById(insert.parent_id)) {
      parent->InsertSubLayer(layer, insert.index);
      MarkDirty(layer.ScreenRect());
      return;
    }
    DestroyLayer(layer);
  }
  KLOG(kError) << "cannot find layer: " << insert.parent_id;
}

void ZXQtLayerRoot::Perform(const RenderLayerOperation::Remove& remove) {
  ZXQtLayer* layer = FindSubLayerById(remove.layer_id);
  if (!layer) {
    KLOG(kError) << "cannot find layer: " << remove.layer_id;
  } else if (remove.discard) {
    DestroyLayer(*layer);
  } else {
    DetachLayer(*layer);
  }
}

void ZXQtLayerRoot::Perform(const RenderLayerOperation::Move& move) {
  ZXQtLayer* parent = FindSubLayerById(move.parent_id);
  if (!parent) {
    KLOG(kError) << "cannot find parent layer: " << move.parent_id;
  } else if (parent->MoveSubLayer(move.layer_id, move.from, move.to)) {
    MarkDirty(parent->sub_layers_[move.to]->ScreenRect());
  } else {
    KLOG(kError) << "cannot move sub layer: " << move.layer_id;
  }
}

void ZXQtLayerRoot::Perform(const RenderLayerOperation::Hidden& hidden) {
  ZXQtLayer* layer = Find(hidden.layer_id);
  if (!layer || layer->hidden_ == hidden.hidden) return;
  MarkDirty(layer->ScreenRect());
  layer->SetHidden(hidden.hidden);
  MarkDirty(layer->ScreenRect());
}

void ZXQtLayerRoot::Perform(const RenderLayerOperation::Destroy& destroy) {
  ZXQtLayer* layer = Find(destroy.layer_id);
  if (layer && !layer->IsAttached()) {
    DestroyLayer(*layer);
  } else {
    KLOG(kError) << "cannot destroy sub layer: " << destroy.layer_id;
  }
}

ZXQtLayer& ZXQtLayerRoot::MakeLayerTree(const RenderLayerSkeletonNode& node) {
  std::vector<int64_t> orphans;
  ZXQtLayer& top = MakeLayer(node, orphans);
  for (const int64_t id : orphans) {
    ZXQtLayer* orphan = Find(id);
    if (orphan && !orphan->parent_ && orphan != &top) DestroyLayer(*orphan);
  }
  return top;
}

// An id stands in the tree only once. A layer that is known already is kept with its subtree if
// the node asks for that. Otherwise it starts afresh, and its sub layers become orphans, which a
// later node may still claim.
ZXQtLayer& ZXQtLayerRoot::MakeLayer(const RenderLayerSkeletonNode& node,
                                    std::vector<int64_t>& orphans) {
  const auto [entry, is_new] = layers_.try_emplace(node.layer_id, node.layer_id, this);
  ZXQtLayer& layer = entry->second;
  if (!is_new) {
    DetachLayer(layer);
    if (!node.Has(RenderLayerSkeletonNode::kAlreadyConstructed)) {
      while (!layer.sub_layers_.empty()) {
        orphans.push_back(layer.sub_layers_.back()->id_);
        layer.sub_layers_.back()->RemoveFromParent();
      }
      ReplaceContent(layer, {});
      layer.info_ = {};
      layer.InvalidateChildrenExtent();
    }
    RetainCaptureKey(layer);
  }
  layer.SetHidden(node.Has(RenderLayerSkeletonNode::kHidden));
  layer.sub_layers_.reserve(node.children.size());
  for (const RenderLayerSkeletonNode& child : node.children) {
    layer.InsertSubLayer(MakeLayer(child, orphans), -1);
  }
  return layer;
}

void ZXQtLayerRoot::DetachLayer(ZXQtLayer& layer) {
  if (layer.parent_) MarkDirty(layer.ScreenRect());
  layer.RemoveFromParent();
  ReleaseCaptureKey(layer);
}

void ZXQtLayerRoot::DestroyLayer(ZXQtLayer& layer) {
  DetachLayer(layer);
  EraseLayerInfoRecursively(layer);
}

void ZXQtLayerRoot::EraseLayerInfoRecursively(ZXQtLayer& layer) {
  for (ZXQtLayer* child : layer.sub_layers_) EraseLayerInfoRecursively(*child);
  ReleaseCaptureKey(layer);
  Layers::node_type node = layers_.extract(layer.id_);
  if (paint_depth_ > 0) retired_layers_.push_back(std::move(node));
}

void ZXQtLayerRoot::ReplaceContent(ZXQtLayer& layer, ZXQtLayerContent content) {
  if (paint_depth_ > 0) retired_contents_.push_back(std::move(layer.info_.content));
  layer.info_.content = std::move(content);
}

// The old and the new area of a changed layer cover its whole subtree, so only the topmost changed
// layers are marked dirty.
template <typename Update, typename Change>
void ZXQtLayerRoot::ApplyBatch(std::span<const Update> updates, Change change) {
  for (const Update& update : updates) {
    ZXQtLayer* layer = changed_layers_.emplace_back(Find(update.layer_id));
    if (layer) layer->changed_ = true;
  }
  const auto mark_topmost_dirty = [this] {
    for (ZXQtLayer* layer : changed_layers_) {
      if (layer && !layer->HasChangedAncestor()) MarkDirty(layer->ScreenRect());
    }
  };

  mark_topmost_dirty();
  for (size_t i = 0; i < updates.size(); ++i) {
    ZXQtLayer* layer = changed_layers_[i];
    change(layer, updates[i]);
    if (layer && layer->UpdateExtent()) layers_moved_ = true;
  }
  mark_topmost_dirty();

  for (ZXQtLayer* layer : changed_layers_) {
    if (layer) layer->changed_ = false;
  }
  changed_layers_.clear();
}

void ZXQtLayerRoot::UpdateLayerInfos(
    std::span<const LayerDisplayListAndPropertiesUpdateItem> items) {
  // Shapes are client code, which must not run in the middle of a batch.
  for (const auto& item : items) item.layer->ReScalarize();
  ApplyBatch(items, [this](ZXQtLayer* layer, const auto& item) {
    if (!layer) return;
    const ScalarizedLayerProperties properties = item.layer->scalarized_properties();
    SetProperties(*layer, properties);
    layer->info_.offscreen_children = properties.has_overlapping_rendering;
    ReplaceContent(*layer, ZXQtLayerContent::From(item.layer->display_list(), layer->id_));
  });
}

void ZXQtLayerRoot::UpdateLayerPropertiesInBatches(std::span<const LayerPropertiesUpdate> updates) {
  ApplyBatch(updates, [this](ZXQtLayer* layer, const auto& update) {
    if (layer) {
      SetProperties(*layer, *update.properties);
    } else {
      KLOG(kInfo) << "update properties for non-existent layer (" << update.layer_id
                  << "), skip it.";
    }
  });
}

void ZXQtLayerRoot::SetProperties(ZXQtLayer& layer, const ScalarizedLayerProperties& properties) {
  if (properties.global_key != layer.info_.global_key) ReleaseCaptureKey(layer);
  layer.info_.UpdateProperties(properties);
  if (layer.parent_) RetainCaptureKey(layer);
}

void ZXQtLayerRoot::RetainCaptureKey(const ZXQtLayer& layer) {
  if (const int64_t key = layer.info_.global_key) {
    ZXQtCapturableHelper::SharedInstance()->RetainCapturableLayer(key, this, layer.id_);
  }
}

void ZXQtLayerRoot::ReleaseCaptureKey(const ZXQtLayer& layer) {
  if (const int64_t key = layer.info_.global_key) {
    ZXQtCapturableHelper::SharedInstance()->ReleaseCapturableLayer(key, this, layer.id_);
  }
}

void ZXQtLayerRoot::WillDestroy() { ZXQtCapturableHelper::ReleaseCapturableLayers(this); }

void ZXQtLayerRoot::MarkDirty(const QRectF& rect) {
  if (!rect.isValid()) return;
  if (dirty_rects_.isEmpty() || dirty_rects_.constLast() != rect) dirty_rects_.append(rect);
}

void ZXQtLayerRoot::Paint(QPainter* painter, const QRegion& region, const QRect& viewport) {
  const PaintScope scope(*this);
  Draw(painter, region, {}, /*force=*/false);
  if (std::exchange(layers_moved_, false)) FollowMovedNativeViews(viewport);
}

void ZXQtLayerRoot::PaintLayer(ZXQtLayer& layer, QPainter* painter, const QRectF& rect,
                               bool force) {
  // Native views are placed as they are painted, so the layer keeps its true offset.
  const PaintScope scope(*this);
  const QPointF offset = layer.Offset();
  painter->save();
  painter->translate(-offset);
  layer.Draw(painter, rect.translated(offset).toAlignedRect(), offset, force);
  painter->restore();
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

// Painting only places the views that it reaches. One that has moved out of sight would stay
// behind, unseen but still taking the mouse.
void ZXQtLayerRoot::FollowMovedNativeViews(const QRect& viewport) {
  const std::vector<int64_t> watched = std::exchange(layers_with_views_on_screen_, {});
  for (const int64_t id : watched) {
    if (ZXQtLayer* layer = Find(id)) layer->views_on_screen_ = false;
  }
  for (const int64_t id : watched) {
    ZXQtLayer* layer = Find(id);
    if (!layer) continue;
    if (layer->ScreenRect().intersects(viewport)) {
      WatchNativeViews(*layer);
    } else if (layer->IsAttached()) {
      layer->PlaceNativeViews();
    }
  }
}

}  // namespace zxui
