#pragma once

#include <cstdint>
#include <unordered_set>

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
  std::unordered_set<NativeView*> views_;
};

}  // namespace zxui
