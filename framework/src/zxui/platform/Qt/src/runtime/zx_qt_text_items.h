#pragma once

#include <QAccessible>
#include <QString>

namespace zxui {

// The characters, words, sentences and lines of a text around an offset, as a reader asks for
// them while it follows the caret. Lines end after their line feed.
struct ZXQtTextItem {
  int start = -1;
  int end = -1;  // One past the last character.

  bool operator==(const ZXQtTextItem&) const = default;
};

// The item of `kind` that holds `offset`. At the end of the text that is the last word, sentence
// or line, and an empty character; an offset outside the text has none, {-1, -1}.
ZXQtTextItem TextItemAt(const QString& text, int offset, QAccessible::TextBoundaryType kind);
// The item before, or after, the one at `offset`: empty at the start, or the end, of the text.
ZXQtTextItem TextItemBefore(const QString& text, int offset, QAccessible::TextBoundaryType kind);
ZXQtTextItem TextItemAfter(const QString& text, int offset, QAccessible::TextBoundaryType kind);

}  // namespace zxui
