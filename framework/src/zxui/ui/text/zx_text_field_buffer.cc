/*
 * Edits a text field value in place while keeping its selection in step. Replace checks the range,
 * adjusts the selection, saves the original text and only then changes the text.
 */
#include "framework/zxui/ui/text/zx_text_field_buffer.h"

#include <algorithm>
#include <utility>

#include "base/log.h"

namespace zxui {

using framework::CharSequence;

TextFieldBuffer::TextFieldBuffer(TextFieldValue value) : value_(std::move(value)) {}

const CharSequence& TextFieldBuffer::original_text() {
  if (!original_text_) {
    // Copied on first use, so a buffer that is never edited or asked pays for no copy.
    original_text_.reset(new CharSequence(value_.text.SubSequence(0, editing_text_length())));
  }
  return *original_text_;
}

void TextFieldBuffer::Replace(int start, int end, const std::string& text) {
  Replace(start, end, CharSequence::Of(text));
}

void TextFieldBuffer::Replace(int start, int end, const CharSequence& text) {
  if (start < 0 || end < start || end > editing_text_length()) {
    KLOG(kError) << "out of range: start = " << start << ", end = " << end
                 << ", length = " << editing_text_length();
    return;
  }
  if (start == end && text.Empty()) return;
  OnTextWillChange(start, end, text.Length());
  // Takes the snapshot while the text is still unchanged.
  original_text();
  value_.text.Replace(start, end, text);
}

void TextFieldBuffer::OnTextWillChange(int start, int end, int new_length) {
  TextRange& selection = value_.selection;
  if (selection.end < selection.start) return;
  const int new_end = start + new_length;
  const int growth = new_end - end;

  if (selection.start <= start && end <= selection.end) {
    // A cursor goes behind what is inserted at it; a selection takes the new text in.
    if (selection.start == selection.end) selection.start += growth;
    selection.end += growth;
  } else if (selection.start <= start) {
    // The edit runs past the selected end: selection 2 to 5 with 4 to 8 replaced becomes 2 to 4.
    selection.end = std::min(selection.end, start);
  } else {
    // With 3 to 6 replaced by one character, selection 5 to 9 becomes 4 to 7.
    const auto moved = [&](int position) { return position < end ? new_end : position + growth; };
    selection = {moved(selection.start), moved(selection.end)};
  }
}

}  // namespace zxui
