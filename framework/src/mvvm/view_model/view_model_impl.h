#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>

#include "framework/mvvm/view_model/view_model.h"
#include "framework/utility/observable.h"
#include "framework/zxui/foundation/reactive/zx_observable_object.h"
#include "mvvm/subscription_records.h"

namespace framework {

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

  SubscriptionRecords subscriptions;
};

}  // namespace framework
