#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "framework/zxui/foundation/graphics/geometry/zx_rect.h"

namespace zxui {

class LayoutCoordinates;

// Asks the scrolling ancestors of the views it is bound to to scroll those views into sight.
class BringIntoViewRequester {
 public:
  static std::shared_ptr<BringIntoViewRequester> Create();

  virtual ~BringIntoViewRequester() = default;

  // `rect` is in the view's own coordinates; without it the whole view is meant.
  virtual void BringIntoView(std::optional<Rect> rect = std::nullopt) = 0;
};

// A scroll container's side of a request. Rectangles are in the container's own coordinates.
class BringIntoViewResponder {
 public:
  virtual ~BringIntoViewResponder() = default;

  // Scrolls until the rectangle shows. `rect` follows the layout and may be kept and called later.
  virtual void BringIntoView(std::function<Rect()> rect) = 0;
  // Where `local_rect` will lie once this container has scrolled.
  virtual Rect CalculateRectForParent(Rect local_rect) = 0;
};

// The next level up that a request is passed to.
class BringIntoViewParent {
 public:
  virtual ~BringIntoViewParent() = default;

  // `rect` is in the coordinates `child`.
  virtual void BringChildIntoView(std::weak_ptr<LayoutCoordinates> child,
                                  std::function<Rect()> rect) = 0;
};

}  // namespace zxui
