/*
 * Filters the newly changed range of a text field buffer: by weighted length, by allowed code
 * points or by replacing code points. The builder runs the filters in the order of the Then calls,
 * so each one sees the edits of those before it.
 */
#include "framework/zxui/ui/text/zx_text_field_filter.h"

#include <optional>

// The filters walk backwards, so that their edits leave the positions still ahead as they are.
namespace zxui {
namespace {

using framework::Char;
using framework::CharSequence;

constexpr int kLastAscii = 0x7F;
constexpr int kLastCodePoint = 0x10FFFF;
constexpr int kReplacementCharacter = 0xFFFD;
constexpr int kLowSurrogateCount = Char::kMaxLowSurrogate - Char::kMinLowSurrogate + 1;

// Values outside Unicode become the replacement character. Those beyond the basic plane are split
// in two: 0x1F600 leaves 0xF600, which gives 0xD83D and 0xDE00.
CharSequence SequenceOf(int code_point) {
  if (code_point < 0 || code_point > kLastCodePoint) code_point = kReplacementCharacter;
  const int beyond = code_point - Char::kMinSupplementaryCodePoint;
  if (beyond < 0) return CharSequence::Of(Char(code_point));
  framework::EditableCharSequence pair;
  pair.Append(Char(Char::kMinHighSurrogate + beyond / kLowSurrogateCount));
  pair.Append(Char(Char::kMinLowSurrogate + beyond % kLowSurrogateCount));
  return pair;
}

}  // namespace

void TextFieldMaxLengthFilter::PerformFilter(TextFieldBuffer& buffer, TextChange& change) const {
  const auto weight = [this](int code_point) { return code_point > kLastAscii ? wide_weight_ : 1; };
  // Counts up from minus the limit in 64 bits, so that a positive result is exactly the weight to
  // remove.
  int64_t excess = -int64_t{max_length_};
  buffer.editing_text().ForEachCodePoint([&](int, int, int code_point) {
    excess += weight(code_point);
    return true;
  });
  if (excess <= 0) return;

  int cut = change.range.end;
  // Drops code points from the end of the change until the text fits. With limit 5 and wide weight
  // 2, adding "é" to "abcd" gives an excess of 1, and removing it leaves -1. Text outside the
  // change is never cut.
  buffer.editing_text().ForEachCodePointReversed(change.range.start, change.range.end,
                                                 [&](int start, int, int code_point) {
                                                   cut = start;
                                                   excess -= weight(code_point);
                                                   return excess > 0;
                                                 });
  buffer.Delete(cut, change.range.end);
  change.range.end = cut;
}

void TextFieldAllowedFilter::PerformFilter(TextFieldBuffer& buffer, TextChange& change) const {
  if (!allowed_) return;
  std::optional<int> refused_end;
  const auto delete_refused_from = [&](int start) {
    if (!refused_end) return;
    buffer.Delete(start, *refused_end);
    change.range.end -= *refused_end - start;
    refused_end.reset();
  };
  const auto visit = [&](int, int end, int code_point) {
    if (allowed_(code_point)) {
      // A run of refused code points is deleted in one go when an allowed one precedes it. If only
      // letters are allowed, "a12b" loses 1 to 3 and the range end drops from 4 to 2.
      delete_refused_from(end);
    } else if (!refused_end) {
      refused_end = end;
    }
    return true;
  };
  buffer.editing_text().ForEachCodePointReversed(change.range.start, change.range.end, visit);
  // A refused run at the very start has no allowed code point before it to trigger its deletion.
  delete_refused_from(change.range.start);
}

void TextFieldReplacementFilter::PerformFilter(TextFieldBuffer& buffer, TextChange& change) const {
  if (!replace_) return;
  const auto visit = [&](int start, int end, int code_point) {
    const int replacement = replace_(code_point);
    if (replacement != code_point) buffer.Replace(start, end, SequenceOf(replacement));
    return true;
  };
  buffer.editing_text().ForEachCodePointReversed(change.range.start, change.range.end, visit);
}

TextFieldFilterBuilder& TextFieldFilterBuilder::Then(const TextFieldFilter& filter) {
  // Once a filter has emptied the range, the remaining ones are skipped.
  if (change_.range.NonEmpty()) filter.PerformFilter(buffer_, change_);
  return *this;
}

}  // namespace zxui
