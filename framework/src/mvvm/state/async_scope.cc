#include "framework/mvvm/state/async_scope.h"

#include <utility>

namespace framework {

void Subscription::Cancel() {
  if (std::exchange(cancelled, true)) return;
  if (const auto action = std::exchange(cancel_action, nullptr)) action(*this);
}

void AsyncScope::Add(std::shared_ptr<Subscription> subscription) {
  if (!subscription) return;
  if (disposed_) {
    subscription->Cancel();
  } else {
    subscriptions_.push_back(std::move(subscription));
  }
}

void AsyncScope::Dispose() {
  disposed_ = true;
  for (const auto& subscription : std::exchange(subscriptions_, {})) subscription->Cancel();
}

}  // namespace framework
