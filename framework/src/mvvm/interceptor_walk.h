#pragma once

#include <memory>
#include <vector>

#include "module/interceptor/module_interceptor_service_impl.h"
#include "utility/listed_walk.h"

// Walks over the weak lists of the interceptor service; those of plain pointers are walked with
// `ForEachStillListed`. Each works on a copy, so that an interceptor may add or remove others, and
// skips the entries that have expired.
namespace framework {

inline module::ModuleInterceptorServiceImpl& Interceptors() {
  return *module::ModuleInterceptorServiceImpl::GetInstance();
}

// Visits the interceptors until one visit returns true, and tells whether one did.
template <typename T, typename Visitor>
bool AnyInterceptor(std::vector<std::weak_ptr<T>> entries, Visitor&& visit) {
  for (const std::weak_ptr<T>& entry : entries) {
    const auto interceptor = entry.lock();
    if (interceptor && visit(*interceptor)) return true;
  }
  return false;
}

template <typename T, typename Visitor>
void ForEachInterceptor(std::vector<std::weak_ptr<T>> entries, Visitor&& visit) {
  AnyInterceptor(std::move(entries), [&visit](T& interceptor) {
    visit(interceptor);
    return false;
  });
}

template <typename T, typename Visitor>
void ForEachInterceptorReversed(const std::vector<std::weak_ptr<T>>& entries, Visitor&& visit) {
  ForEachInterceptor(std::vector<std::weak_ptr<T>>(entries.rbegin(), entries.rend()), visit);
}

}  // namespace framework
