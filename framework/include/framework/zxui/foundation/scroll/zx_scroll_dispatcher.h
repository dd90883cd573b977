#pragma once

#include <memory>

#include "framework/zxui/foundation/scroll/zx_nested_scroll_node.h"
#include "framework/zxui/foundation/scroll/zx_scroll_controller.h"

namespace zxui {

// The node of a scroll area in the nested-scroll chain. It takes the area's gestures and shares
// them between the area's controller and the enclosing nodes.
class ScrollDispatcher : public NestedScrollNode {
 public:
  static std::shared_ptr<ScrollDispatcher> Create(std::shared_ptr<ScrollController> controller,
                                                  ScrollOrientation orientation);
  ScrollDispatcher(std::shared_ptr<ScrollController> controller, ScrollOrientation orientation);

  // Each returns whether the pointer event is used up: a press when it catches a fling, a drag when
  // the whole step is taken, and the other two never.
  bool OnDown(Offset position);
  bool OnDrag(Offset delta);
  bool OnDragEnd(double vx, double vy);
  bool OnUp();

 private:
  void StartFling(double vx, double vy);

  const std::shared_ptr<ScrollController> controller_;
  const ScrollOrientation orientation_;
  bool parent_was_flinging_ = false;
};

}  // namespace zxui
