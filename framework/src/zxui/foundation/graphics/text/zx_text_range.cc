/*
 * Converts a text range to and from a Variant map with start and end.
 */
#include "framework/zxui/foundation/graphics/text/zx_text_range.h"

namespace zxui {

TextRange TextRange::From(const Variant& variant) {
  return {variant.GetInt32("start"), variant.GetInt32("end")};
}

Variant TextRange::ToVariant() const { return VariantMap{{"start", start}, {"end", end}}; }

}  // namespace zxui
