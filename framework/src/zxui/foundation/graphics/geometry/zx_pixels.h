#pragma once

#include <cmath>

namespace zxui {

inline constexpr char kNoDensityMessage[] = "error:density is null, please check!";

// The nearest whole number of pixels; halves round up.
inline double RoundPixels(double px) { return std::floor(px + 0.5); }

}  // namespace zxui
