#pragma once

#include <string>

namespace base::mzr {

// The host's key-value store, as far as the framework reads it. The host implements it over
// whatever keeps its settings.
class MZR {
 public:
  virtual ~MZR() = default;

  // The boolean stored under `key`, or `default_value` when there is none.
  virtual bool GetBool(const std::string& key, bool default_value) const = 0;
};

}  // namespace base::mzr
