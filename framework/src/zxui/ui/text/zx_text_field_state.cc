/*
 * Holds the value of a text field, passes it between the application and the field, and tells
 * those who watch it. The application's changes go through Edit, which sends the result to the
 * field's collector and then calls the listeners. The user's changes come in through
 * DispatchTextChangeFromUser, or through an input connection that also sends them to the field,
 * and reach the change handler before the listeners. Both paths raise version_, from which the
 * Collect values are recomputed. SetTextEditCollector has to come first, since Edit and commits do
 * nothing without a live field.
 */
#include "framework/zxui/ui/text/zx_text_field_state.h"

#include <utility>

#include "base/log.h"
#include "base/scoped.h"

// A callback may drop the last other reference to the state, so whatever calls one holds its own.
namespace zxui {
namespace {

using framework::CharSequence;
using framework::EditableCharSequence;

// Marks the text that a field is given as it attaches.
constexpr int64_t kInitialVersion = -1;

// Bound values compare texts by identity, and would miss an edit made in place.
EditableCharSequence CopyOf(const CharSequence& text) {
  EditableCharSequence copy;
  copy.Append(text);
  return copy;
}

}  // namespace

class InputConnectionImpl final : public InputConnection {
 public:
  explicit InputConnectionImpl(std::weak_ptr<TextFieldState> state) : state_(std::move(state)) {}

  bool CommitTextFieldValue(TextFieldValue value, TextChange change) override {
    // The state is held weakly, so a connection that outlives it refuses commits with false. While
    // a commit runs, the lock keeps the state alive through the callbacks.
    const auto state = state_.lock();
    return state && state->CommitTextFieldValue(std::move(value), change);
  }

 private:
  std::weak_ptr<TextFieldState> state_;
};

TextFieldState::TextFieldState(TextFieldValue value) : value_(std::move(value)) {}

std::shared_ptr<TextFieldState> TextFieldState::Create(const std::string& text) {
  const auto units = EditableCharSequence::Of(text);
  // For "abc" the selection is {3, 3}, a cursor after the last unit.
  return Create(TextFieldValue(units, {units.Length(), units.Length()}));
}

std::shared_ptr<TextFieldState> TextFieldState::Create(TextFieldValue value) {
  return std::shared_ptr<TextFieldState>(new TextFieldState(std::move(value)));
}

void TextFieldState::Edit(const std::function<void(TextFieldBuffer&)>& edit) {
  if (!field_ || !edit) return;
  const auto self = shared_from_this();
  TextFieldBuffer buffer(value_);
  {
    // While the flag is up, changes from the user are refused, as they would replace value_ under
    // the buffer. It falls before the field and the listeners are called.
    const base::ScopedValue editing(editing_, true);
    edit(buffer);
  }
  if (!buffer.modified() && buffer.selection() == value_.selection) return;
  // Only the selection is copied back, because the buffer edits the text in place.
  value_.selection = buffer.selection();
  SendToField(value_);
  NotifyListeners();
}

void TextFieldState::ClearText() { SetTextAndPlaceCursorAtEnd({}); }

void TextFieldState::SetTextAndPlaceCursorAtEnd(const std::string& text) {
  Edit([&](TextFieldBuffer& buffer) {
    buffer.Replace(0, buffer.editing_text_length(), text);
    buffer.PlaceCursorAtEnd();
  });
}

void TextFieldState::SetTextAndSelectAll(const std::string& text) {
  Edit([&](TextFieldBuffer& buffer) {
    buffer.Replace(0, buffer.editing_text_length(), text);
    buffer.SelectAll();
  });
}

template <typename Reader>
auto TextFieldState::Collect(Reader read) const {
  // The mapped value may outlive the state, so it holds the state weakly and reads an empty value
  // once that is gone.
  return version_.Map([weak = weak_from_this(), read](int64_t) {
    const auto self = weak.lock();
    return read(self ? self->value_ : TextFieldValue());
  });
}

ZXValue<TextFieldValue> TextFieldState::CollectValue() const {
  return Collect([](const TextFieldValue& value) {
    return TextFieldValue(CopyOf(value.text), value.selection, value.composition);
  });
}

ZXValue<CharSequence> TextFieldState::CollectText() const {
  return Collect([](const TextFieldValue& value) -> CharSequence { return CopyOf(value.text); });
}

ZXValue<std::string> TextFieldState::CollectTextAsStr() const {
  return Collect([](const TextFieldValue& value) { return value.text.ToString(); });
}

ZXValue<bool> TextFieldState::CollectIsTextEmpty() const {
  return Collect([](const TextFieldValue& value) { return value.text.Empty(); });
}

ZXValue<bool> TextFieldState::CollectIsEmptyAndNotComposing() const {
  return Collect(
      [](const TextFieldValue& value) { return value.text.Empty() && !value.composition.Valid(); });
}

void TextFieldState::CollectTextFieldValue(ValueListener listener) {
  if (!listener) return;
  const auto self = shared_from_this();
  listener(*this, value_);
  value_listeners_.push_back(std::move(listener));
}

void TextFieldState::OnTextChangeFromUser(ChangeHandler handler) {
  text_change_handler_ = std::move(handler);
}

std::shared_ptr<InputConnection> TextFieldState::CreateInputConnection() {
  return std::make_shared<InputConnectionImpl>(weak_from_this());
}

void TextFieldState::SetTextEditCollector(TextEditCollector collector,
                                          base::Lifetime::Watcher field) {
  // A field that attaches to an empty state is sent nothing.
  if (!value_.text.Empty()) collector(value_.text, value_.selection, kInitialVersion);
  text_edit_collector_ = std::move(collector);
  field_ = std::move(field);
}

bool TextFieldState::CommitTextFieldValue(TextFieldValue value, TextChange change) {
  if (editing_) {
    KLOG(kError) << "can not call  CommitTextFieldValue is Edit";
    return false;
  }
  if (!field_) {
    KLOG(kError) << "collector is not set";
    return false;
  }
  SendToField(value);
  DispatchTextChangeFromUser(std::move(value), change);
  return true;
}

void TextFieldState::DispatchTextChangeFromUser(TextFieldValue value, TextChange change) {
  if (editing_) return;
  const auto self = shared_from_this();
  // A change of the composition alone raises the version but reaches neither the handler nor the
  // listeners.
  const bool changed = change.range.Valid() || value.selection != value_.selection;
  value_ = value;
  // From version 4 this makes 5. A handler whose Edit changes something leaves 6, and the check at
  // the end then skips a second round of listeners.
  const int64_t version = version_.SnapshotValue() + 1;
  version_.Set(version);
  if (!changed) return;

  if (const ChangeHandler handler = text_change_handler_) handler(*this, value, change);
  // An edit made meanwhile has told the listeners already.
  if (version_.SnapshotValue() == version) NotifyListeners();
}

void TextFieldState::SendToField(const TextFieldValue& value) {
  const int64_t version = version_.SnapshotValue() + 1;
  // Called through a copy, so that the collector can be replaced while it runs.
  if (field_) TextEditCollector{text_edit_collector_}(value.text, value.selection, version);
  version_.Set(version);
}

void TextFieldState::NotifyListeners() {
  // Walks a copy, as a listener may add another and move the vector's storage.
  for (const ValueListener& listener : std::vector(value_listeners_)) listener(*this, value_);
}

}  // namespace zxui
