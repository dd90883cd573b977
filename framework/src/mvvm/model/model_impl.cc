#include "framework/mvvm/model/model_impl.h"

#include <list>
#include <unordered_map>
#include <utility>

#include "base/time.h"
#include "module/module_service_impl.h"
#include "mvvm/interceptor_walk.h"
#include "mvvm/subscriptions.h"
#include "mvvm/thread_check.h"

namespace framework {
namespace {

constexpr char kEventIdKey[] = "checkthread_event_id";

}  // namespace

struct InnerModelImpl {
  Subscriptions subscriptions;
  std::unordered_map<int, ZXObservableObject> states;
  int type = 0;
  std::list<ZXObservableObject> collected;
};

ModelImpl::ModelImpl() : inner_(std::make_unique<InnerModelImpl>()) {}

// What a callback holds may still unsubscribe as it is destroyed.
ModelImpl::~ModelImpl() { inner_->subscriptions.Clear(); }

void ModelImpl::Init() {}

void ModelImpl::UnInit() { inner_->subscriptions.Clear(); }

bool ModelImpl::Subscribe(uint32_t event_id, uint64_t subscriber_token,
                          std::unique_ptr<EventCallback> callback) {
  return SubscribeWithLocation(event_id, subscriber_token, std::move(callback));
}

bool ModelImpl::SubscribeWithLocation(uint32_t event_id, uint64_t subscriber_token,
                                      std::unique_ptr<EventCallback> callback,
                                      base::Location location) {
  CheckMainThread({"model_subscribe", inner_->type, kEventIdKey, event_id}, location);
  return inner_->subscriptions.Add(event_id, {subscriber_token, std::move(callback), location});
}

bool ModelImpl::Unsubscribe(uint64_t subscriber_token) {
  return inner_->subscriptions.Remove(subscriber_token);
}

bool ModelImpl::Unsubscribe(uint32_t event_id, uint64_t subscriber_token) {
  CheckMainThread({"model_unsubscribe", inner_->type, kEventIdKey, event_id});
  return inner_->subscriptions.Remove(event_id, subscriber_token);
}

bool ModelImpl::P2PCall(int, uint64_t, const Variant*, Variant*) { return false; }

Future ModelImpl::AsyncCall(int, const Variant*) { return {}; }

int ModelImpl::type() { return inner_->type; }

void ModelImpl::SetType(int type) { inner_->type = type; }

void ModelImpl::FireEvent(uint32_t event_id, const Variant* data) {
  const int type = inner_->type;
  CheckMainThread({"model_fireevent", type, kEventIdKey, event_id, data});
  module::ModuleServiceImpl::GetInstance()->ActivateByAppModelEvent(type, event_id);

  inner_->subscriptions.ForEach(event_id, [&](const Subscriptions::Subscriber& subscriber) {
    const uint64_t begin_ms = util::time::GetTickTimestampMsec();
    subscriber.Call(data);
    const uint64_t end_ms = util::time::GetTickTimestampMsec();
    ForEachStillListed(Interceptors().GetModelFireEventListeners(), [&](auto& listener) {
      listener.OnModelFireEvent(type, static_cast<int>(event_id), begin_ms, end_ms,
                                &subscriber.location);
    });
  });
}

void ModelImpl::FireP2PEvent(uint32_t event_id, uint64_t subscriber_token, const Variant* data) {
  CheckMainThread({"model_firep2pevent", inner_->type, kEventIdKey, event_id, data});
  module::ModuleServiceImpl::GetInstance()->ActivateByAppModelEvent(inner_->type, event_id);
  inner_->subscriptions.FireTo(event_id, subscriber_token, data);
}

ZXObservableObject ModelImpl::GetStateOf(int state_id, const Variant&) {
  const auto found = inner_->states.find(state_id);
  if (found == inner_->states.end()) return GetEmptyVariant();
  return found->second.Clone();
}

ZXMutableValue<std::string> ModelImpl::CreateState(int state_id, const char* initial_text) {
  ZXMutableValue<std::string> state{MutableObservable(initial_text)};
  SetState(state_id, state.observable().Clone());
  return state;
}

void ModelImpl::SetState(int state_id, ZXObservableObject state) {
  inner_->states.insert_or_assign(state_id, std::move(state));
}

void ModelImpl::Collect(ZXObservableObject observable,
                        std::function<void(const Variant&)> callback) {
  if (!callback) return;
  inner_->collected.emplace_back(std::move(observable)).AsObserver(std::move(callback), true);
}

}  // namespace framework
