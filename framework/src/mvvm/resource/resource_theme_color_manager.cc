#include "framework/mvvm/resource/resource_theme_color_manager.h"

#include "base/log.h"
#include "base/scope_singleton.h"
#include "base/strings.h"

namespace framework {
namespace {

constexpr char kLightMode[] = "light";
constexpr char kDarkMode[] = "dark";
constexpr char kLogPrefix[] = "[resource theme color manager] ";

}  // namespace

ResourceThemeColorManager* ResourceThemeColorManager::GetInstance() {
  static base::ScopeSingleton<ResourceThemeColorManager> instance;
  return instance.Get();
}

ResourceThemeColorManager::ResourceThemeColorManager() {
  KLOG(kTrace) << kLogPrefix << "alloc, this = " << this;
  SetDarkMode(false);
}

void ResourceThemeColorManager::SetDarkMode(bool is_dark) {
  KLOG(kTrace) << kLogPrefix << "current mode = " << current_mode_ << ", is_dark = " << int{is_dark}
               << ", this = " << this;
  current_mode_ = is_dark ? kDarkMode : kLightMode;
}

void ResourceThemeColorManager::SetThemeColors(const ThemeColors& colors) {
  theme_colors_ = colors;
}

uint32_t ResourceThemeColorManager::GetThemeColor(const std::string& name,
                                                  const std::string& mode) const {
  const uint32_t color = GetThemeColorByModeAndName(mode.empty() ? current_mode_ : mode, name);
  if (color != 0 || current_mode_ == kLightMode) return color;
  return GetThemeColorByModeAndName(kLightMode, name);
}

const std::string& ResourceThemeColorManager::GetThemeColorStr(const std::string& name,
                                                               const std::string& mode) const {
  const auto& text = GetThemeColorStrByModeAndName(mode.empty() ? current_mode_ : mode, name);
  if (!text.empty() || current_mode_ == kLightMode) return text;
  return GetThemeColorStrByModeAndName(kLightMode, name);
}

uint32_t ResourceThemeColorManager::GetDarkThemeColor(const std::string& name) const {
  return GetThemeColor(name, kDarkMode);
}

const std::string& ResourceThemeColorManager::GetDarkThemeColorStr(const std::string& name) const {
  return GetThemeColorStr(name, kDarkMode);
}

const ThemeColorValue* ResourceThemeColorManager::Find(const std::string& mode,
                                                       const std::string& name) const {
  const auto colors = theme_colors_.find(mode);
  if (colors == theme_colors_.end()) return nullptr;
  const auto value = colors->second.find(name);
  return value == colors->second.end() ? nullptr : &value->second;
}

uint32_t ResourceThemeColorManager::GetThemeColorByModeAndName(const std::string& mode,
                                                               const std::string& name) const {
  if (const ThemeColorValue* value = Find(mode, name)) return value->color;
  KLOG(kError) << kLogPrefix << "get theme color failed! mode = " << mode << ", name = " << name
               << ", this = " << this;
  return 0;
}

const std::string& ResourceThemeColorManager::GetThemeColorStrByModeAndName(
    const std::string& mode, const std::string& name) const {
  if (const ThemeColorValue* value = Find(mode, name)) return value->color_str;
  KLOG(kError) << kLogPrefix << "get theme color str failed! mode = " << mode << ", name = " << name
               << ", this = " << this;
  return util::stringhelp::GetEmptyString();
}

}  // namespace framework
