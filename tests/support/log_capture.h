#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "base/log.h"

namespace kelmar::test {

// Collects the log lines of all threads, up to `level`, for as long as it lives.
class LogCapture {
 public:
  explicit LogCapture(base::log::Level level = base::log::Level::kTrace);
  ~LogCapture();

  // The texts logged at exactly this level.
  std::vector<std::string> Lines(base::log::Level level) const;
  std::vector<std::string> Errors() const { return Lines(base::log::Level::kError); }

  // How many lines of any level hold `text`.
  int Count(std::string_view text) const;
  bool Contains(std::string_view text) const { return Count(text) > 0; }

  void Clear();

 private:
  struct Line {
    base::log::Level level;
    std::string text;
  };

  const base::log::Level previous_level_;
  base::log::InterceptorId interceptor_;
  mutable std::mutex mutex_;
  std::vector<Line> lines_;
};

}  // namespace kelmar::test
