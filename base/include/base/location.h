#pragma once

namespace base {

// A place in the source, passed along with tasks and subscriptions so that a log line can name it.
// A default-constructed one, also as a default argument, is the caller's place.
class Location {
 public:
  constexpr Location(const char* file = __builtin_FILE(), int line = __builtin_LINE(),
                     const char* function = __builtin_FUNCTION())
      : file_(file), function_(function), line_(line) {}

  constexpr const char* file() const { return file_; }
  constexpr int line() const { return line_; }
  constexpr const char* function() const { return function_; }

 private:
  const char* file_;
  const char* function_;
  int line_;
};

}  // namespace base
