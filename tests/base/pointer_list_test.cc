#include "base/pointer_list.h"

#include <random>
#include <vector>

#include <gmock/gmock.h>

namespace base {
namespace {

using testing::ElementsAreArray;

// Children come and go at both ends and in between, and the list grows and gives back vacated
// slots as it goes; it must keep the order that a plain vector keeps.
TEST(PointerListTest, KeepsTheOrderOfAVectorThroughInsertionsAndRemovalsAnywhere) {
  std::vector<int> items(200);
  PointerList<int> list;
  std::vector<int*> expected;
  std::mt19937 random(26);
  const auto pick = [&](size_t bound) {
    return static_cast<int>(std::uniform_int_distribution<size_t>(0, bound)(random));
  };
  size_t next = 0;
  for (int step = 0; step < 2000; ++step) {
    const bool removes = !expected.empty() && (next == items.size() || pick(2) == 0);
    if (removes) {
      // At the front the list leaves a vacated slot, elsewhere it closes the gap.
      const int last = static_cast<int>(expected.size()) - 1;
      const int end = pick(2);
      const int at = end == 0 ? 0 : end == 1 ? last : pick(last);
      ASSERT_TRUE(list.Remove(expected[at]));
      expected.erase(expected.begin() + at);
    } else {
      const int at = pick(3) == 0 ? -1 : pick(expected.size());
      list.Insert(&items[next], at);
      expected.insert(at < 0 ? expected.end() : expected.begin() + at, &items[next]);
      ++next;
    }
    ASSERT_THAT(std::vector(list.begin(), list.end()), ElementsAreArray(expected)) << step;
    if (next == items.size() && expected.empty()) next = 0;
  }
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(list.IndexOf(expected[i]), static_cast<int>(i));
  }
}

}  // namespace
}  // namespace base
