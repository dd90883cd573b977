#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "base/file.h"

// What the fuzz targets share. Each target is one process that libFuzzer calls again and again.
namespace kelmar::fuzz {

inline std::string_view AsText(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// A folder of this process's own, for the formats that are read from files.
inline const std::string& ScratchDir() {
  // Never destroyed: it is removed at exit, after the statics are gone.
  static const std::string* const dir = [] {
    auto* path = new std::string("/tmp/kelmar-fuzz-XXXXXX");
    if (!mkdtemp(path->data())) std::abort();
    std::atexit([] { std::filesystem::remove_all(ScratchDir()); });
    return path;
  }();
  return *dir;
}

// Writes `bytes` to `name` inside the scratch folder, making the folders on the way, and returns
// the file's path.
inline std::string WriteScratchFile(const std::string& name, std::string_view bytes) {
  const std::string path = util::file::MakeFilePath(ScratchDir(), name);
  util::file::EnsureDirExist(path.substr(0, path.rfind('/')));
  util::file::WriteFileContent(path, bytes);
  return path;
}

}  // namespace kelmar::fuzz
