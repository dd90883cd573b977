#pragma once

#include <cstdint>

#include "framework/zxui/foundation/graphics/geometry/zx_offset.h"

namespace zxui {

// Something that the user does to a view. Subscribers tell the kinds apart with dynamic_cast.
class Interaction {
 public:
  virtual ~Interaction();

 protected:
  Interaction() = default;
  Interaction(const Interaction&) = default;
  Interaction& operator=(const Interaction&) = default;
};

// A Press is followed by either a Release or a Cancel.
class PressInteraction final : public Interaction {
 public:
  enum class Type : int32_t { Press = 0, Release = 1, Cancel = 2 };

  static PressInteraction Press(const Point& position);
  static PressInteraction Release();
  static PressInteraction Cancel();

  Type type() const { return type_; }
  // In the view's coordinates; (0, 0) unless this is a Press.
  const Point& position() const { return position_; }

 private:
  PressInteraction(Type type, const Point& position) : type_(type), position_(position) {}

  Type type_;
  Point position_;
};

// A hovering pointer came over the view or left it.
class HoverInteraction final : public Interaction {
 public:
  enum class Type : int32_t { Enter = 0, Exit = 1 };

  static HoverInteraction Enter();
  static HoverInteraction Exit();

  Type type() const { return type_; }

 private:
  explicit HoverInteraction(Type type) : type_(type) {}

  Type type_;
};

// The view gained or lost keyboard focus.
class FocusInteraction final : public Interaction {
 public:
  enum class Type : int32_t { Focus = 0, UnFocus = 1 };

  static FocusInteraction Focus();
  static FocusInteraction UnFocus();

  Type type() const { return type_; }

 private:
  explicit FocusInteraction(Type type) : type_(type) {}

  Type type_;
};

}  // namespace zxui
