#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "base/owned_ptr.h"
#include "base/pointer_list.h"
#include "base/variant.h"
#include "framework/zxui/foundation/graphics/geometry/zx_rect.h"

namespace zxui {

class Canvas;
class RenderLayer;
class RenderOwner;
struct RenderLayerSkeletonNode;

// How a view draws its own content.
class RenderPolicy {
 public:
  virtual ~RenderPolicy() = default;

  virtual void Draw(Canvas& canvas, Rect area) = 0;
  // Whether the view draws nothing of its own.
  virtual bool IsVirtualRender() const = 0;
  // Whether all that Draw() records over `area` lies within `bounds`, known without recording it.
  virtual bool DrawsWithin(Rect /*area*/, const Rect& /*bounds*/) const { return false; }
  // Where Draw() records at `size`, in the coordinates of its area; none where that is not known.
  virtual std::optional<Rect> DrawnArea(ZXPSize /*size*/) const { return std::nullopt; }
};

// The drawing side of one view: a stack of layers, each inside the one below it, and the nodes of
// the view's children, which lie inside the top layer. It reports every change to its owner.
class RenderNode {
 public:
  // Starts with one layer. `drawer` may be null.
  explicit RenderNode(RenderPolicy* drawer);
  // For a node made before what draws it, as a view's is, in its state.
  void SetDrawer(RenderPolicy* drawer) { drawer_ = drawer; }
  RenderNode(const RenderNode&) = delete;
  RenderNode& operator=(const RenderNode&) = delete;
  ~RenderNode();

  // Pushes a layer on the stack.
  void ConstructNewRenderLayer();
  // The bottom and the top of the stack.
  const std::shared_ptr<RenderLayer>& GetRootLayer() const { return layers_.front(); }
  const std::shared_ptr<RenderLayer>& GetCurrentLayer() const {
    return has_upper_layers_ ? layers_.back() : layers_.front();
  }
  size_t GetLayerCount() const { return layers_.size(); }
  // Whether the platform places layers inside `layer`, one of this node's: the next of the stack,
  // or the layers of the children that do not record into the top one.
  bool HasSubLayersOf(const RenderLayer& layer) const {
    return &layer != GetCurrentLayer().get() || children().size() > folded_children_;
  }

  // A new owner makes every layer dirty.
  void Mount(RenderOwner* owner);
  // Returns the owner it had, or null.
  RenderOwner* Unmount();
  // Tells the former owner that the layers kept for this node will not be needed again.
  void Destroy();

  // Children are not owned. A negative index appends.
  void InsertChildNode(RenderNode* child, int index);
  void MoveChildNode(RenderNode* child, int from, int to);
  // Unless `discard`, the platform keeps the child's layers for a later insertion.
  void RemoveChildNode(RenderNode* child, bool discard);

  // Lets a leaf whose drawing needs no isolation record into its parent's top layer, from its next
  // insertion on, while all the siblings before it do too. Such a node has no platform layer, and
  // a change of its drawing or its place records the parent's layer again. It takes a layer of
  // its own as soon as it gets a child, a layer on top or an earlier sibling that has one.
  void AllowRecordingIntoParent(bool allowed);
  bool RecordsIntoParent() const { return folded_; }

  // A hidden node is neither refreshed nor painted.
  void MarkHidden(bool hidden);
  // Has every layer from here down recorded and sent again, with its properties.
  void MarkSubtreeDirty();
  void MarkRequiredComposeView(bool required);
  // Has no effect on a node whose view draws something itself.
  void SetVirtual(bool is_virtual);
  bool IsVirtual() const { return is_virtual_; }
  // Whether Draw records nothing.
  bool DrawsNothingOfItsOwn() const {
    return is_virtual_ || !drawer_ || drawer_->IsVirtualRender();
  }
  // Whether what Draw() records over `area`, if anything, lies within `bounds`.
  bool DrawsWithin(Rect area, const Rect& bounds) const {
    return DrawsNothingOfItsOwn() || drawer_->DrawsWithin(area, bounds);
  }
  // What Draw() hands the drawing to; null while it records nothing.
  const RenderPolicy* OwnDrawer() const { return DrawsNothingOfItsOwn() ? nullptr : drawer_; }

  // Describes this subtree for the platform. From then on changes to it go to the owner.
  RenderLayerSkeletonNode ConstructLayerTree();
  bool IsLayerTreeConstructed() const { return layer_tree_constructed_; }
  // Notes that the platform no longer has this node's layers, or those of its whole subtree.
  void MarkLayerTreeDetached(bool recursive);

  // Lets the view draw its content into the top layer, or into the canvas that records it.
  void Draw(const Rect& area);
  void Draw(Canvas& canvas, const Rect& area);
  // Records the dirty layers of this subtree and hands them to the owner. Returns false if some
  // must wait because they are not mounted or placed yet. A layer that draws nothing beyond its
  // bounds is handed over without recording, and records when its display list is first read.
  bool RefreshLayer();
  // For the layout pass, once `layer`, this node's only one, is placed: where the next refresh
  // would only leave the dirty layer waiting for its recording, as it leaves a layer out of sight
  // that the platform awaits, does that now, while the layer is at hand, and takes it off its
  // parent's list of layers to refresh. Does nothing otherwise.
  void RefreshIfLeftWaiting(RenderLayer& layer);
  // Records the layers that await it now, while all that they draw is still in place: before the
  // node's view leaves its tree.
  void RecordAwaitedLayers();

