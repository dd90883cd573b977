#pragma once

#include <functional>
#include <memory>

#include "framework/zxui/foundation/view/zx_native_view.h"

namespace zxui {

struct NativeViewContext : ZXContext {
  NativeViewHost* host = nullptr;
  // Null until one is set, as only the views that take focus have one.
  std::unique_ptr<std::function<void(bool)>> focus_callback;
};

}  // namespace zxui
