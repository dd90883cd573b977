#include "zxui/foundation/pointer/zx_hit_path_tracker.h"

#include <utility>

namespace zxui {

void HitPathTracker::AddHitPath(uint64_t pointer_id, const HitTestResult& hits, bool went_down) {
  PointerInputNodeParent* level = &root_;
  for (const auto& hit : hits) {
    PointerInputNode& node = level->FindOrAddChild(hit, &spare_nodes_);
    node.AddPointerId(pointer_id);
    level = &node;
  }
  PointerInputNodeList removed;
  if (went_down) root_.RemovePointerId(pointer_id, hits, removed);

  for (const auto& hit : hits) hit->OnHit(pointer_id);
  PointerInputNode::Cancel(removed);
}

void HitPathTracker::RemoveDetachedPointerInputNodes() {
  PointerInputNodeList removed;
  root_.RemoveInvalidNodes(removed);
  PointerInputNode::Cancel(removed);
}

ProcessPointerEventResult HitPathTracker::DispatchChanges(const PointerEvent& event,
                                                          const LayoutCoordinates& root,
                                                          bool is_in_bounds) {
  ProcessPointerEventResult result{.hit_path_was_empty = root_.children().empty()};
  if (event.type == PointerEventType::Cancel) {
    PointerInputNode::Cancel(PointerInputNodeList(root_.children()),
                             std::make_shared<PointerEvent>(event));
    result.dispatched_to_handler = result.dispatch_ran = true;
    return result;
  }

  // The path is brought into its final state before any handler runs, so that an event which a
  // handler lets in (from a menu or a modal dialog) follows this one like any other.
  HitPathDispatch dispatch = std::exchange(spare_dispatch_, {});
  result.dispatch_ran =
      root_.BuildChildCaches({event, &root, Offset::Zero(), is_in_bounds}, dispatch);
  PointerInputNodeList left;
  PointerInputNodeList dropped;
  root_.CleanUpHits(left, dropped);

  result.dispatched_to_handler = result.dispatch_ran && dispatch.Run();
  for (const auto& node : left) node->DispatchExit();
  result.any_change_consumed = event.AnyPointersConsumed();

  dispatch.Clear();
  spare_dispatch_ = std::move(dispatch);
  // A node that the pointer has left is dropped as the one it entered is made.
  for (auto& node : dropped) PointerInputNode::Retire(std::move(node), spare_nodes_);
  for (auto& node : left) PointerInputNode::Retire(std::move(node), spare_nodes_);
  return result;
}

}  // namespace zxui
