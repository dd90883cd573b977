/*
 * Keeps one shared map from event name to delegate and forwards each dispatched event to the
 * delegate under its name. The lookup copies the delegate out under the lock, and the call comes
 * after the lock is released, so a slow delegate holds up no other thread and may itself change
 * the map.
 */
#include "framework/utility/custom_event_manager.h"

#include <mutex>

#include "base/log.h"
#include "base/scope_singleton.h"

namespace framework {
namespace {

struct CustomEventManager {
  std::recursive_mutex mutex;
  std::map<std::string, CustomEventDelegate> delegates;
};

CustomEventManager& Manager() {
  static base::ScopeSingleton<CustomEventManager> instance;
  return *instance.Get();
}

CustomEventDelegate DelegateOf(const std::string& name) {
  CustomEventManager& manager = Manager();
  const std::lock_guard lock(manager.mutex);
  const auto found = manager.delegates.find(name);
  return found == manager.delegates.end() ? nullptr : found->second;
}

}  // namespace

bool SetCustomEventDelegate(const std::string& name, CustomEventDelegate delegate) {
  CustomEventManager& manager = Manager();
  const std::lock_guard lock(manager.mutex);
  CustomEventDelegate& installed = manager.delegates[name];
  // A name holds one delegate at a time. A null delegate passes this test and empties the slot, so
  // replacing one takes two calls: first null, then the new one.
  if (installed && delegate) {
    KLOG(kError) << "custom event exist: " << name;
    return false;
  }
  installed = std::move(delegate);
  return true;
}

void DispatchCustomEvent(const std::string& name, const CustomEventParams& params) {
  if (const CustomEventDelegate delegate = DelegateOf(name)) delegate(name, params);
}

}  // namespace framework
