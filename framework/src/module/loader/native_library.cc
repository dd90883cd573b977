#include "framework/module/loader/native_library.h"

#include <cerrno>

#include "base/log.h"
#include "module/loader/module_loader.h"
#include "module/loader/native_library_file.h"

namespace framework::module {
namespace {

void Tell(NativeLibrary library, NativeLibraryLoadError* error, const std::string& path) {
  KelmarModuleLoader::GetInstance()->NotifyNativeLibraryLoad({library, error}, path);
}

void Record(const base::SharedLibraryError& failure, NativeLibraryLoadError* error) {
  if (error) error->code = failure.code;
}

}  // namespace

std::unique_ptr<base::SharedLibraryFile> OpenNativeLibraryFile(const std::string& path,
                                                               const std::string& folder,
                                                               base::SharedLibraryError& failure,
                                                               NativeLibraryLoadError* error) {
  auto file = base::SharedLibraryFile::Open(path, failure, folder);
  if (!file) {
    Record(failure, error);
    Tell(nullptr, error, path);
  }
  return file;
}

NativeLibrary LoadNativeLibraryFile(base::SharedLibraryFile& file,
                                    base::SharedLibraryError& failure,
                                    NativeLibraryLoadError* error) {
  const NativeLibrary library = file.Load(failure);
  if (!library) Record(failure, error);
  Tell(library, error, file.path());
  return library;
}

NativeLibrary LoadNativeLibrary(const std::string& path, NativeLibraryLoadError* error) {
  return LoadNativeLibraryWithOptions(path, {}, error);
}

NativeLibrary LoadNativeLibraryWithOptions(const std::string& path, const NativeLibraryOptions&,
                                           NativeLibraryLoadError* error) {
  base::SharedLibraryError failure;
  const auto file = OpenNativeLibraryFile(path, /*folder=*/{}, failure, error);
  const NativeLibrary library = file ? LoadNativeLibraryFile(*file, failure, error) : nullptr;
  if (!library) KLOG(kError) << "cannot load library " << path << ": " << failure.message;
  return library;
}

void* GetFunctionPointerFromNativeLibrary(NativeLibrary library, const std::string& name) {
  void* function = base::FindOwnSymbol(library, name);
  KLOG(kTrace) << "last_error: " << (function ? 0 : ENOENT);
  return function;
}

void UnloadNativeLibrary(NativeLibrary library) { base::CloseSharedLibrary(library); }

}  // namespace framework::module
