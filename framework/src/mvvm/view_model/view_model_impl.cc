#include "mvvm/view_model/view_model_impl.h"

#include <utility>

#include "base/log.h"
#include "framework/mvvm/model/priority_model.h"

namespace framework {

RecordedSubscription::RecordedSubscription(uint64_t model_address, uint64_t subscriber)
    : model_(reinterpret_cast<Model*>(model_address)),
      subscriber_(subscriber),
      weak_model_(model_ ? model_->weak_from_this() : std::weak_ptr<Model>()),
      shared_(!weak_model_.expired()) {}

Model* RecordedSubscription::model() const {
  return shared_ && weak_model_.expired() ? nullptr : model_;
}

ViewModelImpl::~ViewModelImpl() {
  UnbindAllProps();
  set_result_handlers.clear();
  if (lifecycle != ViewLifecycle::kDisposed) {
    KLOG(kError) << "view lifecycle is not disposed:" << lifecycle;
  }
  if (attached) KLOG(kError) << "destroyed not detach view model:" << type;
  CancelForgottenSubscriptions();
  if (attach_delegate) attach_delegate->OnViewModelDestroyed(owner);
}

void ViewModelImpl::Unbind(const MutableObservable& prop) const {
  prop.AsWeakObservable().lock()->UnObserve(ObserverIdOf(this));
}

void ViewModelImpl::UnbindAllProps() {
  for (const auto& [id, prop] : std::exchange(props, {})) Unbind(prop);
}

void ViewModelImpl::CancelForgottenSubscriptions() {
  const auto report = [this](Model& model, const char* ending) {
    KLOG(kError) << "vm type " << type << " forget unsubscribe model type " << model.type()
                 << ending;
  };
  for (const auto& [address, subscription] : subscriptions) {
    Model* model = subscription.model();
    if (model && model->Unsubscribe(subscription.subscriber())) {
      report(*model, " event，please check!");
    }
  }
  for (const auto& [address, subscription] : priority_subscriptions) {
    auto* model = dynamic_cast<PriorityModel*>(subscription.model());
    if (model && model->UnsubscribePriority(subscription.subscriber())) {
      report(*model, " priority event，please check!");
    }
  }
}

}  // namespace framework
