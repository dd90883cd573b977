#pragma once

#include <string>

#include "base/variant.h"

namespace zxui {

// Something that can describe itself to the inspector and in log lines.
class Inspectable {
 public:
  virtual ~Inspectable() = default;

  // A structured record of the current state.
  virtual Variant GetInspectorInfo() const = 0;
  // A one-line name, empty by default. Copy it: the next call on any object may overwrite it.
  virtual const std::string& GetDiagnosticsInfo() const;
};

}  // namespace zxui
