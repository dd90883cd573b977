#pragma once

#include <functional>
#include <map>
#include <string>

namespace framework {

using CustomEventParams = std::map<std::string, std::string>;
using CustomEventDelegate =
    std::function<void(const std::string& name, const CustomEventParams& params)>;

// Raised when a view model or a model is called off the main thread.
inline constexpr char kMultiThreadEvent[] = "MultiThread";

// Installs the one delegate of an event name; a second one is refused until an empty delegate has
// cleared the first. Any thread.
bool SetCustomEventDelegate(const std::string& name, CustomEventDelegate delegate);

// Calls the delegate of the name, if there is one, on the calling thread. Any thread.
void DispatchCustomEvent(const std::string& name, const CustomEventParams& params);

}  // namespace framework
