#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "base/variant.h"
#include "framework/mvvm/view_model/context.h"
#include "framework/mvvm/view_model/view_lifecycle.h"

class ZXObservableObject;

namespace framework {

class MutableObservable;
class Observable;
class SavedState;
struct ViewModelImpl;

// The logic behind a view: it publishes numbered properties and handles numbered actions, while the
// view's bindings drive its lifecycle. Modules derive from `StatefulViewModel`.
//
// Always owned by a `std::shared_ptr`; a copy shares the state of its source. Use off the main
// thread is reported and goes ahead on the calling thread.
class ViewModel : public std::enable_shared_from_this<ViewModel> {
 public:
  // Receives the value of a property. The second argument is always null.
  using PropCallback = std::function<void(const Variant* value, const Variant*)>;
  // Applies a value in the view and calls `result` with the outcome, now or later.
  using ResultCallback = std::function<void(const Variant* outcome)>;
  using SetResultHandler = std::function<void(const Variant* value, ResultCallback result)>;
  // Receives the user's answer to an alert or toast.
  using InteractiveFunc = std::function<void(int64_t id, int result, Variant* data)>;

  // Watches the actions.
  class IActionDelegate {
   public:
    virtual ~IActionDelegate() = default;
    virtual void OnHandleActionBefore(ViewModel*, int action, const Variant* arg, int type) = 0;
    virtual void OnHandleActionAfter(ViewModel*, int action, const Variant* arg, int type) = 0;
  };

  // Can be installed, but is told nothing.
  class IPropDelegate {
   public:
    virtual ~IPropDelegate() = default;
  };

  // Watches attachment and destruction.
  class IAttachDelegate {
   public:
    virtual ~IAttachDelegate() = default;
    virtual void OnAttachBefore(ViewModel*, const Variant* params) = 0;
    virtual void OnAttachAfter(ViewModel*, const Variant* params) = 0;
    virtual void OnDetachBefore(ViewModel*) = 0;
    virtual void OnDetachAfter(ViewModel*) = 0;
    // The pointer serves only to tell which view model it was.
    virtual void OnViewModelDestroyed(ViewModel*) = 0;
  };

  // Watches the creation of the view.
  class ICreateDelegate {
   public:
    virtual ~ICreateDelegate() = default;
    virtual void OnCreateBefore(ViewModel*, const Variant* params) = 0;
    virtual void OnCreateAfter(ViewModel*, const Variant* params) = 0;
  };

  // Watches the alerts.
  class IAlertDelegate {
   public:
    virtual ~IAlertDelegate() = default;
    virtual void OnAlertCreated(ViewModel*, const Variant* /*params*/, InteractiveFunc) {}
    virtual void OnAlertInteractiveFuncExecuteBefore(ViewModel*, int64_t /*id*/, int /*result*/,
                                                     Variant* /*data*/) {}
    virtual void OnAlertInteractiveFuncExecuteAfter(ViewModel*, const Variant* /*data*/) {}
    virtual void OnAlertShowBefore(ViewModel*, const Variant*) {}
    virtual void OnAlertShowAfter(ViewModel*, const Variant*) {}
  };

  ViewModel();
  ViewModel(const ViewModel&) = default;
  ViewModel& operator=(const ViewModel&) = default;
  virtual ~ViewModel();

  // Hands `callback` every value set while the view is attached, and with `fire_now` the current
  // one. A property takes one binding; a second is refused with false.
  virtual bool BindProp(int id, const PropCallback& callback, bool fire_now = true);
  // Unbinding drops the property with its value.
  virtual bool UnbindProp(int id);
  virtual void UnbindAllProps();
  // The property, for any number of observers and in every lifecycle state.
  std::weak_ptr<Observable> PropAsObservable(int id);

  // The view's side of `SetPropValueForResult`. A property takes one handler.
  virtual bool BindPropSetResult(int id, std::unique_ptr<SetResultHandler> handler);
  virtual bool UnbindPropSetResult(int id);
  virtual void UnbindAllPropsSetResult();

  // Runs `HandleAction`, unless the view is detached.
  void Handle(int action, Variant&& arg);
  void Handle(int action, const Variant* arg = nullptr);
  // Whether `action` repeats the one recorded last within `threshold_ms`.
  bool IsHitActionThreshold(int64_t action, const Variant* arg, uint64_t threshold_ms);
  void RecordLastAction4Threshold(int64_t action);

  // The lifecycle, as the view's bindings report it. `DidAttached` takes a navigator context.
  virtual void DidCreated(const Variant* params);
  virtual void DidAttached(const Variant* params);
  virtual void DidDetached();
  virtual void DidDependenciesChanged(const Variant* dependencies);
  // A detached view model can only be disposed, and a disposed one stays so.
  virtual void DidChangeLifecycleState(ViewLifecycle state);
  virtual void LifecycleStateChanged(ViewLifecycle old_state, ViewLifecycle new_state);
  ViewLifecycle LifecycleState() const;

  // While set, attaching and detaching skip `OnViewAttached` and `OnViewDetached`.
  bool IsDisableAttachAndDetach() const { return disable_attach_and_detach_; }
  void SetDisableAttachAndDetach(bool disable) { disable_attach_and_detach_ = disable; }

  // Replace the page's "router_params" and "view_params", or the router parameters alone.
  virtual void SetNewParams(const Variant* params);
  virtual void SetNewRouterParams(const Variant* params);

