#pragma once

#include <optional>
#include <type_traits>
#include <utility>

#include "framework/zxui/foundation/reactive/zx_value.h"

// A `ZXValue<T>` that is either set or not: an attribute of a style, a setting of a view that is
// left to the platform until a builder call gives it. It reads as an optional does: it converts to
// whether it is set, and `*` and `->` reach the value, which only a set one has. Style records that
// every client file sees hold a dozen of these, each of another `T`, and as `std::optional`s they
// would be most of what such a file compiles.
template <typename T>
class ZXOptionalValue {
  // What makes a value, other than a value, an optional value or `std::nullopt`.
  template <typename U>
  static constexpr bool Makes = std::is_constructible_v<ZXValue<T>, U&&> &&
                                !std::is_same_v<std::remove_cvref_t<U>, ZXValue<T>> &&
                                !std::is_same_v<std::remove_cvref_t<U>, ZXOptionalValue> &&
                                !std::is_same_v<std::remove_cvref_t<U>, std::nullopt_t>;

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

  // Whatever makes a `ZXValue<T>` sets one, as it would set an optional of it, and `std::nullopt`
  // leaves it unset.
  template <typename U>
  requires Makes<U> ZXOptionalValue(U&& value)
      : value_(std::forward<U>(value)), set_(true) {}  // NOLINT
  template <typename U>
  requires Makes<U> ZXOptionalValue& operator=(U&& value) {
    value_ = ZXValue<T>(std::forward<U>(value));
    set_ = true;
    return *this;
  }
  ZXOptionalValue(std::nullopt_t) {}  // NOLINT
  ZXOptionalValue& operator=(std::nullopt_t) {
    reset();
    return *this;
  }
  friend bool operator==(const ZXOptionalValue& value, std::nullopt_t) { return !value.set_; }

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
