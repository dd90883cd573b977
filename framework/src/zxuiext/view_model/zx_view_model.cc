/*
 * Lets view code reach the view model, navigator, native view and theme colours that belong to its
 * place in the tree. A lookup goes from a view through its environment to the lifecycle object,
 * and from there to the view model. The handle given out holds only a weak reference, which each
 * call locks anew, so a handle does not keep its view model alive. The colour functions build on
 * this: they take a property or one field of it as a token and map that to a colour.
 */
#include "framework/zxuiext/zx_view_model.h"

#include "base/log.h"
#include "framework/module/module_service.h"
#include "framework/mvvm/view_model/stateful_view_model.h"
#include "framework/zxui/foundation/reactive/zx_scope.h"
#include "framework/zxui/foundation/theme/zx_theme.h"
#include "framework/zxui/foundation/view/zx_concrete_view.h"
#include "framework/zxuiext/zx_entry.h"
#include "zxuiext/view_model/zx_view_model_lifecycle.h"

using namespace zxui;
using ext::ZXViewModelLifecycle;
using framework::StatefulViewModel;
using framework::module::Navigator;

namespace {

// The result can still be null, so the callers here check it or pass it to code that does.
View* OrCurrent(View* view) { return view ? view : Scope<View>::Current(); }

// The theme is captured once, when the value is made. Later changes of the token are looked up in
// that same theme.
ZXValue<Color> ColorOfToken(const ZXValue<std::string>& token) {
  return token.FlatMap([theme = Theme::CurrentThemeData()](const std::string& name) {
    return theme->Colors().GetColorByToken(name.c_str());
  });
}

}  // namespace

void ZXViewModel::SetDisableAttachAndDetach(bool disable) const {
  if (const auto view_model = LockViewModel()) view_model->SetDisableAttachAndDetach(disable);
}

// Callers keep the returned pointer in a local for the whole call, so the view model cannot be
// destroyed halfway through it.
std::shared_ptr<StatefulViewModel> ZXViewModel::LockViewModel() const {
  auto view_model = view_model_.lock();
  if (!view_model) KLOG(kError) << "use view model after released";
  return view_model;
}

// After the view model is released this gives an empty variant, so callers have no null to handle.
ZXObservableObject ZXViewModel::ViewModelPropOf(int id) const {
  if (const auto view_model = LockViewModel()) return view_model->PropAsObservable(id);
  return framework::GetEmptyVariant();
}

void ZXViewModel::InnerHandle(int action, const Variant* argument) const {
  if (const auto view_model = LockViewModel()) view_model->Handle(action, argument);
}

ZXViewModel ZXMakeViewModel(std::weak_ptr<StatefulViewModel> view_model) {
  return ZXViewModel(std::move(view_model));
}

ZXViewModel ZXGetVM(View* view) { return ZXMakeViewModel(EnvGetVM(OrCurrent(view))); }

// Takes null as "no view" and does not fall back to the current one; ZXGetVM does that first. A
// null lifecycle, as EnvEmptyVM supplies, ends in the same error path as none at all.
std::shared_ptr<StatefulViewModel> EnvGetVM(View* view) {
  if (const auto lifecycle = view ? view->EnvironmentGet<ZXViewModelLifecycle>() : nullptr) {
    return lifecycle->view_model();
  }
  KLOG(kError) << "cannot get view model for view";
  return nullptr;
}

ZXEnvironmentItem EnvEmptyVM() { return ZXEnvironmentItem::Of<ZXViewModelLifecycle>(nullptr); }

ext::ViewModelDescriptor AppViewModelOf(kelmar::ViewModelType type, Variant init_param) {
  using namespace framework::module;
  return {type, GetModuleService()->GetModuleRuntime(kAppModuleName), std::move(init_param)};
}

Navigator ZXGetNavigator(View* view) {
  view = OrCurrent(view);
  // Outside a page there is no entry context, and the application's navigator context is used.
  const auto page = view ? view->EnvironmentGet<ext::EntryContext>() : nullptr;
  return Navigator::Of(page ? page->navigator_context() : Navigator::application_context());
}

// Stops at the nearest concrete view, starting with `view` itself. If that one has no native view
// yet, the result has reference 0 and the search does not go further up.
framework::ViewContext ZXViewContextOf(View* view) {
  for (; view; view = view->GetParentView()) {
    if (const auto* concrete = dynamic_cast<ConcreteView*>(view)) {
      const NativeView* native = concrete->GetNativeView();
      return {framework::ViewContext::Type::kNativeView, native ? native->NativeViewRef() : 0};
    }
  }
  return framework::ViewContext::None();
}

ZXValue<Color> ZXGetThemeColorField(const ZXValue<Variant>& value, std::string_view field) {
  return ColorOfToken(value.observable().Field(std::string(field)));
}

ZXValue<Color> ZXGetThemeColorField(const ZXValue<Variant>& value, int64_t index) {
  return ColorOfToken(value.observable().Field(index));
}

ZXValue<Color> ZXGetVMThemeColor(int prop) {
  return ColorOfToken(ZXGetVM().Prop<std::string>(prop));
}

ZXValue<Color> ZXGetVMThemeColor(int prop, std::string_view field) {
  return ZXGetThemeColorField(ZXGetVM().Prop<Variant>(prop), field);
}

ZXValue<Color> ZXGetVMThemeColor(int prop, int64_t index) {
  return ZXGetThemeColorField(ZXGetVM().Prop<Variant>(prop), index);
}
