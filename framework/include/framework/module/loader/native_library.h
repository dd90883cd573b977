#pragma once

#include <cstdint>
#include <string>

#include "base/shared_library.h"

namespace framework::module {

// A loaded library; null is none.
using NativeLibrary = base::SharedLibrary;

// Options of a load. This platform has none.
struct NativeLibraryOptions {};

// Why a load failed: one of the codes of base::SharedLibraryError. The reason in words is logged.
struct NativeLibraryLoadError {
  uint32_t code = 0;
};

// What the host's native-library load delegate is told.
struct NativeLibraryLoadOutcome {
  NativeLibrary handle = nullptr;
  // The caller's error record, if it gave one.
  NativeLibraryLoadError* error = nullptr;
};

// Loads the library at `path`, which runs its constructors; no signature is checked here. It finds
// its dependencies through its own run path. On failure returns null and fills `error`, if given.
NativeLibrary LoadNativeLibrary(const std::string& path, NativeLibraryLoadError* error = nullptr);
NativeLibrary LoadNativeLibraryWithOptions(const std::string& path,
                                           const NativeLibraryOptions& options,
                                           NativeLibraryLoadError* error = nullptr);

// A function that the library itself exports, or null.
void* GetFunctionPointerFromNativeLibrary(NativeLibrary library, const std::string& name);

// Undoes one successful load.
void UnloadNativeLibrary(NativeLibrary library);

}  // namespace framework::module
