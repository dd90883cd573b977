#pragma once

#include <cstdint>
#include <memory>

#include "base/variant.h"
#include "framework/zxui/foundation/reactive/zx_environment_object.h"

namespace zxui {

// What a widget is built with.
struct WidgetContext {
  Variant args;
  // The `NativeViewRef` of the platform view that shows the widget, or 0.
  int64_t native_view_context = 0;
  // For a widget that is built inside another module's views: the items, such as its own module's
  // resources, to give to its outermost view. Null otherwise.
  std::shared_ptr<ZXEnvironmentObject> environment;
};

// A named piece of UI that a module offers to the host and to other modules.
struct WidgetItem {
  // "<module>:<widget>". The text must outlive the registration.
  const char* name = "";
  void (*builder)(const WidgetContext&) = nullptr;
};

}  // namespace zxui
