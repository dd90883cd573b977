#pragma once

#include <utility>

#include "base/variant.h"
#include "framework/utility/char_sequence.h"
#include "framework/zxui/foundation/graphics/text/zx_text_range.h"

namespace zxui {

// What a text field holds. Positions count UTF-16 units. Copies share the text and see its edits.
struct TextFieldValue {
  TextFieldValue() = default;
  TextFieldValue(framework::EditableCharSequence text, TextRange selection,
                 TextRange composition = TextRange::None())
      : text(std::move(text)), selection(selection), composition(composition) {}

  // The variant form is {"text", "selection", "composition"}.
  static TextFieldValue From(const Variant& variant);
  Variant ToVariant() const;

  framework::EditableCharSequence text;
  TextRange selection;                        // An empty one is the cursor.
  TextRange composition = TextRange::None();  // What an input method is still working on.
};

// Where one edit took place. Without a valid `range`, only the selection has changed.
struct TextChange {
  // The variant form is {"range", "original_range"}.
  static TextChange From(const Variant& variant);
  Variant ToVariant() const;

  constexpr bool operator==(const TextChange&) const = default;

  TextRange range = TextRange::None();           // What was inserted, in the new text.
  TextRange original_range = TextRange::None();  // What it replaced, in the old text.
};

}  // namespace zxui
