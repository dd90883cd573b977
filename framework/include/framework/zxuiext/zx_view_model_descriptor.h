#pragma once

#include <cstdint>

#include "base/variant.h"

namespace framework::module {
class IModuleRuntime;
}

namespace kelmar {
// Each module numbers its own view models.
using ViewModelType = int32_t;
}  // namespace kelmar

namespace zxui::ext {

// Names a view model to build.
struct ViewModelDescriptor {
  // The key under which the arguments of a widget carry one.
  static constexpr char kWidgetArgument[] = "view_model_descriptor";

  // The variant form is {"view_model_type", "module_runtime", "init_param"}; the runtime may also
  // be given as its address in an integer.
  static ViewModelDescriptor From(const Variant& variant);
  Variant ToVariant() const;

  kelmar::ViewModelType view_model_type = 0;
  // Its provider builds the view model.
  framework::module::IModuleRuntime* module_runtime = nullptr;
  Variant init_param;
};

}  // namespace zxui::ext
