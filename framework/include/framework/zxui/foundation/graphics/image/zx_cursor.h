#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/variant.h"
#include "framework/zxui/foundation/graphics/geometry/zx_offset.h"
#include "framework/zxui/foundation/graphics/image/zx_drawable.h"

template <typename T>
class ZXValue;

namespace zxui {

// A mouse cursor: one of the standard shapes, or an image with a hot spot.
struct Cursor {
  enum class Shape : int32_t {
    kArrow,
    kUpArrow,
    kCross,
    kWait,
    kIBeam,
    kSizeVertical,
    kSizeHorizontal,
    kSizeBackwardDiagonal,  // Bottom left to top right.
    kSizeForwardDiagonal,   // Top left to bottom right.
    kSizeAll,
    kBlank,
    kSplitVertical,
    kSplitHorizontal,
    kPointingHand,
    kForbidden,
    kWhatsThis,
    kBusy,
    kOpenHand,
    kClosedHand,
    kFallbackArrow,
    kDragCopy,
    kDragMove,
    kDragLink,
    kCustom = 1000,  // The cursor's own image.
  };

  explicit Cursor(Shape shape = Shape::kArrow) : shape(shape) {}
  Cursor(Drawable drawable, Offset hotspot, Shape shape = Shape::kCustom)
      : shape(shape), drawable(std::move(drawable)), hotspot(hotspot) {}

  // An image cursor that follows `drawable`, with an unspecified hot spot.
  static ZXValue<Cursor> Of(ZXValue<Drawable> drawable);

  // The variant form is {"shape"}, with "drawable" and "hotspot" where they are present.
  static Cursor From(const Variant& variant);
  Variant ToVariant() const;
  std::string ToString() const;

  bool operator==(const Cursor&) const = default;

  Shape shape;
  std::optional<Drawable> drawable;
  std::optional<Offset> hotspot;
};

}  // namespace zxui
