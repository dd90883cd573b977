#include "framework/zxui/foundation/cache/zx_image_data_cache.h"

#include "base/file.h"
#include "base/fs_util.h"
#include "base/log.h"
#include "base/looper.h"

namespace zxui {
namespace {

using base::async::Async;
using base::threading::LooperThread;
using util::file_system::FSUtil;

bool IsNetworkUri(const std::string& uri) {
  return uri.starts_with("https://") || uri.starts_with("http://");
}

ImageBytes ToBytes(const std::string& content) {
  return std::make_shared<std::vector<uint8_t>>(content.begin(), content.end());
}

std::shared_ptr<DiskLRUCache> InitializeDiskCache(const ImageCacheConfig& config) {
  const std::string& dir = config.disk_cache_dir;
  if (!config.enable_disk_cache || dir.empty() || !util::file::EnsureDirExist(dir) ||
      !util::file::IsReadableAndWritable(dir)) {
    return nullptr;
  }
  auto cache = std::make_shared<DiskLRUCache>(config.disk_cache_size, dir);
  Async::PostTask([cache, verify = config.verify_disk_cache] { cache->BuildDiskCache(verify); });
  return cache;
}

ImageBytes ReadPackedImage(const std::string& path) {
  auto bytes = std::make_shared<std::vector<uint8_t>>();
  if (!FSUtil::ReadFSFile(path, *bytes)) {
    KLOG(kError) << "ReadFSFile fail, path:" << path;
  } else if (bytes->empty()) {
    FSUtil::LogLoadImageFailEvent(path, *bytes);
    KLOG(kError) << "DecodeImage fail, path:" << path;
  }
  return bytes;
}

}  // namespace

ImageDataCache::ImageDataCache(const ImageCacheConfig& config)
    : data_cache_(config.memory_cache_size), disk_cache_(InitializeDiskCache(config)) {}

// Destroying a client waits for an `OnComplete` that is under way.
ImageDataCache::~ImageDataCache() { network_clients_.clear(); }

base::threading::Future<ImageBytes> ImageDataCache::LoadImageData(const std::string& uri) {
  const auto [request, is_new] = pending_requests_.try_emplace(uri);
  auto future = request->second.GetFuture();
  if (const ImageBytes bytes = data_cache_.Get(uri)) {
    Finish(uri, bytes);
  } else if (is_new) {
    const std::string path = ResolveLocalPath(uri);
    path.empty() ? LoadNetworkData(uri) : LoadLocalData(uri, path);
  }
  return future;
}

ImageBytes ImageDataCache::LoadImageDataSynchronously(const std::string& uri) {
  if (ImageBytes cached = data_cache_.Get(uri)) return cached;
  const std::string path = ResolveLocalPath(uri);
  if (path.empty()) return nullptr;

  ImageBytes bytes =
      FSUtil::IsFSFilePath(path)
          ? ReadPackedImage(path)
          : ToBytes(util::file::ReadAppResFileContent(path, FSUtil::kMaxEntrySize).value_or(""));
  DropIfLost(uri, bytes);
  data_cache_.Put(uri, bytes, bytes->size());
  return bytes;
}

std::string ImageDataCache::ResolveLocalPath(const std::string& uri) {
  if (!IsNetworkUri(uri)) return uri;
  return disk_cache_ ? disk_cache_->Get(uri) : std::string();
}

void ImageDataCache::LoadLocalData(const std::string& uri, const std::string& path) {
  base::async::ReadSmallFile(task_scope_, path, [this, uri](std::string&& content) {
    const ImageBytes bytes = ToBytes(content);
    DropIfLost(uri, bytes);
    Finish(uri, bytes);
  });
}

// A download whose file has vanished from the disk cache is made again by the next request.
void ImageDataCache::DropIfLost(const std::string& uri, const ImageBytes& bytes) {
  if (bytes->empty() && disk_cache_) disk_cache_->Remove(uri);
}

void ImageDataCache::LoadNetworkData(const std::string& uri) {
  auto& client = network_clients_[uri];
  if (client) return;
  client = base::net::CreateHttpClient(LooperThread::FileLooper(), this);
  client->Request(base::net::CreateHttpRequest(uri));
}

// On the file looper.
void ImageDataCache::OnComplete(base::net::HttpClient*, base::net::HttpResponse* response) {
  ImageBytes bytes;
  if (response->status_code == base::net::kHttpOk) bytes = std::move(response->body);
  if (bytes && disk_cache_) SaveToDiskCacheAsync(response->url, bytes);
  LooperThread::MainLooper()->Post([this, alive = alive_, url = response->url, bytes] {
    if (!alive) return;
    network_clients_.erase(url);
    Finish(url, bytes);
  });
}

void ImageDataCache::SaveToDiskCacheAsync(const std::string& url, const ImageBytes& bytes) {
  Async::PostTask([cache = disk_cache_, url, bytes] {
    cache->Save(url, {reinterpret_cast<const char*>(bytes->data()), bytes->size()});
  });
}

void ImageDataCache::Finish(const std::string& uri, const ImageBytes& bytes) {
  if (bytes) data_cache_.Put(uri, bytes, bytes->size());
  if (const auto request = pending_requests_.extract(uri)) request.mapped().Resolve(bytes);
}

}  // namespace zxui
