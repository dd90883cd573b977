#pragma once

#include <cstdint>

#include "framework/zxui/foundation/reactive/zx_value.h"

namespace zxui {

// What the user last pointed with.
enum class InputMode : int32_t { Touch = 0, NonTouch = 1 };

// The input mode of one view tree.
class InputModeManager {
 public:
  // The input mode of the tree that the view in scope belongs to, or is being built for. Outside
  // a view scope this logs and gives a constant `Touch`.
  static ZXValue<InputMode> CurrentInputMode();

  virtual ~InputModeManager() = default;
  virtual ZXValue<InputMode> GetInputMode() = 0;
};

}  // namespace zxui
