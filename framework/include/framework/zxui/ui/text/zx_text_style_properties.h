#pragma once

#include <cstdint>
#include <functional>

#include "framework/zxui/foundation/graphics/text/zx_text_style.h"
#include "framework/zxui/foundation/modifier/zx_modifier_object.h"

namespace zxui {

// The style that a text starts from: the nearest TextStyle in the environment of the view being
// built, which keeps it alive, or else TextStyle::Default().
const TextStyle& CurrentTextStyle();

// `modifier` with a view property for each attribute that `style` has. A change of any but the
// colour measures the view again.
ModifierObject TextStyleToModifier(const TextStyle& style, ModifierObject modifier);

// Calls `visit` with the key, a handle on the value and the element flags of each property that
// `TextStyleToModifier` makes of `style`, in the same order.
void ForEachTextStyleProperty(
    const TextStyle& style,
    const std::function<void(const char* key, ZXObservableObject&& value, uint64_t flags)>& visit);

}  // namespace zxui
