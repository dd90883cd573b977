#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace zxui {

// A callback whose copies share one function, and so what it remembers from one call to the next.
template <typename Signature>
struct SharedCallback;

template <typename R, typename... Parameters>
struct SharedCallback<R(Parameters...)> {
  R operator()(Parameters... arguments) const { return (*function)(arguments...); }

  std::shared_ptr<const std::function<R(Parameters...)>> function;
};

// Calls a copy of `callback`, which may therefore replace itself or free its holder. An empty one
// answers R(). Of a callback that shares its function, the copy is one of its share, which keeps
// the function alive without copying it.
template <typename R, typename... Parameters, typename... Arguments>
R CallCopy(const std::function<R(Parameters...)>& callback, Arguments&&... arguments) {
  if (!callback) return R();
  if (const auto* shared = callback.template target<SharedCallback<R(Parameters...)>>()) {
    const std::shared_ptr<const std::function<R(Parameters...)>> held = shared->function;
    return (*held)(arguments...);
  }
  const std::function<R(Parameters...)> copy = callback;
  return copy(arguments...);
}

// The same callback with copies that share its captures, so that what it remembers from one call
// to the next survives CallCopy().
template <typename R, typename... Parameters>
std::function<R(Parameters...)> ShareCaptures(std::function<R(Parameters...)> callback) {
  if (!callback) return nullptr;
  return SharedCallback<R(Parameters...)>{
      std::make_shared<const std::function<R(Parameters...)>>(std::move(callback))};
}

}  // namespace zxui