  // Empty, unless a subclass has state to save.
  virtual std::function<void(SavedState&)> GetSaveStateHandler();
  // Keeps the view model alive until the main looper's next turn.
  virtual void DeleteLater();

  // Delegates stay the caller's; null removes one.
  virtual void SetActionDelegate(IActionDelegate* delegate);
  virtual void SetPropDelegate(IPropDelegate* delegate);
  virtual void SetAttachDelegate(IAttachDelegate* delegate);
  virtual void SetCreateDelegate(ICreateDelegate* delegate);
  virtual void SetAlertDelegate(IAlertDelegate* delegate);

  virtual void SetType(int type);
  virtual int type();
  // A map of "type", "ref" (the address) and "properties" (the values by decimal id).
  virtual Variant GetInspectorInfo();

  // Note a subscription to the model at the address `model`, so that one which is still in place
  // when the view model is destroyed is logged and cancelled.
  void RecordSubscribe(uint64_t model, uint64_t subscriber);
  void RecordPrioritySubscribe(uint64_t model, uint64_t subscriber);
  void RecordClearSubscribe(uint64_t model, uint64_t subscriber = 0);
  void RecordClearPrioritySubscribe(uint64_t model, uint64_t subscriber = 0);

 protected:
  // The hooks that a page's logic overrides.
  virtual void HandleAction(int action, const Variant* arg);
  virtual void OnViewCreated(const Variant* params);
  // `params` holds "router_params" and "view_params".
  virtual void OnViewAttached(const Variant* params);
  virtual void OnViewDetached();
  virtual void OnViewDisposed();
  virtual void OnDependenciesChanged(const Variant* dependencies);
  virtual void OnNewParams(const Variant* router_params, const Variant* view_params,
                           bool attaching);

  // The hooks around actions and attachment.
  virtual void OnViewModelHandleActionBefore(int action, int type);
  virtual void OnViewModelHandleActionAfter(int action, int type);
  virtual void OnViewModelAttachedBefore(int type);
  virtual void OnViewModelAttachedAfter(int type);
  virtual void OnViewModelDetachedBefore(int type);
  virtual void OnViewModelDetachedAfter(int type);

  // The hooks around alerts; each tells the alert delegate.
  virtual void OnAlertCreated(const Variant* params, InteractiveFunc interactive);
  virtual void OnAlertInteractiveExecuteBefore(int64_t id, int result, Variant* data);
  virtual void OnAlertInteractiveExecuteAfter(const Variant* data);
  virtual void OnAlertShowBefore(const Variant* params);
  virtual void OnAlertShowAfter(const Variant* params);

  // Sets a property and tells its observers, also when the value is the same as before.
  void SetPropValue(int id, Variant value);
  // Shares the value instead of copying it; an empty pointer leaves the property without one.
  void SetPropValue(int id, std::same_as<std::shared_ptr<Variant>> auto value) {
    SetSharedPropValue(id, std::move(value));
  }
  void SetPropValue(int id,
                    const std::same_as<std::unordered_map<std::string, Variant>> auto& map) {
    SetPropValue(id, ToMapVariant(map));
  }
  // A signal without a payload: the property becomes true.
  void SetPropValue(int id, std::same_as<std::nullptr_t> auto) { SetPropValue(id, Variant(true)); }
  // Has the property follow `source`, in place of an earlier source.
  void SetState(int id, ZXObservableObject source);

  // Null when the property has no value. The pointer lasts until the property changes.
  const Variant* GetPropValue(int id) const;
  // Takes the value out, telling nobody.
  std::shared_ptr<Variant> PickPropValue(int id);
  MutableObservable& PropAsMutableObservable(int id);

  // Asks the view to apply a value. Without a handler for the id, `result` is never called.
  void SetPropValueForResult(int id, const Variant* value, ResultCallback result);
  // The value last asked for, or null.
  const Variant* GetPropResultValue(int id) const;

  bool IsDetached() const { return LifecycleState() == ViewLifecycle::kDetached; }
  bool IsDisposed() const { return LifecycleState() == ViewLifecycle::kDisposed; }
  bool IsPaused() const { return LifecycleState() == ViewLifecycle::kPaused; }
  bool IsInactive() const { return LifecycleState() == ViewLifecycle::kInactive; }
  bool IsResumed() const { return LifecycleState() == ViewLifecycle::kResumed; }

  // References to this view model; empty while it is constructed or destroyed.
  std::shared_ptr<ViewModel> Lock() { return weak_from_this().lock(); }
  std::weak_ptr<ViewModel> Weak() { return weak_from_this(); }

  // The page's context, and the two halves of its `ViewContext`.
  std::shared_ptr<const Context> context() const;
  int64_t view_context() const;
  ViewContext::Type view_context_type() const;

  // Calls `task` at once.
  void Post(const std::function<void()>& task);
  std::string ToString() const;

 private:
  static Variant ToMapVariant(const std::unordered_map<std::string, Variant>& map);
  void SetSharedPropValue(int id, std::shared_ptr<Variant> value);
  void NotifyLifecycleChanged(ViewLifecycle old_state, ViewLifecycle new_state);
  void NotifyNewParams();

  std::shared_ptr<ViewModelImpl> impl_;
  bool delete_later_ = false;
  bool disable_attach_and_detach_ = false;
};

}  // namespace framework
