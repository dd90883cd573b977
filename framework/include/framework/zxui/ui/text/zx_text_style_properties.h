#pragma once

#include "framework/zxui/foundation/graphics/text/zx_text_style.h"
#include "framework/zxui/foundation/modifier/zx_modifier_object.h"

namespace zxui {

// The style that a text starts from: the nearest TextStyle in the environment of the view being
// built, which keeps it alive, or else TextStyle::Default().
const TextStyle& CurrentTextStyle();

// `modifier` with a view property for each attribute that `style` has. A change of any but the
// colour measures the view again.
ModifierObject TextStyleToModifier(const TextStyle& style, ModifierObject modifier);

}  // namespace zxui
