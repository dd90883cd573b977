#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTextEdit>

#include "framework/zxui/foundation/focus/focus_requester.h"
#include "framework/zxui/platform/Qt/zx_qt.h"
#include "framework/zxui/platform/Qt/zx_qt_abstract_view.h"
#include "framework/zxui/platform/Qt/zx_qt_edit_context_menu_host.h"
#include "framework/zxui/ui/layout/scroll/zx_scroll_view.h"
#include "framework/zxui/ui/layout/zx_column.h"
#include "framework/zxui/ui/text/zx_text_field.h"
#include "framework/zxui/ui/text/zx_text_field_filter.h"
#include "support/qt/qt_view_test.h"

namespace kelmar::test {
namespace {

using namespace zxui;
using testing::ElementsAre;

std::string Describe(const char* name, TextRange range) {
  if (!range.Valid()) return {};
  return std::string(" ") + name + std::to_string(range.start) + "-" + std::to_string(range.end);
}

class QtTextFieldTest : public QtViewTest {
 protected:
  // A focused field with the cursor at the end of its text.
  void ShowField(const std::string& text, TextFieldModifier modifier) {
    state_ = TextFieldState::Create(text);
    Show([&] { ZXColumn([&] { field_ = &ZXTextField(state_, std::move(modifier)); }); });
    Click({5, 5});
    state_->Edit([](TextFieldBuffer& buffer) { buffer.PlaceCursorAtEnd(); });
    state_->OnTextChangeFromUser([this](auto&, const TextFieldValue& value, TextChange change) {
      reports_.push_back(value.text.ToString() + Describe("at ", value.selection) +
                         Describe("+", change.range) + Describe("-", change.original_range) +
                         Describe("composing ", value.composition));
    });
  }

  void Compose(const QString& commit, const QString& preedit) {
    QInputMethodEvent event(preedit, {});
    event.setCommitString(commit);
    QApplication::sendEvent(QApplication::focusWidget(), &event);
  }

  void Select(int start, int end) {
    state_->Edit([&](TextFieldBuffer& buffer) { buffer.SetSelection(start, end); });
  }

  QString Shown() {
    QWidget* edit = Widget().focusProxy();
    const auto* line = qobject_cast<QLineEdit*>(edit);
    return line ? line->displayText() : static_cast<QTextEdit*>(edit)->toPlainText();
  }

  QWidget& Widget() {
    Screen();
    return *WidgetsOf("system.text_field").at(0);
  }
  int LineSpacing() { return Widget().focusProxy()->fontMetrics().lineSpacing(); }
  std::vector<std::string> TakeReports() { return std::exchange(reports_, {}); }

