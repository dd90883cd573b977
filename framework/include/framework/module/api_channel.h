#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/variant.h"
#include "framework/mvvm/event_callback.h"

namespace framework {
class Model;
}

namespace framework::module {

// The calls and events that a module offers to other modules by name, each mapped onto one of its
// models. A request that cannot be served is logged and answered with false, null or nothing.
class IApiChannel {
 public:
  virtual ~IApiChannel() = default;

  virtual void Init() = 0;
  // Called when the module is unactivated; forgets every name.
  virtual void UnInit() = 0;

  // For the owning module. A name that is taken keeps its first target.
  virtual bool RegisterCall(const std::string& name, int model_type, int call_id) = 0;
  virtual bool RegisterEvent(const std::string& name, int model_type, uint32_t event_id) = 0;
  virtual void UnregisterAll() = 0;

  // Both return whether the model handled the call.
  virtual bool Call(const std::string& name, const Variant& params, Variant* result) = 0;
  virtual bool P2PCall(const std::string& name, const Variant& params, Variant* result,
                       uint64_t token) = 0;

  virtual bool SubscribeEvent(const std::string& name, uint64_t token,
                              std::unique_ptr<EventCallback> callback) = 0;
  // Needs an event of a PriorityModel. Smaller priorities are asked first.
  virtual bool SubscribePriorityEvent(const std::string& name, uint32_t priority, uint64_t token,
                                      std::unique_ptr<PriorityEventCallback> callback) = 0;
  virtual void UnsubscribeEvent(const std::string& name, uint64_t token) = 0;
  virtual void UnsubscribePriorityEvent(const std::string& name, uint64_t token) = 0;
  // Ends the token's subscriptions of both kinds; returns the models that had one.
  virtual std::vector<Model*> UnsubscribeAllEvents(uint64_t token) = 0;

  // The model that fires the named event, or null.
  virtual Model* GetModelByEvent(const std::string& name) = 0;
};

}  // namespace framework::module
