#include "mvvm/view_model/view_model_impl.h"

#include <utility>

#include "base/log.h"

namespace framework {

ViewModelImpl::~ViewModelImpl() {
  UnbindAllProps();
  set_result_handlers.clear();
  if (lifecycle != ViewLifecycle::kDisposed) {
    KLOG(kError) << "view lifecycle is not disposed:" << lifecycle;
  }
  if (attached) KLOG(kError) << "destroyed not detach view model:" << type;
  subscriptions.CancelForgotten([this](SubscriptionRecords::Kind kind, int model_type) {
    KLOG(kError) << "vm type " << type << " forget unsubscribe model type " << model_type
                 << (kind == SubscriptionRecords::Kind::kNormal ? " event，please check!"
                                                                : " priority event，please check!");
  });
  if (attach_delegate) attach_delegate->OnViewModelDestroyed(owner);
}

void ViewModelImpl::Unbind(const MutableObservable& prop) const {
  prop.AsWeakObservable().lock()->UnObserve(ObserverIdOf(this));
}

void ViewModelImpl::UnbindAllProps() {
  for (const auto& [id, prop] : std::exchange(props, {})) Unbind(prop);
}

}  // namespace framework
