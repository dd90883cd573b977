// The lifecycle, the actions and the delegates of a view model.

#include "framework/mvvm/view_model/view_model.h"

#include <sstream>
#include <utility>

#include "base/log.h"
#include "base/time.h"
#include "framework/module/navigator/navigator_keys.h"
#include "mvvm/interceptor_walk.h"
#include "mvvm/thread_check.h"
#include "mvvm/view_model/view_model_impl.h"

namespace framework {
namespace {

Variant OrEmptyMap(const Variant& params) { return params.IsNull() ? VariantMap() : params; }

}  // namespace

ViewModel::ViewModel() : impl_(std::make_shared<ViewModelImpl>(this)) {
  KLOG(kTrace) << "[vmlife] construct vm: " << this;
}

ViewModel::~ViewModel() { KLOG(kTrace) << "[vmlife] destruct vm: " << this; }

void ViewModel::DidCreated(const Variant* params) {
  const auto self = Lock();
  CheckMainThread({.event = "viewmodel_view_create", .type = impl_->type, .argument = params});
  if (impl_->create_delegate) impl_->create_delegate->OnCreateBefore(this, params);
  OnViewCreated(params);
  if (impl_->create_delegate) impl_->create_delegate->OnCreateAfter(this, params);
}

void ViewModel::DidAttached(const Variant* params) {
  const auto self = Lock();
  CheckMainThread({.event = "viewmodel_attach", .type = impl_->type, .argument = params});
  if (!params) KLOG(kError) << "params NULL!";
  impl_->context->Reset(params ? *params : GetEmptyVariant());
  if (!IsDetached()) {
    KLOG(kError) << "already attached. view_lifecycle_:" << impl_->lifecycle;
    return;
  }

  OnViewModelAttachedBefore(impl_->type);
  if (impl_->attach_delegate) impl_->attach_delegate->OnAttachBefore(this, params);

  impl_->lifecycle = ViewLifecycle::kResumed;
  impl_->router_params = OrEmptyMap(impl_->context->router_params());
  impl_->view_params = OrEmptyMap(impl_->context->view_params());
  NotifyLifecycleChanged(ViewLifecycle::kDetached, ViewLifecycle::kResumed);
  if (!disable_attach_and_detach_) {
    const Variant both = VariantMap{{navigator_key::kRouterParams, impl_->router_params},
                                    {navigator_key::kViewParams, impl_->view_params}};
    OnViewAttached(&both);
  }
  OnNewParams(&impl_->router_params, &impl_->view_params, true);

  if (impl_->attach_delegate) impl_->attach_delegate->OnAttachAfter(this, params);
  OnViewModelAttachedAfter(impl_->type);
  impl_->attached = true;
}

void ViewModel::DidDetached() {
  const auto self = Lock();
  CheckMainThread({"viewmodel_detach", impl_->type});
  if (IsDetached()) {
    KLOG(kError) << "not attached. view_lifecycle_:" << impl_->lifecycle;
    return;
  }

  OnViewModelDetachedBefore(impl_->type);
  if (impl_->attach_delegate) impl_->attach_delegate->OnDetachBefore(this);
  if (!disable_attach_and_detach_) OnViewDetached();
  if (impl_->attach_delegate) impl_->attach_delegate->OnDetachAfter(this);
  impl_->context->Dispose();
  OnViewModelDetachedAfter(impl_->type);
  ViewModel::DidChangeLifecycleState(ViewLifecycle::kDetached);
  impl_->attached = false;
}

void ViewModel::DidDependenciesChanged(const Variant* dependencies) {
  OnDependenciesChanged(dependencies);
}

void ViewModel::DidChangeLifecycleState(ViewLifecycle state) {
  const auto self = Lock();
  CheckMainThread(
      {"viewmodel_didchangelife", impl_->type, "checkthread_state", static_cast<int>(state)});
  if (IsDisposed()) {
    KLOG(kError) << "current state is dispose, do not use the vm. state = " << state;
    return;
  }
  const bool disposing = state == ViewLifecycle::kDisposed;
  if (IsDetached() && !disposing) return;

  NotifyLifecycleChanged(std::exchange(impl_->lifecycle, state), state);
  if (disposing) OnViewDisposed();
}

void ViewModel::NotifyLifecycleChanged(ViewLifecycle old_state, ViewLifecycle new_state) {
  ForEachStillListed(Interceptors().GetViewModelLifecycleListeners(), [&](auto& listener) {
    listener.OnLifecycleStateChanged(&impl_->router_params, &impl_->view_params,
                                     static_cast<int>(old_state), static_cast<int>(new_state));
  });
  LifecycleStateChanged(old_state, new_state);
}

ViewLifecycle ViewModel::LifecycleState() const { return impl_->lifecycle; }

void ViewModel::SetNewParams(const Variant* params) {
  if (!params) return;
  impl_->context->Update(*params);
  NotifyNewParams();
}

void ViewModel::SetNewRouterParams(const Variant* params) {
  if (!params) return;
  impl_->context->UpdateRouterParams(*params);
  NotifyNewParams();
}

void ViewModel::NotifyNewParams() {
  const auto self = Lock();
  OnNewParams(&impl_->context->router_params(), &impl_->context->view_params(), false);
}

void ViewModel::Handle(int action, Variant&& arg) { Handle(action, &arg); }

void ViewModel::Handle(int action, const Variant* arg) {
  const auto self = Lock();
  const int type = impl_->type;
  CheckMainThread({"viewmodel_handle", type, "checkthread_action", action, arg});
  if (IsDetached()) {
    KLOG(kError) << "not attached. view_lifecycle_:" << impl_->lifecycle << " action:" << action;
    return;
  }

  if (impl_->action_delegate) impl_->action_delegate->OnHandleActionBefore(this, action, arg, type);
  OnViewModelHandleActionBefore(action, type);
  HandleAction(action, arg);
  OnViewModelHandleActionAfter(action, type);
  if (impl_->action_delegate) impl_->action_delegate->OnHandleActionAfter(this, action, arg, type);
}

bool ViewModel::IsHitActionThreshold(int64_t action, const Variant*, uint64_t threshold_ms) {
  if (action != impl_->last_action) return false;
  const int64_t elapsed_usec = util::time::GetTickTimestampUsec() - impl_->last_action_time_usec;
  const uint64_t elapsed_ms = elapsed_usec > 0 ? elapsed_usec / 1000 : 0;
  if (elapsed_ms >= threshold_ms) return false;
  KLOG(kTrace) << "fire threshold action:" << action;
  return true;
}

void ViewModel::RecordLastAction4Threshold(int64_t action) {
  impl_->last_action = action;
  impl_->last_action_time_usec = util::time::GetTickTimestampUsec();
}

std::function<void(SavedState&)> ViewModel::GetSaveStateHandler() { return {}; }

void ViewModel::DeleteLater() {
  if (std::exchange(delete_later_, true)) return;
  base::threading::LooperThread::MainLooper()->Post([self = Lock()] {
    if (self.use_count() > 1) {
      KLOG(kError) << "vm deletelater, ref_count is greater than 1: " << self.use_count();
    }
  });
}

void ViewModel::SetActionDelegate(IActionDelegate* delegate) { impl_->action_delegate = delegate; }
void ViewModel::SetPropDelegate(IPropDelegate* delegate) { impl_->prop_delegate = delegate; }
void ViewModel::SetAttachDelegate(IAttachDelegate* delegate) { impl_->attach_delegate = delegate; }
void ViewModel::SetCreateDelegate(ICreateDelegate* delegate) { impl_->create_delegate = delegate; }
void ViewModel::SetAlertDelegate(IAlertDelegate* delegate) { impl_->alert_delegate = delegate; }

void ViewModel::SetType(int type) {
  KLOG(kTrace) << "[vmlife] type:" << type << ", vm: " << this;
  impl_->type = type;
}

int ViewModel::type() { return impl_->type; }

void ViewModel::RecordSubscribe(uint64_t model, uint64_t subscriber) {
  impl_->subscriptions.Record(SubscriptionRecords::Kind::kNormal, model, subscriber);
}

void ViewModel::RecordPrioritySubscribe(uint64_t model, uint64_t subscriber) {
  impl_->subscriptions.Record(SubscriptionRecords::Kind::kPriority, model, subscriber);
}

void ViewModel::RecordClearSubscribe(uint64_t model, uint64_t) {
  impl_->subscriptions.Clear(SubscriptionRecords::Kind::kNormal, model);
}

void ViewModel::RecordClearPrioritySubscribe(uint64_t model, uint64_t) {
  impl_->subscriptions.Clear(SubscriptionRecords::Kind::kPriority, model);
}

void ViewModel::LifecycleStateChanged(ViewLifecycle, ViewLifecycle) {}
void ViewModel::HandleAction(int, const Variant*) {}
void ViewModel::OnViewCreated(const Variant*) {}
void ViewModel::OnViewAttached(const Variant*) {}
void ViewModel::OnViewDetached() {}
void ViewModel::OnViewDisposed() {}
void ViewModel::OnDependenciesChanged(const Variant*) {}
void ViewModel::OnNewParams(const Variant*, const Variant*, bool) {}
void ViewModel::OnViewModelHandleActionBefore(int, int) {}
void ViewModel::OnViewModelHandleActionAfter(int, int) {}
void ViewModel::OnViewModelAttachedBefore(int) {}
void ViewModel::OnViewModelAttachedAfter(int) {}
void ViewModel::OnViewModelDetachedBefore(int) {}
void ViewModel::OnViewModelDetachedAfter(int) {}

void ViewModel::OnAlertCreated(const Variant* params, InteractiveFunc interactive) {
  if (auto* delegate = impl_->alert_delegate) {
    delegate->OnAlertCreated(this, params, std::move(interactive));
  }
}

void ViewModel::OnAlertInteractiveExecuteBefore(int64_t id, int result, Variant* data) {
  if (auto* delegate = impl_->alert_delegate) {
    delegate->OnAlertInteractiveFuncExecuteBefore(this, id, result, data);
  }
}

void ViewModel::OnAlertInteractiveExecuteAfter(const Variant* data) {
  if (auto* delegate = impl_->alert_delegate)
    delegate->OnAlertInteractiveFuncExecuteAfter(this, data);
}

void ViewModel::OnAlertShowBefore(const Variant* params) {
  if (auto* delegate = impl_->alert_delegate) delegate->OnAlertShowBefore(this, params);
}

void ViewModel::OnAlertShowAfter(const Variant* params) {
  if (auto* delegate = impl_->alert_delegate) delegate->OnAlertShowAfter(this, params);
}

std::shared_ptr<const Context> ViewModel::context() const { return impl_->context; }

int64_t ViewModel::view_context() const { return impl_->context->view_context().view_ref(); }

ViewContext::Type ViewModel::view_context_type() const {
  return impl_->context->view_context().type();
}

void ViewModel::Post(const std::function<void()>& task) {
  if (task) task();
}

std::string ViewModel::ToString() const {
  std::ostringstream text;
  text << "this" << impl_.get() << "view_model_type_:" << impl_->type
       << "view_lifecycle_:" << static_cast<int>(impl_->lifecycle)
       << "view_context_:" << view_context() << "last_action_:" << impl_->last_action;
  return text.str();
}

}  // namespace framework
