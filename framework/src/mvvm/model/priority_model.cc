#include "framework/mvvm/model/priority_model.h"

#include <utility>

#include "module/module_service_impl.h"
#include "mvvm/subscriptions.h"

namespace framework {

PriorityModel::PriorityModel()
    : priority_subscriptions_(std::make_unique<PrioritySubscriptions>()) {}

// What a callback of either kind holds may still unsubscribe as it is destroyed.
PriorityModel::~PriorityModel() { PriorityModel::UnInit(); }

void PriorityModel::Init() {
  ModelImpl::Init();
  priority_subscriptions_->ResetSequence();
}

void PriorityModel::UnInit() {
  priority_subscriptions_->Clear();
  ModelImpl::UnInit();
}

bool PriorityModel::SubscribePriority(uint32_t event_id, uint32_t priority,
                                      uint64_t subscriber_token,
                                      std::unique_ptr<PriorityEventCallback> callback) {
  return priority_subscriptions_->Add(event_id, priority, subscriber_token, std::move(callback));
}

bool PriorityModel::UnsubscribePriority(uint64_t subscriber_token) {
  return priority_subscriptions_->Remove(subscriber_token);
}

bool PriorityModel::UnsubscribePriority(uint32_t event_id, uint64_t subscriber_token) {
  return priority_subscriptions_->Remove(event_id, subscriber_token);
}

bool PriorityModel::FirePriorityEvent(uint32_t event_id, const Variant* data) {
  module::ModuleServiceImpl::GetInstance()->ActivateByAppModelEvent(type(), event_id);
  return priority_subscriptions_->Fire(event_id, data);
}

bool EmptyModel::Call(int, const Variant*, Variant*) { return false; }

}  // namespace framework
