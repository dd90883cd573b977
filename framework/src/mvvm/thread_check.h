#pragma once

#include <cstdint>

#include "base/looper.h"
#include "base/variant.h"

namespace framework {

// A call of a view model or model that belongs on the main thread.
struct CheckedCall {
  // The name of the analytics event.
  const char* event;
  // Of the view model or model.
  int type;
  // What the call is about, if anything: an action, a property, an event, a state.
  const char* subject_key = nullptr;
  int64_t subject = 0;
  const Variant* argument = nullptr;
};

// Raises the custom event "MultiThread" and the call's analytics event.
void ReportOffMainThread(const CheckedCall& call);

// Reports the call when it is made on another thread. The call goes ahead all the same.
inline void CheckMainThread(const CheckedCall& call, const base::Location& location = {}) {
  base::CallbackIfNotInMainThread([&call] { ReportOffMainThread(call); }, location);
}

}  // namespace framework
