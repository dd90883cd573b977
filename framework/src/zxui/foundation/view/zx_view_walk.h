#pragma once

#include <cstddef>

#include "framework/zxui/foundation/view/zx_view_context.h"

namespace zxui {

// Visits the children in order while the visits may run client code that adds, moves or frees
// views. The walk starts over when the list has shifted, so visiting a child twice must do no harm.
// Answers false when the parent itself was freed.
template <typename Visit>
bool ForEachChild(ViewContext& parent, Visit visit) {
  if (parent.children().empty()) return true;
  const auto alive = parent.lifetime.Watch();
  for (size_t index = 0; index < parent.children().size();) {
    View* child = parent.children()[index];
    visit(child);
    if (!alive) return false;
    const bool in_place = index < parent.children().size() && parent.children()[index] == child;
    index = in_place ? index + 1 : 0;
  }
  return true;
}

// The owner of `view` or, while that is being built, of the tree it is built in. May be null.
Owner* NearestOwner(const View* view);

}  // namespace zxui
