#pragma once

#include "framework/zxui/foundation/focus/focus_state.h"

namespace zxui {

class View;

// Moves and clears the keyboard focus of one view tree. GUI thread only.
class FocusManager {
 public:
  // The manager of the tree that `view` is mounted in. For a view outside any tree it is one that
  // does nothing.
  static FocusManager& Of(View* view);

  // Takes focus from the focused target; the root keeps it. Without `force`, a target that
  // captured focus keeps it and custom exit destinations have their say.
  virtual void ClearFocus(bool force = false) = 0;

  // Whether focus moved. Previous and Next wrap around at the ends of the tab order.
  virtual bool MoveFocus(FocusDirection direction) = 0;

 protected:
  ~FocusManager() = default;
};

}  // namespace zxui
