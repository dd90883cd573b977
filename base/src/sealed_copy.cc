#include "sealed_copy.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>
#include <vector>

namespace base {
namespace {

// Bounds the memory that a copy takes beside the copy itself.
constexpr size_t kPieceSize = size_t{1} << 20;

// Asked for, a memory file may be executed even where the kernel makes them not executable by
// default. Kernels before 6.3 know no such flag and refuse it.
constexpr unsigned kAllowExecuting = 0x0010U;

constexpr int kSeals = F_SEAL_WRITE | F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_SEAL;

// The kernel keeps at most this much of a memory file's name.
constexpr size_t kMaxNameSize = 249;

int MakeMemoryFile(const std::string& name) {
  // The end of a long name tells more than its start.
  const std::string shown = name.substr(name.size() - std::min(name.size(), kMaxNameSize));
  const int fd = memfd_create(shown.c_str(), MFD_CLOEXEC | MFD_ALLOW_SEALING | kAllowExecuting);
  if (fd >= 0 || errno != EINVAL) return fd;
  return memfd_create(shown.c_str(), MFD_CLOEXEC | MFD_ALLOW_SEALING);
}

bool WriteAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    const ssize_t written = write(fd, data, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    data += written;
    size -= static_cast<size_t>(written);
  }
  return true;
}

// Fills `copy` with what `source` holds; 0, or why not.
int CopyInPieces(int source, int copy, int64_t max_size, int64_t& size) {
  std::vector<char> piece(kPieceSize);
  for (size = 0;;) {
    const ssize_t got = pread(source, piece.data(), piece.size(), static_cast<off_t>(size));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return EIO;
    if (got == 0) return 0;
    // The file may have grown since its size was looked at.
    if (got > max_size - size) return EFBIG;
    if (!WriteAll(copy, piece.data(), static_cast<size_t>(got))) return errno ? errno : EIO;
    size += got;
  }
}

}  // namespace

std::unique_ptr<SealedCopy> SealedCopy::Make(int source, const std::string& name, int64_t max_size,
                                             int& code) {
  const int fd = MakeMemoryFile(name);
  if (fd < 0) {
    code = errno;
    return nullptr;
  }
  int64_t size = 0;
  code = CopyInPieces(source, fd, max_size, size);
  if (code == 0 && fcntl(fd, F_ADD_SEALS, kSeals) != 0) code = errno;
  // Once sealed, the copy cannot shrink beneath its mapping, so reading it never faults.
  void* mapping = nullptr;
  if (code == 0 && size > 0) {
    mapping = mmap(nullptr, static_cast<size_t>(size), PROT_READ, MAP_SHARED, fd, 0);
    if (mapping == MAP_FAILED) code = errno;
  }
  if (code != 0) {
    close(fd);
    return nullptr;
  }
  return std::unique_ptr<SealedCopy>(new SealedCopy(fd, mapping, static_cast<size_t>(size)));
}

SealedCopy::~SealedCopy() {
  if (mapping_) munmap(const_cast<void*>(mapping_), size_);
  close(fd_);
}

bool SealedCopy::Renumber() {
  const int other = fcntl(fd_, F_DUPFD_CLOEXEC, fd_ + 1);
  if (other < 0) return false;
  close(std::exchange(fd_, other));
  return true;
}

}  // namespace base
