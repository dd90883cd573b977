#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/analytics.h"

namespace kelmar::test {

// Collects the analytics events of all threads for as long as it lives.
class AnalyticsCapture {
 public:
  AnalyticsCapture();
  ~AnalyticsCapture();

  // The properties of each event of this name, oldest first.
  std::vector<base::analytics::Properties> Events(std::string_view name) const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::pair<std::string, base::analytics::Properties>> events_;
  base::analytics::Sink previous_;
};

}  // namespace kelmar::test
