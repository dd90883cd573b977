#pragma once

#include "base/owned_ptr.h"

namespace zxui {

class LayoutNode;
class PointerInputEventProcessorContext;
struct RawPointerEvent;

// What became of one platform pointer event.
struct ProcessPointerEventResult {
  bool dispatched_to_handler = false;  // Some node received the event, or it was a cancel.
  bool any_change_consumed = false;
  bool dispatch_ran = false;        // False for a move that changed nothing for any node.
  bool hit_path_was_empty = false;  // No node was tracking a pointer when dispatch began.
};

// The pointer pipeline of one view root: pairs each pointer with its previous state, hit-tests on
// press and on hover, and dispatches along the hit path. GUI thread only.
class PointerInputEventProcessor {
 public:
  PointerInputEventProcessor();
  ~PointerInputEventProcessor();

  // Events are dropped while there is no root. The node is not owned.
  void SetRootLayoutNode(LayoutNode* root);

  // `is_in_bounds` tells whether the pointer is inside the root. A handler may call this again,
  // as a modal dialog does, or free the view root; the caller keeps the processor alive.
  ProcessPointerEventResult Process(RawPointerEvent event, bool is_in_bounds);

 private:
  const base::OwnedPtr<PointerInputEventProcessorContext> context_;
};

}  // namespace zxui
