// The least that a feature module can be.
#include "framework/module/module_runtime_base_impl.h"
#include "framework/module/module_service.h"

namespace {

// The three null builders mean that the module offers no models, services or view models.
class GreeterRuntime : public framework::module::ModuleRuntimeBaseImpl {
  const char* GetModuleName() override { return "greeter"; }
  framework::IModelProvider* BuildModelProvider() override { return nullptr; }
  framework::IServiceProvider* BuildServiceProvider() override { return nullptr; }
  framework::IViewModelProvider* BuildViewModelProvider() override { return nullptr; }
};

}  // namespace

extern "C" void Activate() {
  framework::module::GetModuleService()->RegisterModule("greeter", [] {
    // Built on the first call of the factory; later calls return the same object, so the pointer
    // stays valid until the library's statics are destroyed.
    static GreeterRuntime runtime;
    return &runtime;
  });
}
