#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/looper.h"
#include "framework/zxui/foundation/cache/zx_image_data_cache.h"

namespace zxui {

// How an image is to be decoded. It is never enlarged.
struct ImageOptions {
  bool HasSize() const { return width > 0 && height > 0; }
  bool operator==(const ImageOptions&) const = default;

  // Each level above 1 halves both sides.
  int32_t downsample_level = 1;
  // In pixels; the image's own size unless both are positive.
  int32_t width = -1;
  int32_t height = -1;
  bool keep_aspect_ratio = true;
  // Only tells cache entries apart.
  bool extra_flag = false;
};

// Names one decoding of an image.
struct ImageCacheKey {
  struct HashFunction {
    size_t operator()(const ImageCacheKey& key) const;
  };

  bool operator==(const ImageCacheKey&) const = default;

  std::string uri;
  ImageOptions options;
};

// Which other decodings of the same URI may serve a request for a size.
enum class ImageCacheStrategy {
  Exact,
  AnyLarger,
  SlightlyLarger,  // Up to one and a half times the size.
};

// Decodes images of the platform's type `T`, on whichever thread calls it.
template <typename T>
class ImageFactory {
 public:
  virtual ~ImageFactory() = default;

  virtual std::shared_ptr<T> Decode(const ImageBytes& bytes, const ImageOptions& options) = 0;
  virtual int Width(const T& image) const = 0;
  virtual int Height(const T& image) const = 0;
  // The bytes that keeping the image takes; one that costs nothing is not kept.
  virtual int64_t Cost(const T& image) const = 0;
};

// Turns a path or URL into a decoded image, and keeps decoded images and encoded bytes in memory
// and downloads on disk. An image is null when there was nothing to decode. GUI thread only; the
// factory is also called on the file looper.
template <typename T>
class ImageCache : public ImageDataCache {
 public:
  using Image = std::shared_ptr<T>;
  using Promise = base::threading::Promise<Image>;

  ImageCache(std::shared_ptr<ImageFactory<T>> factory, const ImageCacheConfig& config)
      : ImageDataCache(config),
        factory_(std::move(factory)),
        image_cache_(config.image_cache_size) {}

  // The future is ready at once for a cached image. Cancelling it does not stop the load. The
  // picture is decoded on the file looper, and the future completes on the caller's looper.
  base::threading::Future<Image> LoadImage(const std::string& uri, const ImageOptions& options,
                                           ImageCacheStrategy strategy) {
    const Promise promise;
    const ImageCacheKey key{uri, options};
    if (Image cached = GetCachedImage(key, strategy); cached || uri.empty()) {
      promise.Resolve(std::move(cached));
    } else {
      LoadImageData(uri).Then(base::threading::LooperThread::CurrentLooper(),
                              [this, alive = alive(), key, promise](const ImageBytes& bytes) {
                                if (alive) DecodeInBackground(key, bytes, promise);
                              });
    }
    return promise.GetFuture();
  }

  // Reads and decodes on the spot. It never downloads.
  Image LoadImageSynchronously(const std::string& uri, const ImageOptions& options,
                               ImageCacheStrategy strategy) {
    const ImageCacheKey key{uri, options};
    if (Image cached = GetCachedImage(key, strategy); cached || uri.empty()) return cached;
    return Decode(key, LoadImageDataSynchronously(uri));
  }

 private:
  static constexpr double kSlightlyLargerRatio = 1.5;

  Image GetCachedImage(const ImageCacheKey& key, ImageCacheStrategy strategy) {
    Image best = image_cache_.Get(key);
    if (best || strategy == ImageCacheStrategy::Exact || !key.options.HasSize()) return best;

    double best_ratio = std::numeric_limits<double>::infinity();
    image_cache_.ForEach([&](const ImageCacheKey& other, const Image& image) {
      if (other.uri != key.uri) return;
      const double ratio = std::max(factory_->Width(*image) / double(key.options.width),
                                    factory_->Height(*image) / double(key.options.height));
      if (ratio < 1 || ratio >= best_ratio) return;
      if (strategy == ImageCacheStrategy::SlightlyLarger && ratio > kSlightlyLargerRatio) return;
      best = image;
      best_ratio = ratio;
    });
    return best;
  }

  // The file looper decodes one picture at a time, so that a burst of large pictures neither
  // holds up the GUI thread nor has several full-size decodes in memory at once. Requests for the
  // same decoding share it.
  void DecodeInBackground(const ImageCacheKey& key, const ImageBytes& bytes,
                          const Promise& promise) {
    if (!bytes || bytes->empty()) {
      promise.Resolve(nullptr);
      return;
    }
    if (Image decoded = image_cache_.Get(key)) {
      promise.Resolve(std::move(decoded));
      return;
    }
    const auto [waiting, is_first] = pending_decodes_.try_emplace(key);
    waiting->second.push_back(promise);
    if (!is_first) return;
    base::async::Async::PostTaskWithScope(
        task_scope(),
        [factory = factory_, bytes, options = key.options] {
          return factory->Decode(bytes, options);
        },
        [this, key](const Image& image) {
          if (image) image_cache_.Put(key, image, static_cast<size_t>(factory_->Cost(*image)));
          const auto waiting = pending_decodes_.extract(key);
          if (!waiting) return;
          for (const Promise& promise : waiting.mapped()) promise.Resolve(image);
        });
  }

  Image Decode(const ImageCacheKey& key, const ImageBytes& bytes) {
    if (!bytes || bytes->empty()) return nullptr;
    // Of the requests that waited for the same bytes, only the first has to decode them.
    if (Image decoded = image_cache_.Get(key)) return decoded;
    Image image = factory_->Decode(bytes, key.options);
    if (image) image_cache_.Put(key, image, static_cast<size_t>(factory_->Cost(*image)));
    return image;
  }

  const std::shared_ptr<ImageFactory<T>> factory_;
  LRUCache<ImageCacheKey, Image, ImageCacheKey::HashFunction> image_cache_;
  // The requests that wait for each decoding under way.
  std::unordered_map<ImageCacheKey, std::vector<Promise>, ImageCacheKey::HashFunction>
      pending_decodes_;
};

}  // namespace zxui
