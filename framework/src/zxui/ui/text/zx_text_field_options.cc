/*
 * Turns the text field's option structs into variants and back, using string keys. A key that From
 * reads has to be spelled as in ToVariant, or the setting is lost on the way.
 */
#include "framework/zxui/ui/text/zx_text_field_options.h"

namespace zxui {

KeyboardOptions KeyboardOptions::From(const Variant& variant) {
  return {.capitalization = variant.GetInt32("capitalization"),
          .auto_correct = variant.GetBoolean("auto_correct"),
          .keyboard_type = variant.Get("keyboard_type").AsEnum<KeyboardType>(),
          .ime_action = variant.Get("ime_action").AsEnum<ImeAction>()};
}

Variant KeyboardOptions::ToVariant() const {
  return VariantMap{{"auto_correct", auto_correct},
                    {"capitalization", capitalization},
                    {"ime_action", ime_action},
                    {"keyboard_type", keyboard_type},
                    {"no_suggestions", no_suggestions}};
}

// Filled by position, so the minimum has to stay the struct's first field.
TextLineLimits TextLineLimits::From(const Variant& variant) {
  return {variant.GetInt32("min_lines"), variant.GetInt32("max_lines")};
}

Variant TextLineLimits::ToVariant() const {
  return VariantMap{{"max_lines", max_lines}, {"min_lines", min_lines}};
}

AutoWidthConfig AutoWidthConfig::From(const Variant& variant) {
  return {variant.Get("auto_width_mode").AsEnum<Mode>(), Dp::From(variant.Get("min_width"))};
}

// min_width goes out as its bare number, without the Dp around it, and From turns it back through
// Dp::From.
Variant AutoWidthConfig::ToVariant() const {
  return VariantMap{{"auto_width_mode", auto_width_mode}, {"min_width", min_width.value}};
}

}  // namespace zxui
