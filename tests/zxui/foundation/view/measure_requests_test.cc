#include <array>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "zxui/foundation/view/zx_measure_requests.h"

namespace zxui {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

class MeasureRequestsTest : public testing::Test {
 protected:
  // The requests only compare the nodes' addresses, so these stand for nodes, in address order.
  LayoutNode* Node(int index) { return reinterpret_cast<LayoutNode*>(&nodes_[index]); }
  int IndexOf(const LayoutNode* node) const {
    return static_cast<int>(reinterpret_cast<const char*>(node) - nodes_.data());
  }

  // What a traversal gets: index, depth and validity of each request, in order.
  std::vector<std::tuple<int, int32_t, bool>> Take() {
    std::vector<std::tuple<int, int32_t, bool>> taken;
    for (const MeasureRequest& request : requests_.Take()) {
      taken.emplace_back(IndexOf(request.node), request.depth, request.valid);
    }
    return taken;
  }

  std::array<char, 4> nodes_{};
  MeasureRequests requests_;
};

constexpr int a = 0, b = 1, c = 2;
constexpr int32_t kWithdraw = -1;

TEST_F(MeasureRequestsTest, EachNodeIsTakenOnceAtItsLastDepthShallowestFirst) {
  struct Case {
    std::vector<std::pair<int, int32_t>> steps;  // requests at a depth, or withdrawals
    std::vector<std::pair<int, int32_t>> taken;
  };
  const Case cases[] = {
      {{{a, 2}}, {{a, 2}}},
      {{{a, 2}, {a, 1}}, {{a, 1}}},
      {{{a, 3}, {b, 1}, {a, 2}}, {{b, 1}, {a, 2}}},
      {{{a, 1}, {b, 2}, {b, 0}}, {{b, 0}, {a, 1}}},
      {{{c, 1}, {a, 1}, {b, 1}}, {{a, 1}, {b, 1}, {c, 1}}},
      {{{a, 1}, {b, 2}, {b, kWithdraw}}, {{a, 1}}},
      {{{a, 1}, {a, kWithdraw}}, {}},
      // The first request is withdrawn while others wait; asking again must not make two.
      {{{a, 1}, {b, 2}, {a, kWithdraw}, {a, 3}, {b, 0}, {a, 4}}, {{b, 0}, {a, 4}}},
      {{{a, 1}, {b, 2}, {a, kWithdraw}, {b, 3}, {c, 0}}, {{c, 0}, {b, 3}}},
      {{{c, kWithdraw}, {a, 1}}, {{a, 1}}},
  };
  for (const Case& test : cases) {
    for (const auto& [node, depth] : test.steps) {
      depth == kWithdraw ? requests_.Withdraw(Node(node)) : requests_.Add(Node(node), depth);
    }
    EXPECT_EQ(requests_.HasPending(), !test.taken.empty());
    std::vector<std::tuple<int, int32_t, bool>> expected;
    for (const auto& [node, depth] : test.taken) expected.emplace_back(node, depth, true);
    EXPECT_THAT(Take(), ElementsAreArray(expected));
    EXPECT_FALSE(requests_.HasPending());
    EXPECT_THAT(Take(), IsEmpty());
  }
}

// A traversal walks the requests that it took while nodes leave the tree, and new requests wait
// for the next one.
TEST_F(MeasureRequestsTest, AWithdrawalAfterTheTakeMarksJustThatRequest) {
  for (const int leaving : {a, b, c}) {
    requests_.Add(Node(a), 1);
    requests_.Add(Node(b), 2);
    requests_.Add(Node(c), 2);
    const std::vector<MeasureRequest>& working = requests_.Take();
    requests_.Add(Node(leaving), 5);
    requests_.Withdraw(Node(leaving));
    requests_.Add(Node(a), 3);
    std::vector<bool> valid;
    for (const MeasureRequest& request : working) valid.push_back(request.valid);
    EXPECT_THAT(valid, ElementsAre(leaving != a, leaving != b, leaving != c));
    EXPECT_THAT(Take(), ElementsAre(std::tuple(a, 3, true)));
  }
}

// A pass that only draws is pending until a traversal takes it, names no node, and neither hides
// the nodes asked for beside it nor outlives their withdrawal.
TEST_F(MeasureRequestsTest, APassThatOnlyDrawsNamesNoNode) {
  requests_.AddPass();
  EXPECT_TRUE(requests_.HasPending());
  EXPECT_THAT(Take(), IsEmpty());
  EXPECT_FALSE(requests_.HasPending());

  requests_.AddPass();
  requests_.Add(Node(b), 2);
  requests_.Add(Node(a), 1);
  requests_.AddPass();
  EXPECT_THAT(Take(), ElementsAre(std::tuple(a, 1, true), std::tuple(b, 2, true)));
  EXPECT_FALSE(requests_.HasPending());

  requests_.Add(Node(a), 1);
  requests_.AddPass();
  requests_.Withdraw(Node(a));
  EXPECT_TRUE(requests_.HasPending());
  EXPECT_THAT(Take(), IsEmpty());
  EXPECT_FALSE(requests_.HasPending());
}

}  // namespace
}  // namespace zxui
