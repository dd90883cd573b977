#pragma once

#include <functional>

#include "framework/zxui/foundation/view/zx_native_view.h"

namespace zxui {

struct NativeViewContext : ZXContext {
  NativeViewHost* host = nullptr;
  std::function<void(bool)> focus_callback;
};

}  // namespace zxui
