#include "mvvm/thread_check.h"

#include "base/analytics.h"
#include "framework/utility/custom_event_manager.h"
#include "framework/utility/variant_printing.h"

namespace framework {

void ReportOffMainThread(const CheckedCall& call) {
  CustomEventParams params{{"checkthread_type", std::to_string(call.type)}};
  if (call.subject_key) params[call.subject_key] = std::to_string(call.subject);
  if (call.argument) params["checkthread_desc"] = VariantToString(call.argument);

  DispatchCustomEvent(kMultiThreadEvent, params);
  base::analytics::LogEventWithProperties(call.event, params);
}

}  // namespace framework
