#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "framework/zxui/foundation/reactive/zx_runtime.h"
#include "framework/zxui/foundation/view/zx_native_view_root.h"
#include "framework/zxui/foundation/view/zx_view_root.h"
#include "framework/zxui/ui/window/zx_window_control.h"

// What the factories of pages and of widgets share.
namespace zxui::ext {

inline int64_t NativeViewContextOf(const ViewRootParams& params) {
  return params.native_view_root ? params.native_view_root->NativeViewRef() : 0;
}

// A root whose content is built in `mode`, and whose views find `context` in their environment.
template <typename Context>
ViewRoot* BuildViewRoot(ViewRootParams params, WindowMode mode, std::shared_ptr<Context> context,
                        std::function<void(const Context&)> content) {
  const auto build = [mode, context, content = std::move(content)] {
    const WindowModeScope scope(mode);
    if (content) content(*context);
  };
  return &ZXViewRoot(std::move(params), build,
                     ZXEnvironmentObject().With(ZXEnvironmentItem::Of(context)));
}

template <typename Factory, typename Visit>
void ForEachFactory(std::string_view suffix, Visit visit) {
  Runtime::SharedInstance()->EnumContentViewFactories(
      [&](const std::string& name, ContentViewFactory* factory) {
        const auto* wanted = name.ends_with(suffix) ? dynamic_cast<Factory*>(factory) : nullptr;
        if (wanted) visit(*wanted);
      });
}

}  // namespace zxui::ext
