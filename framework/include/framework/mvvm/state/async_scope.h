#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace framework {

// Something that goes on until it is cancelled.
struct Subscription {
  // Runs the cancel action, the first time only.
  void Cancel();

  bool cancelled = false;
  std::function<void(Subscription&)> cancel_action;
};

// Owns subscriptions and cancels them when it is disposed, at the latest when it is destroyed.
// Main thread only.
class AsyncScope {
 public:
  AsyncScope() = default;
  AsyncScope(const AsyncScope&) = delete;
  AsyncScope& operator=(const AsyncScope&) = delete;
  ~AsyncScope() { Dispose(); }

  // A disposed scope cancels the subscription at once.
  void Add(std::shared_ptr<Subscription> subscription);
  // Final.
  void Dispose();
  bool disposed() const { return disposed_; }

 private:
  bool disposed_ = false;
  std::vector<std::shared_ptr<Subscription>> subscriptions_;
};

}  // namespace framework
