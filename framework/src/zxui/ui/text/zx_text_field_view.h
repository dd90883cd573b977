#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "framework/zxui/foundation/reactive/zx_observable_properities.h"
#include "framework/zxui/foundation/view/zx_concrete_view.h"
#include "framework/zxui/ui/text/zx_text_field_state.h"

namespace zxui {

class TextFieldFocusManager;

// The view of `ZXTextField`: it carries the user's edits from the widget to the state, and the
// application's edits back.
class TextField : public LeafConcreteView {
 public:
  TextField(std::shared_ptr<TextFieldState> state,
            std::shared_ptr<TextFieldFocusManager> focus_manager, ModifierObject&& modifier,
            ZXEnvironmentObject environment);
  // Keeps the state at the application's `text`. Without a callback the text only flows in.
  TextField(std::shared_ptr<TextFieldState> state, const ZXValue<std::string>& text,
            std::function<void(std::string)> on_value_change,
            std::shared_ptr<TextFieldFocusManager> focus_manager, ModifierObject&& modifier,
            ZXEnvironmentObject environment);

 protected:
  void OnCreate() override;
  void OnMount() override;
  void OnUnmount() override;

 private:
  void ApplyTextEditProgrammatically(const framework::CharSequence& text, TextRange selection,
                                     int64_t version);
  void OnTextFieldValueChangedFromUser(TextFieldValue value, TextChange change);
  void OnTextChangeFromUser(const std::string& text,
                            const std::function<void(std::string)>& on_value_change);
  // A new text from the application.
  void ApplyApplicationText(const std::string& text);
  void UpdateText(const std::string& text);
  std::string ApplicationText() const;

  const std::shared_ptr<TextFieldState> state_;
  const std::shared_ptr<TextFieldFocusManager> focus_manager_;
  const ZXMutableValue<Variant> text_edit_;
  ZXObservableProperties bound_text_;
  // The user's text, for as long as the application is being offered it.
  std::optional<std::string> pending_text_;
  bool application_answered_ = false;
  // The application's text is a constant that the field has yet to take.
  bool constant_text_pending_ = false;
  base::Lifetime lifetime_;
};

}  // namespace zxui
