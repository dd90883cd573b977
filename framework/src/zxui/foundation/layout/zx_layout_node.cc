// A layout node's place in the tree, its life cycle and its visibility.

#include "framework/zxui/foundation/layout/zx_layout_node.h"

#include <algorithm>
#include <utility>

#include "framework/zxui/foundation/graphics/render/zx_render_layer.h"
#include "framework/zxui/foundation/graphics/render/zx_render_node.h"
#include "framework/zxui/foundation/view/zx_owner.h"
#include "zxui/foundation/layout/zx_layout_content_node.h"
#include "zxui/foundation/layout/zx_layout_node_rarities.h"
#include "zxui/foundation/layout/zx_layout_node_weak_ref.h"
#include "zxui/foundation/layout/zx_position_awareness.h"

namespace zxui {

// Builds everything derived from the modifier here, in a fixed order. Parent data goes first
// because it takes its elements out of modifier_, and the chain builder logs an error for each
// element of that type it meets. The layout chain needs render_node_, to which it adds layers as
// it goes.
LayoutNode::LayoutNode(std::string tag, LayoutNodeTraits traits, RenderNode* render_node,
                       MeasurePolicy* measure_policy, ModifierObject&& modifier)
    : traits_(traits.MoveWithSet(Trait::kNeedsMeasure)),
      weak_slot_(WeakRef::AcquireSlot(this)),
      measure_policy_(measure_policy),
      modifier_(std::move(modifier)),
      render_node_(render_node) {
  if (!tag.empty()) EnsureRarities().tag = std::move(tag);
  ObserveParentDataProperties();
  ConstructLayoutChain();
  ConstructModifierLocalChain();
  ConstructModifierTree();
  CollectPositionAwareElements();
}

// Owner and parent are told while the chains still stand, and owner_ is nulled before the owner
// hears of it. The parent only unlinks this node, leaving its render node and modifier tree to
// others. Children are orphaned, not deleted.
LayoutNode::~LayoutNode() {
  WeakRef::ReleaseSlot(weak_slot_);
  DisownCoordinates();
  if (Owner* owner = std::exchange(owner_, nullptr)) owner->OnLayoutNodeDetached(this);
  if (parent_) parent_->UnlinkChild(this);
  for (LayoutNode* child : children()) child->SetParent(nullptr);
  // As it goes, one element may still set the value that drives another.
  for (const auto& element : modifier_.elements()) element->UnObserveProperty();
  // The parent data must hear no change while the rest of the node goes.
  if (rarities_) rarities_->parent_data_sources.clear();
  // The rare part goes first, before the chains and elements that its modifier locals refer to.
  rarities_.reset();
}

// Cuts the free tail off the table, then threads the remaining free slots into a list that starts
// at the lowest index.
void LayoutNode::WeakRef::ReorderFreeSlots() {
  auto& [slots, first_free, released, new_generation] = table();
  released = 0;
  first_free = kNoSlot;
  size_t in_use = slots.size();
  while (in_use > kNoSlot + 1 && !slots[in_use - 1].node) --in_use;
  // Both limits must be passed before memory is given back, so a small table or a short free tail
  // is left as it is.
  if (const size_t free_end = slots.size() - in_use;
      free_end > slots.size() / kTrimmedShare && free_end > kMaxKeptFreeSlots) {
    // The dropped slots take their generations with them, so the highest is carried over in
    // new_generation first.
    for (size_t slot = in_use; slot < slots.size(); ++slot) {
      new_generation = std::max(new_generation, slots[slot].generation);
    }
    slots.resize(in_use);
    slots.shrink_to_fit();
  }
  // Walking down leaves the lowest free slot at the head. With slots 3 and 5 free, 5 is linked to
  // kNoSlot and becomes first, then 3 is linked to 5 and becomes first. The slot at kNoSlot itself
  // is never listed.
  for (auto slot = static_cast<uint32_t>(slots.size()); --slot > kNoSlot;) {
    if (!slots[slot].node) slots[slot].next_free = std::exchange(first_free, slot);
  }
}

size_t LayoutNode::WeakRef::HeldSlots() { return table().slots.capacity(); }

LayoutNode::Rarities& LayoutNode::EnsureRarities() {
  if (!rarities_) rarities_ = std::make_unique<Rarities>();
  return *rarities_;
}

constinit const base::PointerList<LayoutNode> LayoutNode::kNoChildren;
constinit const LayoutParameters LayoutNode::kNoLayoutParameters;

// Returns a reference, so a node without rarities needs a string that outlives the call.
const std::string& LayoutNode::tag_name() const {
  static const std::string kNoTag;
  return rarities_ ? rarities_->tag : kNoTag;
}

ModifierLocalProviderNode* LayoutNode::provider_head() {
  return rarities_ ? rarities_->provider_head.get() : nullptr;
}

// The queued state is worked out on each call and set in the copy alone; traits_ does not store it
// here.
LayoutNodeTraits LayoutNode::traits() const {
  LayoutNodeTraits traits = traits_;
  return IsQueuedByParent() ? traits.Set(Trait::kQueuedByParent) : traits;
}

// Returns whether the value changed, which callers use to stop early and to end recursion.
bool LayoutNode::SetTrait(Trait trait, bool value) {
  if (Has(trait) == value) return false;
  value ? traits_.Set(trait) : traits_.Unset(trait);
  return true;
}

bool LayoutNode::clip() const { return render_node_->GetRootLayer()->properties().clip; }

Rect LayoutNode::GetBoundsInRoot() const { return coordinates()->BoundsInRoot(); }

void LayoutNode::SetParent(LayoutNode* parent) {
  // The order stands until the new parent next places its children.
  place_order_ = place_order();
  parent_ = parent;
  placed_in_ = parent ? parent->placements_ : 0;
  // Nor has it been queued by a pass of the new parent.
  Unqueue();
  // Position walks go up through the parent's content node, the innermost link of its chain, so
  // they pass the offsets of the parent's layout modifiers too.
  SetParentOwner(parent ? parent->content_node_ : nullptr);
}

// Finds the nearest ancestor that has a provider chain, skipping those without, and returns the
// last link of it; null when there is none up to the root.
ModifierLocalProviderNode* LayoutNode::parent_provider_tail() const {
  for (const LayoutNode* ancestor = parent_; ancestor; ancestor = ancestor->parent_) {
    if (ancestor->rarities_ && ancestor->rarities_->provider_tail) {
      return ancestor->rarities_->provider_tail;
    }
  }
  return nullptr;
}

// A child that already has a parent is taken out first, so index counts without it: moving A to 1
// in A, B, C gives B, A, C. The child list, render node and modifier tree take the same index and
// must stay in step. Depth and gone state come after SetParent, as they depend on the new parent.
void LayoutNode::InsertChildNode(LayoutNode* child, int index) {
  if (child->parent_) child->parent_->RemoveChildNode(child, true);
  child->SetParent(this);
  child->UpdateDepthAndPropagate(depth_of_children());
  if (!children_) children_ = std::make_unique<base::PointerList<LayoutNode>>();
  children_->Insert(child, index);
  render_node_->InsertChildNode(child->render_node_, index);
  modifier_tree_.InsertChild(&child->modifier_tree_, index);
  AddPositionAwareChild(child, Trait::kInRootAware);
  AddPositionAwareChild(child, Trait::kOnScreenAware);
  child->UpdateGone();
  OnChildrenChanged();
}

void LayoutNode::RemoveChildNode(LayoutNode* child, bool discard) {
  if (child->parent_ != this) return;
  UnlinkChild(child);
  child->UpdateDepthAndPropagate(kDetachedDepth);
  render_node_->RemoveChildNode(child->render_node_, discard);
  modifier_tree_.RemoveChild(&child->modifier_tree_);
  OnChildrenChanged();
}

// The part of removal shared with the child's destructor. It schedules no update and leaves depth,
// render node and modifier tree alone; RemoveChildNode sees to those.
void LayoutNode::UnlinkChild(LayoutNode* child) {
  child->SetParent(nullptr);
  if (children_) children_->Remove(child);
  children_dirty_ = true;
  RemovePositionAwareChild(child, Trait::kInRootAware);
  RemovePositionAwareChild(child, Trait::kOnScreenAware);
}

void LayoutNode::OnChildMoved(LayoutNode* child, int from, int to) {
  if (children_) children_->Move(child, from, to);
  render_node_->MoveChildNode(child->render_node_, from, to);
  modifier_tree_.MoveChild(&child->modifier_tree_, from, to);
  OnChildrenChanged();
}

void LayoutNode::OnChildrenChanged() {
  children_dirty_ = true;
  MarkContentUpdate();
  if (owner_) owner_->NotifySemanticsChange(this);
}

// An unchanged depth ends the walk, which relies on the children already matching the depth of
// their parent.
void LayoutNode::UpdateDepthAndPropagate(int32_t depth) {
  if (std::exchange(depth_, depth) == depth) return;
  for (LayoutNode* child : children()) child->UpdateDepthAndPropagate(depth_of_children());
}

// Returns false once a visit has freed this node; the caller must then touch no member. The check
// comes before next() is read, because the links are owned by the node's rarities and go with it.
template <typename Visit>
bool LayoutNode::ForEachProvider(Visit visit) {
  const WeakRef self(this);
  for (ModifierLocalProviderNode* node = provider_head(); node; node = node->next()) {
    visit(*node);
    if (self.expired()) return false;
  }
  return true;
}

void LayoutNode::Mount(Owner* owner) {
  owner_ = owner;
  if (IsRoot()) {
    UpdateDepthAndPropagate(0);
  } else if (parent_) {
    UpdateDepthAndPropagate(parent_->depth_of_children());
  }

  // Consumers and position-aware elements run client code, which may unmount or free this node.
  const WeakRef self(this);
  // An earlier consumer may have unmounted the node, so owner_ is read again for every link.
  const bool alive = ForEachProvider([this](ModifierLocalProviderNode& node) {
    if (owner_) node.Attach();
  });
  if (!alive || !owner_) return;
  modifier_tree_.Mount(this);
  if (base_layer_coordinates_) base_layer_coordinates_->Attach(coordinates());
  inner_chain_.MountNodes();
  if (Has(Trait::kOnScreenAware)) DispatchPositionOnScreenChanged(owner->screen_offset(), false);
  if (!self.expired()) MarkContentUpdate();
}

// Clearing owner_ first makes a second or nested call return null at once. The former owner is
// returned even if the node was freed on the way, so the result does not show that the node still
// exists.
Owner* LayoutNode::Unmount() {
  Owner* const owner = std::exchange(owner_, nullptr);
  if (!owner) return nullptr;
  negotiated_ = content_negotiated_ = false;
  place_order_ = kNotPlaced;
  owner->OnLayoutNodeDetached(this);

  const WeakRef self(this);
  if (!ForEachProvider([](ModifierLocalProviderNode& node) { node.Detach(); })) return owner;
  // Mount stops before the modifier tree if a provider's consumer unmounts the node, so the tree
  // may not be mounted here.
  if (modifier_tree_.layout_node()) modifier_tree_.UnMount();
  if (self.expired()) return owner;
  if (base_layer_coordinates_) base_layer_coordinates_->Detach();
  inner_chain_.UnmountNodes();
  UpdateDepthAndPropagate(kDetachedDepth);
  return owner;
}

bool LayoutNode::MarkHidden(bool hidden) {
  if (!SetTrait(Trait::kHidden, hidden)) return false;
  render_node_->MarkHidden(hidden);
  if (parent_) RejoinParentsMeasure();
  // Only a node that has just stopped being gone needs its descendants measured again.
  if (UpdateGone() && !hidden) RequestMeasureForDescendants();
  ScheduleMeasureAndLayout(true);

  const WeakRef self(this);
  if (owner_ && parent_) owner_->NotifySemanticsChange(parent_);
  if (owner_ && !self.expired()) owner_->NotifyHiddenChanged(this, hidden);
  if (!self.expired()) NotifyVisibleChanged(hidden);
  return true;
}

void LayoutNode::MarkMaintainSize(bool maintain) {
  if (std::exchange(maintain_size_, maintain) == maintain) return;
  if (UpdateGone() && maintain) RequestMeasureForDescendants();
  // With a parent the change concerns the parent's measure; without one the node asks for its own.
  // A pass is scheduled only if that request returns true.
  if (parent_ ? RejoinParentsMeasure() : RequestRemeasure()) ScheduleMeasureAndLayout(true);
}

bool LayoutNode::DispatchHiddenAggregated(bool hidden) {
  return SetTrait(Trait::kHiddenAggregated, hidden);
}

bool LayoutNode::UpdateGone() {
  return DispatchAggregatedGone(parent_ && parent_->Has(Trait::kGoneAggregated));
}

// A node is gone by itself or through its parent. When a gone parent returns, a child that is gone
// by itself stays gone, so its subtree is not walked, while its other siblings change and pass the
// value on.
bool LayoutNode::DispatchAggregatedGone(bool parent_gone) {
  const bool gone = parent_gone || IsGone();
  if (!SetTrait(Trait::kGoneAggregated, gone)) return false;
  for (LayoutNode* child : children()) child->DispatchAggregatedGone(gone);
  return true;
}

void LayoutNode::NotifyVisibleChanged(bool hidden) {
  // The consumers of an unmounted view must go on believing that they are in no tree.
  ForEachProvider([&](ModifierLocalProviderNode& node) {
    if (owner_) node.onHiddenChanged(hidden);
  });
}

}  // namespace zxui
