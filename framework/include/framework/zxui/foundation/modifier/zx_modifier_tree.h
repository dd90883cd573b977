#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/pointer_list.h"

namespace zxui {

class LayoutCoordinates;
class LayoutNode;
class ModifierObject;
class ModifierTreeNodeChain;

// What a visitor tells a descending walk to do next.
enum class TraverseResult {
  kStop,
  kContinue,
  // Skips the nodes inside the visited one and all views below it.
  kSkipDescendants,
};

// The node of a modifier that neither measures nor draws but must be found later by kind. The nodes
// of one view form a chain, outermost first, and the chains form a tree that mirrors the views.
// Always held by std::shared_ptr.
class ModifierTreeNode : public std::enable_shared_from_this<ModifierTreeNode> {
 public:
  // One bit each, so that a mask can select several kinds.
  enum Type : uint32_t {
    kSemantics = 1,
    kPointerInput = 2,
    kCursorShape = 4,
  };

  virtual ~ModifierTreeNode();

  virtual void Attach(ModifierTreeNodeChain* chain);
  virtual void Detach();
  virtual bool IsEnabled() const;
  virtual void SetLayoutCoordinates(const std::shared_ptr<LayoutCoordinates>& coordinates);

  Type type() const { return type_; }
  // The types of this node and of those after it in its chain.
  uint32_t aggregated_child_type_set() const { return aggregated_child_type_set_; }
  bool ChildHasAggregatedType(uint32_t mask) const;

  // The neighbours in the chain: the child lies inwards, the parent outwards.
  const std::shared_ptr<ModifierTreeNode>& child() const { return child_; }
  std::shared_ptr<ModifierTreeNode> parent() const { return parent_.lock(); }
  void SetParent(const std::shared_ptr<ModifierTreeNode>& parent);

  // Null until the view is first mounted.
  ModifierTreeNodeChain* chain() const { return chain_; }
  // Null while the view is not mounted.
  LayoutNode* layout_node() const;
  const std::shared_ptr<LayoutCoordinates>& layout_coordinates() const {
    return layout_coordinates_;
  }

  bool IsMounted() const { return layout_node() != nullptr; }
  // Mounted, enabled and not inside a hidden view.
  bool IsValid() const;

  // The nearest node further in the same chain whose type is in `mask` (by default: its own type).
  std::shared_ptr<ModifierTreeNode> Next() const { return Next(type_); }
  std::shared_ptr<ModifierTreeNode> Next(uint32_t mask) const;

  // Visits the nodes of `mask` inside this one, depth first, taking the last child view first.
  void Traverse(uint32_t mask, bool include_self,
                const std::function<TraverseResult(std::shared_ptr<ModifierTreeNode>)>& visitor);
  void VisitSubTree(uint32_t mask, bool include_self,
                    const std::function<void(std::shared_ptr<ModifierTreeNode>)>& visitor);
  // Visits the nodes of `mask` around this one, nearest first, until the visitor returns false.
  void TraverseAncestors(
      uint32_t mask, const std::function<bool(std::shared_ptr<ModifierTreeNode>)>& visitor) const;

 protected:
  explicit ModifierTreeNode(Type type);

 private:
  Type type_;
  uint32_t aggregated_child_type_set_;
  ModifierTreeNodeChain* chain_ = nullptr;
  std::shared_ptr<ModifierTreeNode> child_;
  std::weak_ptr<ModifierTreeNode> parent_;
  std::shared_ptr<LayoutCoordinates> layout_coordinates_;
};

// The base of the node class T of one type; its walks hand out the nodes of that type as T.
template <typename T>
class ModifierTreeNodeT : public ModifierTreeNode {
 public:
  void TraverseAncestors(const std::function<bool(std::shared_ptr<T>)>& visitor) const {
    ModifierTreeNode::TraverseAncestors(type(), [&](auto node) { return visitor(Cast(node)); });
  }

  void TraverseDescendants(const std::function<TraverseResult(std::shared_ptr<T>)>& visitor) {
    Traverse(type(), false, [&](auto node) { return visitor(Cast(node)); });
  }

