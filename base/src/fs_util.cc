#include "base/fs_util.h"

#include <memory>

#include <zip.h>

#include "base/analytics.h"
#include "base/crypto.h"
#include "base/file.h"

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

// The size that the pack states is not trusted; reading to the end also checks the checksum.
std::optional<std::string> ReadToEnd(zip_file_t* entry) {
  std::string content;
  char chunk[16 << 10];
  zip_int64_t count = 0;
  while ((count = zip_fread(entry, chunk, sizeof chunk)) > 0) {
    content.append(chunk, static_cast<size_t>(count));
  }
  if (count < 0) return std::nullopt;
  return content;
}

}  // namespace

std::string FSUtil::GenerateFSDir(std::string_view dir, std::string_view pack_name) {
  return file::MakeFilePath(dir, pack_name).append(kPackMarker);
}

bool FSUtil::IsFSFilePath(const std::string& path) { return SplitPath(path).has_value(); }

std::optional<std::string> FSUtil::ReadFSFile(const std::string& path) {
  const auto packed = SplitPath(path);
  if (!packed) return std::nullopt;
  const std::unique_ptr<zip_t, decltype(&zip_discard)> pack(
      zip_open(packed->pack.c_str(), ZIP_RDONLY, nullptr), zip_discard);
  if (!pack) return std::nullopt;
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(
      zip_fopen(pack.get(), packed->entry.c_str(), 0), zip_fclose);
  return entry ? ReadToEnd(entry.get()) : std::nullopt;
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
