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
  // Both in the order of their ids, each id once, so that each note of `other` finds its match. An
  // id is the address of a layer, so two notes on one id share the layer's counts or name two
  // layers of which at most one is alive. Comparing where the counts are, rather than reading them
  // for thousands of layers, takes away what waits in both. A match lets go of its layer, and is
  // dropped with the other notes of dead layers when the queue is taken: erasing it would move all
  // the notes after it.
  const auto same_layer = [](const Note& a, const Note& b) {
    return !a.layer.owner_before(b.layer) && !b.layer.owner_before(a.layer);
  };
  const auto by_id = [](const Note& note, int64_t id) { return note.id < id; };
  // A pass draws a few layers and moves thousands, which a search for each of the few meets in a
  // few lines rather than a walk over all.
  const bool few = other.notes_.size() * kSearchesPerWalk < notes_.size();
  auto match = notes_.begin();
  for (const Note& note : other.notes_) {
    match = few ? std::lower_bound(match, notes_.end(), note.id, by_id)
                : std::find_if(match, notes_.end(), [&](const Note& n) { return n.id >= note.id; });
    if (match == notes_.end()) return;
    if (match->id == note.id && same_layer(*match, note)) match->layer.reset();
  }
}

LayerQueue::Layers LayerQueue::Take() {
  Layers layers;
  TakeInto(layers);
  return layers;
}

// An id is an address, so an earlier note under it may be that of a layer that has died since.
void LayerQueue::Settle() {
  // Notes that came in the order of their ids name each id once.
  if (settled_) return;
  if (notes_.size() <= kSortedInPlace) {
    SortFewInPlace();
  } else {
    MergeRuns();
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

// A pass names the layers of a tree in the order of its walk. Layers made together lie side by side
// in the order in which they were made, so most of the notes come in long runs of rising ids, or of
// falling ones where a walk goes from the end of a list, and merging those runs sorts them in a few
// walks. A merge takes the earlier run's note first among notes of one id, as a stable sort does;
// notes that come in no order are merged two by two.
void LayerQueue::MergeRuns() {
  std::vector<size_t> run_ends;
  for (size_t start = 0; start < notes_.size();) {
    size_t end = start + 1;
    if (end < notes_.size() && notes_[end].id < notes_[start].id) {
      // Falling ids name each id once, so turned around they keep the order of the notes of an id.
      while (end < notes_.size() && notes_[end].id < notes_[end - 1].id) ++end;
      std::reverse(notes_.begin() + static_cast<ptrdiff_t>(start),
                   notes_.begin() + static_cast<ptrdiff_t>(end));
    } else {
      while (end < notes_.size() && notes_[end - 1].id <= notes_[end].id) ++end;
    }
    // A run that goes on from where the one before it ended joins it.
    if (!run_ends.empty() && notes_[start - 1].id <= notes_[start].id) {
      run_ends.back() = end;
    } else {
      run_ends.push_back(end);
    }
    start = end;
  }
  if (run_ends.size() <= 1) return;
  const auto by_id = [](const Note& a, const Note& b) { return a.id < b.id; };
  std::vector<Note> merged(notes_.size());
  while (run_ends.size() > 1) {
    const auto from = [this](size_t index) {
      return std::make_move_iterator(notes_.begin() + index);
    };
    size_t kept = 0;
    size_t start = 0;
    for (size_t run = 0; run < run_ends.size(); run += 2) {
      const size_t middle = run_ends[run];
      const size_t end = run + 1 < run_ends.size() ? run_ends[run + 1] : middle;
      std::merge(from(start), from(middle), from(middle), from(end), merged.begin() + start, by_id);
      run_ends[kept++] = end;
      start = end;
    }
    run_ends.resize(kept);
    notes_.swap(merged);
  }
}

}  // namespace zxui
