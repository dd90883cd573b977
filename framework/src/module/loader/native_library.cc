#include "framework/module/loader/native_library.h"

#include <cerrno>

#include "base/log.h"
#include "module/loader/module_loader.h"

namespace framework::module {

NativeLibrary LoadNativeLibrary(const std::string& path, NativeLibraryLoadError* error) {
  return LoadNativeLibraryWithOptions(path, {}, error);
}

NativeLibrary LoadNativeLibraryWithOptions(const std::string& path, const NativeLibraryOptions&,
                                           NativeLibraryLoadError* error) {
  base::SharedLibraryError failure;
  const NativeLibrary library = base::OpenSharedLibrary(path, failure);
  if (!library) {
    KLOG(kError) << "cannot load library: " << failure.message;
    if (error) error->code = failure.code;
  }
  KelmarModuleLoader::GetInstance()->NotifyNativeLibraryLoad({library, error}, path);
  return library;
}

void* GetFunctionPointerFromNativeLibrary(NativeLibrary library, const std::string& name) {
  void* function = base::FindOwnSymbol(library, name);
  KLOG(kTrace) << "last_error: " << (function ? 0 : ENOENT);
  return function;
}

void UnloadNativeLibrary(NativeLibrary library) { base::CloseSharedLibrary(library); }

}  // namespace framework::module
