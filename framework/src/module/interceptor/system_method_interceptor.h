#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "base/method_interceptor.h"

namespace framework::module {

class ISystemMethodInterceptorHandler;

// Hands each routed operation to the one handler registered for its name, while that lives.
class SystemMethodInterceptor final : public util::interceptor::IMethodInterceptor {
 public:
  void RegisterMethodHandler(const std::string& method,
                             std::weak_ptr<ISystemMethodInterceptorHandler> handler);
  void UnRegisterMethodHandler(const std::string& method);

  bool OnBeforeMethod(const std::string& method, const Variant& args, Variant& result) override;
  void OnAfterMethod(const std::string& method, const Variant& args,
                     const Variant& result) override;

 private:
  std::shared_ptr<ISystemMethodInterceptorHandler> HandlerOf(const std::string& method) const;

  std::unordered_map<std::string, std::weak_ptr<ISystemMethodInterceptorHandler>> handlers_;
};

}  // namespace framework::module
