#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "framework/zxui/foundation/pointer/zx_hit_test_behavior.h"
#include "framework/zxui/foundation/pointer/zx_pointer_event.h"
#include "framework/zxui/foundation/reactive/zx_value.h"

namespace zxui {

class LayoutCoordinates;

// Is called once in each pass, with positions local to its node and with the node's size.
using PointerInputHandler = std::function<void(PointerEvent&, PointerEventPass, const ZXPSize&)>;

// The receiver of the pointer events that reach one place in a modifier chain. Derive from it, as
// the gesture detectors do, or make one from a function with Of().
//
// A filter is kept alive while it is called and may outlive its view, so it should own, or hold
// weakly, whatever it uses after running client code.
class PointerInputFilter {
 public:
  struct Options {
    // Without one, the node tests as the nodes around it do.
    std::optional<HitTestBehavior> hit_test_behavior;
  };

  // `handler` may be empty.
  static std::shared_ptr<PointerInputFilter> Of(PointerInputHandler handler,
                                                ZXValue<bool> enabled = true, Options options = {});

  PointerInputFilter(const PointerInputFilter&) = delete;
  PointerInputFilter& operator=(const PointerInputFilter&) = delete;
  virtual ~PointerInputFilter();

  virtual void OnPointerInput(PointerEvent& event, PointerEventPass pass, const ZXPSize& size) = 0;

  // A hit test for this pointer found the node. Outer nodes are told first.
  virtual void OnHit(uint64_t pointer_id);

  // While this is false, neither the node nor anything inside it is hit; a gesture under way gets a
  // Cancel with the next event. True by default.
  virtual const ZXValue<bool>& enabled() const;

  virtual Options options() const;

  // Empty until the node is first placed.
  const std::shared_ptr<LayoutCoordinates>& layout_coordinates() const {
    return layout_coordinates_;
  }

 protected:
  PointerInputFilter();

 private:
  friend class PointerInputModifierNode;

  void SetLayoutCoordinates(const std::shared_ptr<LayoutCoordinates>& coordinates);
  void SetNodeName(std::string name);

  std::shared_ptr<LayoutCoordinates> layout_coordinates_;
  std::string node_name_;
};

}  // namespace zxui
