#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "base/scope_singleton.h"
#include "zxui/platform/Qt/src/widget/image/zx_qt_image_factory.h"

class QWidget;

namespace zxui {

// The image cache over Qt's decoders.
class QImageLoader {
 public:
  using Content = std::shared_ptr<QImageContent>;

  explicit QImageLoader(const ImageCacheConfig& config);

  base::threading::Future<Content> LoadImage(const std::string& uri, const ImageOptions& options);
  Content LoadImageSynchronously(const std::string& uri, const ImageOptions& options);

 private:
  ImageCache<QImageContent> cache_;
};

// The one loader of the process, and the load that each view waits for. GUI thread only.
class QImageLoadManager {
 public:
  static QImageLoadManager* GetInstance();

  QImageLoader& loader() { return loader_; }

  // Loads in place of the view's earlier load. The callback is never called from inside this call.
  void Load(const QWidget* view, const std::string& uri, const ImageOptions& options,
            std::function<void(const QImageLoader::Content&)> on_loaded);
  // A view must call this before it dies.
  static void CancelLoad(const QWidget* view);

 private:
  friend class base::ScopeSingleton<QImageLoadManager>;
  QImageLoadManager();
  ~QImageLoadManager();

  std::unordered_map<const QWidget*, base::threading::Future<QImageLoader::Content>> pending_loads_;
  QImageLoader loader_;
};

}  // namespace zxui
