#include <map>
#include <memory>
#include <vector>

#include <gmock/gmock.h>

#include "framework/zxui/foundation/graphics/render/zx_render_layer.h"
#include "zxui/foundation/view/zx_layer_queue.h"

namespace zxui {
namespace {

using testing::ElementsAre;

class LayerQueueTest : public testing::Test {
 protected:
  std::shared_ptr<RenderLayer> a_ = std::make_shared<RenderLayer>();
  std::shared_ptr<RenderLayer> b_ = std::make_shared<RenderLayer>();
  std::shared_ptr<RenderLayer> c_ = std::make_shared<RenderLayer>();
  LayerQueue queue_;
};

TEST_F(LayerQueueTest, TheLastWordOnAnIdHolds) {
  queue_.Add(3, c_);
  queue_.Add(2, b_);
  queue_.Add(1, b_);
  queue_.Remove(3);
  queue_.Remove(2);
  queue_.Add(3, c_);
  queue_.Add(1, a_);
  queue_.Add(4, std::make_shared<RenderLayer>());

  EXPECT_THAT(queue_.Take(), ElementsAre(a_, c_));
  EXPECT_TRUE(queue_.empty());
}

// A few notes are sorted apart from many; in both, the later of two notes on an id wins.
TEST_F(LayerQueueTest, TheLastWordOnAnIdHoldsHoweverManyWait) {
  for (const int64_t count : {3, 40}) {
    std::vector<std::shared_ptr<RenderLayer>> expected;
    for (int64_t id = 1; id <= count; ++id) expected.push_back(std::make_shared<RenderLayer>());
    for (int64_t id = count; id > 0; --id) queue_.Add(id, std::make_shared<RenderLayer>());
    for (int64_t id = count; id > 0; id -= 2) queue_.Add(id, expected[id - 1]);
    for (int64_t id = count - 1; id > 0; id -= 2) {
      queue_.Remove(id);
      queue_.Add(id, expected[id - 1]);
    }

    EXPECT_EQ(queue_.Take(), expected) << count << " layers";
  }
}

// A pass names long runs of rising ids, the layers made together, or of falling ones where it walks
// a list from its end; a later run's word on an id holds over an earlier one's, however many runs
// there are.
TEST_F(LayerQueueTest, TheLastWordOnAnIdHoldsAcrossRunsOfRisingOrFallingIds) {
  struct Run {
    int64_t first;
    int64_t last;
    int64_t step;
  };
  const std::vector<std::vector<Run>> cases = {
      {{1, 30, 1}, {10, 40, 1}},
      {{20, 60, 2}, {1, 59, 3}, {5, 25, 1}, {40, 80, 4}},
      {{50, 99, 1}, {1, 49, 1}},
      {{40, 1, -1}},
      {{30, 1, -1}, {10, 40, 1}},
      {{1, 30, 1}, {40, 10, -1}},
      {{60, 20, -2}, {1, 59, 3}, {80, 40, -4}, {25, 5, -1}},
      {{49, 1, -1}, {50, 99, 1}},
  };
  for (const std::vector<Run>& runs : cases) {
    std::map<int64_t, std::shared_ptr<RenderLayer>> last_word;
    for (size_t index = 0; index < runs.size(); ++index) {
      const Run& run = runs[index];
      for (int64_t id = run.first; run.step > 0 ? id <= run.last : id >= run.last; id += run.step) {
        // Every third note of the second run takes its layer away again.
        if (index == 1 && id % 3 == 0) {
          queue_.Remove(id);
          last_word[id] = nullptr;
          continue;
        }
        auto layer = std::make_shared<RenderLayer>();
        queue_.Add(id, layer);
        last_word[id] = std::move(layer);
      }
    }
    std::vector<std::shared_ptr<RenderLayer>> expected;
    for (const auto& [id, layer] : last_word) {
      if (layer) expected.push_back(layer);
    }

    EXPECT_EQ(queue_.Take(), expected) << runs.size() << " runs";
  }
}

// Notes mostly come in the order of their ids; a later word on the last id still holds.
TEST_F(LayerQueueTest, TheLastWordHoldsWhenTheIdsComeInOrder) {
  queue_.Add(1, a_);
  queue_.Add(2, b_);
  queue_.Remove(2);
  EXPECT_THAT(queue_.Take(), ElementsAre(a_));

  queue_.Add(1, a_);
  queue_.Add(2, b_);
  queue_.Add(3, c_);
  queue_.Remove(3);
  queue_.Add(2, c_);
  EXPECT_THAT(queue_.Take(), ElementsAre(a_, c_));
}

TEST_F(LayerQueueTest, QueuesInTheOrderOfTheirIdsAreMatchedWhole) {
  const auto d = std::make_shared<RenderLayer>();
  LayerQueue other;
  other.Add(1, a_);
  other.Add(2, b_);
  other.Add(3, c_);
  other.Add(6, d);
  queue_.Add(1, a_);
  queue_.Add(4, b_);
  queue_.Add(6, d);
  queue_.Add(7, c_);

  queue_.RemoveAllOf(other);
  EXPECT_THAT(queue_.Take(), ElementsAre(b_, c_));
}

TEST_F(LayerQueueTest, ALayerThatHasLeftTheOtherQueueStaysInThisOne) {
  LayerQueue other;
  other.Add(2, b_);
  other.Add(1, a_);
  other.Remove(2);
  queue_.Add(1, a_);
  queue_.Add(2, b_);
  queue_.Add(3, c_);

  queue_.RemoveAllOf(other);
  EXPECT_THAT(queue_.Take(), ElementsAre(b_, c_));
  EXPECT_THAT(other.Take(), ElementsAre(a_));
}

// A few layers drawn among thousands that moved are looked up one by one, and many are matched in
// one walk; either way only a note on the same layer goes, and the rest keep their order.
TEST_F(LayerQueueTest, TheLayersOfTheOtherQueueGoHoweverFewOrManyTheyAre) {
  constexpr int64_t kWaiting = 2'000;
  for (const int64_t step : {1, 7, 500, 1'999}) {
    std::vector<std::shared_ptr<RenderLayer>> layers;
    for (int64_t id = 0; id < kWaiting; ++id) {
      layers.push_back(std::make_shared<RenderLayer>());
      queue_.Add(id, layers.back());
    }
    LayerQueue other;
    std::vector<std::shared_ptr<RenderLayer>> expected = layers;
    for (int64_t id = 0; id < kWaiting; id += step) {
      // Every other one names another layer under the id, which has died since and stays.
      if ((id / step) % 2 == 0) {
        other.Add(id, layers[id]);
        expected[id] = nullptr;
      } else {
        other.Add(id, std::make_shared<RenderLayer>());
      }
    }
    other.Add(kWaiting + 5, a_);
    std::erase(expected, nullptr);

    queue_.RemoveAllOf(other);
    EXPECT_EQ(queue_.Take(), expected) << "every " << step << "th layer drawn";
  }
}

}  // namespace
}  // namespace zxui
