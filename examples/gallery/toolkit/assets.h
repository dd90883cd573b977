/*
 * Names the drawables as typed constants, whose numbers must change together with the entries of
 * the resource table.
 */
#pragma once

#include "framework/zxui/foundation/resources/zx_resources.h"

// The ids of zxres/resources.json.
namespace gallery {

inline constexpr zxui::DrawableResId kLandscape{0x7F020000};
inline constexpr zxui::DrawableResId kStar{0x7F020001};
inline constexpr zxui::DrawableResId kSpinner{0x7F020002};
inline constexpr zxui::DrawableResId kPhoto{0x7F020003};

}  // namespace gallery
