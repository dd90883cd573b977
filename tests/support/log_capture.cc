/*
 * Hooks into the logger to copy each intercepted line into a list, which a mutex guards because
 * threads may log while the test reads.
 */
#include "support/log_capture.h"

#include <algorithm>

namespace kelmar::test {

LogCapture::LogCapture(base::log::Level level) : previous_level_(base::log::GetLogLevel()) {
  base::log::SetLogLevel(level);
  // The interceptor holds this object's address, so the destructor has to remove it before the
  // members go.
  interceptor_ = base::log::AddLogPreInterceptorFunction([this](const base::log::Record& record) {
    const std::lock_guard lock(mutex_);
    // The text is copied into a string of its own, so the line doesn't depend on the record's
    // lifetime.
    lines_.push_back({record.level, std::string(record.text)});
  });
}

LogCapture::~LogCapture() {
  base::log::RemoveLogPreInterceptorFunction(interceptor_);
  base::log::SetLogLevel(previous_level_);
}

std::vector<std::string> LogCapture::Lines(base::log::Level level) const {
  const std::lock_guard lock(mutex_);
  std::vector<std::string> texts;
  for (const Line& line : lines_) {
    if (line.level == level) texts.push_back(line.text);
  }
  return texts;
}

int LogCapture::Count(std::string_view text) const {
  const std::lock_guard lock(mutex_);
  return static_cast<int>(std::ranges::count_if(
      lines_, [text](const Line& line) { return line.text.find(text) != std::string::npos; }));
}

void LogCapture::Clear() {
  const std::lock_guard lock(mutex_);
  lines_.clear();
}

}  // namespace kelmar::test
