#pragma once

#include <functional>
#include <utility>

#include "framework/zxui/ui/text/zx_text_field_buffer.h"

namespace zxui {

// Corrects what the user has just inserted, and leaves the rest of the text alone.
class TextFieldFilter {
 protected:
  friend class TextFieldFilterBuilder;

  ~TextFieldFilter() = default;

  // A filter that removes text narrows `change.range`, which is not empty, to what remains.
  virtual void PerformFilter(TextFieldBuffer& buffer, TextChange& change) const = 0;
};

// Cuts the insertion short where the text would grow beyond `max_length`. An ASCII character counts
// as 1 and any other code point as `wide_weight`.
class TextFieldMaxLengthFilter final : public TextFieldFilter {
 public:
  explicit TextFieldMaxLengthFilter(int max_length, int wide_weight = 1)
      : max_length_(max_length), wide_weight_(wide_weight) {}

 private:
  void PerformFilter(TextFieldBuffer& buffer, TextChange& change) const override;

  int max_length_;
  int wide_weight_;
};

// Removes the inserted code points that are not allowed.
class TextFieldAllowedFilter final : public TextFieldFilter {
 public:
  explicit TextFieldAllowedFilter(std::function<bool(int code_point)> allowed)
      : allowed_(std::move(allowed)) {}

 private:
  void PerformFilter(TextFieldBuffer& buffer, TextChange& change) const override;

  std::function<bool(int)> allowed_;
};

// Puts another code point in place of each inserted one.
class TextFieldReplacementFilter final : public TextFieldFilter {
 public:
  explicit TextFieldReplacementFilter(std::function<int(int code_point)> replace)
      : replace_(std::move(replace)) {}

 private:
  void PerformFilter(TextFieldBuffer& buffer, TextChange& change) const override;

  std::function<int(int)> replace_;
};

// Runs filters one after another, each on what the last has left of the insertion:
//
//   state->OnTextChangeFromUser([](TextFieldState& state, const auto&, TextChange change) {
//     state.Edit([&](TextFieldBuffer& buffer) {
//       TextFieldFilterBuilder(buffer, change).Then(digits).Then(TextFieldMaxLengthFilter(6));
//     });
//   });
class TextFieldFilterBuilder {
 public:
  TextFieldFilterBuilder(TextFieldBuffer& buffer, TextChange change)
      : buffer_(buffer), change_(change) {}

  TextFieldFilterBuilder& Then(const TextFieldFilter& filter);

 private:
  TextFieldBuffer& buffer_;
  TextChange change_;
};

}  // namespace zxui
