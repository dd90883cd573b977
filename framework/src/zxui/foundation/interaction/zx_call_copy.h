#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace zxui {

// Calls a copy of `callback`, which may therefore replace itself or free its holder. An empty one
// answers R().
template <typename R, typename... Parameters, typename... Arguments>
R CallCopy(std::function<R(Parameters...)> callback, Arguments&&... arguments) {
  return callback ? callback(arguments...) : R();
}

// The same callback with copies that share its captures, so that what it remembers from one call
// to the next survives CallCopy().
template <typename R, typename... Parameters>
std::function<R(Parameters...)> ShareCaptures(std::function<R(Parameters...)> callback) {
  if (!callback) return nullptr;
  return [shared = std::make_shared<decltype(callback)>(std::move(callback))](
             Parameters... arguments) { return (*shared)(arguments...); };
}

}  // namespace zxui
