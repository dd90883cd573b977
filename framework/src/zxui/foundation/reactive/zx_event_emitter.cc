/*
 * Delivers events by id to handlers, passing them first through the interceptors of that id.
 * Interceptors run in the order they were added, and each one decides whether and with what values
 * the event goes on; the handlers come last. A sticky event also leaves its input behind, which
 * OnEvent replays to handlers added later. Client code may destroy the emitter at many of these
 * points, so the context is watched through its lifetime.
 */
#include "framework/zxui/foundation/reactive/zx_event_emitter.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "base/lifetime.h"
#include "base/log.h"
#include "base/observer_list.h"

namespace zxui {
namespace {

using Interceptors = std::vector<std::shared_ptr<EventEmitter::Interceptor>>;

// What an emitter keeps for each id, sorted by id: an emitter hears of a few ids, so a vector
// holds them in one block. A walk of a list goes on where a handler's addition moves the list.
template <typename Value>
class ById {
 public:
  // The pointer is good only until an id is added or erased, since either can move the entries.
  Value* Find(int64_t id) {
    const auto found = std::ranges::lower_bound(entries_, id, {}, &Entry::first);
    return found != entries_.end() && found->first == id ? &found->second : nullptr;
  }
  Value& operator[](int64_t id) {
    const auto found = std::ranges::lower_bound(entries_, id, {}, &Entry::first);
    if (found != entries_.end() && found->first == id) return found->second;
    // Inserting at the lower bound keeps the order that the searches rely on: 5 goes between 3 and
    // 9.
    return entries_.insert(found, Entry(id, Value()))->second;
  }
  void Erase(int64_t id) {
    std::erase_if(entries_, [id](const Entry& entry) { return entry.first == id; });
  }

 private:
  using Entry = std::pair<int64_t, Value>;
  std::vector<Entry> entries_;
};

struct EventEmitterContext final : ZXContext {
  void NotifyEventHandlers(int64_t id, const Variant* in, Variant* out) {
    if (const auto* found = handlers.Find(id)) found->Notify(in, out);
  }

  ById<base::ObserverList<EventEmitter::Handler>> handlers;
  ById<Interceptors> interceptors;
  ById<Variant> sticky_inputs;
  base::Lifetime lifetime;
};

// One event on its way through the interceptors, any of which may destroy the emitter.
struct EventInterceptionContext {
  base::WeakRef<EventEmitterContext> emitter;
  int64_t id;
  // A copy of the list, so an interceptor added during the event does not join it, and those still
  // to run stay alive without the emitter.
  Interceptors interceptors;
};

// Runs the interceptor at `step` and hands it a continuation for the next. With two interceptors,
// steps 0 and 1 call them and step 2 reaches the handlers. The continuation refers to `event`, so
// an interceptor must call it before returning.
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
  if (const Variant* sticky = context->sticky_inputs.Find(id)) {
    const auto alive = context->lifetime.Watch();
    // The handler gets a copy, because it may itself remove or replace the sticky input, or
    // destroy the emitter.
    const Variant input = *sticky;
    Variant result;
    handler(&input, &result);
    if (!result.IsNull()) KLOG(kError) << "sticky event could not have event result";
    // The context is gone if the handler destroyed the emitter, so there is nothing left to add
    // to.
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
  const Interceptors* interceptors = context->interceptors.Find(id);
  if (!interceptors) {
    context->NotifyEventHandlers(id, in, out);
    return;
  }
  // Interceptors may change the input, so they work on a copy; the first one gets a non-null
  // pointer even when `in` is null.
  Variant input = in ? *in : Variant();
  DispatchEvent({{context, context->lifetime}, id, *interceptors}, 0, &input, out);
}

void EventEmitter::FireStickyEvent(int64_t id, const Variant* in, Variant* out) {
  if (IsContextNull()) return;
  // Stored before firing, as a handler may destroy the emitter. A null `in` is kept as a null
  // Variant and is still replayed.
  GetContext<EventEmitterContext>()->sticky_inputs[id] = in ? *in : Variant();
  FireEvent(id, in, out);
}

void EventEmitter::RemoveStickyEvent(int64_t id) {
  if (auto* context = GetContext<EventEmitterContext>()) context->sticky_inputs.Erase(id);
}

}  // namespace zxui
