#include "base/shared_library.h"

#include <dlfcn.h>
#include <link.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace base {
namespace {

template <typename T>
bool ReadAt(std::ifstream& file, uint64_t offset, T& record) {
  file.seekg(static_cast<std::streamoff>(offset));
  return file.read(reinterpret_cast<char*>(&record), sizeof record).good();
}

// The system loader maps segments without comparing them with the file's length, so a library
// that was cut short would kill the process with a bus error. It reports all other damage to the
// headers itself.
bool IsTruncated(const std::string& path, uint64_t file_size) {
  std::ifstream file(path, std::ios::binary);
  ElfW(Ehdr) header;
  if (!ReadAt(file, 0, header) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0) return false;
  for (size_t i = 0; i < header.e_phnum; ++i) {
    ElfW(Phdr) segment;
    if (!ReadAt(file, header.e_phoff + i * sizeof segment, segment)) return false;
    if (segment.p_type != PT_LOAD) continue;
    if (segment.p_offset > file_size || segment.p_filesz > file_size - segment.p_offset)
      return true;
  }
  return false;
}

}  // namespace

SharedLibrary OpenSharedLibrary(const std::string& path, SharedLibraryError& error) {
  const auto fail = [&error](uint32_t code, std::string message) {
    error = {code, std::move(message)};
    return nullptr;
  };

  std::error_code failure;
  const std::string absolute = std::filesystem::absolute(path, failure).string();
  if (failure || absolute.find('$') != std::string::npos ||
      absolute.find('\0') != std::string::npos) {
    return fail(EINVAL, path + ": not a usable library path");
  }
  const uint64_t size = std::filesystem::file_size(absolute, failure);
  const bool exists = !failure;
  if (exists && IsTruncated(absolute, size)) return fail(ENOEXEC, absolute + ": file is truncated");

  // Binding at once turns a missing symbol into a failed load instead of a later crash.
  void* handle = dlopen(absolute.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) return fail(exists ? ENOEXEC : ENOENT, dlerror());
  return static_cast<SharedLibrary>(handle);
}

void* FindOwnSymbol(SharedLibrary library, const std::string& name) {
  void* address = library ? dlsym(library, name.c_str()) : nullptr;
  if (!address) return nullptr;

  void* own_object = nullptr;
  void* defining_object = nullptr;
  Dl_info info;
  const bool located = dlinfo(library, RTLD_DI_LINKMAP, &own_object) == 0 &&
                       dladdr1(address, &info, &defining_object, RTLD_DL_LINKMAP) != 0;
  return located && defining_object == own_object ? address : nullptr;
}

void CloseSharedLibrary(SharedLibrary library) {
  if (library) dlclose(library);
}

}  // namespace base
