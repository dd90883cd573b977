// app <modules dir> <public key>: opens the window of the module "places" at its list of places.
#include <QApplication>

#include "base/file.h"
#include "base/file_signature.h"
#include "base/log.h"
#include "framework/module/module_service.h"
#include "framework/module/navigator/navigator.h"
#include "framework/module/navigator/navigator_delegate.h"
#include "framework/module/navigator/route.h"
#include "framework/utility/scope_singletons.h"
#include "framework/zxui/foundation/theme/zx_theme.h"
#include "framework/zxui/platform/Qt/zx_qt.h"
#include "framework/zxui/platform/Qt/zx_qt_scheduler.h"
#include "framework/zxui/platform/Qt/zx_qt_view_root.h"

using framework::module::Navigator;

// Shows each page that no other page hosts in a window of its own. Closing the last one ends the
// program.
class Windows : public framework::module::NavigatorDelegate {
  bool HandlePush(framework::module::IModuleRuntime*,
                  std::shared_ptr<framework::module::Route> route) override {
    const auto& settings = route->settings();
    // A page hosted by another is shown by that page's ZXNavHost.
    if (!settings.host_uri.empty() && settings.host_uri != settings.uri) return false;
    zxui::ZXQtViewRoot* window = zxui::CreateZXViewByContext(route->navigator_context());
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle("Places");
    window->resize(480, 420);
    window->show();
    return true;
  }
  // The pages in a ZXNavHost are its own to pop; this program closes no window itself.
  bool HandlePop(framework::module::IModuleRuntime*, std::shared_ptr<framework::module::Route>,
                 const Variant*) override {
    return false;
  }
};

static void InstallTheme() {
  zxui::ColorScheme light;
  light.SetPrimary(0xFF3B6FE0);
  light.SetTextPrimary(0xFF1F2430);
  light.SetBackgroundPrimary(0xFFFFFFFF);
  zxui::ColorScheme dark;
  dark.SetPrimary(0xFF4F7FE8);
  dark.SetTextPrimary(0xFFE8EAF0);
  dark.SetBackgroundPrimary(0xFF1B1E26);
  zxui::Theme::CreateApplicationThemeData(light, dark);
}

int main(int argc, char** argv) {
  const QApplication application(argc, argv);
  if (argc != 3) return 2;
  const zxui::ZXQtScheduler scheduler;
  base::log::SetLogPrintf(true);
  zxui::InitializeForQt();
  zxui::InitializeLocale("en");
  InstallTheme();
  Windows windows;
  framework::module::AddNavigatorDelegate(&windows);

  util::crypto::TrustMakerKey(util::file::ReadFileContent(argv[2]).value_or(""));
  framework::module::IModuleService* modules = framework::module::GetModuleService();
  modules->Init("", argv[1], {}, {}, /*check_signature=*/true, "en");
  modules->LoadModules();

  Navigator navigator = Navigator::Of(Navigator::application_context());
  navigator.Push("places://window");
  navigator.Push("places://list");
  const int result = QApplication::exec();

  // The closed windows go before the modules whose views they show.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  modules->UnloadAllModules();
  framework::module::RemoveNavigatorDelegate(&windows);
  zxui::UnInitializeForQt();
  framework::DestroyScopeSingleton();
  return result;
}
