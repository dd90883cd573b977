#include "framework/mvvm/service/navigate_service.h"

#include "base/log.h"
#include "framework/module/navigator/navigator.h"

namespace framework {
namespace {

constexpr char kInvalidResult[] = "invalid result";

}  // namespace

bool NavigateService::Call(int call_id, const Variant* params, Variant* result) {
  switch (call_id) {
    case kCallPush:
      FireEvent(kEventPush, params);
      return true;
    case kCallPop:
      FireEvent(kEventPop, params);
      return true;
    case kCallViewDidPop:
      InvokeCallViewDidPop(params);
      return true;
    case kCallQueryTopScheme:
      return InvokeCallQueryTopScheme(params);
    case kCallQuerySchemeView:
      return InvokeCallQuerySchemeView(params, result);
    case kCallCaptureSchemeView:
      return InvokeCallCaptureSchemeView(params, result);
    case kCallQuerySchemeExists:
      return InvokeCallQuerySchemeExists(params, result);
    case kCallViewDidPush:
      return true;
    default:
      return false;
  }
}

void NavigateService::Navigate(int call_id, Variant* params) { Call(call_id, params, nullptr); }

void NavigateService::NavigatePush(const Variant* params) { Call(kCallPush, params, nullptr); }

void NavigateService::NavigatePop(const Variant* params) { Call(kCallPop, params, nullptr); }

void NavigateService::InvokeCallViewDidPop(const Variant* params) {
  FireEvent(kEventViewDidPop, params);
  module::Navigator::OnRoutePop(params ? params->GetInt32(navigator_key::kPageId) : 0);
}

bool NavigateService::InvokeCallQueryTopScheme(const Variant* params) {
  if (!params) {
    KLOG(kError) << kInvalidResult;
    return false;
  }
  FireEvent(kEventQueryTopScheme, params);
  if (params->Has("top_scheme")) return true;
  KLOG(kError) << "plz use app module runtime";
  return false;
}

bool NavigateService::InvokeCallQuerySchemeView(const Variant* params, Variant* result) {
  if (!params) {
    KLOG(kError) << kInvalidResult;
    return false;
  }
  return Ask(kEventQuerySchemeView, "scheme_view", *params, result);
}

bool NavigateService::InvokeCallCaptureSchemeView(const Variant* params, Variant* result) {
  if (!params || !result) {
    KLOG(kError) << kInvalidResult;
    return false;
  }
  result->Set(navigator_key::kScheme, params->GetString(navigator_key::kScheme));
  FireEvent(kEventCaptureSchemeView, result);
  return result->GetBoolean("result");
}

bool NavigateService::InvokeCallQuerySchemeExists(const Variant* params, Variant* result) {
  if (!params) {
    KLOG(kError) << "invalid params";
    return false;
  }
  return Ask(kEventQuerySchemeExists, "is_exists", *params, result);
}

bool NavigateService::Ask(EventId event, std::string_view answer_key, const Variant& params,
                          Variant* result) {
  FireEvent(event, &params);
  if (!result || !params.Has(answer_key)) return false;
  result->Set(answer_key, params.Get(answer_key));
  return true;
}

}  // namespace framework
