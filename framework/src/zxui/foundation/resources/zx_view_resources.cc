#include <atomic>

#include "base/log.h"
#include "framework/zxui/foundation/reactive/zx_scope.h"
#include "framework/zxui/foundation/resources/zx_resources.h"
#include "framework/zxui/foundation/view/zx_view.h"

namespace zxui {
namespace {

// Stands in where a tree has no resources. Its values read as empty without a line for each
// look-up: the one error has said why.
class MissingResources final : public Resources {
 public:
  ZXValue<Drawable> GetDrawable(DrawableResId) const override { return Drawable::Empty(); }
  ZXValue<std::string> GetString(StringResId) const override { return std::string(); }
  ZXValue<AnimResource> GetAnimResource(AnimResId) const override { return AnimResource::Empty(); }
  bool GetAssetValue(uint32_t, AssetValue*, bool) const override { return false; }
  // Ignored, so configuration() keeps returning the default one.
  void SetConfiguration(ZXValue<Configuration>) override {}
  const Configuration& configuration() const override { return configuration_; }
  std::shared_ptr<Resources> Clone(bool) const override {
    return std::make_shared<MissingResources>();
  }

 private:
  // Kept as a member because configuration() returns a reference.
  const Configuration configuration_;
};

}  // namespace
}  // namespace zxui

std::shared_ptr<zxui::Resources> ZXGetResources(zxui::View* view) {
  if (!view) view = zxui::Scope<zxui::View>::Current();
  if (auto resources = view ? view->EnvironmentGet<zxui::Resources>() : nullptr) return resources;
  static std::atomic<bool> told = false;
  // The exchange lets exactly one caller see false, even when several threads arrive together, so
  // the error is logged once per process.
  if (!told.exchange(true)) {
    KLOG(kError) << "no resources here: a view reads them in a module's page, or under a view root "
                    "given ViewRootParams::resources; every resource reads as empty";
  }
  return std::make_shared<zxui::MissingResources>();
}
