#include "base/mmap_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "base/file.h"
#include "base/scoped.h"

namespace base::mmap_file {
namespace {

class MappedFile : public MemoryMapping {
 public:
  MappedFile(void* address, size_t size) : address_(address), size_(size) {}
  MappedFile(const MappedFile&) = delete;
  ~MappedFile() override { munmap(address_, size_); }

  std::span<const uint8_t> Bytes() const override {
    return {static_cast<const uint8_t*>(address_), size_};
  }

 private:
  void* const address_;
  const size_t size_;
};

class CopiedFile : public MemoryMapping {
 public:
  explicit CopiedFile(const std::string& content) : bytes_(content.begin(), content.end()) {}

  std::span<const uint8_t> Bytes() const override { return bytes_; }

 private:
  const std::vector<uint8_t> bytes_;
};

std::unique_ptr<MemoryMapping> MapFromDisk(const std::string& path) {
  const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (descriptor < 0) return nullptr;
  const ScopeExit close_file([descriptor] { close(descriptor); });

  struct stat status {};
  if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) return nullptr;
  const auto size = static_cast<size_t>(status.st_size);
  void* address = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, descriptor, 0);
  return address == MAP_FAILED ? nullptr : std::make_unique<MappedFile>(address, size);
}

}  // namespace

std::unique_ptr<MemoryMapping> Mmap(const std::string& path) {
  if (auto mapping = MapFromDisk(path)) return mapping;
  const auto content = util::file::ReadAppResFileContent(path);
  return content && !content->empty() ? std::make_unique<CopiedFile>(*content) : nullptr;
}

}  // namespace base::mmap_file
