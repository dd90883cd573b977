#include "zxui/foundation/view/zx_layer_queue.h"

#include <algorithm>
#include <iterator>
#include <ranges>
#include <utility>

namespace zxui {

void LayerQueue::Add(int64_t id, const std::shared_ptr<RenderLayer>& layer) {
  // The steps of one placement come in a row.
  if (!empty() && notes_.back().id == id) notes_.pop_back();
  notes_.push_back({id, layer});
}

void LayerQueue::Remove(int64_t id) {
  if (!empty()) notes_.push_back({id, {}});
}

void LayerQueue::RemoveAllOf(LayerQueue& other) {
  other.Settle();
  std::erase_if(notes_, [&](const Note& note) {
    const auto match = std::ranges::lower_bound(other.notes_, note.id, {}, &Note::id);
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
}

// An id is an address, so an earlier note under it may be that of a layer that has died since.
void LayerQueue::Settle() {
  if (notes_.size() <= kSortedInPlace) {
    SortFewInPlace();
  } else if (!std::ranges::is_sorted(notes_, {}, &Note::id)) {
    std::ranges::stable_sort(notes_, {}, &Note::id);
  }
  const auto outdated = std::ranges::unique(std::views::reverse(notes_), {}, &Note::id);
  notes_.erase(notes_.begin(), notes_.begin() + std::ssize(outdated));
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
