#pragma once

#include <cstdint>

namespace zxui {

// How far a view tree, or a page within it, is in front of the user. The states are ordered.
enum class LifecycleState : int32_t {
  kInitialized = 1,  // not created yet
  kCreated = 2,      // created and not visible
  kVisible = 3,      // visible
  kActive = 4,       // visible in the active window
};

}  // namespace zxui
