#include "framework/zxui/foundation/graphics/render/zx_render_node.h"

#include <algorithm>

#include "base/log.h"
#include "base/slab_pool.h"
#include "framework/zxui/foundation/graphics/render/zx_display_list.h"
#include "framework/zxui/foundation/graphics/render/zx_render_layer.h"
#include "framework/zxui/foundation/graphics/render/zx_render_layer_operation.h"
#include "framework/zxui/foundation/graphics/render/zx_render_owner.h"

namespace zxui {

void RenderNode::LayerStack::push_back(std::shared_ptr<RenderLayer> layer) {
  if (!base_) {
    base_ = std::move(layer);
    return;
  }
  if (!upper_) upper_ = std::make_unique<std::vector<std::shared_ptr<RenderLayer>>>();
  upper_->push_back(std::move(layer));
}

RenderNode::RenderNode(RenderPolicy* drawer) : drawer_(drawer) {
  ConstructNewRenderLayer();
  GetRootLayer()->is_base_ = true;
}

// Layers can outlive their node in the owner's queues, and nodes die in any order, so nothing may
// be left pointing here.
RenderNode::~RenderNode() {
  if (parent_) parent_->UnlinkChild(this);
  for (RenderNode* child : children()) {
    child->LeaveParentLayer();
    child->parent_ = nullptr;
    child->GetRootLayer()->SetParent(nullptr);
  }
  for (const auto& layer : layers_) {
    layer->SetParent(nullptr);
    layer->node_ = nullptr;
    layer->OnLayerPropertiesDirty(nullptr);
  }
}

const base::PointerList<RenderNode>& RenderNode::children() const {
  static const base::PointerList<RenderNode> kNone;
  return child_list_ ? *child_list_ : kNone;
}

void RenderNode::ConstructNewRenderLayer() {
  UnfoldFromParent();
  // The children that record into the top layer move to the new one.
  if (folded_children_ > 0) GetCurrentLayer()->MarkAsDirty();
  auto layer = std::allocate_shared<RenderLayer>(base::PoolAllocator<RenderLayer>());
  layer->node_ = this;
  layer->reports_to_node_ = true;
  if (!layers_.empty()) layer->SetParent(GetCurrentLayer().get());
  for (RenderNode* child : children()) child->GetRootLayer()->SetParent(layer.get());
  has_upper_layers_ = !layers_.empty();
  layers_.push_back(std::move(layer));
}

template <typename Each>
void RenderNode::ForEachLayer(Each each) const {
  each(layers_.front());
  if (!has_upper_layers_) return;
  const size_t count = layers_.size();
  for (size_t i = 1; i < count; ++i) each(layers_[i]);
}

void RenderNode::SendLayerProperties(RenderLayer& layer) {
  // The parent records this node where its bounds say.
  if (folded_) return layer.MarkAsDirty();
  if (!owner() || !layer_tree_constructed_) return;
  if (layer.is_base_) return owner()->UpdateRenderLayerProperties(layer.id(), layers_.front());
  for (const auto& held : layers_) {
    if (held.get() == &layer) return owner()->UpdateRenderLayerProperties(layer.id(), held);
  }
}

void RenderNode::Mount(RenderOwner* owner) {
  RenderOwner* const current = this->owner();
  owner_or_previous_ = owner;
  unmounted_ = false;
  if (owner == current) return;
  for (const auto& layer : layers_) layer->MarkAsDirty();
}

void RenderNode::MountSubtree(RenderOwner* owner) {
  Mount(owner);
  for (RenderNode* child : children()) child->MountSubtree(owner);
}

RenderOwner* RenderNode::Unmount() {
  if (!owner()) return nullptr;
  unmounted_ = true;
  return owner_or_previous_;
}

void RenderNode::Destroy() {
  if (!layer_tree_constructed_ || !previous_owner() || previous_owner()->IsDestroying()) return;
  previous_owner()->DestroyRenderLayer(GetRootLayer()->id());
  MarkLayerTreeDetached(true);
}

// The platform hears of no change below a detached node, so the layers that it keeps for that
// subtree would come back as they were.
void RenderNode::GiveUpKeptLayers() {
  if (owner() || !layer_tree_constructed_) return;
  RenderNode* top = this;
  while (top->parent_) top = top->parent_;
  top->Destroy();
}

void RenderNode::InsertChildNode(RenderNode* child, int index) {
  GiveUpKeptLayers();
  const bool returns_to_its_layers = layer_tree_constructed_ && child->previous_owner() == owner();
  if (!returns_to_its_layers) child->Destroy();

  if (child->parent_) child->parent_->UnlinkChild(child);
  UnfoldFromParent();
  const bool appends = index < 0 || static_cast<size_t>(index) >= children().size();
  const size_t position = appends ? children().size() : static_cast<size_t>(index);
  const bool folds = child->may_fold_ && child->children().empty() && child->layers_.size() == 1 &&
                     !child->layer_tree_constructed_ && position <= folded_children_;
  // The platform paints the child layers after all that the top layer records.
  if (!folds) UnfoldChildrenFrom(position);
  if (!child_list_) child_list_ = std::make_unique<base::PointerList<RenderNode>>();
  child_list_->Insert(child, index);
  child->parent_ = this;
  if (folds) {
    child->Fold();
    ++folded_children_;
  }
  child->GetRootLayer()->SetParent(GetCurrentLayer().get());

  if (!owner()) return;
  child->MountSubtree(owner());
  if (layer_tree_constructed_ && !folds) {
    const int layer_index = appends ? -1 : static_cast<int>(position - folded_children_);
    owner()->InsertRenderLayer(GetCurrentLayer()->id(), child->ConstructLayerTree(), layer_index);
  }
}

void RenderNode::AllowRecordingIntoParent(bool allowed) {
  may_fold_ = allowed && !requires_compose_view_ && (!drawer_ || drawer_->IsVirtualRender());
  if (!may_fold_) UnfoldFromParent();
}

void RenderNode::MarkRequiredComposeView(bool required) {
  requires_compose_view_ = required;
  if (required) AllowRecordingIntoParent(false);
}

void RenderNode::Fold() {
  folded_ = true;
  RenderLayer& layer = *GetRootLayer();
  layer.LeaveStaleChildren();
  layer.records_into_parent_ = true;
  layer.dirty_ = false;
  layer.descendants_dirty_ = false;
}

void RenderNode::Unfold() {
  folded_ = false;
  RenderLayer& layer = *GetRootLayer();
  layer.records_into_parent_ = false;
  layer.properties_dirty_ = true;
  layer.MarkAsDirty();
}

// Wherever the node goes next, it is recorded anew.
void RenderNode::LeaveParentLayer() {
  if (!folded_) return;
  folded_ = false;
  RenderLayer& layer = *GetRootLayer();
  layer.records_into_parent_ = false;
  layer.dirty_ = true;
  layer.properties_dirty_ = true;
}

void RenderNode::UnfoldChildrenFrom(size_t first) {
  if (first >= folded_children_) return;
  for (size_t i = first; i < folded_children_; ++i) {
    RenderNode& child = *children()[i];
    child.Unfold();
    if (owner() && layer_tree_constructed_) {
      owner()->InsertRenderLayer(GetCurrentLayer()->id(), child.ConstructLayerTree(),
                                 static_cast<int>(i - first));
    }
  }
  folded_children_ = static_cast<uint32_t>(first);
  GetCurrentLayer()->MarkAsDirty();
}

void RenderNode::UnfoldFromParent() {
  if (!folded_ || !parent_) return;
  const int index = parent_->children().IndexOf(this);
  if (index >= 0) parent_->UnfoldChildrenFrom(static_cast<size_t>(index));
}

void RenderNode::MoveChildNode(RenderNode* child, int from, int to) {
  const int count = static_cast<int>(children().size());
  if (std::min(from, to) < 0 || std::max(from, to) >= count || from == to ||
      children()[from] != child) {
    KLOG(kError) << "warning:invalid child node index, please check!";
    return;
  }
  // Only a run from the first child records into the top layer, which a move could break.
  UnfoldChildrenFrom(static_cast<size_t>(std::min(from, to)));
  child_list_->Move(child, from, to);
  GiveUpKeptLayers();
  if (owner() && layer_tree_constructed_) {
    const int folded = static_cast<int>(folded_children_);
    owner()->MoveRenderLayer(GetCurrentLayer()->id(), child->GetRootLayer()->id(), from - folded,
                             to - folded);
  }
}

void RenderNode::RemoveChildNode(RenderNode* child, bool discard) {
  if (!child || child->parent_ != this) return;
  GiveUpKeptLayers();
  const bool was_folded = child->folded_;
  UnlinkChild(child);

  RenderOwner* owner = child->Unmount();
  if (!owner) return child->MarkLayerTreeDetached(true);
  for (RenderNode* grandchild : child->children()) grandchild->Unmount();
  if (was_folded) return;
  if (!layer_tree_constructed_ || owner->IsDestroying()) discard = true;
  if (layer_tree_constructed_)
    owner->RemoveRenderLayer(GetCurrentLayer()->id(), child->GetRootLayer()->id(), discard, child);
  if (discard) child->MarkLayerTreeDetached(true);
}

void RenderNode::UnlinkChild(RenderNode* child) {
  if (child->folded_) {
    child->LeaveParentLayer();
    --folded_children_;
    GetCurrentLayer()->MarkAsDirty();
  }
  child->parent_ = nullptr;
  child->GetRootLayer()->SetParent(nullptr);
  if (child_list_) child_list_->Remove(child);
}

void RenderNode::MarkHidden(bool hidden) {
  hidden_ = hidden;
  if (folded_) return GetRootLayer()->MarkAsDirty();
  if (parent_) GiveUpKeptLayers();
  bool stale = false;
  for (const auto& layer : layers_)
    stale = stale || layer->IsDirty() || layer->AreDescendantsDirty();
  // Refreshes have passed this node by while it was hidden.
  if (!hidden && stale) GetRootLayer()->RequestRefresh();
  if (owner() && layer_tree_constructed_)
    owner()->SetRenderLayerHidden(GetRootLayer()->id(), hidden);
}

void RenderNode::MarkSubtreeDirty() {
  for (const auto& layer : layers_) layer->MarkAsDirty();
  for (RenderNode* child : children()) child->MarkSubtreeDirty();
}

void RenderNode::SetVirtual(bool is_virtual) {
  if (!drawer_ || drawer_->IsVirtualRender()) is_virtual_ = is_virtual;
}

RenderLayerSkeletonNode RenderNode::ConstructLayerTree() {
  using enum RenderLayerSkeletonNode::Flag;
  uint32_t flags = 0;
  if (is_virtual_) flags |= kVirtual;
  if (requires_compose_view_) flags |= kRequiresComposeView;

  // Only the base layer is ever shown or hidden; the others go with it.
  RenderLayerSkeletonNode root{GetRootLayer()->id(), hidden_ ? flags | kHidden : flags, {}};
  if (layer_tree_constructed_) {
    root.flags |= kAlreadyConstructed;
    return root;
  }
  layer_tree_constructed_ = true;

  RenderLayerSkeletonNode* top = &root;
  for (size_t i = 1; i < layers_.size(); ++i) {
    top->children.push_back({layers_[i]->id(), flags, {}});
    top = &top->children.back();
  }
  top->children.reserve(children().size() - folded_children_);
  for (size_t i = folded_children_; i < children().size(); ++i) {
    top->children.push_back(children()[i]->ConstructLayerTree());
  }
  return root;
}

void RenderNode::MarkLayerTreeDetached(bool recursive) {
  layer_tree_constructed_ = false;
  if (!recursive) return;
  for (RenderNode* child : children()) child->MarkLayerTreeDetached(true);
}

void RenderNode::Draw(const Rect& area) { Draw(GetCurrentLayer()->canvas(), area); }

void RenderNode::Draw(Canvas& canvas, const Rect& area) {
  if (!is_virtual_ && drawer_) drawer_->Draw(canvas, area);
}

bool RenderNode::RefreshLayer() {
  if (hidden_ || folded_) return true;
  if (!IsReadyToRefresh()) return false;
  RefreshOwnLayers();
  return RefreshChildren();
}

// What RefreshLayer would do for such a node in the refresh that follows the pass: nothing of it
// can change in between that it reads, as the node is placed and its layer has no layers below it
// and nothing recorded into it. A resize marks every view of a long list dirty, and so a walk of
// their layers after the pass would find each of them out of the cache again.
void RenderNode::RefreshIfLeftWaiting(RenderLayer& layer) {
  if (!layer.dirty_ || !layer.out_of_sight_ || !layer.awaited_by_platform_) return;
  if (&layer != layers_.front().get() || has_upper_layers_ || !layer.is_base_) return;
  if (hidden_ || folded_ || folded_children_ > 0 || !owner()) return;
  if (layer.index_in_stale_children_ == RenderLayer::kNotListed) return;
  const RenderLayer::Recording* recording = layer.recording_.get();
  if (recording && recording->rarities && !recording->rarities->stale_children.empty()) return;
  const RenderLayerCoordinates& coordinates = layer.coordinates();
  if (!coordinates.IsPlaced() || !coordinates.IsAttached() || !DrawsWithinBounds(layer)) return;
  layer.LeaveStaleChildren();
  layer.awaits_recording_ = true;
  layer.sent_list_ = RenderLayer::SentList::kUnknown;
  layer.MarkAsClean();
  layer.MarkDescendantsDirty(false);
}

bool RenderNode::MayLetRecordingWait(const RenderLayer& layer) const {
  if (&layer != layers_.front().get() || has_upper_layers_ || !layer.is_base_) return false;
  if (hidden_ || folded_ || folded_children_ > 0 || !owner() || HasSubLayersOf(layer)) return false;
  const RenderLayerCoordinates& coordinates = layer.coordinates();
  if (!coordinates.IsPlaced() || !coordinates.IsAttached()) return false;
  // Only drawing whose place the chain knows is recorded later, as a refresh out of sight records
  // it: a client's own drawing may read what is gone by then.
  return layer.draw_chain_.FollowsContent() || DrawsWithinBounds(layer);
}

bool RenderNode::IsReadyToRefresh() const {
  const RenderLayerCoordinates& coordinates = GetRootLayer()->coordinates();
  if (!owner() || !coordinates.IsPlaced()) return false;
  if (!coordinates.IsAttached()) {
    KLOG(kError) << "layout_coordinates detached but placed: "
                 << " layer_id:" << GetRootLayer()->id();
    return false;
  }
  return true;
}

namespace {

// Whether the list moves, turns or scales anything before it paints the sub layers, which it does
// at its first DrawChildren or at its end. Transforms that undo each other, or that a restore
// undoes, count all the same.
bool TransformsSubLayers(const std::vector<DisplayListOp>& display_list) {
  for (const DisplayListOp& op : display_list) {
    if (std::holds_alternative<DisplayListOp::DrawChildren>(op.params)) return false;
    if (const auto* move = std::get_if<DisplayListOp::Translate>(&op.params)) {
      if (move->dx != 0 || move->dy != 0) return true;
    } else if (const auto* scale = std::get_if<DisplayListOp::Scale>(&op.params)) {
      if (scale->sx != 1 || scale->sy != 1) return true;
    } else if (const auto* turn = std::get_if<DisplayListOp::Rotate>(&op.params)) {
      if (turn->degrees != 0) return true;
    }
  }
  return false;
}

}  // namespace

// The platform knows the extent of a layer that draws within its bounds, and needs its display
// list only to paint it, which most layers of a long scrolled list never are. Its first reader
// records it, with nothing changed since, or it would be dirty again. A platform that still awaits
// the layer reads it as it is then, and so hears nothing of it again.
void RenderNode::RefreshOwnLayers() {
  ForEachLayer([this](const std::shared_ptr<RenderLayer>& layer) {
    if (layer->IsDirty()) {
      const bool waits = layer->out_of_sight_ && DrawsWithinBounds(*layer);
      if (waits) {
        layer->awaits_recording_ = true;
        layer->sent_list_ = RenderLayer::SentList::kUnknown;
      } else if (!layer->IsRecoloredInPlace() || !layer->ApplyRecolors()) {
        Record(*layer);
      } else if (layer->sent_list_ == RenderLayer::SentList::kSame) {
        layer->sent_list_ = RenderLayer::SentList::kRecolored;
      }
      if (owner() && !(waits && layer->awaited_by_platform_)) {
        // Content that paints the sub layers under a transform may bring others into sight.
        if (!layer->awaits_recording_ && TransformsSubLayers(layer->display_list()) &&
            (layer != GetCurrentLayer() || children().size() > folded_children_)) {
          layer->NoteChangedBeyondWidth();
        }
        owner()->MarkRenderLayerDirty(layer->id(), layer);
      }
    }
    layer->MarkAsClean();
    if (layer != GetCurrentLayer()) layer->MarkDescendantsDirty(false);
  });
}

void RenderNode::Record(RenderLayer& layer) {
  if (&layer == GetCurrentLayer().get() && folded_children_ > 0) {
    const auto end = [this](Canvas& canvas) {
      RecordFoldedChildren(canvas);
      canvas.DrawChildrenLayer();
    };
    layer.UpdateDisplayList(std::cref(end));
  } else {
    layer.UpdateDisplayList();
  }
}

void RenderNode::RecordAwaitedLayers() {
  for (const auto& layer : layers_) layer->RecordIfAwaited();
}

// Each part is checked where it was placed: a layout modifier may move what a node draws beyond
// the bounds, and a view that records into its parent may lie beyond the parent. The bounds are
// those that the platform has, which lie beside the mark of attachment, rather than the size of the
// layout coordinates, which a refresh of many layers would read for each.
bool RenderNode::DrawsWithinBounds(const RenderLayer& layer) const {
  if (!layer.coordinates().IsAttached()) return false;
  const Rect bounds = Rect::FromSize(layer.bounds_in_parent().Size());
  if (!ChainDrawsWithin(layer, bounds)) return false;
  if (&layer != GetCurrentLayer().get()) return true;
  for (size_t i = 0; i < folded_children_; ++i) {
    const RenderNode& child = *children()[i];
    const RenderLayer& base = *child.GetRootLayer();
    const RenderLayerCoordinates& coordinates = base.coordinates();
    // As RecordInto, which records nothing of these.
    if (child.hidden_ || child.is_virtual_ || !coordinates.IsPlaced() || !coordinates.IsAttached())
      continue;
    // RecordInto draws it at the top left corner of its bounds.
    const Offset corner = base.bounds_in_parent().TopLeft();
    if (!ChainDrawsWithin(base, bounds.Translate(-corner.x, -corner.y))) return false;
  }
  return true;
}

// Most chains, such as that of a box with a plain background, follow their content, which a
// refresh of the layers out of sight would otherwise ask each of their nodes about again.
bool RenderNode::ChainDrawsWithin(const RenderLayer& layer, const Rect& bounds) {
  const DrawChain& chain = layer.draw_chain_;
  if (!layer.chain_follows_content_) {
    if (!chain.FollowsContent()) return chain.DrawsWithin(bounds);
    layer.chain_follows_content_ = true;
  }
  return chain.ContentLiesWithin(bounds);
}

void RenderNode::RecordFoldedChildren(Canvas& canvas) {
  for (size_t i = 0; i < folded_children_; ++i) children()[i]->RecordInto(canvas);
}

// At the place of its layer, where the platform would have painted it. Only a node whose drawing
// follows the bounds that it is given wherever they lie records into its parent, so no transform
// is needed.
void RenderNode::RecordInto(Canvas& canvas) {
  if (hidden_ || is_virtual_) return;
  const RenderLayer& layer = *GetRootLayer();
  const RenderLayerCoordinates& coordinates = layer.coordinates();
  if (!coordinates.IsPlaced() || !coordinates.IsAttached()) return;
  layer.draw_chain_.Draw(canvas, *coordinates.layout_coordinates(),
                         layer.bounds_in_parent().TopLeft(), DrawChain::End());
}

bool RenderNode::RefreshChildren() {
  RenderLayer& top = *GetCurrentLayer();
  if (!top.recording_ || !top.recording_->rarities) {
    top.MarkDescendantsDirty(false);
    return true;
  }
  std::vector<RenderLayer*>& stale = top.recording_->rarities->stale_children;
  // Backwards, so that whatever joins the list meanwhile waits for the next refresh.
  for (size_t i = stale.size(); i > 0; i = std::min(i - 1, stale.size())) {
    RenderLayer* child = stale[i - 1];
    child->LeaveStaleChildren();
    if (!child->node_->RefreshLayer()) child->JoinStaleChildren();
  }
  if (stale.empty()) top.MarkDescendantsDirty(false);
  return stale.empty();
}

// A node that records into its parent shows its own drawing, in its own frame, as its layer would
// have recorded it; that it has no layer on the platform shows in its constructed flag.
Variant RenderNode::GetInspectorInfo(Offset& origin) const {
  VariantArray layers;
  for (const auto& layer : layers_) {
    Variant info = layer->GetInspectorInfo(origin);
    if (folded_) info.Set("display_list", RecordOwnDrawing().Get("display_list"));
    layers.push_back(VariantMap{{"layer_id", layer->id()}, {"layer_info", std::move(info)}});
  }
  return VariantMap{
      {"hidden", hidden_},           {"ref", reinterpret_cast<int64_t>(this)},
      {"class", "zxui::RenderNode"}, {"layers", std::move(layers)},
      {"is_virtual", is_virtual_},   {"is_native_layer_constructed", layer_tree_constructed_}};
}

Variant RenderNode::RecordOwnDrawing() const {
  Canvas canvas;
  const RenderLayer& layer = *GetRootLayer();
  const auto& layout = layer.coordinates().layout_coordinates();
  if (!layer.draw_chain_.IsEmpty() && layout) layer.draw_chain_.Draw(canvas, *layout);
  return canvas.ToVariant();
}

}  // namespace zxui
