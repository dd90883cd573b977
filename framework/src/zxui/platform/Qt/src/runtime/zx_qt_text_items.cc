/*
 * Finds text items as half-open ranges of UTF-16 offsets. TextItemAt picks the item at an offset,
 * and the functions for before and after step from its edges, so neighbours meet without gap or
 * overlap. Nothing is kept between calls.
 */
#include "zxui/platform/Qt/src/runtime/zx_qt_text_items.h"

#include <algorithm>

#include <QTextBoundaryFinder>

namespace zxui {
namespace {

constexpr ZXQtTextItem kNoItem;

// The text alone does not tell where a widget wraps it, so both kinds run from line feed to line
// feed.
bool IsLines(QAccessible::TextBoundaryType kind) {
  return kind == QAccessible::LineBoundary || kind == QAccessible::ParagraphBoundary;
}

QTextBoundaryFinder::BoundaryType FinderType(QAccessible::TextBoundaryType kind) {
  switch (kind) {
    case QAccessible::WordBoundary:
      return QTextBoundaryFinder::Word;
    case QAccessible::SentenceBoundary:
      return QTextBoundaryFinder::Sentence;
    default:
      return QTextBoundaryFinder::Grapheme;
  }
}

// The item that holds `position`, which is within the text, or at its end for lines.
ZXQtTextItem Around(const QString& text, int position, QAccessible::TextBoundaryType kind) {
  const int size = static_cast<int>(text.size());
  if (kind == QAccessible::NoBoundary) return {0, size};
  if (IsLines(kind)) {
    // In "ab\ncd", position 2, the feed itself, gives {0, 3}, and position 3 gives {3, 5}.
    // Position 0 is apart because lastIndexOf takes -1 as the last character.
    const int start =
        position == 0 ? 0 : static_cast<int>(text.lastIndexOf(u'\n', position - 1)) + 1;
    const int feed = static_cast<int>(text.indexOf(u'\n', position));
    return {start, feed < 0 ? size : feed + 1};
  }
  QTextBoundaryFinder finder(FinderType(kind), text);
  finder.setPosition(position);
  const int start =
      finder.isAtBoundary() ? position : static_cast<int>(finder.toPreviousBoundary());
  // The search backwards may have moved the finder.
  finder.setPosition(position);
  const int end = static_cast<int>(finder.toNextBoundary());
  return {std::max(start, 0), end <= position ? size : end};
}

}  // namespace

ZXQtTextItem TextItemAt(const QString& text, int offset, QAccessible::TextBoundaryType kind) {
  const int size = static_cast<int>(text.size());
  if (offset < 0 || offset > size) return kNoItem;
  if (offset < size || IsLines(kind) || kind == QAccessible::NoBoundary) {
    return Around(text, offset, kind);
  }
  if (kind == QAccessible::CharBoundary || size == 0) return {size, size};
  // The end lies in no word or sentence, so the last character stands in: offset 5 of "ab cd"
  // gives the word {3, 5}.
  return Around(text, size - 1, kind);
}

ZXQtTextItem TextItemBefore(const QString& text, int offset, QAccessible::TextBoundaryType kind) {
  const ZXQtTextItem at = TextItemAt(text, offset, kind);
  if (at == kNoItem) return kNoItem;
  if (at.start == 0) return {0, 0};
  // The character before the start belongs to the previous item. For words that may be a space:
  // before offset 3 of "ab cd" comes {2, 3}.
  return Around(text, at.start - 1, kind);
}

ZXQtTextItem TextItemAfter(const QString& text, int offset, QAccessible::TextBoundaryType kind) {
  const ZXQtTextItem at = TextItemAt(text, offset, kind);
  if (at == kNoItem) return kNoItem;
  const int size = static_cast<int>(text.size());
  if (at.end >= size) return {size, size};
  return Around(text, at.end, kind);
}

}  // namespace zxui
