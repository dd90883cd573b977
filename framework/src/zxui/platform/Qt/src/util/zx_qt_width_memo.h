#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace zxui {

// What a text answered at each width it was asked about, kept until the text changes. Layouts ask
// a text the same few widths for its intrinsic sizes after every pass that measured anything, so a
// text that stays as it was is laid out once for each of them. The answers are kept from the first
// one on: most texts are never asked. GUI thread only.
template <typename Width, typename Answer>
class ZXQtWidthMemo {
 public:
  // The answer at `width`; `work_out` gives it the first time only.
  template <typename WorkOut>
  Answer At(Width width, WorkOut&& work_out) {
    if (answers_) {
      for (const auto& [known, answer] : *answers_) {
        if (known == width) return answer;
      }
    }
    Answer answer = std::forward<WorkOut>(work_out)();
    if (!answers_) answers_ = std::make_unique<Answers>();
    // A text laid out at ever new widths, as a window is dragged wider, keeps only the recent ones.
    if (answers_->size() >= kMaxWidths) answers_->clear();
    answers_->emplace_back(width, answer);
    return answer;
  }

  void Clear() {
    if (answers_) answers_->clear();
  }

 private:
  using Answers = std::vector<std::pair<Width, Answer>>;

  static constexpr size_t kMaxWidths = 32;
  std::unique_ptr<Answers> answers_;
};

}  // namespace zxui
