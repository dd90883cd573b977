#pragma once

#include <concepts>
#include <cstdint>
#include <utility>
#include <variant>

#include "base/variant.h"

// The bases from which a module derives the typed data that its view models and models exchange.
namespace framework {

// The base of an action's argument.
struct TypedActionArgs {
  virtual ~TypedActionArgs() = default;
};

// The base of an action's outcome.
struct TypedActionResult {
  virtual ~TypedActionResult() = default;
};

// The base of an event's data.
struct TypedEvent {
  virtual ~TypedEvent() = default;
};

// The base of a record, such as an item of a list state.
struct TypedDataStruct {
  // A marker type, for a module's own overloads.
  class DistinctUpdate {};

  virtual ~TypedDataStruct() = default;
};

// For data that has no type of its own.
struct VariantDataStruct : TypedDataStruct {
  VariantDataStruct() = default;
  explicit VariantDataStruct(Variant value) : data(std::move(value)) {}

  Variant data;
};

// Holds one of several alternatives.
struct TypedUnion {
  virtual ~TypedUnion() = default;

  // Which alternative it holds, counted from 0.
  virtual uint64_t index() const = 0;
  // A number of the subclass's choosing.
  virtual uint64_t tag() const = 0;
};

// Holds exactly one of `Alternatives`: `if (auto* moved = change.GetIf<ItemRangeMoved>()) ...`.
template <typename... Alternatives>
class Union : public TypedUnion {
 public:
  template <typename T>
  Union(T value) requires(std::same_as<T, Alternatives> || ...) : value_(std::move(value)) {}

  uint64_t index() const override { return value_.index(); }
  uint64_t tag() const override { return 0; }

  // Null when it holds another alternative.
  template <typename T>
  const T* GetIf() const {
    return std::get_if<T>(&value_);
  }
  template <typename Visitor>
  decltype(auto) Visit(Visitor&& visitor) const {
    return std::visit(std::forward<Visitor>(visitor), value_);
  }

 private:
  std::variant<Alternatives...> value_;
};

}  // namespace framework
