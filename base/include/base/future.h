#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

#include "base/runnable_executor.h"

namespace base::threading {

// What a promise shares with its futures, apart from the value.
class FutureBase : public std::enable_shared_from_this<FutureBase> {
 public:
  bool IsReady() const { return status_ == Status::kReady; }
  bool IsCancelled() const { return cancelled_; }
  void Cancel();

  // Runs `callback` on `executor` (on the spot without one) once there is a value or a
  // cancellation.
  void OnSettled(RunnableExecutor* executor, std::function<void(FutureBase&)> callback);

 protected:
  // Calls `store` and settles, unless already settled.
  bool Resolve(const std::function<void()>& store);

 private:
  enum class Status { kPending, kReady, kAbandoned };
  struct Waiter {
    RunnableExecutor* executor;
    std::function<void(FutureBase&)> callback;
  };

  bool Settle(Status status, const std::function<void()>& store);
  void Run(Waiter waiter);

  std::mutex mutex_;
  std::atomic<Status> status_ = Status::kPending;
  std::atomic<bool> cancelled_ = false;
  std::vector<Waiter> waiters_;
};

// What a promise shares with its futures. Use those two instead.
template <typename T>
struct FutureState : FutureBase {
  bool Set(T result) {
    return Resolve([&] { value.emplace(std::move(result)); });
  }

  std::optional<T> value;
};

// The value type of a future whose function returns `T`: `std::monostate` in place of void.
template <typename T>
using FutureValue = std::conditional_t<std::is_void_v<T>, std::monostate, std::decay_t<T>>;

// A value that comes later. Copies share it, each may add continuations, and any thread may use
// them. A default-constructed future is empty: it never completes.
template <typename T>
class Future {
 public:
  Future() = default;
  explicit Future(std::shared_ptr<FutureState<T>> state) : state_(std::move(state)) {}

  bool IsValid() const { return state_ != nullptr; }
  bool IsReady() const { return state_ && state_->IsReady(); }
  bool IsCancelled() const { return state_ && state_->IsCancelled(); }
  // The value, or a default one while there is none. Never waits.
  T Get() const { return IsReady() ? *state_->value : T(); }

  // No continuation starts after this, not even one that is already queued on its executor.
  void Cancel() const {
    if (state_) state_->Cancel();
  }

  // Calls `continuation` with the value, on `executor` or else on the thread that resolves (at once
  // if the value is there). Its result completes the returned future; cancelling either future
  // keeps it from running.
  template <typename Continuation>
  auto Then(RunnableExecutor* executor, Continuation continuation) const {
    using Result = std::invoke_result_t<Continuation&, const T&>;
    if (!state_) return Future<FutureValue<Result>>();

    auto next = std::make_shared<FutureState<FutureValue<Result>>>();
    state_->OnSettled(executor, [next, run = std::move(continuation)](FutureBase& state) mutable {
      if (state.IsCancelled()) next->Cancel();
      if (next->IsCancelled()) return;
      const T& value = *static_cast<FutureState<T>&>(state).value;
      if constexpr (std::is_void_v<Result>) {
        run(value);
        next->Set({});
      } else {
        next->Set(run(value));
      }
    });
    return Future<FutureValue<Result>>(std::move(next));
  }
  template <typename Continuation>
  auto Then(Continuation continuation) const {
    return Then(nullptr, std::move(continuation));
  }

  // Calls `callback` when the future completes in whatever way, cancellation included.
  void OnComplete(std::function<void()> callback) const {
    if (!state_ || !callback) return;
    state_->OnSettled(nullptr, [callback = std::move(callback)](FutureBase&) { callback(); });
  }

 private:
  std::shared_ptr<FutureState<T>> state_;
};

// The producer's end of a future. Copies resolve the same one.
template <typename T>
class Promise {
 public:
  Future<T> GetFuture() const { return Future<T>(state_); }

  // Only the first value counts, and none after a cancellation; returns whether this one did.
  bool Resolve(T value) const {
    // A continuation may destroy this promise.
    const auto state = state_;
    return state->Set(std::move(value));
  }

 private:
  std::shared_ptr<FutureState<T>> state_ = std::make_shared<FutureState<T>>();
};

// Runs `task` on `executor`; the future receives its result.
template <typename Task>
auto Async(Task task, RunnableExecutor* executor) {
  const Promise<std::monostate> start;
  start.Resolve({});
  return start.GetFuture().Then(
      executor, [task = std::move(task)](std::monostate) mutable { return task(); });
}

}  // namespace base::threading
