#pragma once

#include <memory>
#include <vector>

namespace zxui {

// The entries that still exist, as a list that callbacks cannot change.
template <typename T>
std::vector<std::shared_ptr<T>> LockAll(const std::vector<std::weak_ptr<T>>& list) {
  std::vector<std::shared_ptr<T>> alive;
  for (const std::weak_ptr<T>& entry : list) {
    if (std::shared_ptr<T> locked = entry.lock()) alive.push_back(std::move(locked));
  }
  return alive;
}

// Removes `item`, and with it the entries that no longer exist.
template <typename T>
void RemoveWeak(std::vector<std::weak_ptr<T>>& list, const std::weak_ptr<T>& item) {
  std::erase_if(list, [&](const std::weak_ptr<T>& entry) {
    return entry.expired() || (!entry.owner_before(item) && !item.owner_before(entry));
  });
}

}  // namespace zxui
