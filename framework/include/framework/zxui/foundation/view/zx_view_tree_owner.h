#pragma once

#include "framework/zxui/foundation/reactive/zx_value.h"

namespace zxui {

class Configuration;
class View;
class WindowInsets;
struct Offset;

// What the platform says about a view tree. Every view finds it in its environment.
class ViewTreeOwner {
 public:
  virtual ~ViewTreeOwner() = default;
  virtual ZXValue<Offset> GetScreenOffset() = 0;
  virtual ZXValue<Configuration> GetConfiguration() = 0;
  virtual ZXValue<WindowInsets> GetWindowInsets() = 0;
};

}  // namespace zxui

// Where on the screen the root of `view` is, by default of the view in scope. Outside a tree this
// logs and gives a constant (0, 0).
ZXValue<zxui::Offset> ZXGetViewRootScreenOffset(zxui::View* view = nullptr);
