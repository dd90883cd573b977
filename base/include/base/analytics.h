#pragma once

#include <functional>
#include <map>
#include <string>

namespace base::analytics {

using Properties = std::map<std::string, std::string>;
using Sink = std::function<void(const std::string& name, const Properties& properties)>;

// Events go to the host's sink, on the thread that sends them, and nowhere else; without a sink
// they are dropped. Returns the sink installed before, which may still be finishing a call that
// began on another thread.
Sink SetSink(Sink sink);

void LogEventWithProperties(const std::string& name, const Properties& properties);
void LogEventWith2Properties(const std::string& name, const std::string& key1,
                             const std::string& value1, const std::string& key2,
                             const std::string& value2);

}  // namespace base::analytics
