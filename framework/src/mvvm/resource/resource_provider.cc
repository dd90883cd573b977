#include "framework/mvvm/resource/resource_provider.h"

#include "base/strings.h"
#include "framework/module/module_runtime.h"
#include "framework/module/module_service.h"
#include "framework/mvvm/resource/resource_theme_color_manager.h"
#include "mvvm/interceptor_walk.h"

namespace framework {

const std::string& ResourceProviderBase::GetString(int32_t id) const {
  const std::string& own_text = GetImpString(id);
  if (own_text.empty()) return own_text;

  const std::string* text = &own_text;
  ForEachInterceptor(Interceptors().GetResourceInterceptors(),
                     [&text](auto& interceptor) { text = &interceptor.OnGetString(*text); });
  return text->empty() ? own_text : *text;
}

int32_t ResourceProviderBase::GetColor(int32_t id) const { return GetImpColor(id); }

uint32_t ResourceProviderBase::GetThemeColor(const std::string& name) const {
  return ResourceThemeColorManager::GetInstance()->GetThemeColor(name);
}

const std::string& ResourceProviderBase::GetThemeColorStr(const std::string& name) const {
  return ResourceThemeColorManager::GetInstance()->GetThemeColorStr(name);
}

const std::string& GetLocationString(int32_t id) {
  auto* runtime = module::GetModuleService()->GetModuleRuntime(module::kAppModuleName);
  const IResourceProvider* provider = runtime ? runtime->GetResourceProvider() : nullptr;
  return provider ? provider->GetString(id) : util::stringhelp::GetEmptyString();
}

}  // namespace framework
