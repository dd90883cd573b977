/*
 * Wraps a named observable value and its flags in a property element, and applies the macros for
 * the Modifier host and for constants of the value types used in chains, where Dp is also covered
 * from int and double.
 */
#include "framework/zxui/ui/builder/zx_modifier.h"

#include "framework/zxui/foundation/modifier/zx_property_modifier_element.h"

namespace zxui {

internal::ElementPtr internal::MakeProperty(const char* name, ZXObservableObject&& value,
                                            uint64_t flags) {
  return std::make_unique<PropertyModifierElement>(name, std::move(value), flags);
}

KELMAR_DEFINE_MODIFIER_HOST(Modifier);

}  // namespace zxui

KELMAR_VALUE_CONSTANTS(, zxui::Dp);
KELMAR_VALUE_CONSTANTS_FROM(, zxui::Dp, int);
KELMAR_VALUE_CONSTANTS_FROM(, zxui::Dp, double);
KELMAR_VALUE_CONSTANTS(, zxui::Color);
KELMAR_VALUE_CONSTANTS(, zxui::Shape);
KELMAR_VALUE_CONSTANTS(, zxui::Alignment);
KELMAR_VALUE_CONSTANTS(, zxui::Alignment::Horizontal);
KELMAR_VALUE_CONSTANTS(, zxui::Alignment::Vertical);
