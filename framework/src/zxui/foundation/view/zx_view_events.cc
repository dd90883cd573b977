// The events of views.

#include <optional>
#include <utility>

#include "base/log.h"
#include "framework/zxui/foundation/reactive/zx_event_emitter.h"
#include "framework/zxui/foundation/reactive/zx_scope.h"
#include "framework/zxui/foundation/view/zx_owner.h"
#include "framework/zxui/foundation/view/zx_view.h"
#include "framework/zxui/foundation/view/zx_view_context.h"
#include "zxui/foundation/view/zx_view_context_rarities.h"

namespace zxui {

template <typename T>
void Eventable<T>::OnEvent(int64_t id, EventHandler handler) {
  if (!handler) return;
  const auto source = self().AsWeak();
  self().event_emitter()->OnEvent(
      id, [source = source.get(), handler = std::move(handler)](const Variant* in, Variant* out) {
        handler(source, in, out);
      });
  if (source) source->SubscribeEvent(id);
}

template <typename T>
T& EventLifeCycle<T>::OnAttached(std::function<void(T*, const Variant*)> handler) {
  if (!handler) return this->self();
  this->OnEvent(ViewEvent::kAttached,
                [handler = std::move(handler)](T* source, const Variant* params, Variant*) {
                  handler(source, params);
                });
  return this->self();
}

template <typename T>
T& EventLifeCycle<T>::OnDetached(std::function<void(T*)> handler) {
  if (!handler) return this->self();
  this->OnEvent(
      ViewEvent::kDetached,
      [handler = std::move(handler)](T* source, const Variant*, Variant*) { handler(source); });
  return this->self();
}

template <typename T>
T& EventLifeCycle<T>::OnInterceptAttachEvent(EventInterceptor interceptor) {
  this->self().event_emitter()->OnInterceptEvent(ViewEvent::kAttached, std::move(interceptor));
  return this->self();
}

template <typename T>
T& EventLifeCycle<T>::OnInterceptDetachEvent(EventInterceptor interceptor) {
  this->self().event_emitter()->OnInterceptEvent(ViewEvent::kDetached, std::move(interceptor));
  return this->self();
}

template <typename T>
void EventLifeCycle<T>::OnInterceptAttachedEvent(Variant* in, Variant* out,
                                                 EventContinuation next) {
  if (next) next(in, out);
}

template <typename T>
void EventLifeCycle<T>::OnInterceptDetachedEvent(Variant* in, Variant* out,
                                                 EventContinuation next) {
  if (next) next(in, out);
}

template class Eventable<View>;
template class EventLifeCycle<View>;

EventEmitter* View::event_emitter() {
  ViewContext& context = view_context();
  if (EventEmitter* emitter = EmitterOf(context)) return emitter;

  // Most views never get a listener. The first one makes the emitter, as it would stand by now.
  EventEmitter& emitter = *(context.Rarities().emitter = std::make_unique<EventEmitter>());
  if (context.attached_event_sent) emitter.FireStickyEvent(ViewEvent::kAttached, nullptr, nullptr);
  if (context.hidden_event_sent) {
    const Variant hidden(HasViewTraits(ViewTraits::kHiddenAggregated));
    emitter.FireStickyEvent(ViewEvent::kHiddenAggregated, &hidden, nullptr);
  }
  emitter.OnInterceptEvent(ViewEvent::kAttached, [this](Variant* in, Variant* out, auto next) {
    OnInterceptAttachedEvent(in, out, std::move(next));
  });
  emitter.OnInterceptEvent(ViewEvent::kDetached, [this](Variant* in, Variant* out, auto next) {
    OnInterceptDetachedEvent(in, out, std::move(next));
  });
  return &emitter;
}

void View::SubscribeEvent(int64_t id) {
  if (view_context().state < ViewState::kCreated) {
    KLOG(kError) << "Do Not Call  SubscribeEvent In Construnctor. Move Into OnCreate";
  }
  if (!PerformSubscribeEvent(id)) KLOG(kError) << "warning:subscribe event failed, please check!";
}

void View::UnsubscribeEvent(int64_t id) {
  const ViewState state = view_context().state;
  if (state == ViewState::kReleased || state == ViewState::kConstructed) {
    KLOG(kError) << "please UnsubscribeEvent in OnDestroy";
  }
  PerformUnsubscribeEvent(id);
}

bool View::PerformSubscribeEvent(int64_t) { return true; }

bool View::PerformUnsubscribeEvent(int64_t) { return true; }

void View::DispatchEvent(int64_t id, const Variant& in, Variant& out, bool sticky) {
  PerformDispatchEvent(id, in, out, sticky);
}

void View::DispatchEvent(int64_t id, bool sticky) {
  Variant nothing;
  PerformDispatchEvent(id, nothing, nothing, sticky);
}

void View::PerformDispatchEvent(int64_t id, const Variant& in, Variant& out, bool sticky) {
  ViewContext& context = view_context();
  std::optional<Scope<Density>> density;
  if (context.owner) density.emplace(context.owner);
  if (!EmitterOf(context) && DispatchUnheardLifecycleEvent(id, out)) return;

  if (sticky) {
    event_emitter()->FireStickyEvent(id, &in, &out);
  } else if (EventEmitter* emitter = EmitterOf(context)) {
    emitter->FireEvent(id, &in, &out);
  }
}

bool View::DispatchUnheardLifecycleEvent(int64_t id, Variant& out) {
  const auto nobody = [](Variant*, Variant*) {};
  Variant in;
  switch (id) {
    case ViewEvent::kAttached:
      view_context().attached_event_sent = true;
      OnInterceptAttachedEvent(&in, &out, nobody);
      return true;
    case ViewEvent::kDetached:
      OnInterceptDetachedEvent(&in, &out, nobody);
      return true;
    case ViewEvent::kHiddenAggregated:
      view_context().hidden_event_sent = true;
      return true;
    default:
      return false;
  }
}

}  // namespace zxui
