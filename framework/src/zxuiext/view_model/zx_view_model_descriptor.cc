/*
 * Converts a view model descriptor to and from a variant, so that it can travel among a widget's
 * arguments.
 */
#include "framework/zxuiext/zx_view_model_descriptor.h"

namespace zxui::ext {

ViewModelDescriptor ViewModelDescriptor::From(const Variant& variant) {
  const Variant& runtime = variant.Get("module_runtime");
  // An integer address is accepted besides the raw pointer that ToVariant writes; either must come
  // from an IModuleRuntime pointer.
  void* address =
      runtime.IsInteger() ? reinterpret_cast<void*>(runtime.AsInteger()) : runtime.AsRawPointer();
  return {variant.GetInt32("view_model_type"),
          static_cast<framework::module::IModuleRuntime*>(address), variant.Get("init_param")};
}

Variant ViewModelDescriptor::ToVariant() const {
  return VariantMap{{"view_model_type", view_model_type},
                    {"module_runtime", Variant::FromRawPointer(module_runtime)},
                    {"init_param", init_param}};
}

}  // namespace zxui::ext
