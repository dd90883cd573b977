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

// The largest library that is read whole to check it.
inline constexpr int64_t kMaxSharedLibrarySize = int64_t{1} << 30;

// A loaded library; null is none.
using SharedLibrary = struct SharedLibraryHandle*;

// Why a library did not load.
struct SharedLibraryError {
  // ENOENT, or another error of open(2): the file cannot be opened. EINVAL: the path is unusable,
  // or names no regular file. EXDEV: the path leaves its folder. EFBIG: the file is too large to
  // check. EIO: it cannot be read. ENOEXEC: it cannot be loaded, or it is truncated.
  uint32_t code = 0;
  // Why, in a few words, without the path.
  std::string message;
};

// A library file that is opened once. Its bytes are read from the open file and Load loads that
// same file, so that what a caller checked is what runs, even when the path is replaced meanwhile.
class SharedLibraryFile {
 public:
  // Opens the file at `path`. With a `folder`, the file must resolve, links followed, inside it.
  // Null on failure, with `error` filled.
  static std::unique_ptr<SharedLibraryFile> Open(const std::string& path, SharedLibraryError& error,
                                                 const std::string& folder = {});
  ~SharedLibraryFile();
  SharedLibraryFile(const SharedLibraryFile&) = delete;
  SharedLibraryFile& operator=(const SharedLibraryFile&) = delete;

  const std::string& path() const { return path_; }

  // Every byte of the open file, read on the first call. Null when it cannot be read whole, with
  // `error` filled.
  const std::string* Content(SharedLibraryError& error);

  // Loads the open file and runs its constructors. No search path is consulted. The library's own
  // name, as dladdr and $ORIGIN give it, is the file's link in /proc, which stays open while it is
  // loaded. Null on failure, with `error` filled.
  SharedLibrary Load(SharedLibraryError& error);

 private:
  SharedLibraryFile(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}

  int fd_;
  std::string path_;
  std::optional<std::string> content_;
};

// Opens and loads the file at `path` in one step; see SharedLibraryFile.
SharedLibrary OpenSharedLibrary(const std::string& path, SharedLibraryError& error);

// The address of a symbol that the library itself defines, not one of its dependencies; else null.
void* FindOwnSymbol(SharedLibrary library, const std::string& name);

// Undoes one successful load. Null is ignored.
void CloseSharedLibrary(SharedLibrary library);

}  // namespace base
