#pragma once

#include <cstdint>

namespace zxui {

// How a view property is bound (see `View::SetPropertyWithFlags`); combine them with `|`.
struct PropertyFlags {
  static constexpr uint64_t kNone = 0;
  // The current value is delivered too, not only later changes.
  static constexpr uint64_t kNotifyNow = 1;
  // Values are delivered while the view is not mounted, instead of waiting for the mount.
  static constexpr uint64_t kDeliverWhilePaused = 2;
  // A change that the view accepts measures it again.
  static constexpr uint64_t kRemeasure = 4;
  // A change that the view accepts draws it again.
  static constexpr uint64_t kRedraw = 8;
};

}  // namespace zxui
