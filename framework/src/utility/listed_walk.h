#pragma once

#include <algorithm>
#include <vector>

// Walks over a live list of pointers that the visits may change. An entry added meanwhile is left
// out, and so is one that has been removed, since it may have been freed.
namespace framework {

// Visits the entries until one visit returns true, and tells whether one did.
template <typename T, typename Visitor>
bool AnyStillListed(const std::vector<T*>& list, Visitor&& visit) {
  return std::ranges::any_of(std::vector<T*>(list), [&](T* entry) {
    return entry && std::ranges::find(list, entry) != list.end() && visit(*entry);
  });
}

template <typename T, typename Visitor>
void ForEachStillListed(const std::vector<T*>& list, Visitor&& visit) {
  AnyStillListed(list, [&visit](T& entry) {
    visit(entry);
    return false;
  });
}

}  // namespace framework
