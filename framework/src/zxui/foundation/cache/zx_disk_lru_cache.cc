#include "framework/zxui/foundation/cache/zx_disk_lru_cache.h"

#include <algorithm>
#include <charconv>
#include <ctime>
#include <optional>

#include "base/crypto.h"
#include "base/file.h"

namespace zxui {
namespace {

using util::crypto::Md5;
using namespace util::file;

constexpr char kMetaSuffix[] = ".meta";
constexpr char kSeparator = '|';

struct Record {
  std::string url;
  std::string md5;
  size_t size = 0;
};

// What is no number counts as 0; a fraction is cut off.
size_t ParseSize(std::string_view text) {
  size_t size = 0;
  if (text.find_first_not_of("0123456789.") == text.npos && std::ranges::count(text, '.') <= 1) {
    std::from_chars(text.data(), text.data() + text.size(), size);
  }
  return size;
}

// The URL may hold separators, so the other fields are taken from the right.
std::optional<Record> ReadRecord(const std::string& path) {
  std::string text = ReadFileContent(path + kMetaSuffix).value_or("");
  std::string size, time, md5;
  for (std::string* field : {&size, &time, &md5}) {
    const size_t separator = text.rfind(kSeparator);
    if (separator == text.npos) return std::nullopt;
    *field = text.substr(separator + 1);
    text.resize(separator);
  }
  return Record{std::move(text), std::move(md5), ParseSize(size)};
}

std::string FormatRecord(const std::string& url, std::string_view content) {
  return url + kSeparator + Md5(content) + kSeparator + std::to_string(std::time(nullptr)) +
         kSeparator + std::to_string(content.size());
}

bool IsIntact(const std::string& path, const Record& record) {
  const auto content = ReadFileContent(path);
  return content && Md5(*content) == record.md5;
}

void RemoveFiles(const std::string& path) {
  RemoveFile(path);
  RemoveFile(path + kMetaSuffix);
}

}  // namespace

void DiskLRUCache::BuildDiskCache(bool verify) {
  EnumDir(dir_, [&](const std::string& path, bool is_file, bool&) {
    if (!is_file || path.ends_with(kMetaSuffix)) return;
    const auto record = ReadRecord(path);
    if (record && (!verify || IsIntact(path, *record))) {
      Put(record->url, path, record->size);
    } else {
      RemoveFiles(path);
    }
  });
}

void DiskLRUCache::Save(const std::string& url, std::string_view content) {
  const std::string path = MakeFilePath(dir_, Md5(url));
  Remove(url);
  if (EnsureDirExist(dir_) && WriteFileContent(path, content) &&
      WriteFileContent(path + kMetaSuffix, FormatRecord(url, content))) {
    Put(url, path, content.size());
  } else {
    RemoveFiles(path);
  }
}

void DiskLRUCache::OnEvict(const std::string&, const std::string& path) { RemoveFiles(path); }

}  // namespace zxui
