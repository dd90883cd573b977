#include "base/analytics.h"

#include <mutex>
#include <utility>

namespace base::analytics {
namespace {

struct Channel {
  // Never destroyed: events may be sent while the process exits.
  static Channel& Get() {
    static auto* channel = new Channel;
    return *channel;
  }

  // Held during a call, so that a replaced sink is no longer running on another thread.
  std::recursive_mutex mutex;
  Sink sink;
};

}  // namespace

Sink SetSink(Sink sink) {
  const std::lock_guard lock(Channel::Get().mutex);
  return std::exchange(Channel::Get().sink, std::move(sink));
}

void LogEventWithProperties(const std::string& name, const Properties& properties) {
  const std::lock_guard lock(Channel::Get().mutex);
  if (const Sink sink = Channel::Get().sink) sink(name, properties);
}

void LogEventWith2Properties(const std::string& name, const std::string& key1,
                             const std::string& value1, const std::string& key2,
                             const std::string& value2) {
  LogEventWithProperties(name, {{key1, value1}, {key2, value2}});
}

}  // namespace base::analytics
