#pragma once

#include <functional>
#include <memory>

#include "framework/zxui/foundation/modifier/zx_modifier_local.h"
#include "framework/zxui/foundation/modifier/zx_transparent_layout_element.h"
#include "framework/zxui/foundation/reactive/zx_value.h"
#include "framework/zxui/foundation/scroll/zx_nested_scroll_connection.h"

namespace zxui {

class Owner;

// How far content is pulled past its edge: a pull meets resistance, and a spring takes it back.
// Until it is attached it takes nothing. GUI thread only.
class SpringEdgeEffectState {
 public:
  virtual ~SpringEdgeEffectState() = default;

  virtual ScrollOrientation Orientation() const = 0;
  // Positive when the content is pulled down, or to the right.
  virtual ZXValue<Dp> Offset() const = 0;

  virtual void Attach(Owner* owner) = 0;
  virtual void Detach() = 0;
  virtual void SetContentSize(const ZXPSize& size) = 0;

  // Pulls or releases by a scroll delta, never past the edge itself, and returns what it used.
  virtual zxui::Offset DispatchDelta(const zxui::Offset& delta) = 0;
  // Springs back. `done` gets the velocity that is left at the end, or when the spring is stopped.
  virtual void Settle(double velocity, std::function<void(double)> done) = 0;
  // Ends a settling at the edge at once; returns whether there was one.
  virtual bool Stop() = 0;
};

std::shared_ptr<SpringEdgeEffectState> CreateSpringEdgeEffectState(ScrollOrientation orientation);

// Feeds the state with what the scroll areas inside cannot use.
std::shared_ptr<NestedScrollConnection> SpringEdgeEffectScrollNestScrollConnection(
    std::shared_ptr<SpringEdgeEffectState> state);

// Attaches the state while its view is mounted, and tells it the size of the content.
class SpringOverScrollEffectModifierElement : public TransparentLayoutElement,
                                              public ModifierLocalConsumer {
 public:
  explicit SpringOverScrollEffectModifierElement(std::shared_ptr<SpringEdgeEffectState> state);

  void OnModifierLocalsUpdated(ModifierLocalScope& scope) override;

 private:
  void OnContentMeasured(const ZXPSize& size, const Constraints& constraints) override;

  const std::shared_ptr<SpringEdgeEffectState> state_;
};

}  // namespace zxui
