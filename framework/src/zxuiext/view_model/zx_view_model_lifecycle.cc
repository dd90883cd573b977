/*
 * Carries one view model from creation to disposal, turning view, route, configuration and
 * argument changes into calls on it. Creation and the first configuration come in the constructor,
 * the UI bindings when the owner view is known, and then each attach delivers its parameters
 * followed by the arguments that changed meanwhile. Handlers left on the view hold weak
 * references, while the lifecycle, the route and the argument observers hold plain pointers that
 * the destructor has to withdraw.
 */
#include "zxuiext/view_model/zx_view_model_lifecycle.h"

#include <optional>
#include <utility>

#include "framework/module/navigator/navigator_keys.h"
#include "framework/mvvm/view_model/stateful_view_model.h"
#include "framework/zxui/foundation/view/zx_view_event.h"
#include "framework/zxuiext/zx_entry.h"
#include "zxuiext/view_model/zx_vm_binding.h"

namespace zxui::ext {
namespace {

using framework::ViewLifecycle;
using framework::module::Route;

// The previous state decides the direction. Going created, visible, active, visible, created gives
// kUnpaused, kResumed, kInactive, kPaused. Other changes, such as active straight to created, give
// nothing and are not reported.
std::optional<ViewLifecycle> ViewLifecycleOf(LifecycleState state, LifecycleState previous) {
  using enum LifecycleState;
  if (state == kActive) return ViewLifecycle::kResumed;
  if (state == kVisible)
    return previous == kCreated ? ViewLifecycle::kUnpaused : ViewLifecycle::kInactive;
  if (state == kCreated && previous == kVisible) return ViewLifecycle::kPaused;
  return std::nullopt;
}

}  // namespace

ZXViewModelLifecycle::ZXViewModelLifecycle(std::shared_ptr<framework::StatefulViewModel> view_model,
                                           VMDynamicArguments arguments,
                                           ZXValue<Configuration> configuration,
                                           Variant&& init_param)
    : view_model_(std::move(view_model)), configuration_(std::move(configuration)) {
  view_model_->DidCreated(&init_param);
  for (const auto& [value, action] : arguments) arguments_.push_back({value.Clone(), action});
  ObserveVMDynamicArguments();
  // Comes after DidCreated because it notifies at once. The observer holds the view model itself
  // and not this object.
  configuration_.AsObserver(
      [view_model = view_model_](const Variant& value) {
        const Variant dependencies = VariantMap{{"configuration", value}};
        view_model->DidDependenciesChanged(&dependencies);
      },
      /*notify_now=*/true);
}

ZXViewModelLifecycle::~ZXViewModelLifecycle() {
  // Whatever could call back into this object is cut off first, so nothing the view model does on
  // kDisposed returns here through an observer.
  if (view_lifecycle_) view_lifecycle_->RemoveObserver(this);
  if (route_) route_->RemoveObserver(this);
  arguments_.clear();
  configuration_.UnObserve();
  view_model_->DidChangeLifecycleState(ViewLifecycle::kDisposed);
  // This also carries the view model through a call of its own that freed the view.
  view_model_->DeleteLater();
}

void ZXViewModelLifecycle::OnEnvironmentOwnerAttached(View* view) {
  // Made before any attach is handled, so the view model can already show alerts from within
  // DidAttached.
  bindings_ = std::make_unique<ZXViewModelUIBindings>(view, view_model_);
  // The view's environment owns this object, so a strong reference in the view's handlers would
  // form a cycle.
  const std::weak_ptr<ZXViewModelLifecycle> weak = weak_from_this();
  view->OnAttached([weak](View* source, const Variant* arguments) {
    if (const auto self = weak.lock()) self->OnAttached(*source, arguments);
  });
  view->OnDetached([weak](View*) {
    if (const auto self = weak.lock()) self->OnDetached();
  });
  view->OnEvent(ViewEvent::kHiddenAggregated, [weak](View*, const Variant* hidden, Variant*) {
    if (const auto self = weak.lock()) {
      self->view_model_->SetViewAggregatedHidden(hidden && hidden->AsBoolean());
    }
  });
  ObserveLifecycle(*view);
}

void ZXViewModelLifecycle::OnLifecycleStateChanged(LifecycleState state, LifecycleState previous) {
  if (const auto mapped = ViewLifecycleOf(state, previous)) {
    view_model_->DidChangeLifecycleState(*mapped);
  }
}

void ZXViewModelLifecycle::OnUpdate(const Route& route) {
  view_model_->SetNewRouterParams(&route.settings().params);
}

void ZXViewModelLifecycle::OnAttached(View& view, const Variant* arguments) {
  ObserveLifecycle(view);
  PrepareAttachParams(view);
  Variant params = attach_params_;
  if (arguments) {
    // Entries given with this attach win: a prepared value of 1 under a key that `arguments` sets
    // to 2 arrives as 2.
    for (const auto& [key, value] : arguments->AsMap()) params.Set(key, value);
  }

  const base::WeakRef<View> alive = view.AsWeak();
  view_model_->DidAttached(&params);
  // The view model may have closed its page at once.
  if (!alive || !view.owner()) return;
  ObserveRoute(view);
  // Set only after DidAttached, so an argument that changes during that call is just marked
  // pending, and the loop below delivers it once.
  attached_ = true;
  for (DynamicArgument& argument : arguments_) {
    if (argument.pending) Deliver(argument);
  }
}

void ZXViewModelLifecycle::OnDetached() {
  // Cleared first, so changes made during DidDetached wait for the next attach.
  attached_ = false;
  view_model_->DidDetached();
}

void ZXViewModelLifecycle::ObserveVMDynamicArguments() {
  for (DynamicArgument& argument : arguments_) {
    // The observer keeps the address of the element, so `arguments_` must not grow or be reordered
    // once this has run.
    argument.value.AsObserver([this, &argument](const Variant&) { Deliver(argument); });
  }
}

void ZXViewModelLifecycle::ObserveLifecycle(View& view) {
  // Called both when the owner is known and at each attach, since the first try may find no
  // lifecycle. The check keeps this from being added as an observer twice.
  if (view_lifecycle_) return;
  view_lifecycle_ = Lifecycle::Of(&view);
  if (view_lifecycle_) view_lifecycle_->AddObserver(this);
}

void ZXViewModelLifecycle::ObserveRoute(const View& view) {
  if (route_) return;
  if (const auto page = view.EnvironmentGet<EntryContext>())
    route_ = Route::Of(page->navigator_context());
  if (route_) route_->AddObserver(this);
}

void ZXViewModelLifecycle::PrepareAttachParams(View& view) {
  // Prepared at the first attach and reused later. A page's context takes precedence over a
  // widget's arguments, and the view context is set last, replacing an entry of that name.
  if (!attach_params_.IsNull()) return;
  if (const auto page = view.EnvironmentGet<EntryContext>()) {
    attach_params_ = page->raw_navigator_context();
  } else if (const auto widget = view.EnvironmentGet<WidgetContext>()) {
    attach_params_ = widget->args.Get("view_attach_params");
  }
  attach_params_.Set(framework::navigator_key::kViewContext, ZXViewContextOf(&view).ToVariant());
}

void ZXViewModelLifecycle::Deliver(DynamicArgument& argument) {
  // While detached only the flag is kept, and the value is read at delivery. Changes to 1, 2 and 3
  // before an attach thus give one Handle call, with 3.
  argument.pending = !attached_;
  if (attached_) view_model_->Handle(argument.action, Variant(argument.value.Value()));
}

}  // namespace zxui::ext
