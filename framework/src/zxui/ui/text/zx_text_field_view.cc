/*
 * Connects the text field widget with its TextFieldState. The widget's change events go to the
 * state, which calls back OnTextChangeFromUser if the field was built with on_value_change; texts
 * from the state come back through the collector and leave as the text_edit_ property. A bound
 * application text enters by UpdateText, which edits the state. The binding runs only between
 * OnMount and OnUnmount, because the state drops edits until OnCreate has set the collector.
 */
#include "zxui/ui/text/zx_text_field_view.h"

#include <algorithm>
#include <utility>

#include "zxui/ui/text/zx_text_field_focus_manager.h"

namespace zxui {
namespace {

constexpr char kText[] = "text";

}  // namespace

TextField::TextField(std::shared_ptr<TextFieldState> state,
                     std::shared_ptr<TextFieldFocusManager> focus_manager,
                     ModifierObject&& modifier, ZXEnvironmentObject environment)
    : LeafConcreteView("system.text_field", std::move(modifier), std::move(environment),
                       ConcreteViewFlags::kPointerInput),
      state_(std::move(state)),
      focus_manager_(std::move(focus_manager)) {
  bound_text_.Pause();
}

TextField::TextField(std::shared_ptr<TextFieldState> state, const ZXValue<std::string>& text,
                     std::function<void(std::string)> on_value_change,
                     std::shared_ptr<TextFieldFocusManager> focus_manager,
                     ModifierObject&& modifier, ZXEnvironmentObject environment)
    : TextField(std::move(state), std::move(focus_manager), std::move(modifier),
                std::move(environment)) {
  if (text.IsStateless()) {
    // A constant is taken in once, when the field is first mounted, and never watched.
    bound_text_.SetProperty(kText, text);
    constant_text_pending_ = true;
  } else {
    const auto on_text = [this](const Variant& value) { ApplyApplicationText(value.AsStr()); };
    bound_text_.SetProperty(kText, text, on_text, ZXObservableProperties::kNotifyNow);
  }
  if (!on_value_change) return;
  // The state can outlive the view, so the handler is tied to the view's lifetime.
  state_->OnTextChangeFromUser(
      lifetime_.Guard([this, on_value_change = std::move(on_value_change)](
                          TextFieldState&, const TextFieldValue& value, TextChange) {
        OnTextChangeFromUser(value.text.ToString(), on_value_change);
      }));
}

void TextField::OnCreate() {
  LeafConcreteView::OnCreate();
  OnEvent(ViewEvent::kTextFieldValueChanged, [this](View*, const Variant* params, Variant*) {
    if (!params) return;
    OnTextFieldValueChangedFromUser(TextFieldValue::From(params->Get("value")),
                                    TextChange::From(params->Get("change")));
  });
  focus_manager_->OnCreate({this, lifetime_});
  SetPropertyWithFlags("text_changes", text_edit_, PropertyFlags::kNotifyNow);
  // A function of this alone needs no heap of its own, as a bound member function would.
  state_->SetTextEditCollector(
      [this](const framework::CharSequence& text, TextRange selection, int64_t version) {
        ApplyTextEditProgrammatically(text, selection, version);
      },
      lifetime_.Watch());
}

void TextField::OnMount() {
  LeafConcreteView::OnMount();
  focus_manager_->OnMount();
  bound_text_.Resume();
  // Exchanged, so that a second mount does not put the constant over what the user has typed
  // since.
  if (!std::exchange(constant_text_pending_, false)) return;
  // As a watched value, a null one is not delivered.
  if (const Variant& text = bound_text_.GetProperty(kText)->Value(); !text.IsNull()) {
    ApplyApplicationText(text.AsStr());
  }
}

void TextField::OnUnmount() {
  LeafConcreteView::OnUnmount();
  bound_text_.Pause();
}

void TextField::ApplyTextEditProgrammatically(const framework::CharSequence& text,
                                              TextRange selection, int64_t version) {
  // One Set for all three, so that the widget does not get a text with the selection of another.
  text_edit_.Set(VariantMap{
      {"selection", selection.ToVariant()}, {"text", text.ToVariant()}, {"version", version}});
}

void TextField::OnTextFieldValueChangedFromUser(TextFieldValue value, TextChange change) {
  state_->DispatchTextChangeFromUser(std::move(value), change);
}

std::string TextField::ApplicationText() const {
  return bound_text_.GetProperty(kText)->Value().AsStr();
}

// Offers the user's text to the application, which has to answer before the callback returns. Say
// it holds "ab" and the user types "abc". If it sets "abc", the field is left alone; if it sets
// "ABC", that replaces the text and the cursor stays; if it sets nothing, the field goes back to
// "ab".
void TextField::OnTextChangeFromUser(const std::string& text,
                                     const std::function<void(std::string)>& on_value_change) {
  if (text == ApplicationText()) return;
  pending_text_ = text;
  application_answered_ = false;
  // The callback may destroy this view, after which no member can be touched.
  const auto alive = lifetime_.Watch();
  on_value_change(text);
  if (!alive) return;
  pending_text_.reset();
  if (!application_answered_) UpdateText(ApplicationText());
}

void TextField::ApplyApplicationText(const std::string& text) {
  MarkContentUpdate();
  UpdateText(text);
}

void TextField::UpdateText(const std::string& text) {
  if (!pending_text_) return state_->SetTextAndPlaceCursorAtEnd(text);
  application_answered_ = true;
  // pending_text_ moves on to the answer, so a second answer is compared with what the field now
  // shows.
  if (text == std::exchange(*pending_text_, text)) return;

  // The application has corrected what the user typed, whose cursor stays where it is.
  state_->Edit([&](TextFieldBuffer& buffer) {
    // Read before Replace, which may move it. A cursor at 5 in a text cut to 3 units ends up at 3.
    const TextRange selection = buffer.selection();
    buffer.Replace(0, buffer.editing_text().Length(), text);
    const int length = buffer.editing_text().Length();
    if (selection.Valid()) {
      buffer.SetSelection(std::min(selection.start, length), std::min(selection.end, length));
    } else {
      buffer.PlaceCursorAtEnd();
    }
  });
}

}  // namespace zxui
