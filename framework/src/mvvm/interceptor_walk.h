#pragma once

#include <memory>
#include <vector>

#include "module/interceptor/module_interceptor_service_impl.h"

// Walks over the lists of the interceptor service. Each works on a copy, so that an interceptor may
// add or remove others, and skips the entries that are null or have expired.
namespace framework {

inline module::ModuleInterceptorServiceImpl& Interceptors() {
  return *module::ModuleInterceptorServiceImpl::GetInstance();
}

template <typename T>
std::shared_ptr<T> LockInterceptor(const std::weak_ptr<T>& entry) {
  return entry.lock();
}
template <typename T>
T* LockInterceptor(T* entry) {
  return entry;
}

// Visits the interceptors until one visit returns true, and tells whether one did.
template <typename Entry, typename Visitor>
bool AnyInterceptor(std::vector<Entry> entries, Visitor&& visit) {
  for (const Entry& entry : entries) {
    const auto interceptor = LockInterceptor(entry);
    if (interceptor && visit(*interceptor)) return true;
  }
  return false;
}

template <typename Entry, typename Visitor>
void ForEachInterceptor(std::vector<Entry> entries, Visitor&& visit) {
  AnyInterceptor(std::move(entries), [&visit](auto& interceptor) {
    visit(interceptor);
    return false;
  });
}

template <typename Entry, typename Visitor>
void ForEachInterceptorReversed(const std::vector<Entry>& entries, Visitor&& visit) {
  ForEachInterceptor(std::vector<Entry>(entries.rbegin(), entries.rend()), visit);
}

}  // namespace framework
