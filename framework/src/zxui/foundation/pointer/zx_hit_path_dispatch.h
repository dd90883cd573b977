#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "framework/zxui/foundation/pointer/zx_pointer_event.h"

namespace zxui {

class PointerInputNode;

// The deliveries of one event: a snapshot of the nodes that get it, each with its own form of the
// event. It keeps them alive, so a handler may change the hit path or dispatch another event.
class HitPathDispatch {
 public:
  // Add a node, then the nodes inside it, then close it with the index that Open() returned.
  size_t Open(std::shared_ptr<PointerInputNode> node, std::shared_ptr<PointerEvent> event);
  void Close(size_t index);

  // Runs the three passes and returns whether any node was called. A node that is no longer valid,
  // or was cancelled meanwhile, is skipped with all that is inside it.
  bool Run() const;
  // Runs the three passes over every node, for the events that end a gesture or a hover.
  void RunUnconditionally() const;

  // Keeps the memory.
  void Clear() { entries_.clear(); }

 private:
  struct Entry {
    std::shared_ptr<PointerInputNode> node;
    std::shared_ptr<PointerEvent> event;
    size_t end = 0;  // The index after the last node inside this one.
  };

  // Each goes over the siblings in [first, last).
  bool DispatchMainEventPass(size_t first, size_t last, bool force) const;
  bool DispatchFinalEventPass(size_t first, size_t last, bool force) const;
  bool Deliver(size_t index, PointerEventPass pass, bool force) const;

  std::vector<Entry> entries_;
};

}  // namespace zxui
