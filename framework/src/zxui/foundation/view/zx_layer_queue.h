#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace zxui {

class RenderLayer;

// The layers that wait to be sent to the platform. A pass may name thousands, some several times,
// so this only notes what it is told and sorts that out when it is emptied.
class LayerQueue {
 public:
  using Layers = std::vector<std::shared_ptr<RenderLayer>>;

  void Add(int64_t id, const std::shared_ptr<RenderLayer>& layer);
  void Remove(int64_t id);
  // Removes each layer that waits in `other`.
  void RemoveAllOf(LayerQueue& other);
  bool empty() const { return notes_.empty(); }
  // At least as many as the layers that the queue would give.
  size_t MostLayers() const { return notes_.size(); }

  // Empties the queue. Gives each layer that is still alive once, in the order of the ids.
  Layers Take();
  // The same, appended to `layers`, whose room it may use.
  void TakeInto(Layers& layers) {
    TakeInto(layers, [](RenderLayer&) {});
  }
  // The same, with `each` called on every layer as it is taken, while it is at hand. What `each`
  // adds to the queue waits for the next time.
  template <typename Each>
  void TakeInto(Layers& layers, Each each);
  // Empties the queue, and calls `each` on every layer that is still alive, once, in the order of
  // the ids, with the layer held for the call. What `each` adds to the queue waits for the next
  // time.
  template <typename Each>
  void TakeEach(Each each);

 private:
  struct Note {
    int64_t id;
    std::weak_ptr<RenderLayer> layer;  // Empty for a removal.
  };

  // As many notes as are sorted without a sort's buffer.
  static constexpr size_t kSortedInPlace = 16;
  // How many searches of the notes cost as much as a walk over them, in lines read.
  static constexpr size_t kSearchesPerWalk = 64;

  // Leaves, in the order of the ids, the last note of each.
  void Settle();
  void SortFewInPlace();
  void MergeRuns();

  std::vector<Note> notes_;
  // Whether the notes are in the order of their ids, each id once, as `Settle` leaves them.
  bool settled_ = true;
};

template <typename Each>
void LayerQueue::TakeInto(Layers& layers, Each each) {
  layers.reserve(layers.size() + MostLayers());
  TakeEach([&](std::shared_ptr<RenderLayer>& layer) {
    each(*layer);
    layers.push_back(std::move(layer));
  });
}

template <typename Each>
void LayerQueue::TakeEach(Each each) {
  // Most changes name one layer, which has nothing to sort out.
  if (notes_.size() > 1) Settle();
  std::vector<Note> notes = std::exchange(notes_, {});
  settled_ = true;
  // Each note lets go of its layer as soon as it is taken, while the layer's counts are at hand: a
  // walk of its own would find thousands of them out of the cache again.
  for (Note& note : notes) {
    if (auto layer = note.layer.lock()) each(layer);
    note.layer.reset();
  }
  // The room is kept for the next pass, unless `each` has begun to fill the queue again.
  if (notes_.empty()) {
    notes.clear();
    notes_.swap(notes);
  }
}

}  // namespace zxui
