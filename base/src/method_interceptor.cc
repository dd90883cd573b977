/*
 * Keeps one process-wide interceptor pointer, atomic so that threads may swap and read it without
 * a lock.
 */
#include "base/method_interceptor.h"

#include <atomic>

namespace util::interceptor {
namespace {

std::atomic<IMethodInterceptor*> g_interceptor{nullptr};

}  // namespace

void SetInterceptor(IMethodInterceptor* interceptor) { g_interceptor = interceptor; }

IMethodInterceptor* GetInterceptor() { return g_interceptor; }

}  // namespace util::interceptor
