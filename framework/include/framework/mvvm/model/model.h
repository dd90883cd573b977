#pragma once

#include <cstdint>
#include <memory>

#include "base/future.h"
#include "base/location.h"
#include "base/variant.h"
#include "framework/mvvm/event_callback.h"

class ZXObservableObject;

namespace framework {

// A result that arrives later.
using Future = base::threading::Future<Variant>;

// A piece of a module's state and logic, reached by its type through the module's model provider.
// Modules derive from `ModelImpl` or `PriorityModel`. Main thread only.
class Model : public std::enable_shared_from_this<Model> {
 public:
  virtual ~Model() = default;

  // Called by the provider before the first use, and when the module winds down.
  virtual void Init() = 0;
  virtual void UnInit() = 0;

  // A token holds at most one subscription to an event; a second one is refused with false.
  virtual bool Subscribe(uint32_t event_id, uint64_t subscriber_token,
                         std::unique_ptr<EventCallback> callback) = 0;
  // The same, with the place that the fire-event listeners are told.
  virtual bool SubscribeWithLocation(uint32_t event_id, uint64_t subscriber_token,
                                     std::unique_ptr<EventCallback> callback,
                                     base::Location location = {}) = 0;
  // Each tells whether a subscription was removed.
  virtual bool Unsubscribe(uint64_t subscriber_token) = 0;
  virtual bool Unsubscribe(uint32_t event_id, uint64_t subscriber_token) = 0;

  // Each tells whether the call id was handled.
  virtual bool Call(int call_id, const Variant* params, Variant* result) = 0;
  virtual bool P2PCall(int call_id, uint64_t subscriber_token, const Variant* params,
                       Variant* result) = 0;
  // An empty future when the call id is not handled.
  virtual Future AsyncCall(int call_id, const Variant* params) = 0;

  virtual int type() = 0;

  // A new handle on one of the model's states; a constant null for an unknown id.
  virtual ZXObservableObject GetStateOf(int state_id, const Variant& params = {}) = 0;
};

}  // namespace framework
