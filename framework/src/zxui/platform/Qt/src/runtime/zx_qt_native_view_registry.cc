/*
 * Keeps the addresses of registered views and answers a reference by looking its address up in
 * that set, before anything dereferences it.
 */
#include "zxui/platform/Qt/src/runtime/zx_qt_native_view_registry.h"

namespace zxui {

NativeViewRegistry& NativeViewRegistry::Instance() {
  static NativeViewRegistry registry;
  return registry;
}

void NativeViewRegistry::Register(NativeView* view) {
  if (view) views_.insert(view);
}

NativeView* NativeViewRegistry::Find(int64_t ref) const {
  auto* view = reinterpret_cast<NativeView*>(ref);
  return IsAlive(view) ? view : nullptr;
}

}  // namespace zxui
