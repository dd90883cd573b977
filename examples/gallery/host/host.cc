/*
 * Brings up the toolkit, theme, overlay builder and window delegate, then the modules, and takes
 * them down again with the windows going first. `PageNames` reads the manifests and strips the
 * page prefix from what they export; `Open` turns such a short name back into a URI.
 */
#include "gallery/host/host.h"

#include <cstring>

#include "base/file.h"
#include "base/file_signature.h"
#include "framework/module/manifest/module_manifest_provider.h"
#include "framework/module/module_service.h"
#include "framework/module/navigator/navigator.h"
#include "framework/zxui/foundation/reactive/zx_runtime.h"
#include "framework/zxui/platform/Qt/zx_qt.h"
#include "gallery/host/app_module.h"
#include "gallery/host/shell.h"
#include "gallery/kit/protocol.h"
#include "gallery/kit/style.h"

namespace gallery {

using namespace framework::module;

Host::Host() {
  zxui::InitializeForQt();
  // Every control answers the keyboard as well as the mouse.
  zxui::Runtime::SharedInstance()->SetViewConfiguration({.clickable_focusable = true});
  zxui::InitializeLocale(Settings::kEnglish);
  InstallTheme();
  zxui::ext::SetViewModelUIBuilder(&overlays_);
  AddNavigatorDelegate(&windows_);

  util::crypto::TrustMakerKey(util::file::ReadFileContent(PUBLIC_KEY_FILE).value_or(""));
  GetModuleManifestProvider()->SetCompiledManifest(kAppModuleName, AppModule::FillManifest);
  IModuleService& modules = *GetModuleService();
  modules.Init("", MODULES_DIR, {}, {}, /*check_signature=*/true, Settings::kEnglish);
  modules.RegisterAppManifest("", "");
  app_ = std::make_unique<AppModule>([this] { Shell(settings_, overlays_); });
  // The getter hands out a plain pointer; `app_` keeps the ownership.
  modules.RegisterModule(kAppModuleName, [this] { return app_.get(); });
  modules.LoadModules();
}

Host::~Host() {
  windows_.DestroyAll();
  GetModuleService()->UnactivateAllModules();
  GetModuleService()->UnloadAllModules();
  // The registered getter reads `app_` through `this`, so it is withdrawn before `app_` is reset.
  GetModuleService()->UnregisterModule(kAppModuleName);
  app_.reset();
  RemoveNavigatorDelegate(&windows_);
  zxui::ext::SetViewModelUIBuilder(nullptr);
  zxui::UnInitializeForQt();
}

std::vector<std::string> Host::PageNames() {
  std::vector<std::string> names;
  for (const auto& [module, manifest] : GetModuleManifestProvider()->GetAllModuleManifests()) {
    for (const SchemeInfo& scheme : manifest.schemes) {
      // The prefix is cut by its length and not compared, so an exported scheme is taken to begin
      // with it.
      if (scheme.exported) names.push_back(scheme.name.substr(std::strlen(kPageUriPrefix)));
    }
  }
  return names;
}

void Host::Open(const std::string& page) {
  Navigator navigator = Navigator::Of(Navigator::application_context());
  // Page entries are registered with the shell as their host, so the shell is pushed ahead of
  // them.
  navigator.Push(kShellUri);
  navigator.Push(PageUri(page));
}

}  // namespace gallery
