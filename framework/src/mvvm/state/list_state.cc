#include "framework/mvvm/state/list_state.h"

#include <utility>

#include "base/log.h"
#include "framework/utility/observable.h"

namespace framework {

BaseListState::BaseListState() = default;

BaseListState::~BaseListState() {
  // The list may live on, and the subscriptions reach it only through this state.
  if (!list_) return;
  for (OnListChangedCallback* observer : observers_) list_->RemoveOnListChangedCallback(observer);
}

std::shared_ptr<BaseListState> BaseListState::FromVariant(const Variant& variant) {
  return variant.AsShared<BaseListState>();
}

std::shared_ptr<BaseListState> BaseListState::FromVariant(const Variant* variant) {
  return variant ? FromVariant(*variant) : nullptr;
}

void BaseListState::ConfigureDataSource(std::shared_ptr<List> list, ItemTypeProvider provider) {
  if (list_) {
    KLOG(kError) << "ListState already configured";
    return;
  }
  if (!list) {
    KLOG(kError) << "empty list";
    return;
  }
  list_ = std::move(list);
  item_type_provider_ = std::move(provider);

  const auto self = weak_from_this().lock();
  early_callbacks_.ForEachListener([this](OnListChangedCallback* callback) {
    list_->AddOnListChangedCallback(callback);
    callback->OnChanged(list_.get());
  });
}

void BaseListState::AddOnListChangedCallback(OnListChangedCallback* callback) {
  if (list_) {
    list_->AddOnListChangedCallback(callback);
  } else {
    early_callbacks_.RegisterListener(callback);
  }
}

void BaseListState::RemoveOnListChangedCallback(OnListChangedCallback* callback) {
  if (list_) list_->RemoveOnListChangedCallback(callback);
  early_callbacks_.UnregisterListener(ObserverIdOf(callback));
}

void BaseListState::Observe(AsyncScope& scope, ChangeObserver observer) {
  if (!observer) {
    KLOG(kError) << "null callback!";
    return;
  }
  const auto callback = std::make_shared<ListObserver>(std::move(observer));
  AddOnListChangedCallback(callback.get());
  observers_.push_back(callback.get());

  auto subscription = std::make_shared<Subscription>();
  subscription->cancel_action = [state = base::WeakRef(this, lifetime_), callback](Subscription&) {
    if (!state) return;
    state->RemoveOnListChangedCallback(callback.get());
    std::erase(state->observers_, callback.get());
  };
  scope.Add(std::move(subscription));
}

uint64_t BaseListState::Size() const { return list_ ? list_->Size() : 0; }

std::shared_ptr<TypedDataStruct> BaseListState::Get(uint64_t index) const {
  return list_ ? list_->Get(index) : nullptr;
}

int32_t BaseListState::GetItemType(uint64_t index) const {
  if (!item_type_provider_) return kDefaultItemType;
  const auto item = Get(index);
  return item ? item_type_provider_(*item) : kDefaultItemType;
}

ListObserver::ListObserver(BaseListState::ChangeObserver observer)
    : observer_(std::move(observer)) {}

void ListObserver::OnChanged(BaseObservableList*) { Deliver(BaseListState::ListFullChanged{}); }

void ListObserver::OnItemRangeChanged(BaseObservableList*, uint64_t start, uint64_t count) {
  Deliver(BaseListState::ItemRangeChanged{start, count});
}

void ListObserver::OnItemRangeInserted(BaseObservableList*, uint64_t start, uint64_t count) {
  Deliver(BaseListState::ItemRangeInserted{start, count});
}

void ListObserver::OnItemRangeMoved(BaseObservableList*, uint64_t from, uint64_t to,
                                    uint64_t count) {
  Deliver(BaseListState::ItemRangeMoved{from, to, count});
}

void ListObserver::OnItemRangeRemoved(BaseObservableList*, uint64_t start, uint64_t count) {
  Deliver(BaseListState::ItemRangeRemoved{start, count});
}

void ListObserver::Deliver(BaseListState::Change change) const {
  // The observer may dispose its scope, which destroys this object.
  if (const auto observer = observer_) observer(std::move(change));
}

}  // namespace framework
