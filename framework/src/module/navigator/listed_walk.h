#pragma once

#include <algorithm>
#include <vector>

namespace framework::module {

// Visits the entries of a list that the visits may change, until one returns true, and tells
// whether one did. An entry added meanwhile is left out, and so is one that has been removed.
template <typename T, typename Visitor>
bool AnyStillListed(const std::vector<T*>& list, Visitor&& visit) {
  return std::ranges::any_of(std::vector<T*>(list), [&](T* entry) {
    return entry && std::ranges::find(list, entry) != list.end() && visit(*entry);
  });
}

}  // namespace framework::module
