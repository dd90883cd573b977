/*
 * Registers two entries for the host, the shell and a window whose content is a callable carried
 * in the route's parameters, and lists both URIs in the manifest.
 */
#include "gallery/host/app_module.h"

#include "framework/module/manifest/module_manifest.h"
#include "framework/module/module_service.h"
#include "framework/zxuiext/zx_window_docker.h"
#include "gallery/kit/protocol.h"

namespace gallery {
namespace {

using namespace zxui::ext;
using framework::module::kAppModuleName;

void FloatWindow(const EntryContext& page) {
  const auto build = ZXFromVariant<std::function<void()>>(page.router_params()[kFloatContentKey]);
  // An empty callable leaves the window without content instead of being called.
  if (build) build();
}

}  // namespace

AppModule::AppModule(std::function<void()> shell) {
  RegisterEntry({kShellUri, [shell = std::move(shell)](const EntryContext&) { shell(); }});
  RegisterEntry({kFloatWindowUri, FloatWindow});
  Init(this, {.module = kAppModuleName});
}

void AppModule::FillManifest(framework::module::ModuleManifest& manifest) {
  manifest.name = kAppModuleName;
  // An entry added in the constructor needs its URI here as well.
  manifest.schemes = {{kShellUri}, {kFloatWindowUri}};
}

const char* AppModule::GetModuleName() { return kAppModuleName; }

}  // namespace gallery
