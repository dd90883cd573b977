/*
 * Gives the process one image loader over a memory and disk cache configuration, and keeps at most
 * one pending load for each view. `Load` drops the view's earlier load, files the new future under
 * the view and has the result delivered on the calling thread's looper.
 */
#include "zxui/platform/Qt/src/widget/image/zx_qt_image_load_manager.h"

#include "base/file.h"
#include "framework/zxui/platform/Qt/zx_qt.h"

namespace zxui {
namespace {

constinit base::ScopeSingleton<QImageLoadManager> g_instance;

ImageCacheConfig DefaultConfig() {
  using util::file::MakeChildDirPath;
  ImageCacheConfig config;
  // Without a data directory the configuration keeps its default `disk_cache_dir`.
  if (const std::string data_dir = GetAppDataDirPath(); !data_dir.empty()) {
    config.disk_cache_dir = MakeChildDirPath(MakeChildDirPath(data_dir, ".zx_caches"), "img");
  }
  return config;
}

}  // namespace

QImageLoader::QImageLoader(const ImageCacheConfig& config)
    : cache_(std::make_shared<QImageFactory>(), config) {}

base::threading::Future<QImageLoader::Content> QImageLoader::LoadImage(
    const std::string& uri, const ImageOptions& options) {
  return cache_.LoadImage(uri, options, ImageCacheStrategy::SlightlyLarger);
}

QImageLoader::Content QImageLoader::LoadImageSynchronously(const std::string& uri,
                                                           const ImageOptions& options) {
  return cache_.LoadImageSynchronously(uri, options, ImageCacheStrategy::SlightlyLarger);
}

QImageLoadManager* QImageLoadManager::GetInstance() { return g_instance.Get(); }

QImageLoadManager::QImageLoadManager() : loader_(DefaultConfig()) {}

QImageLoadManager::~QImageLoadManager() {
  // Runs before the members are destroyed, so the loads are cancelled while `loader_` still
  // exists.
  for (const auto& [view, load] : pending_loads_) load.Cancel();
}

void QImageLoadManager::Load(const QWidget* view, const std::string& uri,
                             const ImageOptions& options,
                             std::function<void(const QImageLoader::Content&)> on_loaded) {
  CancelLoad(view);
  const auto& load = pending_loads_[view] = loader_.LoadImage(uri, options);
  load.Then(base::threading::LooperThread::CurrentLooper(),
            [this, view, on_loaded = std::move(on_loaded)](const QImageLoader::Content& content) {
              // The entry goes first, because `on_loaded` may start another load for the same
              // view, and erasing afterwards would drop that one.
              pending_loads_.erase(view);
              on_loaded(content);
            });
}

void QImageLoadManager::CancelLoad(const QWidget* view) {
  // Does not create the manager just to cancel: where there is none, nothing is pending.
  QImageLoadManager* manager = g_instance.GetIfExists();
  if (!manager) return;
  if (const auto load = manager->pending_loads_.extract(view)) load.mapped().Cancel();
}

}  // namespace zxui
