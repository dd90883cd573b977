#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace base {

// A private copy of a file's bytes in memory, sealed so that no process, this one included, can
// write, shrink or grow it. The system loader can load it through its descriptor's link in /proc,
// which reads "/memfd:<name> (deleted)".
class SealedCopy {
 public:
  // Copies what the open file `source` holds now, reading it in pieces. Null when it holds more
  // than `max_size` bytes (`code` is EFBIG), cannot be read (EIO) or cannot be copied (the system's
  // reason).
  static std::unique_ptr<SealedCopy> Make(int source, const std::string& name, int64_t max_size,
                                          int& code);
  ~SealedCopy();
  SealedCopy(const SealedCopy&) = delete;
  SealedCopy& operator=(const SealedCopy&) = delete;

  int fd() const { return fd_; }
  // Valid for as long as this lives.
  std::string_view bytes() const { return {static_cast<const char*>(mapping_), size_}; }

  // Moves the copy to a descriptor with a higher number. False when there is none.
  bool Renumber();

 private:
  SealedCopy(int fd, const void* mapping, size_t size) : fd_(fd), mapping_(mapping), size_(size) {}

  int fd_;
  const void* mapping_;
  size_t size_;
};

}  // namespace base
