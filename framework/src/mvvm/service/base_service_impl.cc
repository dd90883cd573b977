#include "framework/mvvm/service/base_service_impl.h"

#include <utility>

#include "base/log.h"
#include "mvvm/subscriptions.h"

namespace framework {

struct BaseServiceImpl::Tables {
  Subscriptions normal;
  PrioritySubscriptions priority;
};

BaseServiceImpl::BaseServiceImpl() : tables_(std::make_unique<Tables>()) {}

// What a callback holds may still unsubscribe as it is destroyed.
BaseServiceImpl::~BaseServiceImpl() { BaseServiceImpl::UnInitialize(); }

void BaseServiceImpl::Initialize() {}

void BaseServiceImpl::UnInitialize() {
  tables_->normal.Clear();
  tables_->priority.Clear();
}

bool BaseServiceImpl::Subscribe(uint32_t event_id, uint64_t subscriber_token,
                                std::unique_ptr<EventCallback> callback) {
  return tables_->normal.Add(event_id, {subscriber_token, std::move(callback)});
}

void BaseServiceImpl::Unsubscribe(uint64_t subscriber_token) {
  tables_->normal.Remove(subscriber_token);
}

bool BaseServiceImpl::Unsubscribe(uint32_t event_id, uint64_t subscriber_token) {
  return tables_->normal.Remove(event_id, subscriber_token);
}

bool BaseServiceImpl::SubscribePriority(uint32_t event_id, uint32_t priority,
                                        uint64_t subscriber_token,
                                        std::unique_ptr<PriorityEventCallback> callback) {
  return tables_->priority.Add(event_id, priority, subscriber_token, std::move(callback));
}

void BaseServiceImpl::UnsubscribePriority(uint64_t subscriber_token) {
  tables_->priority.Remove(subscriber_token);
}

bool BaseServiceImpl::UnsubscribePriority(uint32_t event_id, uint64_t subscriber_token) {
  return tables_->priority.Remove(event_id, subscriber_token);
}

void BaseServiceImpl::FireEvent(uint32_t event_id, const Variant* data) {
  if (!tables_->normal.ForEach(event_id,
                               [data](const auto& subscriber) { subscriber.Call(data); })) {
    KLOG(kInfo) << "this = " << tables_.get() << "event_id " << event_id << ", not found";
  }
}

void BaseServiceImpl::FireP2PEvent(uint32_t event_id, uint64_t subscriber_token,
                                   const Variant* data) {
  tables_->normal.FireTo(event_id, subscriber_token, data);
}

bool BaseServiceImpl::FirePriorityEvent(uint32_t event_id, const Variant* data) {
  return tables_->priority.Fire(event_id, data);
}

}  // namespace framework
