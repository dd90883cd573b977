#pragma once

#include <string>

#include "base/owned_ptr.h"
#include "framework/zxui/ui/text/zx_text_field_value.h"

namespace zxui {

// The text of a field during one `TextFieldState::Edit`. It is edited in place, and the selection
// stays with the text that it covered. Positions count UTF-16 units and strings are UTF-8.
class TextFieldBuffer {
 public:
  explicit TextFieldBuffer(TextFieldValue value);

  // A range that is not within the current text is logged and changes nothing.
  void Replace(int start, int end, const framework::CharSequence& text);
  void Replace(int start, int end, const std::string& text);
  void Insert(int index, const framework::CharSequence& text) { Replace(index, index, text); }
  void Insert(int index, const std::string& text) { Replace(index, index, text); }
  void Append(const framework::CharSequence& text) { Insert(editing_text_length(), text); }
  void Append(const std::string& text) { Insert(editing_text_length(), text); }
  void Delete(int start, int end) { Replace(start, end, framework::CharSequence()); }

  // The positions are not checked.
  void SetSelection(int start, int end) { value_.selection = {start, end}; }
  void PlaceCursorAt(int index) { SetSelection(index, index); }
  void PlaceCursorAtEnd() { PlaceCursorAt(editing_text_length()); }
  void SelectAll() { SetSelection(0, editing_text_length()); }

  TextRange selection() const { return value_.selection; }
  const framework::CharSequence& editing_text() const { return value_.text; }
  // The text as it was when the edit began. Asking for it makes the edit count as a change.
  const framework::CharSequence& original_text();

 private:
  friend class TextFieldState;

  bool modified() const { return original_text_ != nullptr; }
  int editing_text_length() const { return value_.text.Length(); }
  void OnTextWillChange(int start, int end, int new_length);

  TextFieldValue value_;
  base::OwnedPtr<framework::CharSequence> original_text_;  // Made when the edit first changes it.
};

}  // namespace zxui
