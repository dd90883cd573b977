#include <utility>

#include <flatbuffers/base.h>

#include "base/file.h"
#include "base/log.h"
#include "base/mmap_file.h"
#include "framework/zxui/foundation/resources/zx_assets.h"

namespace zxui {
namespace {

constexpr int kReadOk = 0;
constexpr int kReadFailed = -1;

int CopyFrom(int64_t offset, const std::optional<std::string>& content,
             std::vector<uint8_t>& bytes) {
  if (!content || offset < 0 || std::cmp_greater(offset, content->size())) return kReadFailed;
  bytes.assign(content->begin() + offset, content->end());
  return kReadOk;
}

class DiskAssetFile : public AssetsFile {
 public:
  explicit DiskAssetFile(std::string path) : path_(std::move(path)) {}

  const std::string& path() const override { return path_; }

  int Read(int64_t offset, std::vector<uint8_t>& bytes) override {
    return CopyFrom(offset, util::file::ReadFileContent(path_), bytes);
  }

 private:
  uint64_t GetSize() override { return util::file::GetFileLength(path_).value_or(0); }

  const void* Data() override {
    // No larger index can be read, so none is copied.
    mapping_ = base::mmap_file::Mmap(path_, FLATBUFFERS_MAX_BUFFER_SIZE - 1);
    // The file may have been replaced since it was measured.
    const bool is_whole = mapping_ && mapping_->Bytes().size() >= size();
    return is_whole ? mapping_->Bytes().data() : nullptr;
  }

  const std::string path_;
  std::unique_ptr<base::mmap_file::MemoryMapping> mapping_;
};

class AppResAssetFile : public AssetsFile {
 public:
  explicit AppResAssetFile(std::string path) : path_(std::move(path)) {}

  const std::string& path() const override { return path_; }

  int Read(int64_t offset, std::vector<uint8_t>& bytes) override {
    return CopyFrom(offset, util::file::ReadAppResFileContent(path_), bytes);
  }

 private:
  uint64_t GetSize() override {
    if (const auto length = util::file::GetAppResFileLength(path_)) return *length;
    KLOG(kError) << "read res error: path = " << path_ << ", err = " << kReadFailed;
    return 0;
  }

  const void* Data() override {
    // What could not be read stays zero, and fails verification.
    Read(0, bytes_);
    bytes_.resize(size());
    return bytes_.data();
  }

  const std::string path_;
  std::vector<uint8_t> bytes_;
};

}  // namespace

std::unique_ptr<AssetsFile> AssetsFile::Of(const std::string& path) {
  return std::make_unique<DiskAssetFile>(path);
}

std::unique_ptr<AssetsFile> AssetsFile::OfAppRes(const std::string& path) {
  return std::make_unique<AppResAssetFile>(path);
}

uint64_t AssetsFile::size() {
  if (!size_) size_ = GetSize();
  return *size_;
}

const void* AssetsFile::buffer() {
  if (!buffer_) buffer_ = size() != 0 ? Data() : nullptr;
  return *buffer_;
}

}  // namespace zxui
