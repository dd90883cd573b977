#include "base/analytics.h"

#include <memory>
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

  // Guards the pointer only: a sink is called on a copy, with no lock held, so that it may log or
  // send events itself. A replaced sink lives until its last call returns.
  std::mutex mutex;
  std::shared_ptr<const Sink> sink;
};

}  // namespace

Sink SetSink(Sink sink) {
  auto installed = sink ? std::make_shared<const Sink>(std::move(sink)) : nullptr;
  const std::lock_guard lock(Channel::Get().mutex);
  installed.swap(Channel::Get().sink);
  return installed ? *installed : nullptr;
}

void LogEventWithProperties(const std::string& name, const Properties& properties) {
  std::shared_ptr<const Sink> sink;
  {
    const std::lock_guard lock(Channel::Get().mutex);
    sink = Channel::Get().sink;
  }
  if (sink) (*sink)(name, properties);
}

void LogEventWith2Properties(const std::string& name, const std::string& key1,
                             const std::string& value1, const std::string& key2,
                             const std::string& value2) {
  LogEventWithProperties(name, {{key1, value1}, {key2, value2}});
}

}  // namespace base::analytics
