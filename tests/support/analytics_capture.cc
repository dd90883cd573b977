/*
 * Installs a sink that copies events into a list under a lock, and hands the former sink back on
 * destruction, so nested captures must end in reverse order.
 */
#include "support/analytics_capture.h"

namespace kelmar::test {

using base::analytics::Properties;

// `previous_` is declared last, so the mutex and list exist before the sink can run.
AnalyticsCapture::AnalyticsCapture()
    : previous_(base::analytics::SetSink([this](const std::string& name, const Properties& values) {
        const std::lock_guard lock(mutex_);
        events_.emplace_back(name, values);
      })) {}

AnalyticsCapture::~AnalyticsCapture() { base::analytics::SetSink(std::move(previous_)); }

std::vector<Properties> AnalyticsCapture::Events(std::string_view name) const {
  const std::lock_guard lock(mutex_);
  std::vector<Properties> found;
  for (const auto& [event_name, properties] : events_) {
    if (event_name == name) found.push_back(properties);
  }
  return found;
}

}  // namespace kelmar::test
