#include "gallery/host/settings.h"

#include "framework/module/module_service.h"
#include "framework/zxui/foundation/theme/zx_theme.h"
#include "framework/zxui/foundation/view/zx_view_root.h"
#include "framework/zxui/platform/Qt/zx_qt.h"
#include "framework/zxuiext/zx_entry_manager.h"

namespace gallery {

void Settings::SetDark(bool dark) {
  dark_.Set(dark);
  zxui::Theme::SetDarkMode(dark);
}

void Settings::SetLanguage(const std::string& language) {
  language_.Set(language);
  // First the strings of the modules, which the view models read again when their tree is told.
  framework::module::GetModuleService()->ChangeLanguage(language.c_str());
  zxui::InitializeLocale(language);
  for (const auto* window : zxui::ext::ZXEntryManager::AllEntryInstances()) {
    window->view_root->OnDependenciesChanged(VariantMap{{"locales", VariantArray{language}}});
  }
}

}  // namespace gallery
