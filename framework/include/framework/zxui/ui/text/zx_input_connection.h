#pragma once

#include "framework/zxui/ui/text/zx_text_field_value.h"

namespace zxui {

// Lets a source of input outside the view tree, such as an on-screen keypad, edit a text field as
// its user would. `TextFieldState::CreateInputConnection` makes one; it does not keep the state
// alive.
class InputConnection {
 public:
  // False when the state is gone, is being edited, or is shown by no field.
  virtual bool CommitTextFieldValue(TextFieldValue value, TextChange change) = 0;

 protected:
  ~InputConnection() = default;
};

}  // namespace zxui
