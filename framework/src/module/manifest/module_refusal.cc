#include "module/manifest/module_refusal.h"

#include "base/file.h"
#include "base/log.h"
#include "framework/module/manifest/module_manifest.h"
#include "module/module_service_impl.h"

namespace framework::module {

void LogModuleRefusal(std::string_view refused, const ModuleManifest& manifest,
                      std::string_view reason) {
  KLOG(kError) << refused << ", module_library_path: " << manifest.module_path
               << ", module: " << manifest.name << " " << manifest.version
               << ", reason: " << reason;
}

void LogPackageRefusal(const std::string& package_dir, std::string_view reason) {
  KLOG(kError) << "refused package " << package_dir << ": " << reason;
}

std::string LibraryFolderOf(const ModuleManifest& manifest) {
  if (manifest.module_dir.empty()) return {};
  return ModuleServiceImpl::GetInstance()->IsGroupPackageEnabled()
             ? util::file::GetParentDir(manifest.module_dir)
             : manifest.module_dir;
}

}  // namespace framework::module
