#include "module/interceptor/system_method_interceptor.h"

#include "framework/module/interceptor/interceptors.h"

namespace framework::module {

void SystemMethodInterceptor::RegisterMethodHandler(
    const std::string& method, std::weak_ptr<ISystemMethodInterceptorHandler> handler) {
  handlers_[method] = std::move(handler);
}

void SystemMethodInterceptor::UnRegisterMethodHandler(const std::string& method) {
  handlers_.erase(method);
}

bool SystemMethodInterceptor::OnBeforeMethod(const std::string& method, const Variant& args,
                                             Variant& result) {
  const auto handler = HandlerOf(method);
  return handler && handler->OnBeforeMethod(args, result);
}

void SystemMethodInterceptor::OnAfterMethod(const std::string& method, const Variant& args,
                                            const Variant& result) {
  if (const auto handler = HandlerOf(method)) handler->OnAfterMethod(args, result);
}

std::shared_ptr<ISystemMethodInterceptorHandler> SystemMethodInterceptor::HandlerOf(
    const std::string& method) const {
  const auto found = handlers_.find(method);
  return found == handlers_.end() ? nullptr : found->second.lock();
}

}  // namespace framework::module
