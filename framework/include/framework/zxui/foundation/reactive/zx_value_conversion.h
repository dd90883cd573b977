#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "base/variant.h"

// How a `T` travels in a `Variant`, and so in a `ZXValue<T>`. Nothing needs to be registered:
//
//   bool, numbers, std::string   as themselves
//   enumerations                 as their integer
//   Variant                      as it is
//   std::shared_ptr<T>           as a shared pointer
//   std::function<...>           as a shared pointer to a copy
//   std::vector<T>               as an array of the forms of its elements
//   any other type               through two members of its own:
//                                  Variant ToVariant() const;
//                                  static T From(const Variant& variant);  // may be given null

namespace zxui::internal {

template <typename T, template <typename...> class Template>
inline constexpr bool kIsInstanceOf = false;
template <template <typename...> class Template, typename... Arguments>
inline constexpr bool kIsInstanceOf<Template<Arguments...>, Template> = true;

}  // namespace zxui::internal

// The variant form of a value.
template <typename T>
Variant ZXToVariant(const T& value) {
  using zxui::internal::kIsInstanceOf;
  if constexpr (requires { value.ToVariant(); }) {
    return value.ToVariant();
  } else if constexpr (kIsInstanceOf<T, std::function>) {
    return Variant(std::make_shared<T>(value));
  } else if constexpr (kIsInstanceOf<T, std::vector> && !std::same_as<T, VariantArray>) {
    VariantArray array;
    array.reserve(value.size());
    for (const auto& element : value) array.push_back(ZXToVariant<typename T::value_type>(element));
    return Variant(std::move(array));
  } else {
    static_assert(std::convertible_to<const T&, Variant>, "T needs `Variant ToVariant() const`");
    return Variant(value);
  }
}

// The value that a variant form stands for. Null gives false, zero or something empty.
template <typename T>
T ZXFromVariant(const Variant& variant) {
  using zxui::internal::kIsInstanceOf;
  if constexpr (std::same_as<T, Variant>) {
    return variant;
  } else if constexpr (std::same_as<T, bool>) {
    return variant.AsBoolean();
  } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
    return static_cast<T>(variant.AsInteger());
  } else if constexpr (std::floating_point<T>) {
    return static_cast<T>(variant.AsDouble());
  } else if constexpr (std::same_as<T, std::string>) {
    return variant.AsStr();
  } else if constexpr (kIsInstanceOf<T, std::shared_ptr>) {
    return variant.AsShared<typename T::element_type>();
  } else if constexpr (kIsInstanceOf<T, std::function>) {
    const std::shared_ptr<T> function = variant.AsShared<T>();
    return function ? *function : T();
  } else if constexpr (kIsInstanceOf<T, std::vector>) {
    T elements;
    elements.reserve(variant.AsArray().size());
    for (const Variant& element : variant.AsArray()) {
      elements.push_back(ZXFromVariant<typename T::value_type>(element));
    }
    return elements;
  } else {
    return T::From(variant);
  }
}
