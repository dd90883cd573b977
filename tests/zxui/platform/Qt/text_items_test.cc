/*
 * Runs one table of lookups over short texts, where each row names the finder it calls: at, before
 * or after an offset. One loop compares the start and end that come back with the row's, so a new
 * case needs no more than a new row.
 */
#include <gtest/gtest.h>

#include "zxui/platform/Qt/src/runtime/zx_qt_text_items.h"

namespace kelmar::test {
namespace {

using zxui::TextItemAfter;
using zxui::TextItemAt;
using zxui::TextItemBefore;
using zxui::ZXQtTextItem;

constexpr QAccessible::TextBoundaryType kChar = QAccessible::CharBoundary;
constexpr QAccessible::TextBoundaryType kWord = QAccessible::WordBoundary;
constexpr QAccessible::TextBoundaryType kLine = QAccessible::LineBoundary;
constexpr QAccessible::TextBoundaryType kAll = QAccessible::NoBoundary;

using Find = ZXQtTextItem (*)(const QString&, int, QAccessible::TextBoundaryType);

// The item is the expected range with its end one past the last character, so an equal start and
// end stand for an empty item, and -1 in both for an offset outside the text.
struct Case {
  const char* asked;
  Find find;
  const char* text;
  int offset;
  QAccessible::TextBoundaryType kind;
  ZXQtTextItem item;
};

// A reader asks about the caret, which rests at the end of a field as often as anywhere.
TEST(TextItemsTest, AReaderFindsTheItemsAroundAnyOffsetUpToTheEnd) {
  // Its 17 characters have the feed at 10 and spaces at 3 and 13. The lines are thus 0 to 11 and
  // 11 to 17, and the last word is 14 to 17. Offset 17 still counts as inside; 18 does not.
  const char* const kNotes = "Two lines,\nso far";
  const Case cases[] = {
      {"the first character", TextItemAt, kNotes, 0, kChar, {0, 1}},
      {"a space between words", TextItemAt, kNotes, 3, kWord, {3, 4}},
      {"a line with its feed", TextItemAt, kNotes, 10, kLine, {0, 11}},
      {"the character at the end", TextItemAt, kNotes, 17, kChar, {17, 17}},
      {"the word at the end", TextItemAt, kNotes, 17, kWord, {14, 17}},
      {"the line at the end", TextItemAt, kNotes, 17, kLine, {11, 17}},
      {"the whole text", TextItemAt, kNotes, 5, kAll, {0, 17}},
      {"past the end", TextItemAt, kNotes, 18, kWord, {-1, -1}},
      {"before the start", TextItemAt, kNotes, -3, kChar, {-1, -1}},
      {"the empty line after a feed", TextItemAt, "abc\n", 4, kLine, {4, 4}},
      {"a word of nothing", TextItemAt, "", 0, kWord, {0, 0}},
      {"the line before", TextItemBefore, kNotes, 11, kLine, {0, 11}},
      {"the character before the end", TextItemBefore, kNotes, 17, kChar, {16, 17}},
      {"the space before the last word", TextItemBefore, kNotes, 17, kWord, {13, 14}},
      {"nothing before the start", TextItemBefore, kNotes, 0, kWord, {0, 0}},
      {"the line after", TextItemAfter, kNotes, 0, kLine, {11, 17}},
      {"nothing after the last word", TextItemAfter, kNotes, 14, kWord, {17, 17}},
      {"nothing after the last character", TextItemAfter, kNotes, 16, kChar, {17, 17}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asked);
    const ZXQtTextItem item = c.find(QString::fromUtf8(c.text), c.offset, c.kind);
    EXPECT_EQ(item.start, c.item.start);
    EXPECT_EQ(item.end, c.item.end);
  }
}

}  // namespace
}  // namespace kelmar::test
