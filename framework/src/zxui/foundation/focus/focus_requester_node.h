#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/zxui/foundation/focus/focus_target_node.h"

namespace zxui {

class FocusRequesterImpl;
class FrameScheduler;

// One binding of a requester: it knows the topmost focus targets after its element, and the
// bindings further in.
class FocusRequesterNode : public std::enable_shared_from_this<FocusRequesterNode> {
 public:
  // A null requester is logged and leaves the node unbound.
  void Attach(const std::shared_ptr<FocusRequester>& requester);
  void Detach();
  const std::shared_ptr<FocusRequesterImpl>& requester() const { return requester_; }

  void SetParent(const std::shared_ptr<FocusRequesterNode>& parent);
  void ClearParent();

  // That of the tree which the element is mounted in, or null.
  void SetFrameScheduler(FrameScheduler* scheduler);
  FrameScheduler* frame_scheduler() const { return scheduler_; }

  void AddFocusTarget(FocusTargetNode* target);
  void RemoveFocusTarget(FocusTargetNode* target);

  // Offers this node's targets, then those of its direct children, until `visit` returns true.
  bool ForEachFocusTarget(const std::function<bool(FocusTargetNode*)>& visit) const;
  // Appends the focusable targets that this node and all its descendants stand for.
  void CollectFocusTargets(FocusTargetList& out) const;

  bool RequestFocus() const;
  bool CaptureFocus() const;
  bool FreeFocus() const;
  bool SaveFocusedChild() const;
  bool RestoreFocusedChild() const;

 private:
  bool IsBoundToMarker() const;

  std::vector<std::weak_ptr<FocusTargetNode>> targets_;
  std::shared_ptr<FocusRequesterImpl> requester_;
  std::vector<std::weak_ptr<FocusRequesterNode>> children_;
  std::weak_ptr<FocusRequesterNode> parent_;
  FrameScheduler* scheduler_ = nullptr;
};

}  // namespace zxui
