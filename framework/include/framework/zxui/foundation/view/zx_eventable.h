#pragma once

#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

#include "base/variant.h"

namespace zxui {

// Lets clients listen to the events of a `T`, which derives from this class. Handlers live as long
// as the `T`.
template <typename T>
class Eventable {
 public:
  // `params` and `result` may be null.
  using EventHandler = std::function<void(T* source, const Variant* params, Variant* result)>;

  // Adds a handler for a `ViewEvent` id. A sticky value of that id reaches it at once.
  void OnEvent(int64_t id, EventHandler handler);

  // The same for a handler of `Event::From(params, source)`, whose answer is the event's result.
  template <typename Event, typename R = void>
  void OnEventT(int64_t id, std::function<R(const Event&)> handler) {
    if (!handler) return;
    OnEvent(id, [handler = std::move(handler)](T* source, const Variant* params, Variant* result) {
      const Event event = Event::From(params ? *params : Variant(), source);
      if constexpr (std::is_void_v<R>) {
        handler(event);
      } else {
        Variant answer(handler(event));
        if (result) *result = std::move(answer);
      }
    });
  }

 protected:
  ~Eventable() = default;
  T& self() { return static_cast<T&>(*this); }
};

// The events of entering and leaving a mounted tree.
template <typename T>
class EventLifeCycle : public Eventable<T> {
 public:
  using EventContinuation = std::function<void(Variant* in, Variant* out)>;
  // Runs before the handlers, which get the event only if it calls `next`.
  using EventInterceptor = std::function<void(Variant* in, Variant* out, EventContinuation next)>;

  // Called at every mount, and at once when already mounted.
  T& OnAttached(std::function<void(T* source, const Variant* params)> handler);
  // Called at every unmount.
  T& OnDetached(std::function<void(T* source)> handler);
  T& OnInterceptAttachEvent(EventInterceptor interceptor);
  T& OnInterceptDetachEvent(EventInterceptor interceptor);

 protected:
  ~EventLifeCycle() = default;

  // The first interceptors of the two events. By default they pass the event on.
  virtual void OnInterceptAttachedEvent(Variant* in, Variant* out, EventContinuation next);
  virtual void OnInterceptDetachedEvent(Variant* in, Variant* out, EventContinuation next);
};

class View;
extern template class Eventable<View>;
extern template class EventLifeCycle<View>;

}  // namespace zxui
