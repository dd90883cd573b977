#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/lifetime.h"
#include "base/variant.h"
#include "framework/mvvm/state/async_scope.h"
#include "framework/mvvm/state/base_state.h"
#include "framework/mvvm/state/event_dispatcher.h"
#include "framework/mvvm/state/observable_list.h"
#include "framework/mvvm/state/typed_data.h"

namespace framework {

// The list that a view model exposes to a list view: its items, their types and its changes. It can
// be observed before it has a data source. Owned by a `std::shared_ptr`; main thread only.
class BaseListState : public BaseState, public std::enable_shared_from_this<BaseListState> {
 public:
  using List = ObservableList<TypedDataStruct>;
  using OnListChangedCallback = BaseObservableList::OnListChangedCallback;
  // Tells the list view which kind of row an item needs.
  using ItemTypeProvider = std::function<int32_t(const TypedDataStruct& item)>;
  static constexpr int32_t kDefaultItemType = 0;

  // The kinds of change. After the first, everything has to be read again.
  struct ListFullChanged {};
  struct ItemRangeInserted {
    uint64_t start, count;
  };
  struct ItemRangeRemoved {
    uint64_t start, count;
  };
  struct ItemRangeChanged {
    uint64_t start, count;
  };
  struct ItemRangeMoved {
    uint64_t from, to, count;
  };
  using Change =
      Union<ListFullChanged, ItemRangeInserted, ItemRangeRemoved, ItemRangeChanged, ItemRangeMoved>;
  using ChangeObserver = std::function<void(Change change)>;

  BaseListState();
  ~BaseListState() override;

  // The list state that a variant holds as a shared pointer to `BaseListState`, or else null.
  static std::shared_ptr<BaseListState> FromVariant(const Variant& variant);
  static std::shared_ptr<BaseListState> FromVariant(const Variant* variant);

  // Once only. Those who observe already are told that the whole list changed.
  void ConfigureDataSource(std::shared_ptr<List> list, ItemTypeProvider provider = {});
  const std::shared_ptr<List>& list() const { return list_; }
  const ItemTypeProvider& item_type_provider() const { return item_type_provider_; }

  // A callback stays the caller's, who removes it before it is destroyed.
  void AddOnListChangedCallback(OnListChangedCallback* callback);
  void RemoveOnListChangedCallback(OnListChangedCallback* callback);
  // Hands `observer` every later change, until `scope` is disposed or the state is destroyed.
  void Observe(AsyncScope& scope, ChangeObserver observer);

  // Where there is no item, these give 0, an empty pointer and `kDefaultItemType`.
  uint64_t Size() const;
  std::shared_ptr<TypedDataStruct> Get(uint64_t index) const;
  int32_t GetItemType(uint64_t index) const;

  // A list has no single value, so these do nothing.
  std::shared_ptr<void> GetSharedValue() const override { return nullptr; }
  void ObserveSharedValue(uint64_t, SharedValueObserver) override {}
  void RemoveObserver(uint64_t) override {}

 private:
  ItemTypeProvider item_type_provider_;
  std::shared_ptr<List> list_;
  EventDispatcher<OnListChangedCallback> early_callbacks_;
  // Those that `Observe` made; their subscriptions own them.
  std::vector<OnListChangedCallback*> observers_;
  base::Lifetime lifetime_;
};

// Turns the calls of a list into change records.
class ListObserver : public BaseObservableList::OnListChangedCallback {
 public:
  explicit ListObserver(BaseListState::ChangeObserver observer);

  void OnChanged(BaseObservableList*) override;
  void OnItemRangeChanged(BaseObservableList*, uint64_t start, uint64_t count) override;
  void OnItemRangeInserted(BaseObservableList*, uint64_t start, uint64_t count) override;
  void OnItemRangeMoved(BaseObservableList*, uint64_t from, uint64_t to, uint64_t count) override;
  void OnItemRangeRemoved(BaseObservableList*, uint64_t start, uint64_t count) override;

 private:
  void Deliver(BaseListState::Change change) const;

  BaseListState::ChangeObserver observer_;
};

}  // namespace framework
