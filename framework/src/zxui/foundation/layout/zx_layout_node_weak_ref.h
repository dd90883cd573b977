#pragma once

#include <cstddef>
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
  // Whether it pointed at a node that has been destroyed since. The table may have given the slot
  // of a node that is gone back to the heap.
  bool expired() const {
    const std::vector<Slot>& slots = table().slots;
    return slot_ >= slots.size() || slots[slot_].generation != generation_;
  }

  // For the constructor and the destructor of a node.
  static uint32_t AcquireSlot(LayoutNode* node);
  static void ReleaseSlot(uint32_t slot);
  // The slots that the table keeps on the heap, in use or free.
  static size_t HeldSlots();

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
    // Where the generations of slots made anew start: beyond those of every slot given back to
    // the heap, so that a reference to one of their tenants matches no later one.
    uint32_t new_generation = 0;
  };
  // Once this share of the table has been given back, the free slots are handed out lowest first.
  static constexpr uint32_t kReorderedShare = 8;
  // The free slots after the last one in use go back to the heap when they are more than this
  // share of the table and more than 16 MiB, as when a very large tree has closed. Up to that,
  // they are kept for the next tree.
  static constexpr uint32_t kTrimmedShare = 2;
  static constexpr size_t kMaxKeptFreeSlots = size_t{1} << 20;

  // Gives the free end of the table back, and links the other free slots lowest first.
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
  auto& [slots, first_free, released, new_generation] = table();
  if (first_free == kNoSlot) {
    first_free = static_cast<uint32_t>(slots.size());
    slots.push_back({nullptr, new_generation, kNoSlot});
  }
  slots[first_free].node = node;
  return std::exchange(first_free, slots[first_free].next_free);
}

inline void LayoutNode::WeakRef::ReleaseSlot(uint32_t slot) {
  auto& [slots, first_free, released, new_generation] = table();
  slots[slot] = {nullptr, slots[slot].generation + 1, std::exchange(first_free, slot)};
  ++released;
}

}  // namespace zxui
