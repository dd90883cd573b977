#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "base/variant.h"

namespace framework {

struct CharSequenceContext;

// One UTF-16 code unit.
class Char {
 public:
  static constexpr int kMinHighSurrogate = 0xD800;
  static constexpr int kMaxHighSurrogate = 0xDBFF;
  static constexpr int kMinLowSurrogate = 0xDC00;
  static constexpr int kMaxLowSurrogate = 0xDFFF;
  static constexpr int kMinSupplementaryCodePoint = 0x10000;

  constexpr explicit Char(int code = 0) : code_(code) {}
  // A byte beyond ASCII gives a negative code.
  static constexpr Char Of(char byte) { return Char(static_cast<signed char>(byte)); }
  // The first unit of a UTF-8 text; 0 for an empty one.
  static Char Of(const std::string& text);

  // The code point of a surrogate pair.
  static constexpr int ToCodePoint(Char high, Char low) {
    return ((high.code_ - kMinHighSurrogate) << 10) + (low.code_ - kMinLowSurrogate) +
           kMinSupplementaryCodePoint;
  }

  constexpr int code() const { return code_; }
  constexpr bool IsHighSurrogate() const {
    return code_ >= kMinHighSurrogate && code_ <= kMaxHighSurrogate;
  }
  constexpr bool IsLowSurrogate() const {
    return code_ >= kMinLowSurrogate && code_ <= kMaxLowSurrogate;
  }
  constexpr bool IsSurrogate() const { return IsHighSurrogate() || IsLowSurrogate(); }

  // As UTF-8.
  std::string ToString() const;

  constexpr bool operator==(const Char&) const = default;
  constexpr bool operator==(char byte) const { return *this == Of(byte); }

 private:
  int code_;
};

// A handle on UTF-16 text. Copies, clones and variant forms all share the text, so they see its
// edits; `SubSequence` makes a text of its own. Indexes count code units and a range excludes its
// end. Ranges are cut to the text, and a unit outside it reads as 0. One thread only.
class CharSequence {
 public:
  // A walk goes on for as long as its visitor returns true.
  using CharVisitor = std::function<bool(int index, Char unit)>;
  using CodePointVisitor = std::function<bool(int start, int end, int code_point)>;

  // An empty text.
  CharSequence();
  // Reads UTF-8, up to the first zero byte.
  static CharSequence Of(const std::string& text);
  static CharSequence Of(Char unit);
  static CharSequence OfUtf16(std::u16string_view units);

  // Any variant that `ToVariant` did not make gives an empty text.
  static CharSequence From(const Variant& variant);
  Variant ToVariant() const;

  CharSequence Clone() const { return *this; }
  CharSequence SubSequence(int start, int end) const;
  // As UTF-8, up to the first zero unit.
  std::string ToString() const;
  // The units, and the address of the first; both last until the next edit.
  std::u16string_view units() const;
  void* UnWrap() const;

  int Length() const { return static_cast<int>(units().size()); }
  bool Empty() const { return Length() == 0; }
  Char CharAt(int index) const;

  // A surrogate pair is one code point; a surrogate without its partner stands for itself.
  int CodePointAt(int index) const;
  int CodePointBefore(int index) const;
  int CodePointCount() const { return CodePointCount(0, Length()); }
  // Negative for a reversed range.
  int CodePointCount(int start, int end) const;

  // A range that is reversed or reaches outside the text is logged as an error.
  void ForEachChar(const CharVisitor& visit) const;
  void ForEachChar(int start, int end, const CharVisitor& visit) const;
  void ForEachCharReversed(const CharVisitor& visit) const;
  void ForEachCharReversed(int start, int end, const CharVisitor& visit) const;
  void ForEachCodePoint(const CodePointVisitor& visit) const;
  void ForEachCodePoint(int start, int end, const CodePointVisitor& visit) const;
  void ForEachCodePointReversed(const CodePointVisitor& visit) const;
  void ForEachCodePointReversed(int start, int end, const CodePointVisitor& visit) const;

 protected:
  explicit CharSequence(std::shared_ptr<CharSequenceContext> context);

  std::shared_ptr<CharSequenceContext> context_;

 private:
  // Cuts the range to the text and tells whether a unit is left in it.
  bool CheckRange(int& start, int& end) const;
  bool IsPairAt(int index) const;
};

// A text that is edited in place, for every handle that shares it. The source of an edit may be
// the text itself. A `std::string` is UTF-8, but a range within it still counts UTF-16 units.
class EditableCharSequence : public CharSequence {
 public:
  EditableCharSequence() = default;
  static EditableCharSequence Of(const std::string& text);
  static EditableCharSequence From(const Variant& variant);

  void Append(Char unit);
  void Append(const CharSequence& text);
  void Append(const CharSequence& text, int start, int end);
  void Append(const std::string& text);
  void Append(const std::string& text, int start, int end);

  void Insert(int index, const CharSequence& text);
  void Insert(int index, const CharSequence& text, int start, int end);
  void Insert(int index, const std::string& text);
  void Insert(int index, const std::string& text, int start, int end);

  void Replace(int start, int end, const CharSequence& text);
  void Replace(int start, int end, const CharSequence& text, int text_start, int text_end);
  void Replace(int start, int end, const std::string& text);
  void Replace(int start, int end, const std::string& text, int text_start, int text_end);

  void Delete(int start, int end);
  void Clear();

 private:
  explicit EditableCharSequence(CharSequence text);
};

}  // namespace framework
