/*
 * Grows a SmallVector<int, 2> past two elements, erases from its front and grows it again,
 * comparing the contents with the expected order along the way.
 */
#include "base/small_vector.h"

#include <vector>

#include <gmock/gmock.h>

namespace base {
namespace {

using testing::ElementsAre;

TEST(SmallVectorTest, KeepsItsOrderWhileItOutgrowsItselfAndShrinksAgain) {
  SmallVector<int, 2> list;
  const auto contents = [&] { return std::vector(list.begin(), list.end()); };
  for (int value : {1, 2}) list.push_back(value);
  list.erase(list.begin(), list.begin() + 1);
  EXPECT_THAT(contents(), ElementsAre(2));

  for (int value : {3, 4, 5, 6}) list.push_back(value);
  EXPECT_THAT(contents(), ElementsAre(2, 3, 4, 5, 6));

  // Only 6 stays, so the next push must land at index 1.
  list.erase(list.begin(), list.end() - 1);
  list.push_back(7);
  EXPECT_THAT(contents(), ElementsAre(6, 7));
  EXPECT_EQ(list[1], 7);
}

}  // namespace
}  // namespace base
