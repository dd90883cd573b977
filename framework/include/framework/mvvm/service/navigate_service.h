#pragma once

#include <string_view>

#include "framework/mvvm/service/base_service_impl.h"

namespace framework {

// Turns the navigator's pushes and pops of a module's pages, and queries about them, into events;
// the module's subscribers do the work. They answer a query by writing into the event's data, so
// the parameters of a query must not be a constant object.
class NavigateService : public BaseServiceImpl {
 public:
  enum CallId : int {
    kCallPush = 0,
    kCallPop = 1,
    // Reports that the page "page_id" has closed, which completes its route.
    kCallViewDidPop = 2,
    // Answered under "top_scheme" of the parameters.
    kCallQueryTopScheme = 3,
    // Answered under "scheme_view" of the result.
    kCallQuerySchemeView = 4,
    // The event's data is the result, with the "scheme" of the parameters; answered under "result".
    kCallCaptureSchemeView = 5,
    // Answered under "is_exists" of the result.
    kCallQuerySchemeExists = 6,
    kCallViewDidPush = 7,
  };
  enum EventId : uint32_t {
    kEventPush = 0,
    kEventPop = 1,
    kEventQueryTopScheme = 2,
    kEventQuerySchemeView = 3,
    kEventCaptureSchemeView = 4,
    kEventQuerySchemeExists = 5,
    kEventViewDidPop = 6,
  };

  // A query gives false when nobody answered it.
  bool Call(int call_id, const Variant* params, Variant* result) override;

  // Calls without a result.
  void Navigate(int call_id, Variant* params);
  void NavigatePush(const Variant* params);
  void NavigatePop(const Variant* params);

 private:
  void InvokeCallViewDidPop(const Variant* params);
  bool InvokeCallQueryTopScheme(const Variant* params);
  bool InvokeCallQuerySchemeView(const Variant* params, Variant* result);
  bool InvokeCallCaptureSchemeView(const Variant* params, Variant* result);
  bool InvokeCallQuerySchemeExists(const Variant* params, Variant* result);
  bool Ask(EventId event, std::string_view answer_key, const Variant& params, Variant* result);
};

}  // namespace framework
