#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <new>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace base {

// Observers (functions, pointers or records) in the order in which they were added. While the list
// is walked, anything may be done to it: an observer added waits for the next walk, one removed is
// skipped, one that removes itself finishes its call, and destroying the list ends the walk.
// An unused list allocates nothing, and neither does a walk; most lists only ever hold one
// observer, which takes a single allocation. One thread only.
template <typename T>
class ObserverList {
 public:
  // Never 0, and never reused by one list.
  using Id = uint64_t;

  ObserverList() = default;
  ObserverList(ObserverList&&) noexcept = default;
  ObserverList& operator=(ObserverList&& other) noexcept {
    ObserverList(std::move(other)).state_.swap(state_);
    return *this;
  }
  ~ObserverList() {
    Clear();
    // A walk under way ends, and then frees the state.
    if (state_ && state_->walk_depth > 0) state_.release()->orphaned = true;
  }

  Id Add(T observer) {
    if (!state_) state_ = std::make_unique<State>();
    State& state = *state_;
    const Id id = ++state.last_id;
    if (id == kFirstId) {
      state.EmplaceFirst(std::move(observer));
    } else {
      state.MakeOthers().entries.push_back({id, std::make_unique<T>(std::move(observer))});
    }
    ++state.live_count;
    return id;
  }

  // Returns whether the id was in the list.
  bool Remove(Id id) {
    if (!Find(id)) return false;
    const Walk walk(state_.get());
    if (id == kFirstId) {
      walk->RetireFirst();
    } else {
      walk->Retire(*FindEntry(id));
    }
    return true;
  }

  // Returns how many observers were removed.
  template <typename Predicate>
  size_t RemoveIf(Predicate matches) {
    if (empty()) return 0;
    const Walk walk(state_.get());
    const size_t before = walk->live_count;
    if (T* first = walk->LiveFirst(); first && matches(*first)) walk->RetireFirst();
    if (walk->others) {
      for (Entry& entry : walk->others->entries) {
        if (entry.observer && matches(*entry.observer)) walk->Retire(entry);
      }
    }
    return before - walk->live_count;
  }

  void Clear() {
    RemoveIf([](const T&) { return true; });
  }

  // The first observer that matches, or null.
  template <typename Predicate>
  T* FindIf(Predicate matches) const {
    if (empty()) return nullptr;
    if (T* first = state_->LiveFirst(); first && matches(*first)) return first;
    if (!state_->others) return nullptr;
    for (const Entry& entry : state_->others->entries) {
      if (entry.observer && matches(*entry.observer)) return entry.observer.get();
    }
    return nullptr;
  }

  // Visits the observers until one visit returns true, and tells whether one did.
  template <typename Visitor>
  bool AnyOf(Visitor&& visit) const {
    if (empty()) return false;
    const Walk walk(state_.get());
    // What the visits add waits for the next walk.
    const size_t count = walk->others ? walk->others->entries.size() : 0;
    if (T* first = walk->LiveFirst(); first && visit(*first)) return true;
    for (size_t i = 0; i < count; ++i) {
      T* observer = walk->others->entries[i].observer.get();
      if (observer && visit(*observer)) return true;
    }
    return false;
  }

  template <typename Visitor>
  void ForEach(Visitor&& visit) const {
    AnyOf([&visit](T& observer) {
      visit(observer);
      return false;
    });
  }

  // Visits the observer of one id, if that is in the list.
  template <typename Visitor>
  void Visit(Id id, Visitor&& visit) const {
    T* observer = Find(id);
    if (!observer) return;
    const Walk walk(state_.get());
    visit(*observer);
  }

  // Calls every observer of a list of functions, skipping empty ones.
  template <typename... Arguments>
  void Notify(Arguments&&... arguments) const {
    ForEach([&](T& function) {
      if (function) function(arguments...);
    });
  }

  size_t size() const { return state_ ? state_->live_count : 0; }
  bool empty() const { return size() == 0; }

 private:
  struct Entry {
    Id id;
    std::unique_ptr<T> observer;  // Null once removed.
  };

  // The first observer of a list lives in its state, which never moves.
  static constexpr Id kFirstId = 1;
  enum class FirstState : uint8_t { kAbsent, kLive, kRetired };

  // The observers after the first, made with the second.
  struct Others {
    std::vector<Entry> entries;
    std::vector<std::unique_ptr<T>> retired;  // Removed, but possibly still running.
  };

  // With a function for its one observer, 56 bytes.
  struct State {
    State() {}
    State(const State&) = delete;
    ~State() {
      if (first_state != FirstState::kAbsent) first.~T();
    }

    void EmplaceFirst(T&& observer) {
      new (&first) T(std::move(observer));
      first_state = FirstState::kLive;
    }
    T* LiveFirst() { return first_state == FirstState::kLive ? &first : nullptr; }
    Others& MakeOthers() {
      if (!others) others = std::make_unique<Others>();
      return *others;
    }

    void Retire(Entry& entry) {
      others->retired.push_back(std::move(entry.observer));
      --live_count;
    }
    // It may still be running: it goes when the walks end.
    void RetireFirst() {
      first_state = FirstState::kRetired;
      --live_count;
    }

    std::unique_ptr<Others> others;
    Id last_id = 0;
    uint32_t live_count = 0;
    uint16_t walk_depth = 0;
    bool orphaned = false;  // The list is gone, and the outermost walk owns the state.
    FirstState first_state = FirstState::kAbsent;
    union {
      T first;
    };
  };

  // Keeps the entries alive and at their indexes; the outermost walk tidies up. It takes no
  // reference count, since every notification walks.
  class Walk {
   public:
    explicit Walk(State* state) : state_(state) { ++state_->walk_depth; }
    Walk(const Walk&) = delete;
    ~Walk() {
      if (--state_->walk_depth > 0) return;
      if (state_->orphaned || state_->first_state == FirstState::kRetired ||
          (state_->others && !state_->others->retired.empty())) {
        TidyUp(state_);
      }
    }
    State* operator->() const { return state_; }

   private:
    // Kept out of line, so that a walk that changed nothing costs a few instructions.
    [[gnu::noinline]] static void TidyUp(State* state) {
      if (state->orphaned) {
        delete state;
        return;
      }
      // An observer's destructor may use the list again, so it runs last.
      std::optional<T> first;
      if (state->first_state == FirstState::kRetired) {
        first.emplace(std::move(state->first));
        state->first.~T();
        state->first_state = FirstState::kAbsent;
      }
      if (Others* others = state->others.get()) {
        if (others->entries.size() > 2 * state->live_count) {
          std::erase_if(others->entries, [](const Entry& entry) { return !entry.observer; });
        }
        std::exchange(others->retired, {});
      }
    }

    State* state_;
  };

  // The observer of an id in the list, or null.
  T* Find(Id id) const {
    if (!state_) return nullptr;
    if (id == kFirstId) return state_->LiveFirst();
    Entry* entry = FindEntry(id);
    return entry ? entry->observer.get() : nullptr;
  }

  Entry* FindEntry(Id id) const {
    if (!state_ || !state_->others) return nullptr;
    std::vector<Entry>& entries = state_->others->entries;
    const auto entry = std::ranges::lower_bound(entries, id, {}, &Entry::id);
    return entry != entries.end() && entry->id == id && entry->observer ? &*entry : nullptr;
  }

  std::unique_ptr<State> state_;
};

}  // namespace base
