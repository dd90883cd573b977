#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/lifetime.h"
#include "framework/zxui/foundation/reactive/zx_value.h"
#include "framework/zxui/ui/text/zx_input_connection.h"
#include "framework/zxui/ui/text/zx_text_field_buffer.h"

namespace zxui {

// The text, selection and composition behind a text field. Hand one to `ZXTextField`, and keep it
// to read, follow and change the text. GUI thread only.
class TextFieldState : public std::enable_shared_from_this<TextFieldState> {
 public:
  using ValueListener = std::function<void(TextFieldState&, const TextFieldValue&)>;
  using ChangeHandler = std::function<void(TextFieldState&, const TextFieldValue&, TextChange)>;

  // With the cursor at the end of the text.
  static std::shared_ptr<TextFieldState> Create(const std::string& text = {});
  static std::shared_ptr<TextFieldState> Create(TextFieldValue value);

  const framework::CharSequence& text() const { return value_.text; }

  // Edits do nothing while no field exists that shows the state: give the first text to `Create`.
  void Edit(const std::function<void(TextFieldBuffer&)>& edit);
  void ClearText();
  void SetTextAndPlaceCursorAtEnd(const std::string& text);
  void SetTextAndSelectAll(const std::string& text);

  // Values that follow the state. The texts in them are copies, which later edits leave alone.
  ZXValue<TextFieldValue> CollectValue() const;
  ZXValue<framework::CharSequence> CollectText() const;
  ZXValue<std::string> CollectTextAsStr() const;
  ZXValue<bool> CollectIsTextEmpty() const;
  // Whether a placeholder should show.
  ZXValue<bool> CollectIsEmptyAndNotComposing() const;

  // Calls `listener` now and after every change, for as long as the state lives.
  void CollectTextFieldValue(ValueListener listener);
  // The one handler of the user's changes of text or selection. It runs before the listeners and
  // may `Edit`, in which case they hear only of the result. It replaces the earlier handler.
  void OnTextChangeFromUser(ChangeHandler handler);

  std::shared_ptr<InputConnection> CreateInputConnection();

 private:
  friend class InputConnectionImpl;
  friend class TextField;

  // Carries a value that the field's widget does not have yet to the field.
  using TextEditCollector =
      std::function<void(framework::EditableCharSequence, TextRange selection, int64_t version)>;

  explicit TextFieldState(TextFieldValue value);

  // The state is attached for as long as `field` lives.
  void SetTextEditCollector(TextEditCollector collector, base::Lifetime::Watcher field);
  bool CommitTextFieldValue(TextFieldValue value, TextChange change);
  void DispatchTextChangeFromUser(TextFieldValue value, TextChange change);

  void SendToField(const TextFieldValue& value);
  void NotifyListeners();
  template <typename Reader>
  auto Collect(Reader read) const;

  TextFieldValue value_;
  const ZXMutableValue<int64_t> version_;
  TextEditCollector text_edit_collector_;
  base::Lifetime::Watcher field_;
  bool editing_ = false;
  ChangeHandler text_change_handler_;
  std::vector<ValueListener> value_listeners_;
};

}  // namespace zxui
