#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/zxui/foundation/graphics/image/zx_drawable.h"
#include "framework/zxui/foundation/reactive/zx_value.h"
#include "framework/zxui/foundation/resources/zx_assets.h"
#include "framework/zxui/foundation/resources/zx_configuration.h"

namespace zxui {

class View;

// Ids in an asset index. The top byte is the package's.
struct StringResId {
  uint32_t id = 0;
};
struct DrawableResId {
  uint32_t id = 0;
};
struct AnimResId {
  uint32_t id = 0;
};

// Turns resource ids into values that follow a configuration: its language, brightness and screen
// scale. A resource that is missing is logged and reads as empty. GUI thread only.
class Resources {
 public:
  // The names of a module's asset index and of the zip pack that may hold its assets.
  static constexpr char kResourcesFbFile[] = "resources.fb";
  static constexpr char kResourcesZipFSFile[] = "resources.kres";

  // `assets` must outlive the resources and every value taken from them. With null, every resource
  // is missing.
  static std::shared_ptr<Resources> CreateResources(const Assets* assets);

  virtual ~Resources() = default;

  virtual ZXValue<Drawable> GetDrawable(DrawableResId id) const = 0;
  virtual ZXValue<std::string> GetString(StringResId id) const = 0;
  virtual ZXValue<AnimResource> GetAnimResource(AnimResId id) const = 0;
  // One look-up under the current configuration. The trailing flag has no effect.
  virtual bool GetAssetValue(uint32_t id, AssetValue* value, bool = true) const = 0;

  // Follows `configuration` from now on, in place of the default or of an earlier one.
  virtual void SetConfiguration(ZXValue<Configuration> configuration) = 0;
  virtual const Configuration& configuration() const = 0;

  // New resources over the same assets, which may follow the same configuration.
  virtual std::shared_ptr<Resources> Clone(bool keep_configuration) const = 0;
};

}  // namespace zxui

// The resources that `view` (by default the view in scope) reads: those of the module whose page
// it is in, or those given to its view root in `ViewRootParams::resources`. Where there are none,
// the first call logs an error that says so, and every call gives resources in which every resource
// reads as empty. Never null.
std::shared_ptr<zxui::Resources> ZXGetResources(zxui::View* view = nullptr);
