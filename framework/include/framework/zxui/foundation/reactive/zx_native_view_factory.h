#pragma once

#include <cstdint>

#include "base/variant.h"

namespace zxui {

class NativeView;
class NativeViewRoot;

// Makes and destroys platform views. The platform layer installs one in the `Runtime`.
class NativeViewFactory {
 public:
  virtual ~NativeViewFactory() = default;

  // The native view for an existing platform object.
  virtual NativeView* CreateNativeView(int64_t ref) = 0;
  // A new view of a kind such as "system.text", already a child of `parent` (which may be null) at
  // `index` and with its first properties set. Null for an unknown kind.
  virtual NativeView* CreateNativeView(const char* type, const NativeView* parent, int index,
                                       Variant* properties) = 0;
  virtual void DestroyNativeView(NativeView* view) = 0;

  virtual NativeViewRoot* CreateNativeViewRoot(int64_t ref) = 0;
  virtual void DestroyNativeViewRoot(NativeViewRoot* root) = 0;
};

}  // namespace zxui
