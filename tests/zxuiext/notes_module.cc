// A module library with one page and one widget. Both are as wide as their argument "width" says.
#include "framework/module/module_runtime_base_impl.h"
#include "framework/module/module_service.h"
#include "framework/zxui/foundation/reactive/zx_scope.h"
#include "framework/zxui/ui/layout/zx_box.h"
#include "framework/zxuiext/zx_module_runtime.h"

namespace {

using namespace zxui;

void Tile(const Variant& params) {
  // The host's side has put these into the environment, under the same keys.
  const View* view = Scope<View>::Current();
  const bool is_at_home =
      view->EnvironmentGet<Resources>() &&
      (view->EnvironmentGet<ext::EntryContext>() || view->EnvironmentGet<WidgetContext>());
  if (is_at_home) ZXBox(BoxModifier().Size(params.GetDouble("width"), 20));
}

class Notes : public framework::module::ModuleRuntimeBaseImpl, ext::ZXModuleRuntimeBase {
 public:
  Notes() {
    RegisterEntry(
        {"kelmar://page/note", [](const ext::EntryContext& page) { Tile(page.router_params()); }});
    RegisterWidget({"notes:tile", [](const WidgetContext& widget) { Tile(widget.args); }});
    Init(this, {"notes"});
  }

 private:
  const char* GetModuleName() override { return "notes"; }
  ext::ZXModuleRuntime* GetZXModuleRuntime() override { return this; }
  framework::IModelProvider* BuildModelProvider() override { return nullptr; }
  framework::IServiceProvider* BuildServiceProvider() override { return nullptr; }
  framework::IViewModelProvider* BuildViewModelProvider() override { return nullptr; }
};

std::unique_ptr<Notes> g_notes;

}  // namespace

extern "C" void Activate() {
  framework::module::GetModuleService()->RegisterModule("notes", [] {
    g_notes = std::make_unique<Notes>();
    return g_notes.get();
  });
}

extern "C" void Deactivate() { g_notes.reset(); }
