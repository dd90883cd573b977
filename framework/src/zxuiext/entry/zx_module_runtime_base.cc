/*
 * Brings up the UI side of one module: its name, assets, widgets, entries and waiting callbacks.
 * Widgets and callbacks may be handed in before Init; widgets wait in a queue until the module
 * name is known, callbacks until the end of Init. Init takes effect once and in a fixed order. The
 * shared RuntimeRegistry settles which module owns a widget name and supplies the global entry
 * filter.
 */
#include <typeinfo>
#include <utility>

#include "base/file.h"
#include "base/fs_util.h"
#include "base/log.h"
#include "base/type_name.h"
#include "framework/zxuiext/zx_global_inspector.h"
#include "framework/zxuiext/zx_module_runtime.h"
#include "zxuiext/entry/zx_runtime_registry.h"

namespace zxui::ext {
namespace {

constexpr char kAssetDirName[] = "zxres";

}  // namespace

ZXModuleRuntimeBase::ZXModuleRuntimeBase() = default;
ZXModuleRuntimeBase::~ZXModuleRuntimeBase() = default;

void ZXModuleRuntimeBase::RegisterEntry(const EntryItem& item) { entry_manager_.Register(item); }

void ZXModuleRuntimeBase::RegisterWidget(const WidgetItem& item) {
  // Claiming a widget name in the registry takes the module name, so until Init has set name_ the
  // item is only queued; Init drains the queue right after loading the assets.
  name_.empty() ? pending_widgets_.push_back(item) : PerformRegisterWidget(item);
}

void ZXModuleRuntimeBase::Init(IModuleRuntime*, const ZXModuleConfig& config,
                               const std::string& uri) {
  KLOG(kTrace) << "init: module = " << config.module << ", asset = " << config.asset
               << ", dynamic = " << config.dynamic;
  if (initialized_) {
    KLOG(kError) << "already initialized: module = " << config.module;
    return;
  }
  name_ = config.module;
  InitAssets(config.asset, config.dynamic);
  for (const WidgetItem& item : std::exchange(pending_widgets_, {})) PerformRegisterWidget(item);
  widget_manager_.Init(name_);
  entry_manager_.Init(name_, uri);
  entry_manager_.SetEntryFilter([module = name_](const EntryItem* entry) {
    // Read on each call, so a global filter set after Init still applies. With none set, the entry
    // is accepted.
    const EntryFilter accepts = RuntimeRegistry::Get().global_entry_filter;
    return !accepts || accepts(entry, module);
  });
  GlobalInspector::UpdateModuleAssetMap(name_, config.asset);

  // A callback may queue another one.
  size_t callbacks_run = 0;
  for (; callbacks_run < pending_callbacks_.size(); ++callbacks_run) {
    // Moved out before the call, since a callback that queues another may make the vector
    // reallocate. If the only callback queues a second, size() grows from 1 to 2 and this loop
    // runs both.
    std::exchange(pending_callbacks_[callbacks_run], nullptr)();
  }
  pending_callbacks_.clear();
  initialized_ = true;
  KLOG(kTrace) << "initialized: this = " << this << ", name = " << base::TypeName(typeid(*this))
               << ", callbacks = " << callbacks_run;
}

void ZXModuleRuntimeBase::OnInitialized(std::function<void()> callback) {
  KLOG(kTrace) << "this = " << this << ", name = " << base::TypeName(typeid(*this))
               << ", initialized = " << initialized_;
  if (!callback) return;
  initialized_ ? callback() : pending_callbacks_.push_back(std::move(callback));
}

bool ZXModuleRuntimeBase::IsZipResModeEnable(const std::string&) { return false; }

void ZXModuleRuntimeBase::InitAssets(const std::string& asset_dir, bool dynamic) {
  if (IsZipResModeEnable(name_)) {
    // A file in a pack is not on the disk, wherever the pack is.
    assets_ = CreateAssets(
        util::file_system::FSUtil::GenerateFSDir(asset_dir, Resources::kResourcesZipFSFile), false);
  } else {
    assets_ = CreateAssets(util::file::MakeChildDirPath(asset_dir, kAssetDirName), dynamic);
  }
}

std::unique_ptr<Assets> ZXModuleRuntimeBase::CreateAssets(std::string dir, bool dynamic) {
  const std::string index = util::file::MakeFilePath(dir, Resources::kResourcesFbFile);
  // An index of length 0 means no assets, and the result is null. The dynamic flag picks both the
  // length check and the reader, so the two look in the same place.
  if (!(dynamic ? util::file::GetFileLength(index) : util::file::GetAppResFileLength(index))) {
    return nullptr;
  }
  return Assets::Open(std::move(dir),
                      dynamic ? AssetsFile::Of(index) : AssetsFile::OfAppRes(index));
}

void ZXModuleRuntimeBase::PerformRegisterWidget(const WidgetItem& item) {
  if (!item.name) return;
  // The first registration of a name wins across modules; a second one, even from the same module,
  // is logged and dropped.
  const auto [owner, is_new] = RuntimeRegistry::Get().widget_modules.try_emplace(item.name, name_);
  if (is_new) return widget_manager_.Register(item);
  KLOG(kError) << "duplicate widget with the same name: " << item.name
               << ", registered with module " << owner->second << " before";
}

}  // namespace zxui::ext
