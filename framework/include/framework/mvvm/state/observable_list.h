#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "base/observer_list.h"

namespace framework {

// A list that reports each of its changes, once it is made. Main thread only.
class BaseObservableList {
 public:
  // Told of each change. It may add and remove callbacks meanwhile.
  class OnListChangedCallback {
   public:
    virtual ~OnListChangedCallback() = default;
    // Anything may have changed.
    virtual void OnChanged(BaseObservableList* sender) = 0;
    virtual void OnItemRangeChanged(BaseObservableList* sender, uint64_t start, uint64_t count) = 0;
    virtual void OnItemRangeInserted(BaseObservableList* sender, uint64_t start,
                                     uint64_t count) = 0;
    virtual void OnItemRangeMoved(BaseObservableList* sender, uint64_t from, uint64_t to,
                                  uint64_t count) = 0;
    virtual void OnItemRangeRemoved(BaseObservableList* sender, uint64_t start, uint64_t count) = 0;
  };

  virtual ~BaseObservableList();

  // A callback stays the caller's, who removes it before it is destroyed. It is added only once.
  virtual void AddOnListChangedCallback(OnListChangedCallback* callback);
  virtual void RemoveOnListChangedCallback(OnListChangedCallback* callback);

  virtual uint64_t Size() const = 0;

 protected:
  template <typename Report, typename... Positions>
  void Notify(Report report, Positions... positions) {
    callbacks_.ForEach(
        [&](OnListChangedCallback* callback) { (callback->*report)(this, positions...); });
  }

 private:
  base::ObserverList<OnListChangedCallback*> callbacks_;
};

// Such a list of shared items. A change of nothing, or one that reaches outside the list, gives
// false and is not reported.
template <typename T>
class ObservableList : public BaseObservableList {
 public:
  using Item = std::shared_ptr<T>;
  using Items = std::vector<Item>;

  explicit ObservableList(Items items = {}) : items_(std::move(items)) {}

  uint64_t Size() const override { return items_.size(); }
  // Empty when there is no such item.
  virtual Item Get(uint64_t index) const { return index < items_.size() ? items_[index] : nullptr; }

  void Reset(Items items) {
    items_ = std::move(items);
    Notify(&OnListChangedCallback::OnChanged);
  }

  bool Set(uint64_t index, Item item) {
    if (!HasRange(index, 1)) return false;
    items_[index] = std::move(item);
    Notify(&OnListChangedCallback::OnItemRangeChanged, index, uint64_t{1});
    return true;
  }

  bool Insert(uint64_t index, const Items& items) {
    if (index > items_.size() || items.empty()) return false;
    items_.insert(At(index), items.begin(), items.end());
    Notify(&OnListChangedCallback::OnItemRangeInserted, index, uint64_t{items.size()});
    return true;
  }
  void Add(Item item) { Insert(items_.size(), {std::move(item)}); }

  bool Remove(uint64_t start, uint64_t count = 1) {
    if (!HasRange(start, count)) return false;
    items_.erase(At(start), At(start + count));
    Notify(&OnListChangedCallback::OnItemRangeRemoved, start, count);
    return true;
  }

  // Afterwards the first of the moved items is at `to`.
  bool Move(uint64_t from, uint64_t to, uint64_t count = 1) {
    if (from == to || !HasRange(from, count) || !HasRange(to, count)) return false;
    if (from < to) {
      std::rotate(At(from), At(from + count), At(to + count));
    } else {
      std::rotate(At(to), At(from), At(from + count));
    }
    Notify(&OnListChangedCallback::OnItemRangeMoved, from, to, count);
    return true;
  }

 private:
  bool HasRange(uint64_t start, uint64_t count) const {
    return count > 0 && start < items_.size() && count <= items_.size() - start;
  }
  auto At(uint64_t index) { return items_.begin() + static_cast<std::ptrdiff_t>(index); }

  Items items_;
};

}  // namespace framework
