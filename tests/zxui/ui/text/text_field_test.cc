/*
 * Checks text editing from the bare buffer up to a field shown in a headless host. The buffer and
 * filter tests need no view: they apply replacements to a value and compare text and selection.
 * The field tests play the user by raising events on a fake native widget and read back what the
 * field last wrote to it, while a shared state or a bound string stands for the application. Most
 * of them must show a field first, because a state without one does not take edits.
 */
#include "framework/zxui/foundation/modifier/zx_semantics_node.h"
#include "framework/zxui/foundation/view/zx_owner.h"
#include "framework/zxui/foundation/view/zx_semantics_owner.h"
#include "framework/zxui/ui/layout/zx_column.h"
#include "framework/zxui/ui/text/zx_text_field.h"
#include "framework/zxui/ui/text/zx_text_field_filter.h"
#include "support/headless/headless_test.h"
#include "support/log_capture.h"

namespace kelmar::test {
namespace {

using namespace zxui;
using testing::ElementsAre;

TextFieldValue ValueOf(const std::string& text, TextRange selection) {
  return {framework::EditableCharSequence::Of(text), selection};
}

TEST(TextFieldBufferTest, TheSelectionStaysWithItsText) {
  // Ranges count from the start of "abcd". An insertion at the cursor pushes it along, {2, 2} to
  // {4, 4} for "XY", while one behind it leaves it alone. Where the replaced range cuts into the
  // selection, only the surviving part stays selected: {1, 3} with "cd" replaced by "Q" becomes
  // {1, 2}, and {1, 4} with "ab" replaced becomes {1, 3}.
  const struct {
    TextRange selection, replaced;
    const char* with;
    TextRange expected;
  } cases[] = {
      {{2, 2}, {2, 2}, "XY", {4, 4}}, {{2, 2}, {0, 0}, "Z", {3, 3}}, {{1, 1}, {4, 4}, "Z", {1, 1}},
      {{1, 3}, {0, 4}, "", {0, 0}},   {{1, 3}, {2, 4}, "Q", {1, 2}}, {{1, 4}, {0, 2}, "Q", {1, 3}},
      {{0, 4}, {1, 3}, "Q", {0, 3}},  {{3, 1}, {0, 1}, "", {3, 1}},
  };
  for (const auto& c : cases) {
    TextFieldBuffer buffer(ValueOf("abcd", c.selection));
    buffer.Replace(c.replaced.start, c.replaced.end, c.with);
    // The loop variable must stay a reference, since its address gives the index of the case.
    EXPECT_EQ(buffer.selection(), c.expected) << "case " << &c - cases;
  }
}

TEST(TextFieldBufferTest, EditsBuildOnEachOtherAndKeepTheOriginal) {
  const LogCapture log;
  TextFieldBuffer buffer(ValueOf("ab", {0, 0}));
  buffer.Append("c");
  buffer.Append("d");
  // An end past the text refuses the whole deletion instead of shortening it. The length of 4 in
  // the message shows that both appended letters already count.
  buffer.Delete(0, 9);
  EXPECT_EQ(buffer.editing_text().ToString(), "abcd");
  EXPECT_EQ(buffer.original_text().ToString(), "ab");
  EXPECT_THAT(log.Errors(), ElementsAre("out of range: start = 0, end = 9, length = 4"));
}

TEST(TextFieldFilterTest, FiltersTouchOnlyWhatWasInserted) {
  const auto run = [](const std::string& text, TextRange inserted, const auto&... filters) {
    // The text is given as it stands after the insertion, with the cursor behind the new part. The
    // change maps that part to an empty range in the old text, so nothing was replaced.
    TextFieldBuffer buffer(ValueOf(text, {inserted.end, inserted.end}));
    TextFieldFilterBuilder builder(buffer, {inserted, {inserted.start, inserted.start}});
    (builder.Then(filters), ...);
    return buffer.editing_text().ToString();
  };
  const TextFieldAllowedFilter no_letters([](int code) { return code < 'a' || code > 'z'; });
  const TextFieldReplacementFilter smile([](int code) { return code == ')' ? 0x1F600 : code; });

  // The second argument is what a character such as é costs: 4 + 2 = 6 is over the limit of 5, so
  // é goes and "d" stays.
  EXPECT_EQ(run("abcdé", {3, 5}, TextFieldMaxLengthFilter(5, 2)), "abcd");
  // The emoji takes two units and goes as a whole; "X", inserted before it, still fits.
  EXPECT_EQ(run("abX😀cd", {2, 5}, TextFieldMaxLengthFilter(5)), "abXcd");
  // The old text is over the limit already, yet only the inserted "X" may be removed.
  EXPECT_EQ(run("abcdX", {4, 5}, TextFieldMaxLengthFilter(2)), "abcd");
  EXPECT_EQ(run("xa1😀bc2y", {1, 8}, no_letters), "x1😀2y");
  // The first filter leaves "123y" and shrinks the inserted range to the three digits. The second
  // then takes the "3" to reach the limit, and the "y" outside the range survives.
  EXPECT_EQ(run("1a2b3y", {0, 5}, no_letters, TextFieldMaxLengthFilter(3)), "12y");
  // Each replacement grows from one unit to two, so the range has to grow with it for the last
  // bracket to be reached.
  EXPECT_EQ(run(")))", {1, 3}, smile), ")😀😀");
}

class TextFieldTest : public HeadlessTest {
 protected:
  FakeNativeView& Widget() { return *native_views_.Last("system.text_field"); }
  const Variant& LastEdit() { return Widget().properties.Get("text_changes"); }
  std::string WrittenText() { return framework::CharSequence::From(LastEdit()["text"]).ToString(); }
  TextRange WrittenSelection() { return TextRange::From(LastEdit()["selection"]); }