  std::shared_ptr<TextFieldState> state_;
  View* field_ = nullptr;
  std::vector<std::string> reports_;
};

// What holds for the single-line edit and the multi-line one alike.
class EitherEditTest : public QtTextFieldTest, public testing::WithParamInterface<bool> {
 protected:
  void ShowField(const std::string& text, TextFieldModifier modifier = {}) {
    const auto limits = GetParam() ? TextLineLimits::MultiLine(4) : TextLineLimits();
    QtTextFieldTest::ShowField(text, std::move(modifier).LineLimits(limits));
  }
};

INSTANTIATE_TEST_SUITE_P(, EitherEditTest, testing::Bool(),
                         [](const auto& mode) { return mode.param ? "MultiLine" : "SingleLine"; });

TEST_P(EitherEditTest, EachKeyIsReportedOnceAndTheApplicationsEditsNotAtAll) {
  ShowField("aab");
  Type("d");
  PressKey(Qt::Key_Backspace);
  PressKey(Qt::Key_Home);
  Type("a");
  PressKey(Qt::Key_End, Qt::ShiftModifier);
  Type("x");
  state_->SetTextAndPlaceCursorAtEnd("new");
  EXPECT_THAT(TakeReports(),
              ElementsAre("aabd at 4-4 +3-4 -3-3", "aab at 3-3 +3-3 -3-4", "aab at 0-0",
                          "aaab at 1-1 +0-1 -0-0", "aaab at 1-4", "ax at 2-2 +1-2 -1-4"));
  EXPECT_EQ(Shown(), "new");
}

TEST_P(EitherEditTest, APastedChangeCoversAllThatDiffersAndWholeCharacters) {
  ShowField("5");
  const auto paste_over = [&](int start, int end, const char* text) {
    Select(start, end);
    auto* data = new QMimeData;
    data->setText(text);
    data->setHtml("<h1>rich</h1>");
    QApplication::clipboard()->setMimeData(data);
    PressKey(Qt::Key_V, Qt::ControlModifier);
  };
  paste_over(0, 1, "x5");
  paste_over(0, 0, "😀");
  paste_over(0, 2, "😁");
  paste_over(4, 4, "\u00A0");
  EXPECT_THAT(TakeReports(), ElementsAre("x5 at 2-2 +0-1 -0-0", "😀x5 at 2-2 +0-2 -0-0",
                                         "😁x5 at 2-2 +0-2 -0-2", "😁x5\u00A0 at 5-5 +4-5 -4-4"));
}

TEST_P(EitherEditTest, ACompositionIsPartOfTheTextUntilItIsCommitted) {
  ShowField("abc");
  Compose("", "n");
  Compose("", "ni");
  Compose("你", "");
  EXPECT_THAT(TakeReports(),
              ElementsAre("abcn at 4-4 +3-4 -3-3 composing 3-4",
                          "abcni at 5-5 +3-5 -3-4 composing 3-5", "abc你 at 4-4 +3-4 -3-5"));
  Select(0, 2);
  Compose("X", "Y");
  Compose("", "");
  Compose("😀", "");
  EXPECT_THAT(TakeReports(), ElementsAre("XYc你 at 2-2 +0-2 -0-2 composing 1-2",
                                         "Xc你 at 1-1 +1-1 -1-2", "X😀c你 at 3-3 +1-3 -1-1"));
}

TEST_P(EitherEditTest, ANewTextEndsTheComposition) {
  ShowField("abc");
  Compose("", "n");
  state_->SetTextAndPlaceCursorAtEnd("x");
  Type("y");
  EXPECT_EQ(TakeReports().back(), "xy at 2-2 +1-2 -1-1");
}

TEST_P(EitherEditTest, AFilterCorrectsTheEditAndItsCursor) {
  ShowField("19");
  state_->OnTextChangeFromUser([](TextFieldState& state, const auto&, TextChange change) {
    state.Edit([&](TextFieldBuffer& buffer) {
      TextFieldFilterBuilder(buffer, change)
          .Then(TextFieldAllowedFilter([](int code) { return code >= '0' && code <= '9'; }))
          .Then(TextFieldMaxLengthFilter(4));
    });
  });
  PressKey(Qt::Key_Left);
  Type("2x34");
  EXPECT_EQ(Shown(), "1239");
}

TEST_P(EitherEditTest, AReadOnlyFieldTakesNoText) {
  ShowField("abc", TextFieldModifier().ReadOnly());
  Type("d");
  Compose("", "n");
  EXPECT_EQ(state_->text().ToString(), "abc");
}

TEST_P(EitherEditTest, TheApplicationMayFreeTheFieldInItsHandler) {
  for (const bool by_key : {true, false}) {
    ShowField("abcdefgh");
    state_->OnTextChangeFromUser([&](auto&&...) { ZXFree(field_); });
    by_key ? Type("d") : Click({30, 5});
    Settle();
    EXPECT_TRUE(WidgetsOf("system.text_field").empty());
  }
}

TEST_P(EitherEditTest, PaintsTextAndSelectionOverTheLayersBehind) {
  ShowField("█", TextFieldModifier().Color(Color::Red()).Width(200).Background(Color::Blue()));
  EXPECT_THAT(Pixel({4, 8}), LooksLike(Qt::red));
  EXPECT_THAT(Pixel({100, 8}), LooksLike(Qt::blue));
  state_->SetTextAndSelectAll("      ");
  EXPECT_THAT(Pixel({4, 8}), LooksLike(Widget().focusProxy()->palette().highlight().color()));
}

// The edit paints no panel of its own, before it has the focus and with it.
TEST_P(EitherEditTest, TheLayerBehindShowsThroughTheEditFocusedOrNot) {
  const auto limits = GetParam() ? TextLineLimits::MultiLine(4) : TextLineLimits();
  state_ = TextFieldState::Create("█");
  Show([&] {
    Stack(
        "",
        [&] {
          ZXTextField(state_,
                      TextFieldModifier().LineLimits(limits).Color(Color::Red()).Width(200));
        },
        Modifier().Background(Color::Green()));
  });
  for (const char* focus : {"not focused", "focused"}) {
    EXPECT_THAT(Pixel({4, 8}), LooksLike(Qt::red)) << focus;
    EXPECT_THAT(Pixel({100, 8}), LooksLike(Qt::green)) << focus;
    Click({100, 8});
  }
  EXPECT_TRUE(Widget().focusProxy()->hasFocus());
}

// The caret inverts what lies under it, and in the pixels of a translucent group, or of a
// translucent widget, there may be nothing. How far the field lies into those pixels decides how Qt
// would blend what the caret left there.
TEST_P(EitherEditTest, ACaretBelowFullOpacityLooksTheSameHoweverLittleIsRepainted) {
  const auto limits = GetParam() ? TextLineLimits::MultiLine(4) : TextLineLimits();
  for (const bool as_group : {true, false}) {
    for (int inset = 0; inset < 16; ++inset) {
      state_ = TextFieldState::Create("");
      Show([&] {
        const auto translucent = [&] {
          ZXColumn(ColumnModifier().Opacity(0.5, as_group), [&] {
            Block("", 1, 1);
            ZXTextField(state_,
                        TextFieldModifier().LineLimits(limits).Width(100).Padding(inset, 0, 0, 0));
          });
        };
        Stack("", translucent, Modifier().Background(Color::Blue()));
      });
      Click({inset + 50, 8});
      Type("a");
      PressKey(Qt::Key_Backspace);
      EXPECT_TRUE(EqualsFullRepaint())
          << "with the field " << inset << " px in" << (as_group ? " a group" : "");
    }
  }
}

// A turn of ten degrees lays the field's pixels askew on the window's, and its corner beyond the
// root's top edge. Focused, it shows its caret, which inverts what lies beneath, and a repaint of
// lines beneath it alone draws it over them as a repaint of all of the window does, up to the edge.
TEST_P(EitherEditTest, AFocusedTurnedFieldShowsItsCaretAndLooksTheSameHoweverLittleIsRepainted) {
  const int flash_time = QApplication::cursorFlashTime();
  QApplication::setCursorFlashTime(0);  // A caret that never blinks.
  const auto limits = GetParam() ? TextLineLimits::MultiLine(2) : TextLineLimits();
  state_ = TextFieldState::Create("Jiffy quay");
  std::vector<BlockView*> lines;
  Show([&] {
    Block("", 400, 300).Recolor(Color::Blue());
    for (const int y : {0, 1, 2, 5, 9, 13, 17, 21, 25, 29, 33, 37}) {
      Stack(
          "", [&] { lines.push_back(&Block("", 200, 1)); }, Modifier().Padding(20, y, 0, 0));
    }
    Stack(
        "",
        [&] {
          Stack(
              "",
              [&] { ZXTextField(state_, TextFieldModifier().LineLimits(limits).Size(130, 34)); },
              Modifier().Rotate(10));
        },
        Modifier().Padding(40, 5, 0, 0));
  });
  Click({105, 22});
  ASSERT_TRUE(Widget().isAncestorOf(QApplication::focusWidget()));
  const QImage shown = Screen();
  bool caret_on_blue = false;
  for (int y = 0; y < shown.height() && !caret_on_blue; ++y) {
    for (int x = 0; x < shown.width() && !caret_on_blue; ++x) {
      caret_on_blue = testing::Value(shown.pixelColor(x, y), LooksLike(Qt::yellow, 8));
    }
  }
  EXPECT_TRUE(caret_on_blue);
  for (const Color color : {Color::Red(), Color::Green(), Color::White()}) {
    for (BlockView* line : lines) line->Recolor(color);
    EXPECT_TRUE(EqualsFullRepaint()) << testing::PrintToString(color);
  }
  QApplication::setCursorFlashTime(flash_time);
}

// The field is drawn 60 right and 40 down of where the layout put it, alone and inside a clip,
// and takes the mouse there: a double click on its first word selects that word.
TEST_P(EitherEditTest, AFieldThatAnOffsetMovesTakesTheMouseWhereItIsDrawn) {
  const auto limits = GetParam() ? TextLineLimits::MultiLine(4) : TextLineLimits();
  for (const bool clipped : {false, true}) {
    state_ = TextFieldState::Create("some words");
    Show([&] {
      ColumnModifier moved = ColumnModifier().Offset(60, 40);
      if (clipped) moved = std::move(moved).Size(Dp(150), Dp(60)).ClipToBounds();
      ZXColumn(std::move(moved),
               [&] { ZXTextField(state_, TextFieldModifier().LineLimits(limits).Width(200)); });
    });
    EXPECT_EQ(Widget().pos(), QPoint(60, 40)) << clipped;
    DoubleClick({60 + 10, 40 + 8});
    EXPECT_EQ(state_->CollectValue().SnapshotValue().selection, TextRange(0, 4)) << clipped;
  }
}

TEST_P(EitherEditTest, TheMouseSelectsAndTheContextMenuIsTheHosts) {
  ShowField("some words");
  DoubleClick({10, 8});
  EXPECT_EQ(state_->CollectValue().SnapshotValue().selection, TextRange(0, 4));

  const auto cut = +[](ZXQtEditContextMenuHost* host) {
    host->Cut();
    return true;
  };
  AddEditContextMenuGenerator(cut);
  Click({10, 8}, Qt::RightButton);
  RemoveEditContextMenuGenerator(cut);
  EXPECT_EQ(TakeReports().back(), " words at 0-0 +0-0 -0-4");
}

TEST_F(QtTextFieldTest, LineLimitsSwitchTheEditAndBoundTheHeight) {
  const ZXMutableValue<TextLineLimits> limits;
  ShowField("abc", TextFieldModifier().LineLimits(limits));
  EXPECT_EQ(Widget().size(), QSize(kRootSize.width(), LineSpacing()));
  Select(1, 2);
  limits.Set(TextLineLimits::MultiLine(2, 4));
  EXPECT_EQ(Widget().height(), 2 * LineSpacing());
  PressKey(Qt::Key_Return);
  PressKey(Qt::Key_Return);
  EXPECT_EQ(state_->text().ToString(), "a\n\nc");
  EXPECT_NEAR(Widget().height(), 3 * LineSpacing(), 3);
  state_->SetTextAndPlaceCursorAtEnd("1\n2\n3\n4\n5\n6");
  EXPECT_EQ(Widget().height(), 4 * LineSpacing());
}

// A field is as high as a line of its font, whatever font it had when it was last measured.
TEST_F(QtTextFieldTest, AFieldIsAsHighAsALineOfItsFontAtEachSize) {
  const ZXMutableValue<TextUnit> size(TextUnit(12));
  ShowField("abc", TextFieldModifier().FontSize(size));
  for (const int next : {20, 12, 30, 9}) {
    size.Set(TextUnit(next));
    Settle();
    EXPECT_EQ(Widget().height(), LineSpacing()) << "at a size of " << next;
  }
}

// A field that widens while its cursor goes back out of sight to the left: the edit first scrolls
// the cursor to its left edge, then back as far as the end of the text allows.
TEST_F(QtTextFieldTest, AFieldThatWidensAsItsCursorGoesBackShowsWhatAFullRepaintWould) {
  const ZXMutableValue<Dp> width(40);
  ShowField("abcdefghijklmnop", TextFieldModifier().Width(width));
  const int text_width = Widget().focusProxy()->fontMetrics().horizontalAdvance("abcdefghijklmnop");
  width.Set(text_width - 20);
  Select(8, 8);
  EXPECT_TRUE(EqualsFullRepaint());
}

// A field's frame, which its layer draws with the field's widget, follows the field's width.
TEST_F(QtTextFieldTest, AFramedFieldTakesItsFrameAlongToEveryWidth) {
  const ZXMutableValue<Dp> width(120);
  ShowField("abc", TextFieldModifier().Width(width).Border(Color::Red(), 2).Padding(4));
  for (const int next : {80, 160, 120}) {
    width.Set(next);
    EXPECT_TRUE(EqualsFullRepaint()) << "at a width of " << next;
    EXPECT_EQ(Pixel({next - 1, 10}), Qt::red) << "at a width of " << next;
    EXPECT_NE(Pixel({next + 1, 10}), Qt::red) << "at a width of " << next;
  }
}

// A field's widgets paint within its rectangle, from a corner on whole pixels: within a pixel of
// it. So says the field, and a field out of sight may then wait to be recorded.
TEST_F(QtTextFieldTest, AFieldSaysItPaintsWithinAPixelOfItsRectangle) {
  ShowField("abc", TextFieldModifier().Width(120).Height(30));
  const NativeView* field = ZXQtAbstractView::From(&Widget());
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->PaintedArea({120, 30}), Rect::FromLTRB(-1, -1, 121, 31));
}

// The same without the focus, and a field that narrows until its text no longer fits, and widens
// until it fits again.
TEST_F(QtTextFieldTest, AFieldWithoutTheFocusShowsWhatAFullRepaintWouldAtEveryWidth) {
  const ZXMutableValue<Dp> width(40);
  ShowField("abcdefghijklmnop", TextFieldModifier().Width(width));
  const int text_width = Widget().focusProxy()->fontMetrics().horizontalAdvance("abcdefghijklmnop");
  Widget().focusProxy()->clearFocus();
  Select(8, 8);
  for (const int next :
       {text_width - 20, text_width + 100, text_width + 2, text_width - 20, 40, text_width + 100}) {
    width.Set(next);
    EXPECT_TRUE(EqualsFullRepaint()) << "at a width of " << next;
  }
}

TEST_F(QtTextFieldTest, APasswordStaysMaskedWhateverTheLineLimits) {
  const ZXMutableValue<KeyboardOptions> options(KeyboardOptions::Of(KeyboardType::kPassword));
  ShowField("secret",
            TextFieldModifier().KeyboardOptions(options).LineLimits(TextLineLimits::MultiLine(3)));
  EXPECT_FALSE(Shown().contains("secret"));
  EXPECT_FALSE(Widget().focusProxy()->testAttribute(Qt::WA_InputMethodEnabled));
  options.Set({});
  EXPECT_EQ(Shown(), "secret");
}

TEST_F(QtTextFieldTest, EnterCanBeLeftToShiftEnter) {
  ShowField("a", TextFieldModifier()
                     .LineLimits(TextLineLimits::MultiLine(3))
                     .LineBreak(TextLineBreak::Of(TextLineBreak::WordBreak::BreakAll))
                     .DisableKeyEnterAsNewline());
  PressKey(Qt::Key_Return);
  PressKey(Qt::Key_Return, Qt::ShiftModifier);
  EXPECT_EQ(state_->text().ToString(), "a\n");
  EXPECT_EQ(Widget().findChild<QTextEdit*>()->wordWrapMode(), QTextOption::WrapAnywhere);
}

TEST_F(QtTextFieldTest, AnAutoWidthFieldFollowsItsText) {
  ShowField("", TextFieldModifier().AutoWidth(AutoWidthConfig::Of(40)));
  EXPECT_EQ(Widget().width(), 41);
  const QFontMetrics metrics = Widget().focusProxy()->fontMetrics();
  Type("a longer text");
  EXPECT_EQ(Widget().width(), metrics.horizontalAdvance("a longer text") + 1);
  state_->SetTextAndPlaceCursorAtEnd("a shorter");
  EXPECT_EQ(Widget().width(), metrics.horizontalAdvance("a shorter") + 1);
}

TEST_F(QtTextFieldTest, AWidgetBesideTheTreeCanTakeTheFocus) {
  bool focused = false;
  ShowField("", TextFieldModifier().OnFocusEvent(
                    [&](const FocusState& state) { focused = state.IsFocused(); }));
  EXPECT_TRUE(focused);
  QLineEdit other(&window());
  other.show();
  other.setFocus();
  Settle();
  EXPECT_TRUE(other.hasFocus());
  EXPECT_FALSE(focused);
}

// A field below the window makes its edit only when it is scrolled into sight or focused, and the
// edit then holds what the application wrote meanwhile, with the last selection it asked for.
TEST_F(QtTextFieldTest, AFieldOutOfSightTakesItsTextWhenItComesIntoSightOrIsFocused) {
  for (const bool by_focus : {false, true}) {
    SCOPED_TRACE(by_focus ? "focused" : "scrolled to");
    state_ = TextFieldState::Create("first");
    const auto requester = FocusRequester::Create();
    Show([&] {
      ZXVerticalScrollView(ScrollViewModifier().ScrollbarMode(ScrollbarMode::kNever), [&] {
        ZXColumn([&] {
          Block("", 10, 2 * kRootSize.height());
          ZXTextField(state_, TextFieldModifier().FocusRequester(requester));
        });
      });
    });
    Select(1, 3);
    state_->SetTextAndPlaceCursorAtEnd("second");
    Select(2, 4);
    state_->Edit([](TextFieldBuffer& buffer) { buffer.PlaceCursorAtEnd(); });
    Select(0, 5);
    ASSERT_EQ(Widget().findChild<QLineEdit*>(), nullptr);

    if (by_focus) {
      ASSERT_TRUE(requester->RequestFocus());
    } else {
      Wheel({10, 10}, {0, -2 * kRootSize.height()});
    }
    Settle();
    const auto* edit = Widget().findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit, Widget().focusProxy());
    EXPECT_EQ(edit->text(), "second");
    EXPECT_EQ(edit->selectedText(), "secon");
    EXPECT_EQ(edit->hasFocus(), by_focus);
  }
}

