#include "zxui/platform/Qt/src/runtime/layer/zx_qt_layer_root.h"

#include <memory>
#include <utility>
#include <variant>
#include <vector>

#include "base/log.h"
#include "framework/zxui/foundation/graphics/render/zx_render_layer.h"
#include "zxui/platform/Qt/src/runtime/layer/zx_qt_capturable_helper.h"

namespace zxui {

ZXQtLayer* ZXQtLayerRoot::FindSubLayerById(int64_t id) {
  ZXQtLayer* layer = Find(id);
  return layer && layer->IsAttached() ? layer : nullptr;
}

void ZXQtLayerRoot::ConstructLayerTree(const RenderLayerSkeletonNode& tree) {
  cover_may_have_changed_ = true;
  while (!sub_layers_.empty()) DestroyLayer(*sub_layers_.back());
  InsertSubLayer(MakeLayerTree(tree), -1);
}

void ZXQtLayerRoot::Apply(const RenderLayerOperation& operation) {
  cover_may_have_changed_ = true;
  std::visit([this](const auto& params) { Perform(params); }, operation.params);
}

void ZXQtLayerRoot::Perform(const RenderLayerOperation::Insert& insert) {
  if (FindSubLayerById(insert.parent_id)) {
    ZXQtLayer& layer = MakeLayerTree(insert.subtree);
    // Making the subtree replaces layers with the same ids, and the parent may have been below one.
    if (ZXQtLayer* parent = FindSubLayerById(insert.parent_id)) {
      parent->InsertSubLayer(layer, insert.index);
      MarkDirty(layer.ScreenRect());
      NoteShown(layer);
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
  if (!hidden.hidden) NoteShown(*layer);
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
  // A tree holds a layer for each view that draws, texts above all: they come from a pool, and
  // those of a tree being built lie side by side, in the order that its walks read them.
  const auto [made, is_new] = layers_.FindOrMake(
      node.layer_id, [&] { return std::make_unique<ZXQtLayer>(node.layer_id, this); });
  ZXQtLayer& layer = *made;
  if (!is_new) {
    DetachLayer(layer);
    if (!node.Has(RenderLayerSkeletonNode::kAlreadyConstructed)) {
      while (!layer.sub_layers_.empty()) {
        orphans.push_back(layer.sub_layers_.back()->id_);
        layer.sub_layers_.back()->RemoveFromParent();
      }
      ReplaceContent(layer, {});
      layer.StopAwaitingContent();
      layer.info_ = {};
      layer.took_item_ = false;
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
  std::unique_ptr<ZXQtLayer> erased = layers_.Extract(layer.id_);
  if (paint_depth_ > 0 && erased) retired_layers_.push_back(std::move(erased));
}

void ZXQtLayerRoot::ReplaceContent(ZXQtLayer& layer, ZXQtLayerContent content) {
  if (paint_depth_ > 0) retired_contents_.push_back(std::move(layer.info_.content));
  layer.info_.content = std::move(content);
}

void ZXQtLayerRoot::NoteShown(ZXQtLayer& layer) {
  constexpr size_t kMaxNoted = 1024;
  if (shown_since_paint_.size() < kMaxNoted) {
    shown_since_paint_.push_back(layer.id_);
    layer.unpainted_ = true;
  } else {
    many_shown_since_paint_ = true;
  }
}

void ZXQtLayerRoot::SetProperties(ZXQtLayer& layer, const ScalarizedLayerProperties& properties) {
  layer.took_item_ = false;
  if (properties.global_key != layer.info_.global_key) ReleaseCaptureKey(layer);
  layer.info_.UpdateProperties(properties);
  // The render layer records within its bounds as they are when it is read; one that draws where
  // it drew, in its own coordinates, has not changed, or it would have been sent.
  if (layer.awaits_content_ && !layer.awaits_in_own_extent_)
    layer.info_.content.drawn_rect = QRectF(QPointF(), layer.info_.bounds.size());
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
  if (dirty_rects_.empty() || dirty_rects_.back() != rect) dirty_rects_.push_back(rect);
}

}  // namespace zxui
