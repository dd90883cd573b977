#include "base/mmap_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <utility>
#include <vector>

#include "base/file.h"
#include "base/scoped.h"
#include "sealed_copy.h"

namespace base::mmap_file {
namespace {

class SealedFile : public MemoryMapping {
 public:
  explicit SealedFile(std::unique_ptr<SealedCopy> copy) : copy_(std::move(copy)) {}

  std::span<const uint8_t> Bytes() const override {
    const std::string_view bytes = copy_->bytes();
    return {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()};
  }

 private:
  const std::unique_ptr<SealedCopy> copy_;
};

class CopiedFile : public MemoryMapping {
 public:
  explicit CopiedFile(const std::string& content) : bytes_(content.begin(), content.end()) {}

  std::span<const uint8_t> Bytes() const override { return bytes_; }

 private:
  const std::vector<uint8_t> bytes_;
};

// Empty when the path names no regular file on the disk. A mapping of the file itself would change
// with it, and a read beyond its end, once it was cut short, would kill the process with a bus
// error; so what is mapped is a sealed copy, made of the bytes that the file held when it was
// opened.
std::optional<std::unique_ptr<MemoryMapping>> CopyFromDisk(const std::string& path,
                                                           int64_t max_size) {
  const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (descriptor < 0) return std::nullopt;
  const ScopeExit close_file([descriptor] { close(descriptor); });

  struct stat status {};
  if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  if (status.st_size > max_size) return nullptr;
  int code = 0;
  auto copy = SealedCopy::Make(descriptor, path, status.st_size, code);
  if (!copy || copy->bytes().empty()) return nullptr;
  return std::make_unique<SealedFile>(std::move(copy));
}

}  // namespace

std::unique_ptr<MemoryMapping> Mmap(const std::string& path, int64_t max_size) {
  if (auto copy = CopyFromDisk(path, max_size)) return std::move(*copy);
  const auto content = util::file::ReadAppResFileContent(path, max_size);
  return content && !content->empty() ? std::make_unique<CopiedFile>(*content) : nullptr;
}

}  // namespace base::mmap_file