  // Plays the widget's report of typed text: the result is the whole text after the insertion, the
  // range is where the new part lies in it, and the cursor ends up behind that part.
  void UserInserts(const std::string& result, TextRange range) {
    const TextChange change{range, {range.start, range.start}};
    Widget().Raise(ViewEvent::kTextFieldValueChanged,
                   VariantMap{{"value", ValueOf(result, {range.end, range.end}).ToVariant()},
                              {"change", change.ToVariant()}});
  }

  // Which of the fields has the focus; -1 for none.
  int Focused() {
    const auto& views = native_views_.views();
    const auto found = std::ranges::find_if(views, &FakeNativeView::focused);
    return found == views.end() ? -1 : static_cast<int>(found - views.begin());
  }

  std::shared_ptr<TextFieldState> state_ = TextFieldState::Create("abcd");
};

TEST_F(TextFieldTest, EditsReachTheWidgetAndTheBoundValuesOnlyWhileAFieldExists) {
  const auto text = state_->CollectText().Map([](const auto& units) { return units.ToString(); });
  const auto empty = state_->CollectIsTextEmpty();
  // No field is shown yet, so this has no effect and the bound text stays "abcd".
  state_->ClearText();
  EXPECT_EQ(text.SnapshotValue(), "abcd");

  Show([&] { ZXTextField(state_); });
  EXPECT_EQ(WrittenText(), "abcd");
  EXPECT_EQ(LastEdit().GetInteger("version"), -1);
  state_->SetTextAndSelectAll("😀");
  EXPECT_EQ(text.SnapshotValue(), "😀");
  // The emoji is one character but two UTF-16 units, so selecting all of it ends at 2.
  EXPECT_EQ(WrittenSelection(), TextRange(0, 2));
  state_->ClearText();
  EXPECT_TRUE(empty.SnapshotValue());

  Close();
  state_->SetTextAndPlaceCursorAtEnd("late");
  // The state is still the empty one from the last clearing; the text set after closing was
  // dropped.
  EXPECT_TRUE(state_->text().Empty());
}

TEST_F(TextFieldTest, ListenersHearOnlyTheFilteredText) {
  Show([&] { ZXTextField(state_); });
  std::vector<std::string> heard;
  state_->CollectTextFieldValue(
      [&](auto&, const auto& value) { heard.push_back(value.text.ToString()); });
  state_->OnTextChangeFromUser([](TextFieldState& state, const auto&, TextChange change) {
    state.Edit([&](TextFieldBuffer& buffer) {
      TextFieldFilterBuilder(buffer, change).Then(TextFieldMaxLengthFilter(5, 2));
    });
  });
  UserInserts("abcdé", {4, 5});
  EXPECT_EQ(WrittenText(), "abcd");
  UserInserts("abcde", {4, 5});
  // The unfiltered "abcdé", which costs 6 against a limit of 5, is in none of the reports. "abcde"
  // costs exactly 5 and passes unchanged.
  EXPECT_THAT(heard, ElementsAre("abcd", "abcd", "abcde"));
}

TEST_F(TextFieldTest, AnInputConnectionNeedsAShownStateThatIsNotBeingEdited) {
  const auto connection = state_->CreateInputConnection();
  const auto commit = [&] {
    // Replaces the four units of "abcd" by the single "x".
    return connection->CommitTextFieldValue(ValueOf("x", {1, 1}), {{0, 1}, {0, 4}});
  };
  EXPECT_FALSE(commit());
  Show([&] { ZXTextField(state_); });
  // A commit from inside an edit is refused, so it cannot change the buffer under the running
  // edit.
  state_->Edit([&](TextFieldBuffer&) { EXPECT_FALSE(commit()); });
  EXPECT_TRUE(commit());
  EXPECT_EQ(state_->text().ToString(), "x");
  EXPECT_EQ(WrittenText(), "x");
  Close();
  state_.reset();
  // The connection outlives the test's reference to the state and must still answer with a
  // refusal.
  EXPECT_FALSE(commit());
}

TEST_F(TextFieldTest, ABoundStringHasTheLastWord) {
  const ZXMutableValue<std::string> text("ab");
  // The field's callback holds this by reference, so assigning another function changes how the
  // application answers without showing the field again.
  std::function<void(std::string)> application = [](auto) {};
  Show([&] { ZXTextField(text, [&](std::string typed) { application(typed); }); });
  UserInserts("Xab", {0, 1});
  // The application ignored what was typed, so the bound "ab" is written back, with the cursor at
  // its end.
  EXPECT_EQ(WrittenText(), "ab");
  EXPECT_EQ(WrittenSelection(), TextRange(2, 2));

  application = [&](std::string typed) { text.Set(typed); };
  // Cleared so that only writes caused by the next insertion are counted. The application accepts
  // that text as it is, and the widget need not be written at all.
  Widget().changed_keys.clear();
  UserInserts("Xab", {0, 1});
  EXPECT_THAT(Widget().changed_keys, testing::IsEmpty()) << "the user's cursor stays";

  application = [&](std::string typed) { text.Set(typed + "!"); };
  UserInserts("XYab", {1, 2});
  EXPECT_EQ(WrittenText(), "XYab!");
  // The application's "!" comes behind the cursor, which therefore stays at 2 though the text is
  // written again.
  EXPECT_EQ(WrittenSelection(), TextRange(2, 2));
}

TEST_F(TextFieldTest, AConstantStringIsShownAndKeptAgainstTheUser) {
  std::vector<std::string> offered;
  Show([&] { ZXTextField("fixed", [&](std::string typed) { offered.push_back(typed); }); });
  EXPECT_EQ(WrittenText(), "fixed");
  EXPECT_EQ(WrittenSelection(), TextRange(5, 5));

  UserInserts("Xfixed", {0, 1});
  EXPECT_THAT(offered, ElementsAre("Xfixed"));
  EXPECT_EQ(WrittenText(), "fixed");
}

TEST_F(TextFieldTest, EnterAndActionsMoveTheFocusPastDisabledFields) {
  bool handles_actions = true;
  Show([&] {
    ZXColumn([&] {
      ZXTextField(state_, TextFieldModifier().Size(20));
      ZXTextField(TextFieldState::Create(), TextFieldModifier().Size(20).Enabled(false));
      ZXTextField(TextFieldState::Create(),
                  TextFieldModifier().Size(20).LineLimits(TextLineLimits::MultiLine(5)),
                  [&](ImeAction) { return handles_actions; });
    });
  });
  const auto& fields = native_views_.views();
  const auto act = [&](int action) {
    // The event is raised on the last field whichever field has the focus, and that is the one
    // field here with an action handler.
    return Widget().Raise(ViewEvent::kImeAction, VariantMap{{"action", action}}).AsBoolean();
  };
  fields[1]->Raise(ViewEvent::kTextFieldPressed);
  EXPECT_EQ(Focused(), -1);
  fields[0]->Raise(ViewEvent::kTextFieldPressed);
  Send(KeyEvent{.key_code = KeyCode::kEnter});
  // Enter in the single-line field skips the disabled one and is kept from the widget.
  EXPECT_EQ(Focused(), 2);
  EXPECT_TRUE(fields[0]->key_events.empty());
  Send(KeyEvent{.key_code = KeyCode::kEnter});
  // In the multi-line field Enter goes to the widget, which needs it for a new line.
  EXPECT_EQ(fields[2]->key_events.size(), 1u);

  EXPECT_TRUE(act(7));
  // The handler returned true, so the field's own move of the focus does not happen.
  EXPECT_EQ(Focused(), 2);
  handles_actions = false;
  EXPECT_TRUE(act(7));
  // Unhandled, the same action goes back from the third field to the first, again past the
  // disabled one.
  EXPECT_EQ(Focused(), 0);
  EXPECT_TRUE(act(6));
  EXPECT_EQ(Focused(), -1);
}

TEST_F(TextFieldTest, OnlyAnEditableFieldShowsTheTextCursor) {
  const ZXMutableValue<bool> enabled(true);
  Show([&] { ZXTextField(state_, TextFieldModifier().Size(100, 20).Enabled(enabled)); });
  MoveMouse({5, 5});
  EXPECT_EQ(native_root_.cursor, Cursor(Cursor::Shape::kIBeam));
  enabled.Set(false);
  MoveMouse({6, 5});
  EXPECT_EQ(native_root_.cursor, Cursor(Cursor::Shape::kArrow));
}

TEST_F(TextFieldTest, ADecorationBoxPlacesTheFieldAndFollowsIt) {
  ZXValue<bool> focused;
  Show([&] {
    ZXTextField(state_, TextFieldModifier().ReadOnly().Size(100, 20),
                [&](const InnerTextField& field, Modifier chain) -> View& {
                  // Taken out of the box so that the test can watch the value after the tree is
                  // built.
                  focused = field.focused();
                  return ZXColumn([&] { field.Build(std::move(chain), ZXPadding(1, 2, 3, 4)); });
                });
  });
  EXPECT_EQ(ZXPadding::From(Widget().properties["content_padding"]), ZXPadding(1, 2, 3, 4));
  EXPECT_TRUE(Widget().properties.GetBoolean("readonly"));
  // The width set on the outer modifier arrives through the chain handed to Build.
  EXPECT_EQ(Widget().constraints.max_width, 100);
  Widget().Raise(ViewEvent::kTextFieldPressed);
  EXPECT_TRUE(focused.SnapshotValue());
}

TEST_F(TextFieldTest, AccessibilityToolsNeverGetAPassword) {
  const ZXMutableValue<KeyboardOptions> options(KeyboardOptions::Of(KeyboardType::kPassword));
  Show([&] { ZXTextField(state_, TextFieldModifier().KeyboardOptions(options)); });
  const auto published = [&] {
    return root()
        .owner()
        ->GetSemanticsOwner()
        ->GetMergedRoot()
        ->children.at(0)
        ->properties.GetString("text");
  };
  state_->SetTextAndPlaceCursorAtEnd("a😀");
  // One bullet stands for each character, not for each unit: "a" and the emoji give two, not
  // three.
  EXPECT_EQ(published(), "●●");
  options.Set({});
  EXPECT_EQ(published(), "a😀");
}

}  // namespace
}  // namespace kelmar::test
