#pragma once

#include <functional>
#include <memory>

#include "framework/zxui/foundation/interaction/zx_interaction.h"
#include "framework/zxui/foundation/reactive/zx_value.h"

namespace zxui {

// Tells what the user is doing to a view: pressing, hovering, focusing. GUI thread only.
class InteractionSource {
 public:
  virtual ~InteractionSource();

  // Subscribers are called in the order of their subscription and live as long as the source.
  virtual void Subscribe(std::function<void(const Interaction&)> subscriber) = 0;

  // Values that start false and follow the interactions emitted from now on.
  ZXValue<bool> CollectIsPressed();
  ZXValue<bool> CollectIsHovered();
  ZXValue<bool> CollectIsFocused();
};

// The side of a source that input modifiers write to.
class MutableInteractionSource : public InteractionSource {
 public:
  static std::shared_ptr<MutableInteractionSource> Create();

  // Calls the subscribers before it returns.
  virtual void Emit(const Interaction& interaction) = 0;
};

}  // namespace zxui
