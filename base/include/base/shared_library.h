#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace base {

// What the file name of a shared library ends in.
inline constexpr std::string_view kSharedLibrarySuffix = ".so";

// A loaded library; null is none.
using SharedLibrary = struct SharedLibraryHandle*;

// Why a library did not load.
struct SharedLibraryError {
  // ENOENT: no such file. EINVAL: the path is refused. ENOEXEC: the file cannot be loaded.
  uint32_t code = 0;
  std::string message;
};

// Loads exactly the file at `path` and runs its constructors. No search path is consulted, and a
// path with "$" is refused because the system loader would expand it. On failure returns null and
// fills `error`.
SharedLibrary OpenSharedLibrary(const std::string& path, SharedLibraryError& error);

// The address of a symbol that the library itself defines, not one of its dependencies; else null.
void* FindOwnSymbol(SharedLibrary library, const std::string& name);

// Undoes one successful OpenSharedLibrary. Null is ignored.
void CloseSharedLibrary(SharedLibrary library);

}  // namespace base
