#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/location.h"

// Writes a log line: `KLOG(kError) << "cannot find layer: " << id;`. While the level is off, what
// follows the macro is not evaluated. Safe on any thread.
#define KLOG(level)                             \
  !::base::log::IsOn(::base::log::Level::level) \
      ? void()                                  \
      : ::base::log::LineEnd() & ::base::log::Line(::base::log::Level::level)

namespace base::log {

// A line is written when the process-wide level is at least its own.
enum class Level {
  kOff = 0,
  kError = 1,    // Failures and refused calls.
  kWarning = 3,  // Problems that the library recovers from.
  kInfo = 4,
  kDebug = 5,
  kTrace = 6,  // Life cycles.
};

// The process-wide level, `kInfo` at first.
Level GetLogLevel();
void SetLogLevel(Level level);
inline bool IsOn(Level level) { return level <= GetLogLevel(); }

// Keeps the log in "kelmar.log" in `dir`; when that is full it replaces "kelmar.1.log". With an
// empty `dir`, as at first, there is no file.
inline constexpr int64_t kMaxLogFileSize = 4 << 20;
void SetLogDir(const std::string& dir);

// Whether lines also go to the standard error stream; at first they do not.
void SetLogPrintf(bool enabled);

// One line, as an interceptor sees it. The texts last only for the call.
struct Record {
  Level level;
  std::string_view file;  // The base name.
  int line;
  std::string_view function;
  std::string_view text;
};

// An interceptor sees each line before it is written, on the thread that logs it. What it logs
// itself reaches no interceptor, and it is not called again once its removal has returned.
using InterceptorId = uint64_t;
InterceptorId AddLogPreInterceptorFunction(std::function<void(const Record&)> interceptor);
void RemoveLogPreInterceptorFunction(InterceptorId id);

// A value longer than this is cut short in a line, with a note of how much was left out, so that
// no value can push the history out of the log.
inline constexpr size_t kMaxLogValueSize = 1024;

// One line under construction, written when it is destroyed. Use `KLOG`.
class Line {
 public:
  explicit Line(Level level, const Location& location = {});
  ~Line();
  Line(const Line&) = delete;
  Line& operator=(const Line&) = delete;

  Line& operator<<(std::string_view text);
  Line& operator<<(const std::string& text) { return *this << std::string_view(text); }
  Line& operator<<(const char* text);
  Line& operator<<(char character);
  Line& operator<<(bool value);
  Line& operator<<(double value);
  Line& operator<<(const void* pointer);
  Line& operator<<(const Location& location);
  template <std::integral T>
  Line& operator<<(T value) {
    return *this << std::to_string(value);
  }
  template <typename T>
  Line& operator<<(T value) requires std::is_enum_v<T> {
    return *this << static_cast<int64_t>(value);
  }

 private:
  Level level_;
  Location location_;
  std::string text_;
};

// Gives both arms of `KLOG` the type void.
struct LineEnd {
  void operator&(const Line&) const {}
};

}  // namespace base::log
