#include <functional>
#include <string>

#include <QKeyEvent>
#include <QTextCursor>
#include <QTextEdit>
#include <QWidget>
#include <gmock/gmock.h>

#include "support/qt/qt_view_test.h"
#include "zxui/platform/Qt/src/widget/text/zx_qt_abstract_edit.h"

namespace kelmar::test {
namespace {

using namespace zxui;

// Counts what an edit reports; hands every key on to the edit.
class CountingDelegate final : public ZXQtAbstractEdit::Delegate {
 public:
  int reports = 0;

  void OnEditTextChanged(const TextChange&) override { ++reports; }
  void OnEditInputMethod(const QInputMethodEvent&) override { ++reports; }
  void OnEditFocusChanged(bool) override { ++reports; }
  void OnEditPressed() override { ++reports; }
  bool OnEditKeyPress(const QKeyEvent&) override { return false; }
  ZXQtViewRoot* GetViewRoot() override { return nullptr; }
};

// An active multi-line edit, as the field has it.
class MultiLineEditTest : public testing::Test {
 protected:
  MultiLineEditTest() : edit_(ZXQtAbstractEdit::CreateMultiLine(&parent_, delegate_)) {
    edit_->SetActive(true);
  }

  QTextEdit& widget() { return *static_cast<QTextEdit*>(edit_->AsQWidget()); }

  // The colour of each character, in a string of names.
  std::string Colours() {
    std::string colours;
    QTextCursor cursor(widget().document());
    while (cursor.movePosition(QTextCursor::NextCharacter)) {
      colours += cursor.charFormat().foreground().color().name().toStdString() + " ";
    }
    return colours;
  }

  void Type(char key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(QChar(key)));
    QCoreApplication::sendEvent(&widget(), &press);
  }

  QWidget parent_;
  CountingDelegate delegate_;
  ZXQtAbstractEdit* edit_;  // Owned by `parent_`.
};

// Each step that sets the sheet leaves exactly the edit's own rules; the colour is no part of it.
TEST_F(MultiLineEditTest, ItsStyleSheetIsItsOwnAtEveryStep) {
  const QString unpadded = "QTextEdit { border: none; padding: 0px; }";
  const QString padded =
      "QTextEdit { border: none; padding-left: 1px; padding-top: 2px; padding-right: 3px; "
      "padding-bottom: 4px; }";
  EXPECT_EQ(widget().styleSheet(), unpadded) << "as it is made";
  const struct {
    const char* step;
    std::function<void()> apply;
    QString sheet;
  } kSteps[] = {
      {"colour", [&] { edit_->SetTextColor(QColor(255, 0, 0, 128)); }, unpadded},
      {"padding",
       [&] {
         edit_->SetPadding({1, 2, 3, 4});
       },
       padded},
      {"colour after padding", [&] { edit_->SetTextColor(Qt::blue); }, padded},
      {"no padding", [&] { edit_->SetPadding({}); },
       "QTextEdit { border: none; padding-left: 0px; padding-top: 0px; padding-right: 0px; "
       "padding-bottom: 0px; }"},
  };
  for (const auto& [step, apply, sheet] : kSteps) {
    apply();
    EXPECT_EQ(widget().styleSheet(), sheet) << step;
  }
}

// The whole text takes the colour, alpha and all, and the selection stays as it was, backwards
// too; the moves that recolouring makes are not reported.
TEST_F(MultiLineEditTest, AColourColoursTheWholeTextAndKeepsTheSelection) {
  edit_->SetText("ab\ncd");
  edit_->SetSelection({1, 4});
  QTextCursor backwards = widget().textCursor();
  backwards.setPosition(4);
  backwards.setPosition(1, QTextCursor::KeepAnchor);
  widget().setTextCursor(backwards);
  delegate_.reports = 0;

  const QColor translucent(255, 0, 0, 128);
  edit_->SetTextColor(translucent);
  EXPECT_EQ(Colours(), "#ff0000 #ff0000 #ff0000 #ff0000 #ff0000 ");
  QTextCursor first(widget().document());
  first.movePosition(QTextCursor::NextCharacter);
  EXPECT_EQ(first.charFormat().foreground().color(), translucent);
  EXPECT_EQ(widget().textCursor().anchor(), 4);
  EXPECT_EQ(widget().textCursor().position(), 1);
  EXPECT_EQ(delegate_.reports, 0);
  EXPECT_EQ(edit_->GetText(), "ab\ncd");
}

// What is typed, or written by the application, after a colour change takes the colour: over a
// selection, at the end of a text and into an empty edit.
TEST_F(MultiLineEditTest, NewTextTakesTheColour) {
  edit_->SetTextColor(Qt::red);
  Type('a');
  EXPECT_EQ(Colours(), "#ff0000 ") << "into an empty edit";

  edit_->SetText("xyz");
  EXPECT_EQ(Colours(), "#ff0000 #ff0000 #ff0000 ") << "written by the application";

  edit_->SetSelection({1, 2});
  edit_->SetTextColor(Qt::blue);
  Type('b');
  widget().moveCursor(QTextCursor::End);
  Type('c');
  EXPECT_EQ(edit_->GetText(), "xbzc");
  EXPECT_EQ(Colours(), "#0000ff #0000ff #0000ff #0000ff ") << "over a selection and at the end";
}

}  // namespace
}  // namespace kelmar::test
