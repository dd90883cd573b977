#pragma once

#include <memory>

#include "base/variant.h"
#include "framework/zxui/foundation/graphics/geometry/zx_rect.h"
#include "framework/zxui/foundation/graphics/text/zx_text_range.h"

namespace zxui {

// How a text view has broken its text into lines. Offsets count UTF-16 units and boxes are in
// pixels, for left-aligned lines of the font's own height. An offset or a line that does not exist
// is logged and gives zeros.
class TextLayoutResult {
 public:
  // The key under which `ViewEvent::kTextLayout` carries the result.
  static constexpr char kEventKey[] = "native_ptr";

  virtual ~TextLayoutResult() = default;

  // Null when `event` carries none.
  static std::shared_ptr<TextLayoutResult> From(const Variant& event) {
    return event.Get(kEventKey).AsShared<TextLayoutResult>();
  }

  // The box of the character at `offset`.
  virtual Rect GetBoundingBox(int offset) const = 0;
  virtual Rect GetLineBoundingBox(int line) const = 0;
  virtual TextRange GetLineRange(int line) const = 0;
  // The lines that are shown.
  virtual int GetLineCount() const = 0;
  virtual bool DidExceedMaxLines() const = 0;
};

}  // namespace zxui
