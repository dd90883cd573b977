#pragma once

#include <utility>

#include "framework/zxui/foundation/reactive/zx_value.h"

// A `ZXValue<T>` that is either set or not: an attribute of a style, a setting of a view that is
// left to the platform until a builder call gives it. It reads as an optional does: it converts to
// whether it is set, and `*` and `->` reach the value, which only a set one has. Style records that
// every client file sees hold a dozen of these, each of another `T`, and as `std::optional`s they
// would be most of what such a file compiles.
template <typename T>
class ZXOptionalValue {
 public:
  ZXOptionalValue() = default;
  ZXOptionalValue(const ZXValue<T>& value) : value_(value), set_(true) {}        // NOLINT
  ZXOptionalValue(ZXValue<T>&& value) : value_(std::move(value)), set_(true) {}  // NOLINT

  ZXOptionalValue& operator=(const ZXValue<T>& value) {
    value_ = value;
    set_ = true;
    return *this;
  }
  ZXOptionalValue& operator=(ZXValue<T>&& value) {
    value_ = std::move(value);
    set_ = true;
    return *this;
  }

  explicit operator bool() const { return set_; }
  bool has_value() const { return set_; }

  // Only for a set value. An unset one reads as an empty value: unlike an optional's, `value()`
  // does not throw.
  const ZXValue<T>& operator*() const { return value_; }
  ZXValue<T>& operator*() { return value_; }
  const ZXValue<T>* operator->() const { return &value_; }
  ZXValue<T>* operator->() { return &value_; }
  const ZXValue<T>& value() const { return value_; }
  ZXValue<T>& value() { return value_; }

  // The value, or `fallback` when none is set.
  ZXValue<T> value_or(const ZXValue<T>& fallback) const { return set_ ? value_ : fallback; }

  // Leaves the value unset.
  void reset() {
    value_ = ZXValue<T>();
    set_ = false;
  }

 private:
  ZXValue<T> value_;
  bool set_ = false;
};
