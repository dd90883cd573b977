#pragma once

#include <cstdint>

#include "base/variant.h"

namespace framework::module {
class IModuleRuntime;
}

namespace zxui::ext {

// Names a view model to build.
struct ViewModelDescriptor {
  // The variant form is {"view_model_type", "module_runtime", "init_param"}; the runtime may also
  // be given as its address in an integer.
  static ViewModelDescriptor From(const Variant& variant);
  Variant ToVariant() const;

  int32_t view_model_type = 0;
  framework::module::IModuleRuntime* module_runtime =
      nullptr;  // Its provider builds the view model.
  Variant init_param;
};

}  // namespace zxui::ext
