#include "base/shared_library.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <utility>

#include "base/file.h"
#include "sealed_copy.h"

namespace base {
namespace {

std::nullptr_t Fail(SharedLibraryError& error, uint32_t code, std::string message) {
  error = {code, std::move(message)};
  return nullptr;
}

constexpr std::string_view kWritableByOthers = "writable by other users";

template <typename T>
bool ReadAt(std::string_view bytes, uint64_t offset, T& record) {
  if (offset > bytes.size() || sizeof record > bytes.size() - offset) return false;
  std::memcpy(&record, bytes.data() + offset, sizeof record);
  return true;
}

// The system loader maps segments without comparing them with the file's length, so a library
// that was cut short would kill the process with a bus error. It reports all other damage to the
// headers itself.
bool IsTruncated(std::string_view bytes) {
  ElfW(Ehdr) header;
  if (!ReadAt(bytes, 0, header) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0) return false;
  const uint64_t file_size = bytes.size();
  for (size_t i = 0; i < header.e_phnum; ++i) {
    ElfW(Phdr) segment;
    if (!ReadAt(bytes, header.e_phoff + i * sizeof segment, segment)) return false;
    if (segment.p_type != PT_LOAD) continue;
    if (segment.p_offset > file_size || segment.p_filesz > file_size - segment.p_offset)
      return true;
  }
  return false;
}

bool IsWritableByOthers(mode_t mode) { return (mode & (S_IWGRP | S_IWOTH)) != 0; }

// Whether a folder from the file's own up to `top` may be written by users other than its owner,
// who could then put another file in its place.
bool InFolderWritableByOthers(const std::filesystem::path& file, const std::filesystem::path& top) {
  for (std::filesystem::path folder = file.parent_path();; folder = folder.parent_path()) {
    struct stat status;
    if (stat(folder.c_str(), &status) != 0 || IsWritableByOthers(status.st_mode)) return true;
    if (folder == top || folder == folder.parent_path()) return false;
  }
}

std::string FdPath(const std::string& proc, int fd) { return proc + "/fd/" + std::to_string(fd); }

// Where the open file lies now, links resolved.
std::optional<std::filesystem::path> LocationOf(int fd) {
  std::error_code failure;
  std::filesystem::path location = std::filesystem::read_symlink(FdPath("/proc/self", fd), failure);
  if (failure || location.is_relative()) return std::nullopt;
  return location;
}

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The system loader takes a name that it has loaded before for that library, so no two loaded
// libraries may share a name.
bool IsLoadedName(const std::string& name) {
  auto matches = [](dl_phdr_info* info, size_t, void* wanted) {
    return info->dlpi_name && *static_cast<std::string*>(wanted) == info->dlpi_name ? 1 : 0;
  };
  return dl_iterate_phdr(matches, const_cast<std::string*>(&name)) != 0;
}

// A name by which the system loader opens the file behind `fd`. Under this process's own number a
// debugger can open it too; "self" serves where that number is not this process's in /proc.
std::string LoadNameOf(int fd) {
  struct stat own;
  struct stat named;
  const std::string by_pid = FdPath("/proc/" + std::to_string(getpid()), fd);
  if (fstat(fd, &own) == 0 && stat(by_pid.c_str(), &named) == 0 && SameFile(own, named))
    return by_pid;
  return FdPath("/proc/self", fd);
}

// The private copy of each library loaded from one, and the file it was made from. The system
// loader keeps the copy's name as the library's, so the copy stays open while it is loaded. So
// does the file, so that no other file takes its inode number while the library is known by it.
struct LoadedFiles {
  struct Files {
    std::string name;
    std::shared_ptr<const SealedCopy> copy;
    int source;
    uint64_t device;
    uint64_t inode;
  };
  std::mutex mutex;
  std::map<SharedLibrary, Files> by_library;
};

LoadedFiles& Loaded() {
  // Never destroyed: libraries stay loaded while the process exits.
  static auto* files = new LoadedFiles;
  return *files;
}

// The copy of a library loaded from the same file with the same bytes, or null.
std::shared_ptr<const SealedCopy> LoadedCopyOf(uint64_t device, uint64_t inode,
                                               std::string_view bytes) {
  LoadedFiles& loaded = Loaded();
  const std::lock_guard lock(loaded.mutex);
  for (const auto& [library, files] : loaded.by_library) {
    if (files.device == device && files.inode == inode && files.copy->bytes() == bytes)
      return files.copy;
  }
  return nullptr;
}

}  // namespace

std::unique_ptr<SharedLibraryFile> SharedLibraryFile::Open(const std::string& path,
                                                           SharedLibraryError& error,
                                                           const std::string& folder) {
  if (path.empty() || path.find('\0') != std::string::npos)
    return Fail(error, EINVAL, "not a usable library path");
  // Not blocking: a pipe in place of the library would wait for a writer.
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) {
    const int code = errno;
    return Fail(error, code, std::strerror(code));
  }
  struct stat status;
  const bool regular = fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
  std::unique_ptr<SharedLibraryFile> file(
      new SharedLibraryFile(fd, path, regular ? status.st_dev : 0, regular ? status.st_ino : 0));
  if (!regular) return Fail(error, EINVAL, "not a regular file");
  if (IsWritableByOthers(status.st_mode)) return Fail(error, EPERM, std::string(kWritableByOthers));

