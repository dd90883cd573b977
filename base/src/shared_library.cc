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
#include <vector>

#include "base/file.h"

namespace base {
namespace {

std::nullptr_t Fail(SharedLibraryError& error, uint32_t code, std::string message) {
  error = {code, std::move(message)};
  return nullptr;
}

template <typename T>
bool ReadAt(int fd, uint64_t offset, T& record) {
  return pread(fd, &record, sizeof record, static_cast<off_t>(offset)) == sizeof record;
}

// The system loader maps segments without comparing them with the file's length, so a library
// that was cut short would kill the process with a bus error. It reports all other damage to the
// headers itself.
bool IsTruncated(int fd, uint64_t file_size) {
  ElfW(Ehdr) header;
  if (!ReadAt(fd, 0, header) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0) return false;
  for (size_t i = 0; i < header.e_phnum; ++i) {
    ElfW(Phdr) segment;
    if (!ReadAt(fd, header.e_phoff + i * sizeof segment, segment)) return false;
    if (segment.p_type != PT_LOAD) continue;
    if (segment.p_offset > file_size || segment.p_filesz > file_size - segment.p_offset)
      return true;
  }
  return false;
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

// The open files of each library loaded from one: its first, whose name the library bears, and any
// that loaded it again. The system loader keeps the name of each as another name of the library, so
// they stay open while it is loaded; a new file under a number still in use would load it again.
struct LoadedFiles {
  struct Files {
    std::string name;
    std::vector<int> fds;
  };
  std::mutex mutex;
  std::map<SharedLibrary, Files> by_library;
};

LoadedFiles& Loaded() {
  // Never destroyed: libraries stay loaded while the process exits.
  static auto* files = new LoadedFiles;
  return *files;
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
  std::unique_ptr<SharedLibraryFile> file(new SharedLibraryFile(fd, path));
  struct stat status;
  if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
    return Fail(error, EINVAL, "not a regular file");
  if (!folder.empty()) {
    const auto location = LocationOf(fd);
    if (!location || !util::file::IsPathInside(location->string(), folder))
      return Fail(error, EXDEV, "path outside its folder");
  }
  return file;
}

SharedLibraryFile::~SharedLibraryFile() {
  if (fd_ >= 0) close(fd_);
}

const std::string* SharedLibraryFile::Content(SharedLibraryError& error) {
  if (content_) return &*content_;
  struct stat status;
  if (fstat(fd_, &status) != 0) return Fail(error, EIO, "cannot be read");
  if (status.st_size > kMaxSharedLibrarySize) return Fail(error, EFBIG, "too large to check");

  std::string content(static_cast<size_t>(status.st_size), '\0');
  for (size_t done = 0; done < content.size();) {
    const ssize_t got =
        pread(fd_, content.data() + done, content.size() - done, static_cast<off_t>(done));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return Fail(error, EIO, "cannot be read");
    done += static_cast<size_t>(got);
  }
  return &content_.emplace(std::move(content));
}

SharedLibrary SharedLibraryFile::Load(SharedLibraryError& error) {
  if (fd_ < 0) return Fail(error, EINVAL, "loaded already");
  struct stat status;
  if (fstat(fd_, &status) != 0) return Fail(error, EIO, "cannot be read");
  if (IsTruncated(fd_, static_cast<uint64_t>(status.st_size)))
    return Fail(error, ENOEXEC, "truncated");

  std::string name = LoadNameOf(fd_);
  while (IsLoadedName(name)) {
    // Something else loaded a library under this name; another number will do.
    const int other = fcntl(fd_, F_DUPFD_CLOEXEC, fd_ + 1);
    if (other < 0) return Fail(error, EIO, "no file descriptor left");
    close(std::exchange(fd_, other));
    name = LoadNameOf(fd_);
  }
  // Binding at once turns a missing symbol into a failed load instead of a later crash.
  void* handle = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* reason = dlerror();
    return Fail(error, ENOEXEC, reason ? reason : "cannot be loaded");
  }
  const auto library = static_cast<SharedLibrary>(handle);
  LoadedFiles& loaded = Loaded();
  // Not held while the library loads, since its constructors may load others.
  const std::lock_guard lock(loaded.mutex);
  LoadedFiles::Files& files = loaded.by_library.try_emplace(library, std::move(name)).first->second;
  files.fds.push_back(std::exchange(fd_, -1));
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
  // A library that another load still holds keeps its files.
  if (found == loaded.by_library.end() || IsLoadedName(found->second.name)) return;
  for (const int fd : found->second.fds) close(fd);
  loaded.by_library.erase(found);
}

}  // namespace base
