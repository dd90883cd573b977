#pragma once

#include <cstdint>

namespace framework {

// What the view of a view model is doing.
enum class ViewLifecycle : int32_t {
  // At first, and after a detach: actions are dropped.
  kDetached = 0,
  // Final.
  kDisposed = 1,
  kPaused = 2,
  kInactive = 3,
  // Active again, but not yet resumed.
  kUnpaused = 4,
  // Entered by an attach.
  kResumed = 5,
};

}  // namespace framework
