/*
 * Holds the settling half of a future: `Resolve` and `Cancel` both go through `Settle`, where the
 * first to arrive wins and takes over the list of waiters. A callback added later skips the list
 * and runs straight from `OnSettled`.
 */
#include "base/future.h"

namespace base::threading {

void FutureBase::Cancel() {
  cancelled_ = true;
  Settle(Status::kAbandoned, [] {});
}

bool FutureBase::Resolve(const std::function<void()>& store) {
  return Settle(Status::kReady, store);
}

void FutureBase::OnSettled(RunnableExecutor* executor, std::function<void(FutureBase&)> callback) {
  Waiter waiter{executor, std::move(callback)};
  {
    const std::lock_guard lock(mutex_);
    if (status_ == Status::kPending) return waiters_.push_back(std::move(waiter));
  }
  Run(std::move(waiter));
}

bool FutureBase::Settle(Status status, const std::function<void()>& store) {
  // A waiter may drop the last other reference.
  const auto self = shared_from_this();
  std::vector<Waiter> waiters;
  {
    const std::lock_guard lock(mutex_);
    if (status_ != Status::kPending) return false;
    // Stored under the lock and before the status changes, so whoever sees a settled status there
    // finds the value in place.
    store();
    status_ = status;
    waiters.swap(waiters_);
  }
  for (Waiter& waiter : waiters) Run(std::move(waiter));
  return true;
}

void FutureBase::Run(Waiter waiter) {
  auto call = [self = shared_from_this(), callback = std::move(waiter.callback)] {
    callback(*self);
  };
  if (waiter.executor && !cancelled_) {
    waiter.executor->Post(std::move(call));
  } else {
    call();
  }
}

}  // namespace base::threading
