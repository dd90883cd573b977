#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>

#include "framework/mvvm/view_model/view_model.h"
#include "framework/utility/observable.h"
#include "framework/zxui/foundation/reactive/zx_observable_object.h"

namespace framework {

class Model;

// A subscription that a view model has noted.
class RecordedSubscription {
 public:
  RecordedSubscription(uint64_t model_address, uint64_t subscriber);

  // Null once the provider has released the model.
  Model* model() const;
  uint64_t subscriber() const { return subscriber_; }

 private:
  Model* model_;
  uint64_t subscriber_;
  std::weak_ptr<Model> weak_model_;
  // A model that no shared pointer owns is trusted to outlive the view model.
  bool shared_;
};

// The state of a view model, which its copies share.
struct ViewModelImpl {
  explicit ViewModelImpl(ViewModel* owner) : owner(owner) {}
  ~ViewModelImpl();

  // Ends the binding of a property that is dropped, since others may keep its cell alive.
  void Unbind(const MutableObservable& prop) const;
  void UnbindAllProps();

  // Only to tell the attach delegate which view model it was.
  ViewModel* const owner;
  int type = 0;
  ViewLifecycle lifecycle = ViewLifecycle::kDetached;
  // From the end of an attach to the end of the next detach.
  bool attached = false;

  const std::shared_ptr<Context> context = std::make_shared<Context>();
  // As they were at the last attach.
  Variant router_params;
  Variant view_params;

  std::map<int, MutableObservable> props;
  // The sources that properties follow.
  std::unordered_map<int, ZXObservableObject> states;
  std::map<int, std::shared_ptr<ViewModel::SetResultHandler>> set_result_handlers;
  std::map<int, Variant> prop_results;

  int64_t last_action = -1;
  int64_t last_action_time_usec = 0;

  ViewModel::IActionDelegate* action_delegate = nullptr;
  ViewModel::IPropDelegate* prop_delegate = nullptr;
  ViewModel::IAttachDelegate* attach_delegate = nullptr;
  ViewModel::ICreateDelegate* create_delegate = nullptr;
  ViewModel::IAlertDelegate* alert_delegate = nullptr;

  // By the address of the model.
  std::map<uint64_t, RecordedSubscription> subscriptions;
  std::map<uint64_t, RecordedSubscription> priority_subscriptions;

 private:
  void CancelForgottenSubscriptions();
};

}  // namespace framework
