#pragma once

#include <functional>

#include "base/variant.h"

namespace framework {

// Receives an event of a model or service. `data` may be null.
using EventCallback = std::function<void(const Variant* data)>;

// Is offered an event of a model or service; clearing `pass_on` keeps it from later subscribers.
using PriorityEventCallback = std::function<void(const Variant* data, bool& pass_on)>;

}  // namespace framework
