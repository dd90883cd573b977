#pragma once

#include <cstdint>

#include "framework/zxui/foundation/pointer/zx_pointer_input_event_processer.h"
#include "zxui/foundation/pointer/zx_pointer_input_node.h"

namespace zxui {

// Remembers which nodes each pointer has hit, and so decides who gets the events between two hit
// tests: a pressed pointer stays with its nodes wherever it goes. Every call may run handlers, and
// these may call the tracker again.
class HitPathTracker {
 public:
  // A pointer that has just gone down leaves all other nodes, which get a Cancel.
  void AddHitPath(uint64_t pointer_id, const HitTestResult& hits, bool went_down);

  // Cancels the nodes that were disabled or hidden since the last event.
  void RemoveDetachedPointerInputNodes();

  // `event` is in the coordinates `root`.
  ProcessPointerEventResult DispatchChanges(const PointerEvent& event,
                                            const LayoutCoordinates& root, bool is_in_bounds);

 private:
  PointerInputNodeParent root_;
  HitPathDispatch spare_dispatch_;
  PointerInputNodeList spare_nodes_;  // Nodes that have left the path, kept for those it enters.
};

}  // namespace zxui
