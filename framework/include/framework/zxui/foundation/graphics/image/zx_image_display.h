#pragma once

#include <cstdint>

#include "base/variant.h"

// The values that an image view and its platform widget exchange.
namespace zxui {

// How a picture is sized to its bounds. It is centred, and cut where it is larger.
enum class ContentScale : int32_t {
  None,
  Crop,  // Covers the bounds.
  Fit,   // As large as it fits.
  FillHeight,
  FillWidth,
  Inside,      // Like Fit, but never enlarged.
  FillBounds,  // Stretched.
};

enum class AnimatedImageState : int32_t { kStopped, kStarted };

// At which size a picture should be decoded. The Qt widget always decodes at the original size.
struct SamplingStrategy {
  static SamplingStrategy Default() { return {0, {}}; }
  static SamplingStrategy OriginalSize() { return {1, {}}; }

  // The variant form is {"type", "data"}.
  static SamplingStrategy From(const Variant& variant) {
    return {variant.GetInt32("type"), variant.Get("data")};
  }
  Variant ToVariant() const { return VariantMap{{"type", int64_t{type}}, {"data", data}}; }

  bool operator==(const SamplingStrategy&) const = default;

  int32_t type = 0;
  Variant data;
};

}  // namespace zxui
