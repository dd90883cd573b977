#include "zxui/foundation/view/zx_layer_queue.h"

#include <algorithm>
#include <iterator>
#include <ranges>
#include <utility>

namespace zxui {

void LayerQueue::Add(int64_t id, const std::shared_ptr<RenderLayer>& layer) {
  // The steps of one placement come in a row. A pass walks the tree in the order in which its
  // layers were made, which is mostly that of their addresses.
  if (!empty() && notes_.back().id == id) {
    notes_.pop_back();
  } else if (!empty() && notes_.back().id > id) {
    settled_ = false;
  }
  notes_.push_back({id, layer});
}

void LayerQueue::Remove(int64_t id) {
  if (empty()) return;
  if (notes_.back().id >= id) settled_ = false;
  notes_.push_back({id, {}});
}

void LayerQueue::RemoveAllOf(LayerQueue& other) {
  other.Settle();
  Settle();
  // Both in the order of their ids, each id once: one walk along both matches them.
  auto match = other.notes_.begin();
  std::erase_if(notes_, [&](const Note& note) {
    while (match != other.notes_.end() && match->id < note.id) ++match;
    return match != other.notes_.end() && match->id == note.id && !match->layer.expired();
  });
}

LayerQueue::Layers LayerQueue::Take() {
  Layers layers;
  TakeInto(layers);
  return layers;
}

void LayerQueue::TakeInto(Layers& layers) {
  // Most changes name one layer, which has nothing to sort out.
  if (notes_.size() > 1) Settle();
  layers.reserve(layers.size() + notes_.size());
  for (const Note& note : notes_) {
    if (auto layer = note.layer.lock()) layers.push_back(std::move(layer));
  }
  notes_.clear();
  settled_ = true;
}

// An id is an address, so an earlier note under it may be that of a layer that has died since.
void LayerQueue::Settle() {
  // Notes that came in the order of their ids name each id once.
  if (settled_) return;
  if (notes_.size() <= kSortedInPlace) {
    SortFewInPlace();
  } else {
    std::ranges::stable_sort(notes_, {}, &Note::id);
  }
  const auto outdated = std::ranges::unique(std::views::reverse(notes_), {}, &Note::id);
  notes_.erase(notes_.begin(), notes_.begin() + std::ssize(outdated));
  settled_ = true;
}

// By insertion, which keeps the notes of one id in their order as a stable sort does, without the
// buffer and the code of one: a pass that changes a few layers, as a hover does, names them in any
// order.
void LayerQueue::SortFewInPlace() {
  for (auto next = notes_.begin(); next != notes_.end(); ++next) {
    auto hole = next;
    if (hole == notes_.begin() || std::prev(hole)->id <= hole->id) continue;
    Note note = std::move(*hole);
    do {
      *hole = std::move(*std::prev(hole));
      --hole;
    } while (hole != notes_.begin() && std::prev(hole)->id > note.id);
    *hole = std::move(note);
  }
}

}  // namespace zxui
