#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>

#include "base/observer_list.h"

namespace framework {

// A `base::ObserverList` whose observers go by ids of the subscribers' own choosing.
template <typename Observer>
class KeyedObservers {
 public:
  // Returns false, and drops the observer, when the key is in use.
  bool Add(uint64_t key, Observer observer) {
    if (Find(key) != kAbsent) return false;
    const Id id = list_.Add(std::move(observer));
    if (first_id_ == kAbsent) {
      first_key_ = key;
      first_id_ = id;
      return true;
    }
    if (!further_ids_) further_ids_ = std::make_unique<std::unordered_map<uint64_t, Id>>();
    further_ids_->emplace(key, id);
    return true;
  }

  // Returns whether the key was in use.
  bool Remove(uint64_t key) {
    const Id id = Find(key);
    if (id == kAbsent) return false;
    if (id == first_id_) {
      first_id_ = kAbsent;
    } else {
      further_ids_->erase(key);
    }
    return list_.Remove(id);
  }

  template <typename Visitor>
  void ForEach(Visitor&& visit) const {
    list_.ForEach(std::forward<Visitor>(visit));
  }

  // Visits the observer of one key, if there is one.
  template <typename Visitor>
  void Visit(uint64_t key, Visitor&& visit) const {
    list_.Visit(Find(key), std::forward<Visitor>(visit));
  }

 private:
  using Id = typename base::ObserverList<Observer>::Id;
  static constexpr Id kAbsent = 0;

  Id Find(uint64_t key) const {
    if (first_id_ != kAbsent && first_key_ == key) return first_id_;
    if (!further_ids_) return kAbsent;
    const auto found = further_ids_->find(key);
    return found == further_ids_->end() ? kAbsent : found->second;
  }

  // Most values have one observer, which needs no table.
  uint64_t first_key_ = 0;
  Id first_id_ = kAbsent;
  std::unique_ptr<std::unordered_map<uint64_t, Id>> further_ids_;
  base::ObserverList<Observer> list_;
};

}  // namespace framework
