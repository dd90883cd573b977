#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <mutex>
#include <unordered_map>
#include <utility>

namespace zxui {

// A map that keeps the total cost of its entries within a capacity, by dropping those that were
// used longest ago. Safe on any thread.
template <typename K, typename V, typename Hash = std::hash<K>>
class LRUCache {
 public:
  explicit LRUCache(size_t capacity) : capacity_(capacity) {}
  virtual ~LRUCache() = default;

  // Stores or replaces an entry. One that costs nothing, or more than the capacity, is refused.
  void Put(const K& key, V value, size_t cost) {
    if (cost == 0 || cost > capacity_) return OnEvict(key, value);
    const std::lock_guard lock(mutex_);
    if (const auto found = positions_.find(key); found != positions_.end()) Erase(found->second);
    MakeRoom(cost);
    entries_.push_front({key, std::move(value), cost});
    positions_.emplace(key, entries_.begin());
    total_cost_ += cost;
  }

  // Counts as a use. An absent key gives a default value.
  V Get(const K& key) {
    const std::lock_guard lock(mutex_);
    const auto found = positions_.find(key);
    if (found == positions_.end()) return V();
    entries_.splice(entries_.begin(), entries_, found->second);
    return found->second->value;
  }

  bool Contains(const K& key) const {
    const std::lock_guard lock(mutex_);
    return positions_.contains(key);
  }

  // Evicts the entry, if there is one.
  void Remove(const K& key) {
    const std::lock_guard lock(mutex_);
    if (const auto found = positions_.find(key); found != positions_.end()) Evict(found->second);
  }

  // Calls `visit(key, value)`, the most recently used first. It must not call the cache.
  template <typename Visitor>
  void ForEach(Visitor visit) const {
    const std::lock_guard lock(mutex_);
    for (const Entry& entry : entries_) visit(entry.key, entry.value);
  }

 protected:
  // Evicts until `extra_cost` fits. The lock is held.
  virtual void MakeRoom(size_t extra_cost) {
    while (!entries_.empty() && total_cost_ + extra_cost > capacity_) {
      Evict(std::prev(entries_.end()));
    }
  }

  // Sees every entry that is evicted or refused, but none that is replaced or that dies with the
  // cache. It must not call the cache.
  virtual void OnEvict(const K&, const V&) {}

 private:
  struct Entry {
    K key;
    V value;
    size_t cost;
  };
  using Position = typename std::list<Entry>::iterator;

  void Evict(Position position) {
    OnEvict(position->key, position->value);
    Erase(position);
  }

  void Erase(Position position) {
    total_cost_ -= position->cost;
    positions_.erase(position->key);
    entries_.erase(position);
  }

  std::list<Entry> entries_;  // The most recently used first.
  std::unordered_map<K, Position, Hash> positions_;
  const size_t capacity_;
  size_t total_cost_ = 0;
  mutable std::mutex mutex_;
};

}  // namespace zxui