// The edits that come with the first paint are painted by it, and ask for no second one.
TEST_F(QtTextFieldTest, FieldsInSightArePaintedWithTheirTextsAtOnce) {
  class PaintedRegions final : public QObject {
   public:
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Paint)
        regions.push_back(static_cast<QPaintEvent*>(event)->region());
      return false;
    }
    std::vector<QRegion> regions;
  };
  Build([&] {
    ZXColumn([&] {
      for (const char* text : {"one", "two", "three"}) ZXTextField(TextFieldState::Create(text));
    });
  });
  PaintedRegions painted;
  root().installEventFilter(&painted);
  ShowWindow();
  Settle();
  ASSERT_FALSE(painted.regions.empty());
  for (const QRegion& region : painted.regions) EXPECT_EQ(region, QRegion(root().rect()));
  EXPECT_EQ(static_cast<QLineEdit*>(Widget().focusProxy())->text(), "one");
}

TEST_F(QtTextFieldTest, EnterAndTabLeadFromFieldToField) {
  const std::array states{TextFieldState::Create(), TextFieldState::Create(),
                          TextFieldState::Create()};
  Show([&] {
    ZXColumn([&] {
      for (const auto& state : states) ZXTextField(state);
    });
  });
  Click({5, 5});
  Type("a");
  PressKey(Qt::Key_Return);
  Type("b");
  PressKey(Qt::Key_Tab);
  Type("c");
  Click({200, 5});
  Type("d");
  std::vector<std::string> texts;
  for (const auto& state : states) texts.push_back(state->text().ToString());
  EXPECT_THAT(texts, ElementsAre("ad", "b", "c"));
}

}  // namespace
}  // namespace kelmar::test
