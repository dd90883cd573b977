#include "framework/utility/char_sequence.h"

#include <algorithm>
#include <utility>

#include "base/log.h"
#include "base/strings.h"

namespace framework {

struct CharSequenceContext {
  std::u16string units;
};

namespace {

std::shared_ptr<CharSequenceContext> MakeContext(std::u16string units) {
  return std::make_shared<CharSequenceContext>(CharSequenceContext{std::move(units)});
}

struct Span {
  size_t start;
  size_t count;
};

// The part of a range that lies within a text of `length` units.
Span Clamp(int start, int end, int length) {
  start = std::clamp(start, 0, length);
  end = std::clamp(end, start, length);
  return {static_cast<size_t>(start), static_cast<size_t>(end - start)};
}

}  // namespace

Char Char::Of(const std::string& text) { return CharSequence::Of(text).CharAt(0); }

std::string Char::ToString() const { return CharSequence::Of(*this).ToString(); }

CharSequence::CharSequence() : context_(MakeContext({})) {}

CharSequence::CharSequence(std::shared_ptr<CharSequenceContext> context)
    : context_(std::move(context)) {}

CharSequence CharSequence::Of(const std::string& text) {
  return CharSequence(MakeContext(util::stringhelp::Utf8ToUtf16(text.c_str())));
}

CharSequence CharSequence::Of(Char unit) {
  return CharSequence(MakeContext({static_cast<char16_t>(unit.code())}));
}

CharSequence CharSequence::OfUtf16(std::u16string_view units) {
  return CharSequence(MakeContext(std::u16string(units)));
}

CharSequence CharSequence::From(const Variant& variant) {
  auto context = variant.AsShared<CharSequenceContext>();
  return context ? CharSequence(std::move(context)) : CharSequence();
}

Variant CharSequence::ToVariant() const { return context_; }

CharSequence CharSequence::SubSequence(int start, int end) const {
  const Span span = Clamp(start, end, Length());
  return OfUtf16(units().substr(span.start, span.count));
}

std::string CharSequence::ToString() const {
  return util::stringhelp::Utf16ToUtf8(units().substr(0, units().find(u'\0')));
}

std::u16string_view CharSequence::units() const {
  return context_ ? context_->units : std::u16string_view();
}

void* CharSequence::UnWrap() const { return context_ ? context_->units.data() : nullptr; }

Char CharSequence::CharAt(int index) const {
  return index >= 0 && index < Length() ? Char(units()[index]) : Char();
}

bool CharSequence::IsPairAt(int index) const {
  return CharAt(index).IsHighSurrogate() && CharAt(index + 1).IsLowSurrogate();
}

int CharSequence::CodePointAt(int index) const {
  return IsPairAt(index) ? Char::ToCodePoint(CharAt(index), CharAt(index + 1))
                         : CharAt(index).code();
}

int CharSequence::CodePointBefore(int index) const {
  return IsPairAt(index - 2) ? CodePointAt(index - 2) : CharAt(index - 1).code();
}

int CharSequence::CodePointCount(int start, int end) const {
  start = std::max(start, 0);
  end = std::min(end, Length());
  int count = end - start;
  for (int i = start; i < end - 1; ++i) {
    if (IsPairAt(i)) --count;
  }
  return count;
}

bool CharSequence::CheckRange(int& start, int& end) const {
  if (start > end) {
    KLOG(kError) << "start > end: start = " << start << ", end = " << end;
    return false;
  }
  if (start < 0) {
    KLOG(kError) << "start < 0: " << start;
    start = 0;
  }
  if (end > Length()) {
    KLOG(kError) << "end > length: end = " << end << ", length = " << Length();
    end = Length();
  }
  return end > start;
}

void CharSequence::ForEachChar(const CharVisitor& visit) const { ForEachChar(0, Length(), visit); }

void CharSequence::ForEachChar(int start, int end, const CharVisitor& visit) const {
  if (!CheckRange(start, end)) return;
  for (int i = start; i < end; ++i) {
    if (!visit(i, CharAt(i))) return;
  }
}

void CharSequence::ForEachCharReversed(const CharVisitor& visit) const {
  ForEachCharReversed(0, Length(), visit);
}

void CharSequence::ForEachCharReversed(int start, int end, const CharVisitor& visit) const {
  if (!CheckRange(start, end)) return;
  for (int i = end - 1; i >= start; --i) {
    if (!visit(i, CharAt(i))) return;
  }
}

void CharSequence::ForEachCodePoint(const CodePointVisitor& visit) const {
  ForEachCodePoint(0, Length(), visit);
}

void CharSequence::ForEachCodePoint(int start, int end, const CodePointVisitor& visit) const {
  if (!CheckRange(start, end)) return;
  while (start < end) {
    const bool is_pair = start + 1 < end && IsPairAt(start);
    const int next = start + (is_pair ? 2 : 1);
    if (!visit(start, next, is_pair ? CodePointAt(start) : CharAt(start).code())) return;
    start = next;
  }
}

void CharSequence::ForEachCodePointReversed(const CodePointVisitor& visit) const {
  ForEachCodePointReversed(0, Length(), visit);
}

void CharSequence::ForEachCodePointReversed(int start, int end,
                                            const CodePointVisitor& visit) const {
  if (!CheckRange(start, end)) return;
  while (end > start) {
    const bool is_pair = end - 2 >= start && IsPairAt(end - 2);
    const int first = end - (is_pair ? 2 : 1);
    if (!visit(first, end, is_pair ? CodePointAt(first) : CharAt(first).code())) return;
    end = first;
  }
}

EditableCharSequence::EditableCharSequence(CharSequence text) : CharSequence(std::move(text)) {}

EditableCharSequence EditableCharSequence::Of(const std::string& text) {
  return EditableCharSequence(CharSequence::Of(text));
}

EditableCharSequence EditableCharSequence::From(const Variant& variant) {
  return EditableCharSequence(CharSequence::From(variant));
}

void EditableCharSequence::Append(Char unit) { Append(CharSequence::Of(unit)); }

void EditableCharSequence::Append(const CharSequence& text) { Insert(Length(), text); }

void EditableCharSequence::Append(const CharSequence& text, int start, int end) {
  Insert(Length(), text, start, end);
}

void EditableCharSequence::Append(const std::string& text) { Insert(Length(), text); }

void EditableCharSequence::Append(const std::string& text, int start, int end) {
  Insert(Length(), text, start, end);
}

void EditableCharSequence::Insert(int index, const CharSequence& text) {
  Replace(index, index, text);
}

void EditableCharSequence::Insert(int index, const CharSequence& text, int start, int end) {
  Replace(index, index, text, start, end);
}

void EditableCharSequence::Insert(int index, const std::string& text) {
  Replace(index, index, text);
}

void EditableCharSequence::Insert(int index, const std::string& text, int start, int end) {
  Replace(index, index, text, start, end);
}

void EditableCharSequence::Replace(int start, int end, const CharSequence& text) {
  Replace(start, end, text, 0, text.Length());
}

void EditableCharSequence::Replace(int start, int end, const CharSequence& text, int text_start,
                                   int text_end) {
  if (!context_) context_ = MakeContext({});
  const Span target = Clamp(start, end, Length());
  const Span source = Clamp(text_start, text_end, text.Length());
  // A standard string copes with a source that lies within itself.
  context_->units.replace(target.start, target.count,
                          text.units().substr(source.start, source.count));
}

void EditableCharSequence::Replace(int start, int end, const std::string& text) {
  Replace(start, end, CharSequence::Of(text));
}

void EditableCharSequence::Replace(int start, int end, const std::string& text, int text_start,
                                   int text_end) {
  Replace(start, end, CharSequence::Of(text), text_start, text_end);
}

void EditableCharSequence::Delete(int start, int end) {
  const Span span = Clamp(start, end, Length());
  if (span.count > 0) context_->units.erase(span.start, span.count);
}

void EditableCharSequence::Clear() { Delete(0, Length()); }

}  // namespace framework
