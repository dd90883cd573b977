#pragma once

#include <string>
#include <utility>

#include "base/variant.h"

namespace framework {

// The values that a view model's save-state handler puts by.
class SavedState {
 public:
  SavedState() = default;
  SavedState(SavedState&&) = default;
  SavedState& operator=(SavedState&&) = default;

  // A missing key gives null; the writable forms add it.
  Variant& operator[](const std::string& key) { return values_[key]; }
  const Variant& operator[](const std::string& key) const { return values_.Get(key); }
  Variant& Get(const std::string& key) { return values_[key]; }
  const Variant& Get(const std::string& key) const { return values_.Get(key); }

  void Put(const std::string& key, Variant value) { values_.Set(key, std::move(value)); }
  bool Empty() const { return values_.Size() == 0; }

  // Moves the whole map out.
  Variant Take() && { return std::move(values_); }
  // For diagnostics, with nothing masked.
  std::string ToString() const { return values_.ToString(); }

 private:
  Variant values_{VariantType::kMap};
};

}  // namespace framework
