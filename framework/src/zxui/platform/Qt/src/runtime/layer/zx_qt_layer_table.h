#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "zxui/platform/Qt/src/runtime/layer/zx_qt_layer.h"

namespace zxui {

// The Qt layers of one tree by their ids, which own them. A look-up reads one slot of a flat table.
//
// An id is the address of a render layer, and the render layers of a tree lie side by side in the
// order in which they were made, as a batch names them. So the slots keep the order of the ids
// within each page of addresses, and spread the pages: a batch walks the table forward, a line for
// each layer at most, where a table of buckets reads a bucket and the entry before its own.
class ZXQtLayerTable {
 public:
  ZXQtLayerTable() = default;
  ZXQtLayerTable(const ZXQtLayerTable&) = delete;
  ZXQtLayerTable& operator=(const ZXQtLayerTable&) = delete;

  // Null when no layer has the id.
  ZXQtLayer* Find(int64_t id) const {
    if (count_ == 0) return nullptr;
    for (size_t slot = Home(id);; slot = Next(slot)) {
      const Entry& entry = entries_[slot];
      if (!entry.layer) return nullptr;
      if (entry.id == id) return entry.layer.get();
    }
  }
  // The layer with the id, made by `make` if there is none, and whether it was made.
  template <typename Make>
  std::pair<ZXQtLayer*, bool> FindOrMake(int64_t id, Make make) {
    if (ZXQtLayer* layer = Find(id)) return {layer, false};
    return {Add(id, make()), true};
  }
  // Takes the layer with the id out of the table; null when none has it.
  std::unique_ptr<ZXQtLayer> Extract(int64_t id);
  size_t size() const { return count_; }

 private:
  struct Entry {
    int64_t id = 0;
    std::unique_ptr<ZXQtLayer> layer;  // Null in a free slot.
  };

  // Addresses are at least this finely aligned, and a page holds this many of them.
  static constexpr int kGrainBits = 4;
  static constexpr int kPageBits = 12;
  static constexpr size_t kSlotsPerPage = size_t{1} << (kPageBits - kGrainBits);
  static constexpr size_t kMinSlots = kSlotsPerPage;

  size_t Home(int64_t id) const {
    const auto address = static_cast<uint64_t>(id);
    // Fibonacci hashing of the page, whose slots follow one another as its addresses do.
    constexpr uint64_t kSpread = 0x9E3779B97F4A7C15;
    const uint64_t page = ((address >> kPageBits) * kSpread) >> 32;
    return (page * kSlotsPerPage + ((address >> kGrainBits) & (kSlotsPerPage - 1))) & mask_;
  }
  size_t Next(size_t slot) const { return (slot + 1) & mask_; }
  ZXQtLayer* Add(int64_t id, std::unique_ptr<ZXQtLayer> layer);
  // Puts an entry in the first free slot from its home; there is one.
  void Place(Entry entry);

  std::vector<Entry> entries_;
  size_t mask_ = 0;
  size_t count_ = 0;
};

}  // namespace zxui
