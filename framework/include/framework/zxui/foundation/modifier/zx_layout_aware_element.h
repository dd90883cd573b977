#pragma once

#include "framework/zxui/foundation/graphics/render/zx_layout_coordinates.h"
#include "framework/zxui/foundation/reactive/zx_observable_object.h"

namespace zxui {

// What an element with the flag kLayoutAware must be. It hears of the measures and placements of
// the next layout or layer element from itself inwards, or else of the view's content.
class LayoutAwareModifierElement : public LayoutCoordinates::LayoutListener {
 public:
  virtual ~LayoutAwareModifierElement() = default;
};

// What an element with the flag kPositionInRootAware must be.
class PositionInRootAwareElement {
 public:
  virtual ~PositionInRootAwareElement() = default;

  // The view or one of its ancestors was placed, so the view may have moved.
  virtual void OnPositionInRootChanged() = 0;
  // A boolean; the view is tracked while it is true for any of its elements.
  virtual ZXObservableObject& IsPositionInRootAware() = 0;
};

// What an element with the flag kPositionOnScreenAware must be.
class ViewRootPositionOnScreenAwareElement {
 public:
  virtual ~ViewRootPositionOnScreenAwareElement() = default;

  virtual void OnViewRootPositionOnScreenChanged(Offset root_position_on_screen) = 0;
  // A boolean; the view is tracked while it is true for any of its elements.
  virtual ZXObservableObject& IsPositionOnScreenAware() = 0;
};

}  // namespace zxui
