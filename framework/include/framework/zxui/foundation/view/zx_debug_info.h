#pragma once

#include <string>

namespace zxui {

// A place in the source code. `file` is not copied: pass a literal.
class DebugInfo {
 public:
  DebugInfo(const char* file, int line) : file_(file), line_(line) {}

  // "<file name>:<line>", built at the first call.
  const std::string& ToSourceLocationString() const;

 private:
  const char* file_;
  int line_;
  mutable std::string location_;
};

}  // namespace zxui
