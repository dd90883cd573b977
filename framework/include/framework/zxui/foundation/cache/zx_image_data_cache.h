#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/async.h"
#include "base/future.h"
#include "base/http_client.h"
#include "framework/zxui/foundation/cache/zx_disk_lru_cache.h"

namespace zxui {

// An encoded image, shared by all who need it.
using ImageBytes = std::shared_ptr<std::vector<uint8_t>>;

// The sizes are in bytes.
struct ImageCacheConfig {
  uint64_t memory_cache_size = 50 << 20;  // Encoded images.
  uint64_t disk_cache_size = 500 << 20;   // Downloads.
  uint64_t image_cache_size = 100 << 20;  // Decoded images.
  // The cache owns the directory: it deletes the files in it that it does not know.
  std::string disk_cache_dir;
  bool enable_disk_cache = true;
  // Checks the files of earlier runs against their recorded digests.
  bool verify_disk_cache = true;
};

// The half of `ImageCache` that fetches encoded bytes: from memory, from files and packs, and for
// "http://" and "https://" from the disk cache or the network. A failure is not remembered.
// GUI thread only.
class ImageDataCache : public base::net::HttpClient::Delegate {
 public:
  // Starts reading the disk cache in the background; until that is done, look-ups may miss. Without
  // a usable directory there is no disk cache.
  explicit ImageDataCache(const ImageCacheConfig& config);
  ~ImageDataCache() override;

  void OnComplete(base::net::HttpClient* client, base::net::HttpResponse* response) override;

 protected:
  // Requests for one source share one read or download. Both give null or no bytes on failure.
  base::threading::Future<ImageBytes> LoadImageData(const std::string& uri);
  // Never downloads.
  ImageBytes LoadImageDataSynchronously(const std::string& uri);

  // Expires with the cache.
  const base::Lifetime::Watcher& alive() const { return alive_; }
  // For replies to the cache's own background tasks.
  const base::AsyncTaskScope& task_scope() const { return task_scope_; }

 private:
  void LoadLocalData(const std::string& uri, const std::string& path);
  void LoadNetworkData(const std::string& uri);
  void SaveToDiskCacheAsync(const std::string& url, const ImageBytes& bytes);
  // Empty for a URL that is not in the disk cache.
  std::string ResolveLocalPath(const std::string& uri);
  // Keeps the outcome of a load, and hands it to those who wait for it.
  void Finish(const std::string& uri, const ImageBytes& bytes);
  void DropIfLost(const std::string& uri, const ImageBytes& bytes);

  base::AsyncTaskScope task_scope_;
  const base::Lifetime::Watcher alive_ = task_scope_.Watch();
  LRUCache<std::string, ImageBytes> data_cache_;
  // Null when there is none. Shared with the tasks on the file looper.
  const std::shared_ptr<DiskLRUCache> disk_cache_;
  std::unordered_map<std::string, base::threading::Promise<ImageBytes>> pending_requests_;
  std::unordered_map<std::string, std::unique_ptr<base::net::HttpClient>> network_clients_;
};

}  // namespace zxui
