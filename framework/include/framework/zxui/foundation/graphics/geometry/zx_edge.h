#pragma once

#include <cstdint>

#include "base/variant.h"
#include "framework/zxui/foundation/graphics/geometry/zx_dp.h"

namespace zxui {

// A side of a view, and a distance from it.
struct Edge {
  enum class Type : int32_t { kStart, kEnd, kTop, kBottom };

  static constexpr Edge Start() { return {Type::kStart, {}}; }
  static constexpr Edge End() { return {Type::kEnd, {}}; }
  static constexpr Edge Top() { return {Type::kTop, {}}; }
  static constexpr Edge Bottom() { return {Type::kBottom, {}}; }

  // The variant form is {"type", "space"}.
  static Edge From(const Variant& variant);
  Variant ToVariant() const;

  // Compares the sides only.
  constexpr bool operator==(const Edge& other) const { return type == other.type; }

  Type type = Type::kStart;
  Dp space;
};

}  // namespace zxui
