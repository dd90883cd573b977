#pragma once

#include <cstdint>
#include <string>

namespace framework {

// How a toast wraps its text. Other values are the application's own, and are passed on.
enum class ToastWordBreak : int { kDefault = 1 };

// Describes a toast. What the icon and flags mean is up to whoever draws it.
struct ToastArgs {
  std::string content;
  int32_t icon = 0;
  // In milliseconds.
  uint64_t duration = 3000;
  uint32_t flags = 0;
  ToastWordBreak word_break = ToastWordBreak::kDefault;
  // 0 left, 1 centre, 2 right.
  int text_align = 1;
  double horizontal_window_padding = 48;
  // The page to show it on; empty for the view model's own.
  std::string scheme;
};

}  // namespace framework
