#pragma once

#include <cstdint>
#include <functional>

#include "base/variant.h"
#include "framework/zxui/foundation/reactive/zx_context_object.h"

namespace zxui {

// Delivers events, told apart by their ids, to handlers. An event has an input and an output that
// its handlers may fill; either may be null. Handlers and interceptors run in the order in which
// they were added, live as long as the emitter, and may add others or destroy it. GUI thread only.
class EventEmitter : public ZXContextObject {
 public:
  using Handler = std::function<void(const Variant* in, Variant* out)>;
  using Continuation = std::function<void(Variant* in, Variant* out)>;
  // Gets a copy of the input, which it may change. The event goes on only if the interceptor calls
  // `next` before it returns.
  using Interceptor = std::function<void(Variant* in, Variant* out, Continuation next)>;

  EventEmitter();

  // A sticky input of the id reaches the handler at once.
  void OnEvent(int64_t id, Handler handler);
  void OnInterceptEvent(int64_t id, Interceptor interceptor);

  void FireEvent(int64_t id, const Variant* in = nullptr, Variant* out = nullptr);
  // Also keeps the input for handlers that are added later, until `RemoveStickyEvent`.
  void FireStickyEvent(int64_t id, const Variant* in = nullptr, Variant* out = nullptr);
  void RemoveStickyEvent(int64_t id);
};

}  // namespace zxui
