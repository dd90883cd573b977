#include <map>
#include <memory>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "zxui/platform/Qt/src/runtime/layer/zx_qt_layer_table.h"

namespace zxui {
namespace {

// Ids are addresses, handed out again as soon as their layers are freed. Those of a few pages,
// where many share a slot's neighbourhood, are made, freed and made again in any order, past the
// table's growth; each is found under its own id as long as it lives, and no other is.
TEST(LayerTableTest, IdsFreedAndReusedFindTheirOwnLayers) {
  constexpr int64_t kPage = 4096;
  std::vector<int64_t> ids;
  for (int64_t page = 0; page < 24; ++page) {
    // Render layers a block apart, and addresses as close as allocations come.
    for (int64_t offset = 16; offset < kPage; offset += 192) ids.push_back(page * kPage + offset);
    for (int64_t offset = 0; offset < 256; offset += 16) ids.push_back((page << 20) + offset);
  }
  ZXQtLayerTable table;
  std::map<int64_t, const ZXQtLayer*> live;
  std::mt19937 random(7);
  for (int step = 0; step < 20000; ++step) {
    const int64_t id = ids[random() % ids.size()];
    if (live.contains(id) && random() % 2 == 0) {
      const std::unique_ptr<ZXQtLayer> taken = table.Extract(id);
      ASSERT_NE(taken, nullptr) << "step " << step;
      EXPECT_EQ(taken.get(), live[id]);
      EXPECT_EQ(taken->id(), id);
      live.erase(id);
    } else {
      const auto [layer, made] =
          table.FindOrMake(id, [&] { return std::make_unique<ZXQtLayer>(id, nullptr); });
      EXPECT_EQ(made, !live.contains(id)) << "step " << step;
      if (made) live[id] = layer;
      EXPECT_EQ(layer, live[id]);
    }
    if (step % 100 != 0) continue;
    ASSERT_EQ(table.size(), live.size());
    for (const int64_t each : ids) {
      const auto found = live.find(each);
      ASSERT_EQ(table.Find(each), found == live.end() ? nullptr : found->second)
          << "step " << step << ", id " << each;
    }
  }
  EXPECT_EQ(table.Extract(ids.front() + 1), nullptr);
}

}  // namespace
}  // namespace zxui
