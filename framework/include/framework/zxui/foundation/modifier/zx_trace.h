#pragma once

#include <string>

namespace zxui {

// Names a scope for profiling. Tracing is inert: a Trace records nothing.
class Trace {
 public:
  explicit Trace(const std::string& /*name*/) {}
  explicit Trace(const char* /*format*/, ...) {}
  Trace(const Trace&) = delete;
  Trace& operator=(const Trace&) = delete;
};

}  // namespace zxui
