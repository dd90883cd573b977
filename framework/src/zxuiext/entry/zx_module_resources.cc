#include <algorithm>
#include <utility>

#include "framework/zxuiext/zx_module_runtime.h"
#include "zxuiext/entry/zx_runtime_registry.h"

namespace zxui::ext {
namespace {

// Sends each id to the resources of its package: a global one, or else the module's own.
class ModuleResources : public Resources {
 public:
  struct Package {
    uint8_t id;
    std::shared_ptr<Resources> resources;
  };

  ModuleResources(std::shared_ptr<Resources> own, std::vector<Package> globals)
      : own_(std::move(own)), globals_(std::move(globals)) {}

  ZXValue<Drawable> GetDrawable(DrawableResId id) const override {
    return For(id.id).GetDrawable(id);
  }
  ZXValue<std::string> GetString(StringResId id) const override { return For(id.id).GetString(id); }
  ZXValue<AnimResource> GetAnimResource(AnimResId id) const override {
    return For(id.id).GetAnimResource(id);
  }
  bool GetAssetValue(uint32_t id, AssetValue* value, bool flag) const override {
    return For(id).GetAssetValue(id, value, flag);
  }

  void SetConfiguration(ZXValue<Configuration> configuration) override {
    for (const Package& package : globals_) package.resources->SetConfiguration(configuration);
    own_->SetConfiguration(std::move(configuration));
  }
  const Configuration& configuration() const override { return own_->configuration(); }

  std::shared_ptr<Resources> Clone(bool keep_configuration) const override {
    std::vector<Package> globals = globals_;
    for (Package& package : globals)
      package.resources = package.resources->Clone(keep_configuration);
    return std::make_shared<ModuleResources>(own_->Clone(keep_configuration), std::move(globals));
  }

 private:
  const Resources& For(uint32_t id) const {
    const auto package = std::ranges::find(globals_, id >> 24, &Package::id);
    return package != globals_.end() ? *package->resources : *own_;
  }

  const std::shared_ptr<Resources> own_;
  const std::vector<Package> globals_;
};

}  // namespace

std::shared_ptr<Resources> ZXModuleRuntime::CreateResources() {
  std::vector<ModuleResources::Package> globals;
  for (const auto& [assets, package_id] : RuntimeRegistry::Get().global_assets) {
    globals.push_back({package_id, Resources::CreateResources(assets)});
  }
  return std::make_shared<ModuleResources>(Resources::CreateResources(GetAssets()),
                                           std::move(globals));
}

}  // namespace zxui::ext
