#include "zxui/platform/Qt/src/runtime/layer/zx_qt_layer_table.h"

#include <algorithm>

namespace zxui {

ZXQtLayer* ZXQtLayerTable::Add(int64_t id, std::unique_ptr<ZXQtLayer> layer) {
  ZXQtLayer* const added = layer.get();
  // At most three slots in four are taken, so that a search soon meets a free one.
  if ((count_ + 1) * 4 > entries_.size() * 3) {
    std::vector<Entry> entries(std::max(kMinSlots, entries_.size() * 2));
    entries_.swap(entries);
    mask_ = entries_.size() - 1;
    for (Entry& entry : entries) {
      if (entry.layer) Place(std::move(entry));
    }
  }
  Place({id, std::move(layer)});
  ++count_;
  return added;
}

void ZXQtLayerTable::Place(Entry entry) {
  size_t slot = Home(entry.id);
  while (entries_[slot].layer) slot = Next(slot);
  entries_[slot] = std::move(entry);
}

// The entries after the one taken out that could stand in its slot move back, so that no search
// stops at a free slot short of its entry.
std::unique_ptr<ZXQtLayer> ZXQtLayerTable::Extract(int64_t id) {
  if (count_ == 0) return nullptr;
  size_t hole = Home(id);
  while (entries_[hole].layer && entries_[hole].id != id) hole = Next(hole);
  std::unique_ptr<ZXQtLayer> layer = std::move(entries_[hole].layer);
  if (!layer) return nullptr;
  --count_;
  for (size_t next = Next(hole); entries_[next].layer; next = Next(next)) {
    const size_t home = Home(entries_[next].id);
    // An entry whose home lies after the hole, up to its own slot, is found without passing it.
    const bool stays = hole < next ? hole < home && home <= next : hole < home || home <= next;
    if (stays) continue;
    entries_[hole] = std::move(entries_[next]);
    hole = next;
  }
  return layer;
}

}  // namespace zxui
