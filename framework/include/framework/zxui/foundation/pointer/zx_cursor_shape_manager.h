#pragma once

#include <cstdint>

#include "framework/zxui/foundation/graphics/image/zx_cursor.h"

namespace zxui {

class NativeViewRoot;

// Shows the mouse cursor of one view tree and remembers who set it, so that a declaration takes
// back only its own cursor. GUI thread only.
class CursorShapeManager {
 public:
  static constexpr int64_t kNoOwner = 0;

  // `root` must outlive the manager.
  explicit CursorShapeManager(NativeViewRoot* root) : root_(root) {}

  // Shows `cursor` and returns the new owner id, which is unique in the process.
  int64_t Set(Cursor cursor);
  void ResetToDefault();

  // The id that the last Set() returned; kNoOwner while the default cursor shows.
  int64_t GetCursorShapeOwner() const { return owner_; }

 private:
  NativeViewRoot* const root_;
  int64_t owner_ = kNoOwner;
};

}  // namespace zxui
