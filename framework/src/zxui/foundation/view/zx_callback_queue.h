#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "base/lifetime.h"

namespace zxui {

// One-shot callbacks in the order in which they fall due; it does not own them. A callback that
// runs may add and remove callbacks, or destroy the queue.
template <typename Callback>
class CallbackQueue {
 public:
  // Replaces the callback's earlier entry. Answers whether no other one is due as early.
  bool Add(Callback* callback, int64_t due) {
    Unschedule(callback);
    const bool first = waiting_.empty() || due < *EarliestDue();
    entries_[callback] = waiting_.emplace(due, callback);
    return first;
  }

  void Remove(Callback* callback) {
    Unschedule(callback);
    running_.erase(callback);
  }

  std::optional<int64_t> EarliestDue() const {
    return waiting_.empty() ? std::nullopt : std::optional(waiting_.begin()->first);
  }

  // Calls `run` for those due by `now`; ones added meanwhile wait. Answers how many ran.
  template <typename Run>
  uint32_t RunDue(int64_t now, Run run) {
    std::vector<Callback*> due;
    while (!waiting_.empty() && *EarliestDue() <= now) {
      due.push_back(waiting_.begin()->second);
      Unschedule(due.back());
    }
    running_.insert(due.begin(), due.end());

    const auto alive = lifetime_.Watch();
    uint32_t count = 0;
    for (Callback* callback : due) {
      if (!alive) break;
      if (running_.erase(callback) == 0) continue;
      ++count;
      run(*callback);
    }
    return count;
  }

 private:
  using Schedule = std::multimap<int64_t, Callback*>;

  void Unschedule(Callback* callback) {
    if (const auto entry = entries_.extract(callback)) waiting_.erase(entry.mapped());
  }

  Schedule waiting_;
  std::unordered_map<Callback*, typename Schedule::iterator> entries_;
  std::unordered_set<Callback*> running_;  // taken for the run under way and not called yet
  base::Lifetime lifetime_;
};

}  // namespace zxui