  // Nodes of `mask` that are not a T are passed over.
  void VisitSubTree(uint32_t mask, bool include_self,
                    const std::function<void(std::shared_ptr<T>)>& visitor) {
    ModifierTreeNode::VisitSubTree(mask & type(), include_self,
                                   [&](auto node) { visitor(Cast(node)); });
  }

  // The next node of this type in the same chain, or empty.
  std::shared_ptr<T> FindChild() const { return Cast(Next()); }

 protected:
  using ModifierTreeNode::ModifierTreeNode;

 private:
  static std::shared_ptr<T> Cast(const std::shared_ptr<ModifierTreeNode>& node) {
    return std::static_pointer_cast<T>(node);
  }
};

// The tree nodes of one layout node, linked to the chains of its parent and its children.
class ModifierTreeNodeChain {
 public:
  ModifierTreeNodeChain();
  ModifierTreeNodeChain(const ModifierTreeNodeChain&) = delete;
  ModifierTreeNodeChain& operator=(const ModifierTreeNodeChain&) = delete;
  ~ModifierTreeNodeChain();

  // Null while not mounted.
  LayoutNode* layout_node() const { return layout_node_; }
  ModifierTreeNodeChain* parent() const { return parent_; }
  const base::PointerList<ModifierTreeNodeChain>& children() const;
  // Empty in a chain without nodes.
  const std::shared_ptr<ModifierTreeNode>& head() const;
  const std::shared_ptr<ModifierTreeNode>& tail() const;

  // Whether the chain holds a node whose type is in `mask`.
  bool HasType(uint32_t mask) const;
  // The outermost such node, or empty.
  std::shared_ptr<ModifierTreeNode> FirstOf(uint32_t mask) const;

  void AppendNode(std::shared_ptr<ModifierTreeNode> node);
  // Appends the node of each tree-node element of `modifier`, in order. Where no element's node can
  // be reached or change before the chain is read, as with the constant semantics of a text, the
  // nodes are made and appended only once the chain is first read: `modifier` must then keep its
  // elements as long as the chain lives.
  void AppendNodesOf(const ModifierObject& modifier);
  // Appends the nodes that wait to be read, if any.
  void TakeWaitingNodes() const;

  // A negative index appends.
  void InsertChild(ModifierTreeNodeChain* child, int index);
  void MoveChild(ModifierTreeNodeChain* child, int from, int to);
  void RemoveChild(ModifierTreeNodeChain* child);

  // Listeners run on every unmount, the latest first, until they return false.
  void AddUnmountListener(std::function<bool()> listener);

  void Mount(LayoutNode* layout_node);
  void UnMount();

 private:
  // What the chains of leaves without tree nodes, most chains, do without: children, nodes and
  // listeners to unmounting. Made on first use.
  struct Contents;
  // Null without contents, and while nodes wait.
  Contents* contents() const;
  Contents& EnsureContents();
  bool HasWaitingNodes() const { return bits_ & kWaiting; }
  const ModifierObject& WaitingModifier() const;
  void AppendNodesNowOf(const ModifierObject& modifier);

  // Marks of `bits_`: nodes wait, and the chain has been mounted since they began to wait.
  static constexpr uintptr_t kWaiting = 1;
  static constexpr uintptr_t kMountedWhileWaiting = 2;
  static constexpr uintptr_t kMarks = kWaiting | kMountedWhileWaiting;

  LayoutNode* layout_node_ = nullptr;
  ModifierTreeNodeChain* parent_ = nullptr;
  // The owned contents; or, while nodes wait, the modifier that they come from, with the marks.
  mutable uintptr_t bits_ = 0;
};

// What an element with the flag kModifierTreeNode must be.
class ModifierTreeNodeElement {
 public:
  virtual ~ModifierTreeNodeElement() = default;

  // The node to put into the view's chain; may be empty.
  virtual std::shared_ptr<ModifierTreeNode> GetModifierTreeNode() = 0;
};

}  // namespace zxui
