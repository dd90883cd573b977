#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/zxui/foundation/focus/focus_requester.h"
#include "framework/zxui/foundation/focus/focus_target_node.h"
#include "framework/zxui/foundation/view/zx_frame_scheduler.h"

namespace zxui {

// What every FocusRequester is.
class FocusRequesterImpl final : public FocusRequester,
                                 public FrameScheduler::PostFrameCallback,
                                 public std::enable_shared_from_this<FocusRequesterImpl> {
 public:
  ~FocusRequesterImpl() override;

  void AddNode(std::weak_ptr<FocusRequesterNode> node);
  void RemoveNode(const std::weak_ptr<FocusRequesterNode>& node);

  // The first scheduler stays until null withdraws it, and with it a pending request.
  void SetFrameScheduler(FrameScheduler* scheduler);
  // Withdraws `scheduler` when no node is left in its tree, and turns to another tree if any.
  void OnNodeLeftTree(FrameScheduler* scheduler);

  void CollectFocusTargets(FocusTargetList& out);

  // FocusRequester:
  bool RequestFocus() override;
  void PostRequestFocus(std::function<void(bool)> callback) override;
  bool CaptureFocus() override;
  bool FreeFocus() override;
  bool SaveFocusedChild() override;
  bool RestoreFocusedChild() override;

  // FrameScheduler::PostFrameCallback:
  void OnPostFrame() override;

 private:
  enum class Request { kNone, kDeferred, kPending };

  bool AnyNode(bool (FocusRequesterNode::*operation)() const) const;
  void ScheduleDeferredRequest();

  std::vector<std::weak_ptr<FocusRequesterNode>> nodes_;
  Request request_ = Request::kNone;
  FrameScheduler* scheduler_ = nullptr;
  std::vector<std::function<void(bool)>> callbacks_;
  bool collecting_ = false;
};

}  // namespace zxui
