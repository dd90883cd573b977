#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>

#include "framework/module/navigator/navigator.h"
#include "framework/mvvm/view_model/context.h"
#include "framework/zxui/foundation/graphics/paint/zx_color.h"
#include "framework/zxui/foundation/reactive/zx_environment_object.h"
#include "framework/zxui/foundation/reactive/zx_value.h"
#include "framework/zxuiext/zx_view_model_descriptor.h"

// How views reach their view model and their page. Where a view is optional, the default is the one
// being built. GUI thread only.

namespace framework {
class StatefulViewModel;
}

// A view's handle on its view model; callbacks capture it by value. It does not keep the view model
// alive: once that is gone, every use is logged and does nothing.
//
//   const ZXViewModel vm = ZXGetVM();
//   ZXText(vm.Prop<std::string>(kTitle), TextModifier().Clickable([vm] { vm.Handle(kOpen); }));
class ZXViewModel {
 public:
  template <typename T>
  ZXValue<T> Prop(int id) const {
    return ViewModelPropOf(id);
  }

  void Handle(int action) const { InnerHandle(action, nullptr); }
  // `argument` is whatever can travel in a `ZXValue`, or a text.
  template <typename T>
  void Handle(int action, const T& argument) const {
    const Variant value = ZXToVariant(argument);
    InnerHandle(action, &value);
  }

  // While set, the view model's hooks for attaching and detaching are skipped.
  void SetDisableAttachAndDetach(bool disable) const;

 private:
  friend ZXViewModel ZXMakeViewModel(std::weak_ptr<framework::StatefulViewModel> view_model);

  explicit ZXViewModel(std::weak_ptr<framework::StatefulViewModel> view_model)
      : view_model_(std::move(view_model)) {}

  std::shared_ptr<framework::StatefulViewModel> LockViewModel() const;
  ZXObservableObject ViewModelPropOf(int id) const;
  void InnerHandle(int action, const Variant* argument) const;

  std::weak_ptr<framework::StatefulViewModel> view_model_;
};

ZXViewModel ZXMakeViewModel(std::weak_ptr<framework::StatefulViewModel> view_model);

// The view model of the nearest `ZXStateful` at or above the view. Without one these log an error.
ZXViewModel ZXGetVM(zxui::View* view = nullptr);
std::shared_ptr<framework::StatefulViewModel> EnvGetVM(zxui::View* view);
// An environment item that hides the view models above a view from the views below it.
ZXEnvironmentItem EnvEmptyVM();

// Names a view model of the module "app".
zxui::ext::ViewModelDescriptor AppViewModelOf(kelmar::ViewModelType type, Variant init_param = {});

// The navigator of the view's page; outside a page, the application's.
framework::module::Navigator ZXGetNavigator(zxui::View* view = nullptr);
// Names the nearest native view at or above the view.
framework::ViewContext ZXViewContextOf(zxui::View* view);

// The current theme's colour for a token that is data: an entry of a map or an element of an array,
// in `value` or in a property of the view model. It follows both the token and the theme.
ZXValue<zxui::Color> ZXGetThemeColorField(const ZXValue<Variant>& value, std::string_view field);
ZXValue<zxui::Color> ZXGetThemeColorField(const ZXValue<Variant>& value, int64_t index);
ZXValue<zxui::Color> ZXGetVMThemeColor(int prop);
ZXValue<zxui::Color> ZXGetVMThemeColor(int prop, std::string_view field);
ZXValue<zxui::Color> ZXGetVMThemeColor(int prop, int64_t index);
