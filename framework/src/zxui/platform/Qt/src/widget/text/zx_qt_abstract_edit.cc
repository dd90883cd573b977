#include "zxui/platform/Qt/src/widget/text/zx_qt_abstract_edit.h"

#include <algorithm>
#include <utility>

#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QWidget>

#include "base/scoped.h"

namespace zxui {
namespace {

template <typename Iterator>
int CommonLength(Iterator a, Iterator a_end, Iterator b, Iterator b_end) {
  return static_cast<int>(std::mismatch(a, a_end, b, b_end).first - a);
}

// The one run in which two texts differ. Among repeated characters it could lie in several places;
// it then ends at the cursor.
TextChange ChangeBetween(QStringView before, QStringView after, int cursor) {
  int prefix = CommonLength(before.begin(), before.end(), after.begin(), after.end());
  if (prefix > 0 && after[prefix - 1].isHighSurrogate()) --prefix;
  int suffix =
      CommonLength(before.rbegin(), before.rend() - prefix, after.rbegin(), after.rend() - prefix);
  if (suffix > 0 && after[after.size() - suffix].isLowSurrogate()) --suffix;
  const int removed = static_cast<int>(before.size()) - prefix - suffix;
  const int inserted = static_cast<int>(after.size()) - prefix - suffix;

  int start = cursor - inserted;
  const bool cursor_describes_it =
      start >= 0 && start <= prefix && before.sliced(start + removed) == after.sliced(cursor);
  if (!cursor_describes_it) start = prefix;
  return {{start, start + inserted}, {start, start + removed}};
}

}  // namespace

TextRange ZXQtAbstractEdit::GetSelection() const {
  const auto [start, end] = std::minmax({GetSelectionStart(), GetSelectionEnd()});
  return {start, end};
}

void ZXQtAbstractEdit::SetText(const QString& text) {
  const base::ScopedValue silent(active_, false);
  if (AsQWidget()->hasFocus()) QGuiApplication::inputMethod()->reset();
  QInputMethodEvent end_of_composition;
  QCoreApplication::sendEvent(AsQWidget(), &end_of_composition);
  WriteText(text);
  last_text_ = GetText();
}

void ZXQtAbstractEdit::SetSelection(TextRange selection) {
  const int length = static_cast<int>(GetText().size());
  const int start = std::clamp(selection.start, 0, length);
  const base::ScopedValue silent(active_, false);
  WriteSelection({start, std::clamp(selection.end, start, length)});
}

void ZXQtAbstractEdit::HoldingBack(const std::function<void()>& action) {
  const base::ScopedValue holding_back(holding_back_, true);
  action();
}

void ZXQtAbstractEdit::DetectEdit() {
  if (holding_back_) return;
  const QString before = std::exchange(last_text_, GetText());
  if (!active_) return;
  delegate_.OnEditTextChanged(
      before == last_text_ ? TextChange() : ChangeBetween(before, last_text_, GetSelectionEnd()));
}

// Qt may signal the move of an edit before the edit, whose report then carries both.
void ZXQtAbstractEdit::ReportMove() {
  if (Listener() && GetText() == last_text_) delegate_.OnEditTextChanged({});
}

// Never held back: a key or a click can make the input method commit, and nothing else would tell
// the delegate that the composition is over.
void ZXQtAbstractEdit::ReportInputMethod(const QInputMethodEvent& event) {
  if (!active_ || IsReadOnly()) return;
  last_text_ = GetText();
  delegate_.OnEditInputMethod(event);
}

}  // namespace zxui
