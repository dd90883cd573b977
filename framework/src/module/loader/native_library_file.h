#pragma once

#include <memory>
#include <string>

#include "base/shared_library.h"
#include "framework/module/loader/native_library.h"

namespace framework::module {

// The loader's way to load: the file is opened once, the caller checks its bytes, and that same
// file is loaded. Every failure, and every load, is told to the host's delegate, as
// LoadNativeLibrary does. With a `folder`, the file must resolve inside it.
std::unique_ptr<base::SharedLibraryFile> OpenNativeLibraryFile(const std::string& path,
                                                               const std::string& folder,
                                                               base::SharedLibraryError& failure,
                                                               NativeLibraryLoadError* error);
NativeLibrary LoadNativeLibraryFile(base::SharedLibraryFile& file,
                                    base::SharedLibraryError& failure,
                                    NativeLibraryLoadError* error);

}  // namespace framework::module
