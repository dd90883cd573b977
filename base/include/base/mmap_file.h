#pragma once

#include <cstdint>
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

// Maps a file on the disk; an application resource, which cannot be mapped, is read into memory.
// Null when the file is missing or empty.
std::unique_ptr<MemoryMapping> Mmap(const std::string& path);

}  // namespace base::mmap_file
