#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/zxui/foundation/pointer/zx_pointer_input_modifier.h"
#include "zxui/foundation/pointer/zx_hit_path_dispatch.h"
#include "zxui/foundation/pointer/zx_hit_test.h"

namespace zxui {

using PointerInputNodeList = std::vector<std::shared_ptr<PointerInputNode>>;

// What one level of the hit path needs to make its own form of an event.
struct BuildCacheContext {
  const PointerEvent& event;  // In the root's coordinates.
  const LayoutCoordinates* coordinates;
  Offset origin;  // Of `coordinates`, in the root's.
  bool is_in_bounds;
};

// A level of the hit path. No walk runs client code: one that takes nodes out hands them to the
// caller, who tells them once the tree is in order again.
class PointerInputNodeParent {
 public:
  PointerInputNodeParent() = default;
  PointerInputNodeParent(const PointerInputNodeParent&) = delete;
  PointerInputNodeParent& operator=(const PointerInputNodeParent&) = delete;
  ~PointerInputNodeParent();

  const PointerInputNodeList& children() const { return children_; }

  // Takes a node for a newly hit modifier node from `spares` where it holds one.
  PointerInputNode& FindOrAddChild(const std::shared_ptr<PointerInputModifierNode>& modifier_node,
                                   PointerInputNodeList* spares = nullptr);
  void RemoveDetachedChild(const PointerInputNode* child);

  // Takes the pointer from the nodes that are not among `hits`; adds those it empties to `removed`.
  void RemovePointerId(uint64_t id, const HitTestResult& hits, PointerInputNodeList& removed);
  void RemoveInvalidNodes(PointerInputNodeList& removed);

  // Adds the nodes below to `dispatch`. False when the event is a move that moves nothing.
  bool BuildChildCaches(const BuildCacheContext& context, HitPathDispatch& dispatch);
  // Forgets the pointers that are up and elsewhere, and drops the nodes left without any. Those of
  // them that are still owed an Exit are added to `left`, innermost first, the others to `dropped`.
  void CleanUpHits(PointerInputNodeList& left, PointerInputNodeList& dropped);

 private:
  template <typename Predicate>
  void RemoveChildrenIf(Predicate should_remove);

  PointerInputNodeList children_;
};

// A pointer-input node that some pointers have hit, with the hover state that it has seen.
class PointerInputNode final : public PointerInputNodeParent,
                               public std::enable_shared_from_this<PointerInputNode> {
 public:
  PointerInputNode(std::shared_ptr<PointerInputModifierNode> modifier_node,
                   PointerInputNodeParent* parent);

  // Arranges for a cancel at the moment when the view is unmounted.
  void Init();

  const std::shared_ptr<PointerInputModifierNode>& modifier_node() const { return modifier_node_; }
  bool IsListening() const { return !cancelled_ && modifier_node_->IsValid(); }

  // A hit test for this pointer found the node.
  void AddPointerId(uint64_t id);

  // Takes `nodes` out of the hit path and sends them, and all inside them, a Cancel.
  static void Cancel(const PointerInputNodeList& nodes,
                     std::shared_ptr<PointerEvent> event = nullptr);
  // Repeats the last event as an Exit.
  void DispatchExit();

  // Keeps `node`, which has left the hit path, in `spares` for the next modifier node that a
  // pointer enters, unless anything else still holds it or `spares` is full. The pointer enters a
  // new node as it leaves another, so the node and the memory of its lists stay warm, and the
  // modifier node it served forgets it.
  static void Retire(std::shared_ptr<PointerInputNode> node, PointerInputNodeList& spares);

 private:
  friend class PointerInputNodeParent;

  bool Tracks(uint64_t id) const;
  bool BuildCache(const BuildCacheContext& outer, HitPathDispatch& dispatch);
  BuildCacheContext Localize(const BuildCacheContext& outer) const;
  PointerEventType TrackHover(PointerEventType type, bool is_in_bounds);
  bool RepeatsCachedPositions() const;
  void CacheEvent(const PointerEvent& event, PointerEventType type);
  void ForgetDepartedPointers();
  void AddCancelTo(HitPathDispatch& dispatch, const std::shared_ptr<PointerEvent>& event);

  // Serves `modifier_node` under `parent` afresh, as a node just made would.
  void Reuse(const std::shared_ptr<PointerInputModifierNode>& modifier_node,
             PointerInputNodeParent* parent);

  std::shared_ptr<PointerInputModifierNode> modifier_node_;
  PointerInputNodeParent* parent_;
  std::vector<uint64_t> pointer_ids_;
  bool is_in_ = true;         // The hovering pointer is over the node in the current event.
  bool has_entered_ = false;  // The node was sent an Enter, and no Exit since.
  bool cancelled_ = false;
  std::vector<PointerInputChange> relevant_changes_;  // Of the current event, made local.
  std::shared_ptr<PointerEvent> cached_event_;        // The event as the node last got it.
};

}  // namespace zxui