  const auto location = LocationOf(fd);
  std::error_code failure;
  if (!folder.empty()) {
    if (!location || !util::file::IsPathInside(location->string(), folder))
      return Fail(error, EXDEV, "path outside its folder");
    const std::filesystem::path top = std::filesystem::canonical(folder, failure);
    if (failure || InFolderWritableByOthers(*location, top))
      return Fail(error, EPERM, std::string(kWritableByOthers));
  } else if (location && InFolderWritableByOthers(*location, location->parent_path())) {
    return Fail(error, EPERM, std::string(kWritableByOthers));
  }
  return file;
}

SharedLibraryFile::SharedLibraryFile(int fd, std::string path, uint64_t device, uint64_t inode)
    : fd_(fd), path_(std::move(path)), device_(device), inode_(inode) {}

SharedLibraryFile::~SharedLibraryFile() {
  if (fd_ >= 0) close(fd_);
}

bool SharedLibraryFile::MakeCopy(SharedLibraryError& error) {
  const auto refuse = [&error](uint32_t code, std::string message) {
    error = {code, std::move(message)};
    return false;
  };
  struct stat status;
  if (fstat(fd_, &status) != 0) return refuse(EIO, "cannot be read");
  // Refused before it is read, however little of it the disk holds.
  if (status.st_size > kMaxSharedLibrarySize) return refuse(EFBIG, "too large to check");
  int code = 0;
  std::unique_ptr<SealedCopy> copy = SealedCopy::Make(fd_, path_, kMaxSharedLibrarySize, code);
  if (!copy) {
    if (code == EFBIG) return refuse(EFBIG, "too large to check");
    return refuse(EIO, code == EIO ? "cannot be read" : std::strerror(code));
  }
  copy_ = std::move(copy);
  return true;
}

std::optional<std::string_view> SharedLibraryFile::Content(SharedLibraryError& error) {
  if (!copy_ && !MakeCopy(error)) return std::nullopt;
  return copy_->bytes();
}

SharedLibrary SharedLibraryFile::Load(SharedLibraryError& error) {
  if (loaded_) return Fail(error, EINVAL, "loaded already");
  if (!copy_ && !MakeCopy(error)) return nullptr;
  if (IsTruncated(copy_->bytes())) return Fail(error, ENOEXEC, "truncated");

  // Loaded again under the name that it has, the library is the one already loaded.
  std::shared_ptr<const SealedCopy> copy = LoadedCopyOf(device_, inode_, copy_->bytes());
  if (!copy) copy = copy_;
  std::string name = LoadNameOf(copy->fd());
  while (copy == copy_ && IsLoadedName(name)) {
    // Something else loaded a library under this name; another number will do.
    if (!copy_->Renumber()) return Fail(error, EIO, "no file descriptor left");
    name = LoadNameOf(copy_->fd());
  }
  // Binding at once turns a missing symbol into a failed load instead of a later crash.
  void* handle = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* reason = dlerror();
    return Fail(error, ENOEXEC, reason ? reason : "cannot be loaded");
  }
  loaded_ = true;
  const auto library = static_cast<SharedLibrary>(handle);
  LoadedFiles& loaded = Loaded();
  // Not held while the library loads, since its constructors may load others.
  const std::lock_guard lock(loaded.mutex);
  const bool first =
      loaded.by_library
          .try_emplace(library, LoadedFiles::Files{std::move(name), copy, fd_, device_, inode_})
          .second;
  if (first) fd_ = -1;
  return library;
}

SharedLibrary OpenSharedLibrary(const std::string& path, SharedLibraryError& error) {
  const auto file = SharedLibraryFile::Open(path, error);
  return file ? file->Load(error) : nullptr;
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
  if (!library) return;
  dlclose(library);
  LoadedFiles& loaded = Loaded();
  const std::lock_guard lock(loaded.mutex);
  const auto found = loaded.by_library.find(library);
  // A library that another load still holds keeps its copy.
  if (found == loaded.by_library.end() || IsLoadedName(found->second.name)) return;
  close(found->second.source);
  loaded.by_library.erase(found);
}

}  // namespace base
