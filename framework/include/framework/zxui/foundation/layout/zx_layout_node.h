#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/pointer_list.h"
#include "base/slab_pool.h"
#include "framework/zxui/foundation/layout/zx_inner_layout_node_chain.h"
#include "framework/zxui/foundation/layout/zx_layout_node_traits.h"
#include "framework/zxui/foundation/layout/zx_measurable_node.h"
#include "framework/zxui/foundation/modifier/zx_modifier_local_node.h"
#include "framework/zxui/foundation/modifier/zx_modifier_object.h"
#include "framework/zxui/foundation/modifier/zx_modifier_tree.h"

namespace zxui {

class DrawModifierElement;
class FocusTargetNode;
class LayoutContentNode;
class MeasurePolicy;
class RenderLayer;
class RenderLayerCoordinates;
class RenderNode;

// Measures and places one view through its modifiers, and turns changes into requests to the tree's
// owner. It measures again only when it was marked or its constraints changed, and places again
// only after a measure, a mark or a move. Owned by its view; it must not be deleted while it is
// measuring or placing. GUI thread only.
class LayoutNode final : public MeasurableNode,
                         public Inspectable,
                         public base::Pooled<LayoutNode> {
 public:
  using Trait = LayoutNodeTraits::Trait;
  class WeakRef;  // Internal to the toolkit.

  // The place order of a node that its parent did not place.
  static constexpr int32_t kNotPlaced = std::numeric_limits<int32_t>::max();
  // The depth of a node outside a mounted tree.
  static constexpr int32_t kDetachedDepth = -1;

  // `render_node` and `measure_policy` must outlive the node. `modifier` holds no property
  // elements.
  LayoutNode(std::string tag, LayoutNodeTraits traits, RenderNode* render_node,
             MeasurePolicy* measure_policy, ModifierObject&& modifier);
  ~LayoutNode() override;

  const std::string& tag_name() const;
  // With kQueuedByParent worked out from the parent's count of measure passes.
  LayoutNodeTraits traits() const;
  bool IsRoot() const { return Has(Trait::kRoot); }
  // Whether the base render layer clips its content.
  bool clip() const;
  Rect GetBoundsInRoot() const;
  // The node's turn among its siblings when the parent last placed them; kNotPlaced if that
  // placement left it out.
  int32_t place_order() const {
    return !parent_ || placed_in_ == parent_->placements_ ? place_order_ : kNotPlaced;
  }

  // --- The tree. The render nodes and the modifier-tree chains follow its changes.

  LayoutNode* parent() const { return parent_; }
  const base::PointerList<LayoutNode>& children() const {
    return children_ ? *children_ : kNoChildren;
  }
  int32_t depth() const { return depth_; }
  // Null while not mounted.
  Owner* GetOwner() const override { return owner_; }
  // The parent coordinates are those of the parent's content: a position is relative to the inside
  // of the parent's modifiers.

  // A negative index appends.
  void InsertChildNode(LayoutNode* child, int index);
  // With `discard` the child's platform layers are destroyed, not kept for a later insertion.
  void RemoveChildNode(LayoutNode* child, bool discard);
  void OnChildMoved(LayoutNode* child, int from, int to);

  // These act on this node alone: mount it before its children and unmount it after them.
  void Mount(Owner* owner);
  // Returns the owner that it had, or null.
  Owner* Unmount();

  ModifierTreeNodeChain* modifier_tree() { return &modifier_tree_; }
  const ModifierTreeNodeChain* modifier_tree() const { return &modifier_tree_; }
  // The first link has no provider. Null for a node without modifier-local consumers or providers,
  // whose look-ups go straight to its ancestors.
  ModifierLocalProviderNode* provider_head();
  // Where look-ups that leave this node go on: the last link of the nearest ancestor that has a
  // chain; null if none has.
  ModifierLocalProviderNode* parent_provider_tail() const;

  // --- Requests.

  // The content must be measured again.
  void MarkContentUpdate();
  // The content must be drawn again.
  void Invalidate();
  // Brackets a build of the content, so that its requests add up to one.
  void ConstructContent(bool constructing);
  // No request leaves or passes a destroyed node.
  void MarkDestroyed(bool destroyed);
  // Makes the next measure of the whole subtree a real one.
  void ClearConstraints();

  // Marks the node, and its ancestors as far as a size can change. Returns whether the owner must
  // be asked for a pass.
  bool RequestRemeasure();
  // Asks the owner to measure the topmost marked ancestor. `force` asks even when the node is gone.
  void ScheduleMeasureAndLayout(bool force);
  bool IsRequestSuppressed(bool force) const;

  // --- Measuring and placing. A placeable that outlives its node places nothing.

  Variant GetParentData() const override;
  LayoutParameters GetLayoutParameters() const override { return *KeptLayoutParameters(); }
  const LayoutParameters* KeptLayoutParameters() const override {
    return parent_data_ ? &parent_data_->parameters : &kNoLayoutParameters;
  }
  // Brings the list that the measure policy receives up to date with the children.
  void UpdateMeasureChildren();
  // Whether a node of the running measure's chain that meets the constraints it last had may keep
  // its last result. So it may while the measure is for new constraints alone and nothing inside,
  // the children included, has asked for one since; the children then wait for a later pass.
  bool KeepsSettledResults();

  // For the traversal: if the node is marked, measure it under its last constraints, or place it at
  // its last position. Return whether they did.
  bool RemeasureIfNeeded();
  bool PlaceAgainIfNeeded();
  // The owner's traversal count at the last real measure.
  uint32_t measured_traversal() const { return measured_traversal_; }

  // --- Visibility.

  bool IsHidden() const { return Has(Trait::kHidden); }
  bool IsHiddenAggregated() const { return Has(Trait::kHiddenAggregated); }
  // Returns whether that was a change.
  bool MarkHidden(bool hidden);
  // Whether the node keeps its room while it is hidden.
  void MarkMaintainSize(bool maintain);
  // Records, on this node alone, that it or an ancestor is hidden. Returns whether that changed.
  bool DispatchHiddenAggregated(bool hidden);

  // --- Moves. They reach the position-aware elements of the subtree and visit no other branch.

  void DispatchPositionInRootChanged();
  void DispatchPositionOnScreenChanged(Offset root_offset, bool recursive);

  // --- Inspection.

  // The merged semantics properties of this view; an empty map without any.
  Variant GetSemanticsProperties() const;
  // The focus targets of this view's chain, outermost first; an entry is null where an element
  // provides none.
  std::vector<std::shared_ptr<FocusTargetNode>> GetFocusTargets() const;
  // An array with the record of each focus target of this view.
  Variant GetFocusInspectorInfo() const;
  // The measures and placements in the subtree that began at or after `since_ms` on the monotonic
  // clock and took at least `min_cost_ms`.
  Variant GetPerformance(uint64_t since_ms, uint64_t min_cost_ms) const;
  Variant GetInspectorInfo() const override;
  const std::string& GetDiagnosticsInfo() const override;

 private:
  // A question asked beside the traversals, which must leave the marks as they are.
  bool IsNegotiatingAside() const;
  friend class LayoutContentNode;
  class ChainBuilder;
  struct PositionAwareness;
  struct Rarities;

  // How far the news of a set kNeedsMeasure has travelled.
  enum class Mark : uint8_t {
    // To every ancestor whose layout it can affect; a further change adds nothing.
    kComplete,
    // Not to the parent: the content is measured under tight constraints and keeps its size.
    kContentOnly,
    // Not to the owner: the request was held back.
    kUnrequested,
  };

  struct Timing {
    uint64_t start_ms = 0;
    uint64_t cost_ms = 0;

    // The timing of something that began at `start_us` and has just ended.
    static Timing Since(int64_t start_us);
  };

  // The last measure's and placement's timings, a word each. A start keeps 43 bits, which last
  // for centuries of milliseconds, and a cost 21, which no pass outlasts: a longer one is kept as
  // the longest cost that fits.
  class Timings {
   public:
    enum Pass : uint8_t { kMeasure, kPlace };

    Timing Get(Pass pass) const { return {words_[pass] & kStartMask, words_[pass] >> kStartBits}; }
    void Set(Pass pass, Timing timing);

   private:
    static constexpr int kStartBits = 43;
    static constexpr uint64_t kStartMask = (uint64_t{1} << kStartBits) - 1;
    static constexpr uint64_t kMostCost = (uint64_t{1} << (64 - kStartBits)) - 1;

    uint64_t words_[2] = {};
  };

  bool Has(Trait trait) const { return traits_.Check(trait); }
  // Whether the parent's running measure pass, or its last negotiation, has yet to measure this
  // node: kQueuedByParent, which is not kept among the bits.
  bool IsQueuedByParent() const {
    return parent_ && unqueued_in_ != parent_->measure_passes_ && !IsGone();
  }
  // Leaves the parent's queue of the pass under way.
  void Unqueue() { unqueued_in_ = parent_ ? parent_->measure_passes_ : 0; }
  // Returns whether that was a change.
  bool SetTrait(Trait trait, bool value);

  // Made on first use.
  Rarities& EnsureRarities();
  void ObserveParentDataProperties();
  struct ParentData;
  ParentData& EnsureParentData();
  void TakeConstantEntry(const ModifierElement& element);
  void ConstructLayoutChain();
  void ConstructModifierLocalChain();
  void ConstructModifierTree();
  void ObserveLayoutModifierProperty(ModifierElement* element, bool place_only);
  void ObserveDrawModifierProperty(DrawModifierElement* element, RenderLayer* layer);

  // Also makes the position relative to the parent's content.
  void SetParent(LayoutNode* parent);
  int32_t depth_of_children() const { return depth_ == kDetachedDepth ? depth_ : depth_ + 1; }
  void UpdateDepthAndPropagate(int32_t depth);
  void OnChildrenChanged();
  void UnlinkChild(LayoutNode* child);
  // Returns false when a consumer has freed this node.
  template <typename Visit>
  bool ForEachProvider(Visit visit);

  Placeable PerformMeasure(const Constraints& constraints) override;
  double PerformMeasureNegotiation(NegotiationMode mode, double size) override;
  void PerformPlaceAt(double x, double y) override;
  void MeasureChain(const Constraints& constraints);
  void PlaceChain(double x, double y);
  Placeable MakePlaceable();
  void TakePlaceOrder();

  void SetTight(bool tight) { tight_ = tight; }
  MeasureResult MeasureContent(const Constraints& constraints);
  double MeasureContentNegotiation(NegotiationMode mode, double size);
  void PlaceContent(const std::shared_ptr<LayoutCoordinates>& content);

  void OnLayoutPropertyChanged();
  // Returns whether the owner has yet to be asked.
  bool MarkContentOnly();
  bool RejoinParentsMeasure();
  void RequestPass();
  // For a change that only draws: the traversal has this node neither measured nor placed.
  void RequestDrawPass();
  void HoldRequestBack();
  LayoutNode* TopmostMarkedNode();

  bool IsGone() const { return IsHidden() && !maintain_size_; }
  bool UpdateGone();
  bool DispatchAggregatedGone(bool parent_gone);
  bool RequestMeasureForDescendants();
  void NotifyVisibleChanged(bool hidden);

  void CollectPositionAwareElements();
  void ObservePositionAware(const std::vector<ZXObservableObject>& switches,
                            ZXObservableObject& target, Trait trait);
  // Null for a node that neither has position-aware elements nor leads to one.
  PositionAwareness* position_awareness() const;
  PositionAwareness& EnsurePositionAwareness();
  std::set<LayoutNode*>& PositionAwareChildrenFor(Trait trait);
  bool LeadsToPositionAware(Trait trait);
  void AddPositionAwareChild(LayoutNode* child, Trait trait);
  void RemovePositionAwareChild(LayoutNode* child, Trait trait);
  // Returns false when an element has freed this node.
  template <typename Element, typename Visit>
  bool ForEachPositionAwareElement(const std::vector<Element*>& elements, Visit visit);
  template <typename Visit>
  void ForEachPositionAwareChild(Trait trait, Visit visit);

  // What measuring and placing read, together and ahead of the rest, so that a pass touches few
  // cache lines a node: the marks and counts, the pointers that both passes follow, the timings,
  // and then, past the elements, the inner chain and what a parent's measure reads. Nothing before
  // the elements refers to one, so it may outlive them.
  LayoutNodeTraits traits_;
  uint32_t measured_traversal_ = 0;
  int32_t place_order_ = kNotPlaced;
  int32_t next_place_order_ = 0;
  // The placements of this node's children so far, and the parent's count when this node took
  // its order or joined the parent. An order taken before the parent's latest placement was not
  // given by it, so a placement need not visit the children that it leaves out. The count wraps
  // after 2^32 placements of one parent.
  uint32_t placements_ = 0;
  uint32_t placed_in_ = 0;
  uint32_t weak_slot_;  // Read by weak references alone; it fills what the fields around leave.
  bool children_dirty_ = true;
  // The content was last measured under tight constraints, so its size cannot change.
  bool tight_ = false;
  // The same for measuring, in the room that the fields around leave: the passes in which this
  // node has queued its children to be measured, and the parent's count when this node last left
  // its queue or joined it. A child whose count differs is queued, so a pass need not visit every
  // child to mark it first. The counts wrap after 256 passes: a child that so many passes have
  // left unmeasured then reads as not queued, and its own request goes up rather than waiting.
  uint8_t measure_passes_ = 0;
  uint8_t unqueued_in_ = 0;
  Owner* owner_ = nullptr;
  LayoutNode* parent_ = nullptr;
  MeasurePolicy* measure_policy_;
  LayoutContentNode* content_node_ = nullptr;
  // What most nodes have none of: a tag, observed parent data, modifier locals, an audience for
  // moves. Null without any; read at every placement, which asks for the audience.
  std::unique_ptr<Rarities> rarities_;
  Timings timings_;
  // Made for the first child, as most nodes are leaves, which share this empty list.
  std::unique_ptr<base::PointerList<LayoutNode>> children_;
  static const base::PointerList<LayoutNode> kNoChildren;
  // Everything below refers to these elements, and so is destroyed before them.
  ModifierObject modifier_;
  InnerLayoutNodeChain inner_chain_;
  // What the node gives its parent. Null without parent data, as for most nodes, which then share
  // the default layout parameters.
  struct ParentData {
    // Follows the values; read by the parent's measure.
    LayoutParameters parameters;
    // Most nodes that give their parent anything give one constant entry, which is kept as its
    // name and value until somebody asks for the map; otherwise the map. The name is the
    // element's own, shared with it rather than copied into a string of its own.
    ModifierElementName entry_name;
    Variant values;
    // `values` is the value of the entry named `entry_name`, not a map.
    bool is_entry = false;
    // The nodes that hold it. Nodes that give their parent the same constant entry, as a row's
    // weighted children mostly do, share one; only the map made for a reader changes a shared
    // one, alike for all of them.
    uint32_t holders = 1;
  };
  // Lets go of a node's hold, and deletes the data with the last.
  struct ParentDataRelease {
    void operator()(ParentData* data) const;
  };
  std::unique_ptr<ParentData, ParentDataRelease> parent_data_;
  // The constant entry that a node took last, which the next node compares its own with; null
  // once its last holder has gone.
  static ParentData* last_constant_entry_;
  static const LayoutParameters kNoLayoutParameters;
  // A policy may build content while it measures and then measure it with this same list.
  [[no_unique_address]] Measurables measure_children_;
  // What requests read, and a pass does not, in the room that the list leaves at its end.
  // The node, or its content, has answered a negotiation since it was mounted: its ancestors may
  // depend on more than its measured size.
  bool negotiated_ : 1 = false;
  bool content_negotiated_ : 1 = false;
  bool maintain_size_ = false;
  Mark mark_ = Mark::kComplete;
  int32_t depth_ = kDetachedDepth;

  // What a pass does not read.
  RenderNode* render_node_;
  RenderLayerCoordinates* base_layer_coordinates_ = nullptr;  // Null if another owns the layer.
  ModifierTreeNodeChain modifier_tree_;
};

}  // namespace zxui
