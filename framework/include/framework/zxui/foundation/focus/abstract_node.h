#pragma once

#include <memory>
#include <utility>

#include "base/log.h"

// Base of the nodes that are always owned by a std::shared_ptr<T>.
template <typename T>
class SharedNode : public std::enable_shared_from_this<T> {};

// A node of a tree that runs beside the layout tree: the focus targets form one, the key-input
// nodes another. `T` is the deriving class. Every operation on the links takes constant time.
//
// The links own nothing: a node that is destroyed leaves its parent and lets go of its children.
template <typename T, typename OwnerT>
class AbstractSharedNodeT : public SharedNode<T> {
 public:
  AbstractSharedNodeT() = default;
  AbstractSharedNodeT(const AbstractSharedNodeT&) = delete;
  AbstractSharedNodeT& operator=(const AbstractSharedNodeT&) = delete;

  virtual ~AbstractSharedNodeT() {
    while (first_child_) first_child_->Unlink();
    Unlink();
  }

  // EffectiveParent() skips a node that answers true.
  virtual bool IsDeactivated() const { return false; }
  // Called after the node was linked below a parent, and before it is unlinked.
  virtual void OnAttach() {}
  virtual void OnDetach() {}

  T* parent() const { return static_cast<T*>(parent_); }
  T* first_child() const { return static_cast<T*>(first_child_); }
  T* last_child() const { return static_cast<T*>(last_child_); }
  T* previous_sibling() const { return static_cast<T*>(previous_sibling_); }
  T* next_sibling() const { return static_cast<T*>(next_sibling_); }

  // Copied from the parent when the node is attached; a root is given it directly.
  OwnerT* owner() const { return owner_; }
  void SetOwner(OwnerT* owner) { owner_ = owner; }

  bool IsChild(const std::shared_ptr<T>& node) const { return node && node->parent_ == this; }

  // The nearest ancestor that is not deactivated.
  std::shared_ptr<T> EffectiveParent() const {
    AbstractSharedNodeT* ancestor = parent_;
    while (ancestor && ancestor->IsDeactivated()) ancestor = ancestor->parent_;
    return ancestor ? ancestor->shared_from_this() : nullptr;
  }

  // Links `child`, which has no parent, behind `anchor`. False when the anchor is not a child of
  // this node; only a node without children takes an empty anchor.
  bool InsertChildAfter(const std::shared_ptr<T>& anchor, const std::shared_ptr<T>& child) {
    const bool valid_anchor = anchor ? IsChild(anchor) : !first_child_;
    if (!valid_anchor || !child || child->parent_) return false;
    child->Link(this, anchor.get());
    return true;
  }

  // Makes this node the last child of `parent`.
  void AttachToParent(const std::shared_ptr<T>& parent) {
    Unlink();
    Link(parent.get(), parent->last_child_);
    owner_ = parent->owner_;
    OnAttach();
  }

  // Tells the node, takes it out of its parent and clears its owner. Its children stay with it.
  void DetachFromParent() {
    OnDetach();
    Unlink();
    owner_ = nullptr;
  }

  // Moves the node below `new_parent`, or out of the tree when that is empty. A node that is
  // already there keeps its place and is told nothing.
  void Reparent(const std::shared_ptr<T>& new_parent) {
    if (new_parent.get() == parent_) return;
    if (parent_) DetachFromParent();
    if (new_parent) AttachToParent(new_parent);
  }

  // False when `child` is not a direct child.
  bool RemoveChild(const std::shared_ptr<T>& child) {
    if (!IsChild(child)) return false;
    child->Unlink();
    return true;
  }

  void DropChild(const std::shared_ptr<T>& child) {
    if (!RemoveChild(child)) KLOG(kError) << "node is not a child";
  }

 private:
  void Link(AbstractSharedNodeT* parent, AbstractSharedNodeT* previous) {
    parent_ = parent;
    previous_sibling_ = previous;
    next_sibling_ = std::exchange(previous ? previous->next_sibling_ : parent->first_child_, this);
    (next_sibling_ ? next_sibling_->previous_sibling_ : parent->last_child_) = this;
  }

  void Unlink() {
    if (!parent_) return;
    (previous_sibling_ ? previous_sibling_->next_sibling_ : parent_->first_child_) = next_sibling_;
    (next_sibling_ ? next_sibling_->previous_sibling_ : parent_->last_child_) = previous_sibling_;
    parent_ = previous_sibling_ = next_sibling_ = nullptr;
  }

  AbstractSharedNodeT* parent_ = nullptr;
  AbstractSharedNodeT* previous_sibling_ = nullptr;
  AbstractSharedNodeT* next_sibling_ = nullptr;
  AbstractSharedNodeT* first_child_ = nullptr;
  AbstractSharedNodeT* last_child_ = nullptr;
  OwnerT* owner_ = nullptr;
};
