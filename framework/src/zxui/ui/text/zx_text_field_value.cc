/*
 * Carries a text field's value, and the ranges of a change to it, as variant maps. From looks up
 * the keys that ToVariant writes, so the two have to change together; TextField reads both structs
 * from the widget's change event.
 */
#include "framework/zxui/ui/text/zx_text_field_value.h"

namespace zxui {

TextFieldValue TextFieldValue::From(const Variant& variant) {
  return {framework::EditableCharSequence::From(variant.Get("text")),
          TextRange::From(variant.Get("selection")), TextRange::From(variant.Get("composition"))};
}

Variant TextFieldValue::ToVariant() const {
  return VariantMap{{"composition", composition.ToVariant()},
                    {"selection", selection.ToVariant()},
                    {"text", text.ToVariant()}};
}

TextChange TextChange::From(const Variant& variant) {
  return {TextRange::From(variant.Get("range")), TextRange::From(variant.Get("original_range"))};
}

Variant TextChange::ToVariant() const {
  return VariantMap{{"original_range", original_range.ToVariant()}, {"range", range.ToVariant()}};
}

}  // namespace zxui
