#pragma once

#include <memory>

#include "framework/mvvm/model/model_impl.h"

namespace framework {

class PrioritySubscriptions;

// A model that can also offer an event to its subscribers in turn, until one consumes it. Priority
// subscriptions and normal ones are independent of each other.
class PriorityModel : public ModelImpl {
 public:
  PriorityModel();
  ~PriorityModel() override;

  void Init() override;
  void UnInit() override;

  // The smallest `priority` is asked first; among equals, the earliest subscription.
  virtual bool SubscribePriority(uint32_t event_id, uint32_t priority, uint64_t subscriber_token,
                                 std::unique_ptr<PriorityEventCallback> callback);
  // Each tells whether a subscription was removed.
  virtual bool UnsubscribePriority(uint64_t subscriber_token);
  virtual bool UnsubscribePriority(uint32_t event_id, uint64_t subscriber_token);

 protected:
  // True when a subscriber consumed the event.
  bool FirePriorityEvent(uint32_t event_id, const Variant* data = nullptr);

 private:
  const std::unique_ptr<PrioritySubscriptions> priority_subscriptions_;
};

// Answers no call. A model provider hands it out while it is not initialised.
class EmptyModel : public PriorityModel {
 public:
  bool Call(int call_id, const Variant* params, Variant* result) override;
};

}  // namespace framework
