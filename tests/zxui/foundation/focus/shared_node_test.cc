/*
 * Checks the links between nodes under shared ownership: a parent's list of children, the
 * siblings' links to one another, and the climb to the nearest active parent. The fixture's
 * pointers own the nodes, so resetting one destroys its node while the others look on.
 */
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/zxui/foundation/focus/abstract_node.h"
#include "support/log_capture.h"

namespace kelmar::test {
namespace {

struct Node : AbstractSharedNodeT<Node, int> {
  explicit Node(char name) : name(name) {}
  bool IsDeactivated() const override { return deactivated; }

  const char name;
  bool deactivated = false;
};

// Their names from first to last, then from last to first.
std::string Children(const Node& parent) {
  // Walks the list both ways, so a link mended on one side alone shows up, as in "ac/cba".
  std::string names;
  for (Node* child = parent.first_child(); child; child = child->next_sibling())
    names += child->name;
  names += '/';
  for (Node* child = parent.last_child(); child; child = child->previous_sibling())
    names += child->name;
  return names;
}

class SharedNodeTest : public testing::Test {
 protected:
  std::shared_ptr<Node> root_ = std::make_shared<Node>('r');
  std::shared_ptr<Node> a_ = std::make_shared<Node>('a');
  std::shared_ptr<Node> b_ = std::make_shared<Node>('b');
  std::shared_ptr<Node> c_ = std::make_shared<Node>('c');
};

TEST_F(SharedNodeTest, SiblingsCloseUpAroundOneThatIsDroppedOrDestroyed) {
  a_->AttachToParent(root_);
  c_->AttachToParent(root_);
  EXPECT_TRUE(root_->InsertChildAfter(a_, b_));
  EXPECT_EQ(Children(*root_), "abc/cba");

  root_->DropChild(b_);
  EXPECT_EQ(Children(*root_), "ac/ca");
  EXPECT_FALSE(b_->parent() || b_->previous_sibling() || b_->next_sibling());
  // The parent does not keep a child alive. This reset destroys c, which has to take itself out of
  // the list.
  c_.reset();
  EXPECT_EQ(Children(*root_), "a/a");
  root_.reset();
  EXPECT_EQ(a_->parent(), nullptr);
}

TEST_F(SharedNodeTest, OnlyADirectChildIsAnAnchorOrCanBeDropped) {
  a_->AttachToParent(root_);
  b_->AttachToParent(a_);
  const LogCapture log;
  // One stranger is a grandchild of root_ and the other is null; neither may change a list.
  for (const auto& stranger : {b_, std::shared_ptr<Node>()}) {
    EXPECT_FALSE(root_->InsertChildAfter(stranger, c_));
    root_->DropChild(stranger);
  }
  EXPECT_EQ(Children(*root_) + Children(*a_), "a/ab/b");
  EXPECT_THAT(log.Errors(), testing::ElementsAre("node is not a child", "node is not a child"));
}

TEST_F(SharedNodeTest, TheEffectiveParentIsTheNearestThatIsNotDeactivated) {
  a_->AttachToParent(root_);
  b_->AttachToParent(a_);
  EXPECT_EQ(b_->EffectiveParent(), a_);
  a_->deactivated = true;
  EXPECT_EQ(b_->EffectiveParent(), root_);
  // Deactivated nodes are passed over up to the top, and with none left the result is null.
  root_->deactivated = true;
  EXPECT_EQ(b_->EffectiveParent(), nullptr);
}

}  // namespace
}  // namespace kelmar::test
