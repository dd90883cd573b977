#pragma once

#include <cstdint>
#include <functional>
#include <unordered_set>

#include "base/slab_pool.h"

namespace zxui {

class NativeView;

// The native views that are alive, so that a reference in a display list can be checked before it
// is followed. A reference is the view's address. GUI thread only.
class NativeViewRegistry {
 public:
  static NativeViewRegistry& Instance();

  void Register(NativeView* view);
  void Unregister(NativeView* view) { views_.erase(view); }

  bool IsAlive(NativeView* view) const { return views_.contains(view); }
  bool IsAlive(int64_t ref) const { return Find(ref) != nullptr; }
  // Null unless the view is alive.
  NativeView* Find(int64_t ref) const;

 private:
  // Every native view has an entry, which its pool keeps without the heap's header.
  std::unordered_set<NativeView*, std::hash<NativeView*>, std::equal_to<NativeView*>,
                     base::PoolAllocator<NativeView*>>
      views_;
};

}  // namespace zxui
