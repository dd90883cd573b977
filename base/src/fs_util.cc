#include "base/fs_util.h"

#include <memory>

#include <zip.h>

#include "base/analytics.h"
#include "base/crypto.h"
#include "base/file.h"
#include "base/log.h"

namespace util::file_system {
namespace {

constexpr std::string_view kPackMarker = "!/";

struct PackedPath {
  std::string pack;
  std::string entry;
};

// A folder's name may end in "!" too, so the pack is the first such prefix that is a file.
std::optional<PackedPath> SplitPath(const std::string& path) {
  for (size_t at = path.find(kPackMarker); at != path.npos; at = path.find(kPackMarker, at + 1)) {
    std::string pack = path.substr(0, at);
    if (file::GetFileLength(pack)) return {{std::move(pack), path.substr(at + kPackMarker.size())}};
  }
  return std::nullopt;
}

using Pack = std::unique_ptr<zip_t, decltype(&zip_discard)>;

Pack OpenPack(const PackedPath& packed) {
  return {zip_open(packed.pack.c_str(), ZIP_RDONLY, nullptr), zip_discard};
}

void LogRefusal(const std::string& path, std::string_view reason, const zip_stat_t& entry) {
  KLOG(kError) << "refused packed file " << path << ": " << reason << " (it states " << entry.size
               << " bytes, packed in " << entry.comp_size << ")";
}

// What the directory states of an entry, if the entry may be inflated at all. The directory is
// written by whoever made the pack, so its sizes are bounds to hold the entry to, not facts.
std::optional<zip_stat_t> StatEntry(zip_t* pack, const std::string& entry,
                                    const std::string& path) {
  zip_stat_t stat;
  zip_stat_init(&stat);
  constexpr zip_uint64_t kSizes = ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_INDEX;
  if (zip_stat(pack, entry.c_str(), 0, &stat) != 0 || (stat.valid & kSizes) != kSizes) {
    return std::nullopt;
  }
  if (stat.size > static_cast<zip_uint64_t>(FSUtil::kMaxEntrySize)) {
    LogRefusal(path, "larger than any packed file may be", stat);
    return std::nullopt;
  }
  const bool is_dense = stat.size <= static_cast<zip_uint64_t>(FSUtil::kRatioFreeSize) ||
                        stat.size / FSUtil::kMaxInflationRatio <= stat.comp_size;
  if (!is_dense) {
    LogRefusal(path, "inflates too far", stat);
    return std::nullopt;
  }
  return stat;
}

// Reading to the end also checks the checksum; the stated size bounds what is taken meanwhile.
std::optional<std::string> Inflate(zip_t* pack, const zip_stat_t& stat, const std::string& path) {
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(
      zip_fopen_index(pack, stat.index, 0), zip_fclose);
  if (!entry) return std::nullopt;
  std::string content;
  content.reserve(stat.size);
  char chunk[16 << 10];
  zip_int64_t count = 0;
  while ((count = zip_fread(entry.get(), chunk, sizeof chunk)) > 0) {
    if (static_cast<zip_uint64_t>(count) > stat.size - content.size()) {
      LogRefusal(path, "inflates beyond the size that it states", stat);
      return std::nullopt;
    }
    content.append(chunk, static_cast<size_t>(count));
  }
  if (count < 0 || content.size() != stat.size) return std::nullopt;
  return content;
}

}  // namespace

std::string FSUtil::GenerateFSDir(std::string_view dir, std::string_view pack_name) {
  return file::MakeFilePath(dir, pack_name).append(kPackMarker);
}

bool FSUtil::IsFSFilePath(const std::string& path) { return SplitPath(path).has_value(); }

std::optional<int64_t> FSUtil::GetFSFileLength(const std::string& path) {
  const auto packed = SplitPath(path);
  const Pack pack = packed ? OpenPack(*packed) : Pack(nullptr, zip_discard);
  const auto stat = pack ? StatEntry(pack.get(), packed->entry, path) : std::nullopt;
  return stat ? std::optional(static_cast<int64_t>(stat->size)) : std::nullopt;
}

std::optional<std::string> FSUtil::ReadFSFile(const std::string& path) {
  const auto packed = SplitPath(path);
  const Pack pack = packed ? OpenPack(*packed) : Pack(nullptr, zip_discard);
  const auto stat = pack ? StatEntry(pack.get(), packed->entry, path) : std::nullopt;
  return stat ? Inflate(pack.get(), *stat, path) : std::nullopt;
}

bool FSUtil::ReadFSFile(const std::string& path, std::vector<uint8_t>& bytes) {
  const auto content = ReadFSFile(path);
  if (content) bytes.assign(content->begin(), content->end());
  return content.has_value();
}

std::optional<std::string> FSUtil::GetFSFileMd5(const std::string& path) {
  const auto content = ReadFSFile(path);
  return content ? std::optional(crypto::Md5(*content)) : std::nullopt;
}

bool FSUtil::ExtractFSFile(const std::string& path, const std::string& destination) {
  const auto content = ReadFSFile(path);
  return content && file::WriteFileContent(destination, *content);
}

void FSUtil::LogLoadImageFailEvent(const std::string& path, const std::vector<uint8_t>& bytes) {
  base::analytics::LogEventWith2Properties("load_image_fail", "path", path, "size",
                                           std::to_string(bytes.size()));
}

}  // namespace util::file_system
