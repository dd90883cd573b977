#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <string>

namespace base::mmap_file {

// The read-only bytes of a file, aligned for any type and valid for as long as this lives.
class MemoryMapping {
 public:
  virtual ~MemoryMapping() = default;
  virtual std::span<const uint8_t> Bytes() const = 0;
};

// The bytes that a file on the disk holds when it is opened, in a private sealed copy that nothing
// written to the file, nor cutting it short, reaches afterwards; an application resource is read
// into memory. Null when the file is missing, empty, larger than `max_size` (and then left unread)
// or grows while it is copied.
std::unique_ptr<MemoryMapping> Mmap(const std::string& path,
                                    int64_t max_size = std::numeric_limits<int64_t>::max());

}  // namespace base::mmap_file
