#pragma once

#include <cstdint>
#include <memory>

#include "base/variant.h"
#include "framework/mvvm/event_callback.h"

namespace framework {

// An object of a module that answers numbered calls and fires numbered events, reached by its id
// through the module's service provider. Modules derive from `BaseServiceImpl`. Main thread only.
class Service {
 public:
  virtual ~Service() = default;

  virtual void Initialize() = 0;
  virtual void UnInitialize() = 0;

  // Tells whether the call id was handled.
  virtual bool Call(int call_id, const Variant* params, Variant* result) = 0;

  // A token holds at most one subscription of each kind to an event; a second one gives false.
  virtual bool Subscribe(uint32_t event_id, uint64_t subscriber_token,
                         std::unique_ptr<EventCallback> callback) = 0;
  virtual void Unsubscribe(uint64_t subscriber_token) = 0;
  virtual bool Unsubscribe(uint32_t event_id, uint64_t subscriber_token) = 0;

  // The smallest `priority` is asked first; among equals, the earliest subscription.
  virtual bool SubscribePriority(uint32_t event_id, uint32_t priority, uint64_t subscriber_token,
                                 std::unique_ptr<PriorityEventCallback> callback) = 0;
  virtual void UnsubscribePriority(uint64_t subscriber_token) = 0;
  virtual bool UnsubscribePriority(uint32_t event_id, uint64_t subscriber_token) = 0;
};

}  // namespace framework
