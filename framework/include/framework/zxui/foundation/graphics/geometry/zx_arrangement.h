#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "base/variant.h"
#include "framework/zxui/foundation/graphics/geometry/zx_dp.h"

namespace zxui {

// The sizes of a container's children along the axis that is being arranged.
struct ChildSizeProvider {
  ChildSizeProvider(size_t count, std::function<double(size_t)> size_at)
      : count(count), size_at(std::move(size_at)) {}
  // `sizes` must outlive the provider.
  explicit ChildSizeProvider(const std::vector<double>& sizes);

  size_t count;
  std::function<double(size_t)> size_at;
};

// How a row, a column or a grid spreads its children along its main axis.
struct Arrangement {
  enum class Type : int32_t {
    kStart,
    kEnd,
    kCenter,
    kTop,
    kBottom,
    kSpaceEvenly,
    kSpaceBetween,
    kSpaceAround,
    kSpacedBy,
  };

  // Packed, with `space` between neighbours.
  static constexpr Arrangement Start(Dp space = {}) { return {Type::kStart, space}; }
  static constexpr Arrangement End(Dp space = {}) { return {Type::kEnd, space}; }
  static constexpr Arrangement Center(Dp space = {}) { return {Type::kCenter, space}; }
  static constexpr Arrangement Top(Dp space = {}) { return {Type::kTop, space}; }
  static constexpr Arrangement Bottom(Dp space = {}) { return {Type::kBottom, space}; }
  static constexpr Arrangement SpacedBy(Dp space) { return {Type::kSpacedBy, space}; }
  // The free space shared out between the children; each end gets a whole, no or half a share.
  static constexpr Arrangement SpaceEvenly() { return {Type::kSpaceEvenly, {}}; }
  static constexpr Arrangement SpaceBetween() { return {Type::kSpaceBetween, {}}; }
  static constexpr Arrangement SpaceAround() { return {Type::kSpaceAround, {}}; }

  // Writes where each child starts in a container of `total` pixels. `positions` must already have
  // one entry for each child.
  void Arrange(double total, const ChildSizeProvider& sizes, std::vector<double>& positions) const;

  // The variant form is {"type", "space"}.
  static Arrangement From(const Variant& variant);
  Variant ToVariant() const;

  constexpr bool operator==(const Arrangement&) const = default;

  Type type = Type::kStart;
  Dp space;
};

}  // namespace zxui