  // Describes the node, whose parent is at `origin`, and moves `origin` to its top layer.
  Variant GetInspectorInfo(Offset& origin) const;

 private:
  friend class RenderLayer;

  // The base layer and those above it. Most views have one layer, which takes no list.
  class LayerStack {
   public:
    class Iterator {
     public:
      Iterator(const LayerStack& stack, size_t index) : stack_(&stack), index_(index) {}
      const std::shared_ptr<RenderLayer>& operator*() const { return (*stack_)[index_]; }
      Iterator& operator++() {
        ++index_;
        return *this;
      }
      bool operator!=(const Iterator& other) const { return index_ != other.index_; }

     private:
      const LayerStack* stack_;
      size_t index_;
    };

    const std::shared_ptr<RenderLayer>& front() const { return base_; }
    const std::shared_ptr<RenderLayer>& back() const { return upper_ ? upper_->back() : base_; }
    const std::shared_ptr<RenderLayer>& operator[](size_t i) const {
      return i == 0 ? base_ : (*upper_)[i - 1];
    }
    size_t size() const { return base_ ? 1 + (upper_ ? upper_->size() : 0) : 0; }
    bool empty() const { return !base_; }
    // Out of line, so that a client file need not compile the vector's growth.
    void push_back(std::shared_ptr<RenderLayer> layer);
    Iterator begin() const { return {*this, 0}; }
    Iterator end() const { return {*this, size()}; }

   private:
    // Null until a layer is pushed on the base one, which few views do.
    base::OwnedPtr<std::vector<std::shared_ptr<RenderLayer>>> upper_;
    std::shared_ptr<RenderLayer> base_;
  };

  const base::PointerList<RenderNode>& children() const;
  void UnlinkChild(RenderNode* child);
  void Fold();
  void LeaveParentLayer();
  void Unfold();
  // Gives the children from `first` on that record into this node's top layer layers of their own.
  void UnfoldChildrenFrom(size_t first);
  void UnfoldFromParent();
  void RecordFoldedChildren(Canvas& canvas);
  void RecordInto(Canvas& canvas);
  // What the node would record into a layer of its own.
  Variant RecordOwnDrawing() const;
  void GiveUpKeptLayers();
  void MountSubtree(RenderOwner* owner);
  void SendLayerProperties(RenderLayer& layer);
  bool IsReadyToRefresh() const;
  void RefreshOwnLayers();
  // Calls `each` on the layers from the base up, without reading the list of upper layers where
  // there are none.
  template <typename Each>
  void ForEachLayer(Each each) const;
  // Records `layer`, one of this node's, as a refresh does.
  void Record(RenderLayer& layer);
  // Whether all that `layer` records, with what records into it, lies within its bounds.
  bool DrawsWithinBounds(const RenderLayer& layer) const;
  // Whether `layer`, clean, may let its recording go until it is read: this node's only layer,
  // placed and shown, with nothing recorded into it and no sub layers, whose chain knows where it
  // draws, past the bounds or not.
  bool MayLetRecordingWait(const RenderLayer& layer) const;
  // Whether the draw chain of `layer` draws within `bounds`; while it follows its content, the
  // content's area alone answers, without a visit to the other nodes.
  static bool ChainDrawsWithin(const RenderLayer& layer, const Rect& bounds);
  bool RefreshChildren();

  // The owner while mounted. After an unmount, the one it had: the node never has both.
  RenderOwner* owner() const { return unmounted_ ? nullptr : owner_or_previous_; }
  RenderOwner* previous_owner() const { return unmounted_ ? owner_or_previous_ : nullptr; }

  // What a refresh and a change of the bounds read of every view's node, the base layer, the owner
  // and the flags, lie in its last 32 bytes, which take half a cache line; the list of upper layers
  // before them is read only where the flags say that there are any.
  RenderPolicy* drawer_;
  RenderNode* parent_ = nullptr;
  // Made for the first child, as most nodes are leaves.
  base::OwnedPtr<base::PointerList<RenderNode>> child_list_;
  LayerStack layers_;
  RenderOwner* owner_or_previous_ = nullptr;
  // One byte of flags, so that every view's node leaves the count beside them in its last word.
  bool has_upper_layers_ : 1 = false;  // Whether the stack holds more than the base layer.
  bool hidden_ : 1 = false;
  bool is_virtual_ : 1 = false;
  bool requires_compose_view_ : 1 = false;
  bool layer_tree_constructed_ : 1 = false;
  bool may_fold_ : 1 = false;
  bool folded_ : 1 = false;
  bool unmounted_ : 1 = false;  // see owner()
  // The children that record into the top layer: always the first ones.
  uint32_t folded_children_ = 0;
};

}  // namespace zxui
