#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace base {

// What the file name of a shared library ends in.
inline constexpr std::string_view kSharedLibrarySuffix = ".so";

// The largest library that is checked and loaded. A larger one is refused before any of it is
// read: it is read whole into memory, to be checked there and loaded from there.
inline constexpr int64_t kMaxSharedLibrarySize = int64_t{256} << 20;

// A loaded library; null is none.
using SharedLibrary = struct SharedLibraryHandle*;

// Why a library did not load.
struct SharedLibraryError {
  // ENOENT, or another error of open(2): the file cannot be opened. EINVAL: the path is unusable,
  // or names no regular file. EXDEV: the path leaves its folder. EPERM: users other than the
  // owner may write the file, or a folder that holds it. EFBIG: the file is larger than
  // kMaxSharedLibrarySize. EIO: it cannot be read. ENOEXEC: it cannot be loaded, or it is
  // truncated.
  uint32_t code = 0;
  // Why, in a few words, without the path.
  std::string message;
};

class SealedCopy;

// A library file that is opened once and read once, into a private copy in memory that no process
// can change. What a caller checks in Content is what Load runs: nothing written to the file or
// to its path, before the load or after it, reaches the library's code.
class SharedLibraryFile {
 public:
  // Opens the file at `path`. With a `folder`, the file must resolve, links followed, inside it,
  // and no folder from the file's own up to `folder` may be writable by users other than its
  // owner; without one, the file's own folder may not. Null on failure, with `error` filled.
  static std::unique_ptr<SharedLibraryFile> Open(const std::string& path, SharedLibraryError& error,
                                                 const std::string& folder = {});
  ~SharedLibraryFile();
  SharedLibraryFile(const SharedLibraryFile&) = delete;
  SharedLibraryFile& operator=(const SharedLibraryFile&) = delete;

  const std::string& path() const { return path_; }

  // The bytes of the private copy, made on the first call from the file as it is then. Empty
  // when the file is too large or cannot be read, with `error` filled.
  std::optional<std::string_view> Content(SharedLibraryError& error);

  // Loads the private copy, making it first if Content has not, and runs its constructors. No
  // search path is consulted. The library's own name, as dladdr and $ORIGIN give it, is the
  // copy's link in /proc, which stays open while it is loaded. A file that is loaded already, with
  // the same bytes, gives the same library again. Null on failure, with `error` filled.
  SharedLibrary Load(SharedLibraryError& error);

 private:
  SharedLibraryFile(int fd, std::string path, uint64_t device, uint64_t inode);
  bool MakeCopy(SharedLibraryError& error);

  int fd_;
  std::string path_;
  // Which file it is, to know it when it is loaded again.
  uint64_t device_;
  uint64_t inode_;
  std::shared_ptr<SealedCopy> copy_;
  bool loaded_ = false;
};

// Opens and loads the file at `path` in one step; see SharedLibraryFile.
SharedLibrary OpenSharedLibrary(const std::string& path, SharedLibraryError& error);

// The address of a symbol that the library itself defines, not one of its dependencies; else null.
void* FindOwnSymbol(SharedLibrary library, const std::string& name);

// Undoes one successful load. Null is ignored.
void CloseSharedLibrary(SharedLibrary library);

}  // namespace base
