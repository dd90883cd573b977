#pragma once

#include <functional>
#include <initializer_list>

#include "framework/zxui/foundation/view/zx_view.h"
#include "framework/zxui/ui/builder/zx_modifier.h"
#include "framework/zxuiext/zx_view_model.h"
#include "framework/zxuiext/zx_widget.h"

namespace zxui::ext {

// A bound value that a view model receives as an action: at each change while its view is attached,
// and otherwise, with the latest value, at the next attach.
struct VMDynamicArgument {
  ZXObservableObject value;
  int action;
};

using VMDynamicArguments = std::initializer_list<VMDynamicArgument>;

}  // namespace zxui::ext

// Builds a new view model and `content` below it, whose views reach it with `ZXGetVM`. The view
// model is attached while the view is mounted, follows its lifecycle, route and configuration, and
// is disposed with it. If the view model cannot be built, this logs an error and the view is empty.
zxui::View& ZXStateful(zxui::ext::ViewModelDescriptor descriptor,
                       zxui::ext::VMDynamicArguments arguments, zxui::Modifier modifier,
                       std::function<void()> content, ZXEnvironmentObject environment = {});
zxui::View& ZXStateful(zxui::ext::ViewModelDescriptor descriptor,
                       zxui::ext::VMDynamicArguments arguments, std::function<void()> content,
                       ZXEnvironmentObject environment = {});
zxui::View& ZXStateful(zxui::ext::ViewModelDescriptor descriptor, zxui::Modifier modifier,
                       std::function<void()> content, ZXEnvironmentObject environment = {});
zxui::View& ZXStateful(zxui::ext::ViewModelDescriptor descriptor, std::function<void()> content,
                       ZXEnvironmentObject environment = {});

// The same for the widget of an extension, whose arguments name its view model under
// "view_model_descriptor". It takes over the environment of `context`.
zxui::View& ZXStatefulExtensionWidget(const zxui::WidgetContext& context, zxui::Modifier modifier,
                                      std::function<void()> content,
                                      ZXEnvironmentObject environment = {});
zxui::View& ZXStatefulExtensionWidget(const zxui::WidgetContext& context,
                                      std::function<void()> content,
                                      ZXEnvironmentObject environment = {});
