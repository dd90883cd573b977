#pragma once

#include <string>

#include "base/variant.h"

namespace util::interceptor {

// Watches, and may answer, operations that are routed through it by name.
class IMethodInterceptor {
 public:
  virtual ~IMethodInterceptor() = default;

  // Returns true after filling `result` to answer the call in the operation's place.
  virtual bool OnBeforeMethod(const std::string& method, const Variant& args, Variant& result) = 0;
  // Told the outcome of the operation.
  virtual void OnAfterMethod(const std::string& method, const Variant& args,
                             const Variant& result) = 0;
};

// Installs the one interceptor of the process, which stays the caller's; null removes it.
void SetInterceptor(IMethodInterceptor* interceptor);

// The interceptor that a routed operation has to ask, or null.
IMethodInterceptor* GetInterceptor();

}  // namespace util::interceptor
