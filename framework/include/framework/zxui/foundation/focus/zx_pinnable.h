#pragma once

#include <memory>
#include <set>
#include <string>

// Pinning keeps an item of a lazy view alive and laid out, outside the viewport too, while
// something inside it needs that: typically the focus. GUI thread only.
namespace zxui {

class PinnedToken;

// Keeps a pin until it is released or destroyed.
class PinnedHandle {
 public:
  virtual ~PinnedHandle() = default;
  virtual void Release() = 0;
};

// Something that stays pinned as long as any of its handles is held.
class Pinnable {
 public:
  virtual ~Pinnable() = default;
  virtual std::shared_ptr<PinnedHandle> Pin() = 0;
};

// An item as the list of pinned items knows it.
class PinnableItem {
 public:
  virtual ~PinnableItem() = default;
  virtual int GetDataIndex() const = 0;
  virtual const std::string& Key() const = 0;
};

// The items of one lazy view that are pinned now.
using PinnableItemList = std::set<PinnableItem*>;

// Pins one item by keeping it in its view's list. Call ReleasePin() before the item dies.
class LazyPinnableItemContainer : public Pinnable {
 public:
  explicit LazyPinnableItemContainer(std::shared_ptr<PinnableItemList> pinned_items);

  void SetItem(PinnableItem* item) { item_ = item; }
  std::shared_ptr<PinnedHandle> Pin() override;
  // Unpins the item at once; the handles given out so far no longer pin anything.
  void ReleasePin();

 private:
  PinnableItem* item_ = nullptr;
  const std::shared_ptr<PinnableItemList> pinned_items_;
  std::weak_ptr<PinnedToken> token_;
};

// Pins whichever item a view currently sits in.
class PinnableContainer : public Pinnable {
 public:
  // Null when it sits in none.
  void Attach(std::shared_ptr<Pinnable> parent);
  bool IsAttached() const { return parent_ != nullptr; }

  // Null while not attached.
  std::shared_ptr<PinnedHandle> Pin() override;

 private:
  std::shared_ptr<Pinnable> parent_;
};

}  // namespace zxui
