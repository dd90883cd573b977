#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "framework/zxui/foundation/layout/zx_layout_node.h"

namespace zxui {

// A pointer to a layout node that reads null once the node is gone. Unlike base::WeakRef it is
// small and trivial to copy, so that the placeable which every measure hands out holds it without
// allocating. Each node has a slot in one table; a slot's generation tells its tenants apart.
class LayoutNode::WeakRef {
 public:
  explicit WeakRef(const LayoutNode* node)
      : slot_(node ? node->weak_slot_ : kNoSlot), generation_(table().slots[slot_].generation) {}

  LayoutNode* get() const { return expired() ? nullptr : table().slots[slot_].node; }
  // Whether it pointed at a node that has been destroyed since.
  bool expired() const { return table().slots[slot_].generation != generation_; }

  // For the constructor and the destructor of a node.
  static uint32_t AcquireSlot(LayoutNode* node);
  static void ReleaseSlot(uint32_t slot);

 private:
  static constexpr uint32_t kNoSlot = 0;

  struct Slot {
    LayoutNode* node = nullptr;
    uint32_t generation = 0;
    uint32_t next_free = kNoSlot;
  };
  struct Table {
    std::vector<Slot> slots = {Slot()};  // The first is kNoSlot, and stays empty.
    uint32_t first_free = kNoSlot;
    uint32_t released = 0;  // Since the free slots were last put in order.
  };
  // Once this share of the table has been given back, the free slots are handed out lowest first.
  static constexpr uint32_t kReorderedShare = 8;

  // Links the free slots lowest first.
  static void ReorderFreeSlots();

  // Never destroyed: a view may be freed while the process exits.
  static Table& table() {
    static Table& table = *new Table;
    return table;
  }

  uint32_t slot_;
  uint32_t generation_;
};

// A table that many nodes have left hands out its lowest slots again, so that those of the nodes
// alive stay together at its start rather than spread over all that it once held: a weak
// reference reads its slot at every placement.
inline uint32_t LayoutNode::WeakRef::AcquireSlot(LayoutNode* node) {
  if (table().released > table().slots.size() / kReorderedShare) ReorderFreeSlots();
  auto& [slots, first_free, released] = table();
  if (first_free == kNoSlot) {
    first_free = static_cast<uint32_t>(slots.size());
    slots.emplace_back();
  }
  slots[first_free].node = node;
  return std::exchange(first_free, slots[first_free].next_free);
}

inline void LayoutNode::WeakRef::ReleaseSlot(uint32_t slot) {
  auto& [slots, first_free, released] = table();
  slots[slot] = {nullptr, slots[slot].generation + 1, std::exchange(first_free, slot)};
  ++released;
}

}  // namespace zxui
