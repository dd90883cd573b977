#include "framework/zxui/platform/Qt/zx_qt_native_extension_view.h"

#include "base/log.h"

namespace zxui {

ZXQtNativeExtensionView::ZXQtNativeExtensionView(const char* type) : ZXQtView(type) {
  NameByAddress(this, "ZXQtNativeExtensionView");
  RegisterSetter("view_created_params",
                 [this](const Variant* params) { OnViewCreatedParam(params); });
}

void ZXQtNativeExtensionView::OnViewCreatedParam(const Variant* params) {
  const Variant& given = params->Get("view_model_descriptor");
  if (given.IsNull()) return;
  const auto descriptor = ext::ViewModelDescriptor::From(given);
  init_param_ = descriptor.init_param;
  if (!OnViewCreated(descriptor)) KLOG(kError) << "create native view failed";
}

}  // namespace zxui
