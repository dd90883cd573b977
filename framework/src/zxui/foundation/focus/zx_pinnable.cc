/*
 * Keeps items in a shared list for as long as somebody holds a pin on them. The pins of one
 * LazyPinnableItemContainer share a token that adds the item when it is made and removes it when
 * the last handle lets go, or earlier through ReleasePin(). PinnableContainer has no list of its
 * own and forwards to its parent.
 */
#include "framework/zxui/foundation/focus/zx_pinnable.h"

#include <utility>

#include "base/log.h"

namespace zxui {

// Keeps an item in the list. All handles of one pin share it.
class PinnedToken {
 public:
  PinnedToken(std::shared_ptr<PinnableItemList> pinned_items, PinnableItem* item)
      : pinned_items_(std::move(pinned_items)), item_(item) {
    if (pinned_items_ && item_) pinned_items_->insert(item_);
  }
  PinnedToken(const PinnedToken&) = delete;
  PinnedToken& operator=(const PinnedToken&) = delete;
  ~PinnedToken() { Release(); }

  void Release() {
    // Emptying the pointer first makes a second release do nothing, so the destructor can follow
    // an explicit call.
    if (const auto list = std::exchange(pinned_items_, nullptr)) list->erase(item_);
  }

 private:
  std::shared_ptr<PinnableItemList> pinned_items_;  // Null once released.
  PinnableItem* const item_;
};

namespace {

class PinnedHandleImpl final : public PinnedHandle {
 public:
  explicit PinnedHandleImpl(std::shared_ptr<PinnedToken> token) : token_(std::move(token)) {}
  void Release() override { token_.reset(); }

 private:
  std::shared_ptr<PinnedToken> token_;
};

}  // namespace

LazyPinnableItemContainer::LazyPinnableItemContainer(std::shared_ptr<PinnableItemList> pinned_items)
    : pinned_items_(std::move(pinned_items)) {}

std::shared_ptr<PinnedHandle> LazyPinnableItemContainer::Pin() {
  std::shared_ptr<PinnedToken> token = token_.lock();
  // Held weakly, so the container itself does not keep the item pinned.
  if (!token) token_ = token = std::make_shared<PinnedToken>(pinned_items_, item_);
  return std::make_shared<PinnedHandleImpl>(std::move(token));
}

void LazyPinnableItemContainer::ReleasePin() {
  // Handles that remain keep a spent token; clearing `token_` makes the next Pin() start a new
  // one.
  if (const auto token = std::exchange(token_, {}).lock()) token->Release();
}

void PinnableContainer::Attach(std::shared_ptr<Pinnable> parent) {
  if (parent && parent_ && parent != parent_) KLOG(kError) << "already attached to another item";
  parent_ = std::move(parent);
}

std::shared_ptr<PinnedHandle> PinnableContainer::Pin() {
  // Null while nothing is attached, so the caller must check the handle.
  return parent_ ? parent_->Pin() : nullptr;
}

}  // namespace zxui
