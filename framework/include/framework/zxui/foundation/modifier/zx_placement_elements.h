#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "framework/zxui/foundation/modifier/zx_layout_aware_element.h"
#include "framework/zxui/foundation/modifier/zx_modifier_element.h"
#include "framework/zxui/foundation/reactive/zx_value.h"

// The elements that tell client code where and how large a view ended up. They report on what lies
// inside them in the chain, in pixels, and call back in the middle of a layout pass.

namespace zxui {

// Reports the measured size: after every measure, or with `only_on_change` when it is a new one.
class OnSizeChangedModifierElement : public ModifierElement, public LayoutAwareModifierElement {
 public:
  OnSizeChangedModifierElement(std::function<void(ZXPSize)> callback, bool only_on_change);

  void OnMeasured(ZXPSize size) override;

 private:
  std::shared_ptr<std::function<void(ZXPSize)>> callback_;
  bool only_on_change_;
  std::optional<ZXPSize> last_size_;
};

// Reports the bounds in the root after every placement and, while `aware` is true, whenever an
// ancestor moves them.
class OnPlacedModifierElement : public ModifierElement,
                                public LayoutAwareModifierElement,
                                public PositionInRootAwareElement {
 public:
  OnPlacedModifierElement(std::function<void(const Rect&)> callback, ZXValue<bool> aware);

  void OnPlaced(const std::shared_ptr<LayoutCoordinates>& coordinates) override;
  void OnPositionInRootChanged() override;
  ZXObservableObject& IsPositionInRootAware() override { return aware_; }

 private:
  void Report(const Rect& bounds);

  std::shared_ptr<std::function<void(const Rect&)>> callback_;
  ZXObservableObject aware_;
  std::shared_ptr<LayoutCoordinates> coordinates_;
  Rect last_rect_;
};

// Hands out the coordinates after every placement; they may be kept and asked later.
class OnSelfPlacedModifierElement : public ModifierElement, public LayoutAwareModifierElement {
 public:
  using Callback = std::function<void(const std::shared_ptr<LayoutCoordinates>&)>;

  explicit OnSelfPlacedModifierElement(Callback callback);

  void OnPlaced(const std::shared_ptr<LayoutCoordinates>& coordinates) override;

 private:
  std::shared_ptr<Callback> callback_;
};

// While `aware` is true, reports the bounds on the screen whenever they change.
class OnPlacedAbsolutelyModifierElement : public ModifierElement,
                                          public ViewRootPositionOnScreenAwareElement,
                                          public LayoutAwareModifierElement,
                                          public PositionInRootAwareElement {
 public:
  OnPlacedAbsolutelyModifierElement(std::function<void(const Rect&)> callback, ZXValue<bool> aware);

  void OnPlaced(const std::shared_ptr<LayoutCoordinates>& coordinates) override;
  void OnPositionInRootChanged() override;
  void OnViewRootPositionOnScreenChanged(Offset root_position_on_screen) override;
  ZXObservableObject& IsPositionInRootAware() override { return aware_; }
  ZXObservableObject& IsPositionOnScreenAware() override { return aware_; }

 private:
  void DispatchOnPlacedAbsolutelyIfNeeded();
  Rect TakeBoundsOnScreen();

  std::shared_ptr<std::function<void(const Rect&)>> callback_;
  ZXObservableObject aware_;
  std::shared_ptr<LayoutCoordinates> coordinates_;
  Offset root_position_on_screen_;
  std::optional<Rect> last_rect_;
  // The window may have moved unheard while the element was not aware.
  bool refresh_pending_ = false;
};

}  // namespace zxui
