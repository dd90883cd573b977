#include "framework/zxui/foundation/reactive/zx_event_emitter.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "base/lifetime.h"
#include "base/log.h"
#include "base/observer_list.h"

namespace zxui {
namespace {

using Interceptors = std::vector<std::shared_ptr<EventEmitter::Interceptor>>;

struct EventEmitterContext final : ZXContext {
  void NotifyEventHandlers(int64_t id, const Variant* in, Variant* out) const {
    if (const auto found = handlers.find(id); found != handlers.end())
      found->second.Notify(in, out);
  }

  std::map<int64_t, base::ObserverList<EventEmitter::Handler>> handlers;
  std::map<int64_t, Interceptors> interceptors;
  std::map<int64_t, Variant> sticky_inputs;
  base::Lifetime lifetime;
};

// One event on its way through the interceptors, any of which may destroy the emitter.
struct EventInterceptionContext {
  base::WeakRef<EventEmitterContext> emitter;
  int64_t id;
  Interceptors interceptors;
};

void DispatchEvent(const EventInterceptionContext& event, size_t step, Variant* in, Variant* out) {
  if (!event.emitter) return;
  if (step == event.interceptors.size()) {
    event.emitter->NotifyEventHandlers(event.id, in, out);
    return;
  }
  (*event.interceptors[step])(in, out, [&event, step](Variant* next_in, Variant* next_out) {
    DispatchEvent(event, step + 1, next_in, next_out);
  });
}

}  // namespace

EventEmitter::EventEmitter() : ZXContextObject(new EventEmitterContext) {}

void EventEmitter::OnEvent(int64_t id, Handler handler) {
  auto* context = GetContext<EventEmitterContext>();
  if (!context || !handler) return;
  if (const auto sticky = context->sticky_inputs.find(id); sticky != context->sticky_inputs.end()) {
    const auto alive = context->lifetime.Watch();
    const Variant input = sticky->second;
    Variant result;
    handler(&input, &result);
    if (!result.IsNull()) KLOG(kError) << "sticky event could not have event result";
    if (!alive) return;
  }
  context->handlers[id].Add(std::move(handler));
}

void EventEmitter::OnInterceptEvent(int64_t id, Interceptor interceptor) {
  auto* context = GetContext<EventEmitterContext>();
  if (!context || !interceptor) return;
  context->interceptors[id].push_back(std::make_shared<Interceptor>(std::move(interceptor)));
}

void EventEmitter::FireEvent(int64_t id, const Variant* in, Variant* out) {
  auto* context = GetContext<EventEmitterContext>();
  if (!context) return;
  const auto interceptors = context->interceptors.find(id);
  if (interceptors == context->interceptors.end()) {
    context->NotifyEventHandlers(id, in, out);
    return;
  }
  Variant input = in ? *in : Variant();
  DispatchEvent({{context, context->lifetime}, id, interceptors->second}, 0, &input, out);
}

void EventEmitter::FireStickyEvent(int64_t id, const Variant* in, Variant* out) {
  if (IsContextNull()) return;
  GetContext<EventEmitterContext>()->sticky_inputs[id] = in ? *in : Variant();
  FireEvent(id, in, out);
}

void EventEmitter::RemoveStickyEvent(int64_t id) {
  if (auto* context = GetContext<EventEmitterContext>()) context->sticky_inputs.erase(id);
}

}  // namespace zxui
