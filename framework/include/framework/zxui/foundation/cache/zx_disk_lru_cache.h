#pragma once

#include <string>
#include <string_view>

#include "framework/zxui/foundation/cache/zx_lru_cache.h"

namespace zxui {

// Downloads kept in a directory of their own: maps a URL to the path of its file, and deletes the
// files that it evicts. A file is named by the MD5 of its URL; beside it, "<name>.meta" holds
// "<URL>|<MD5 of the content>|<seconds since 1970>|<size>".
class DiskLRUCache : public LRUCache<std::string, std::string> {
 public:
  DiskLRUCache(size_t capacity, std::string dir) : LRUCache(capacity), dir_(std::move(dir)) {}

  // Enters the files of earlier runs and deletes those without a usable record; with `verify` also
  // those whose content has changed.
  void BuildDiskCache(bool verify);

  // Writes and enters a download. If that fails, nothing of it stays.
  void Save(const std::string& url, std::string_view content);

 protected:
  void OnEvict(const std::string& url, const std::string& path) override;

 private:
  const std::string dir_;
};

}  // namespace zxui
