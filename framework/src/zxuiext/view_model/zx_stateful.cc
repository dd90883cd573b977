/*
 * Builds a view model from a descriptor and ties its life to a new virtual view. The view model
 * goes into a lifecycle object, which is put into the view's environment, where the content can
 * look it up, and is also registered for the environment's callbacks. The shorter overloads fill
 * in empty arguments or an empty modifier and end in the first one. The extension widget reads its
 * descriptor from the widget's arguments before it takes the same path.
 */
#include "framework/zxuiext/zx_stateful.h"

#include <utility>

#include "base/log.h"
#include "framework/module/module_runtime.h"
#include "framework/mvvm/view_model/stateful_view_model.h"
#include "framework/mvvm/view_model/view_model_provider.h"
#include "framework/utility/variant_printing.h"
#include "framework/zxui/foundation/view/zx_virtual_view.h"
#include "framework/zxui/ui/layout/zx_virtual_view.h"
#include "zxuiext/view_model/zx_view_model_lifecycle.h"

namespace zxui::ext {

// Not in the header, where it would hide the view function from those who use this namespace.
class ZXStateful : public VirtualView {
 public:
  using VirtualView::VirtualView;

  Variant GetInspectorInfo() const override {
    Variant info = VirtualView::GetInspectorInfo();
    // Only this view's own environment is asked, so a view model of an enclosing view is not
    // reported here as well.
    if (const auto lifecycle = EnvironmentGet<ZXViewModelLifecycle>(/*inherit=*/false)) {
      info.Set("view_model", lifecycle->view_model()->GetInspectorInfo());
    }
    return info;
  }
};

}  // namespace zxui::ext

using namespace zxui;

View& ZXStateful(ext::ViewModelDescriptor descriptor, ext::VMDynamicArguments arguments,
                 Modifier modifier, std::function<void()> content,
                 ZXEnvironmentObject environment) {
  // A missing runtime, a missing provider and a failed build all leave `view_model` null, and so
  // share the one error branch below. There the caller still gets a view to refer to, but an empty
  // one: `content` is dropped without being run.
  auto* runtime = descriptor.module_runtime;
  auto* provider = runtime ? runtime->GetViewModelProvider() : nullptr;
  auto view_model = provider ? provider->BuildViewModel(descriptor.view_model_type) : nullptr;
  if (!view_model) {
    KLOG(kError) << "cannot build view model of type " << descriptor.view_model_type;
    return ZXVirtualView([] {});
  }

  // The constructor already tells the view model that it was created and hands it the
  // configuration, so both have happened before the view below exists.
  const auto lifecycle = std::make_shared<ext::ZXViewModelLifecycle>(
      std::move(view_model), arguments, ZXGetConfiguration(), std::move(descriptor.init_param));
  environment.Add(ZXEnvironmentItem::Of(lifecycle));
  // This takes a plain pointer. The item added just before shares ownership of the lifecycle and
  // keeps it alive for as long as the environment holds it.
  environment.SetEnvironmentCallbacks(lifecycle.get());
  return ZXMake<ext::ZXStateful>(
      VirtualViewModifier().SemanticsName("ZXStateful").CopyWith(std::move(modifier)),
      std::move(content), std::move(environment));
}

View& ZXStateful(ext::ViewModelDescriptor descriptor, ext::VMDynamicArguments arguments,
                 std::function<void()> content, ZXEnvironmentObject environment) {
  return ZXStateful(std::move(descriptor), arguments, Modifier(), std::move(content),
                    std::move(environment));
}

View& ZXStateful(ext::ViewModelDescriptor descriptor, Modifier modifier,
                 std::function<void()> content, ZXEnvironmentObject environment) {
  return ZXStateful(std::move(descriptor), ext::VMDynamicArguments(), std::move(modifier),
                    std::move(content), std::move(environment));
}

View& ZXStateful(ext::ViewModelDescriptor descriptor, std::function<void()> content,
                 ZXEnvironmentObject environment) {
  return ZXStateful(std::move(descriptor), Modifier(), std::move(content), std::move(environment));
}

View& ZXStatefulExtensionWidget(const WidgetContext& context, Modifier modifier,
                                std::function<void()> content, ZXEnvironmentObject environment) {
  const Variant& descriptor = context.args[ext::ViewModelDescriptor::kWidgetArgument];
  // Without a descriptor there is nothing to build, so the arguments are logged and an empty view
  // stands in, as when a view model cannot be built.
  if (descriptor.IsNull()) {
    KLOG(kError) << "no view_model_descriptor in widget_context: "
                 << framework::VariantToString(context.args);
    return ZXVirtualView([] {});
  }
  // The widget's own entries go in first, so the environment already has them when ZXStateful adds
  // the lifecycle to it.
  if (context.environment) environment.AddAll(std::move(*context.environment));
  return ZXStateful(ext::ViewModelDescriptor::From(descriptor),
                    std::move(modifier).SemanticsName("ZXStatefulExtensionWidget"),
                    std::move(content), std::move(environment));
}

View& ZXStatefulExtensionWidget(const WidgetContext& context, std::function<void()> content,
                                ZXEnvironmentObject environment) {
  return ZXStatefulExtensionWidget(context, Modifier(), std::move(content), std::move(environment));
}
