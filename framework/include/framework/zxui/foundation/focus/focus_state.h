#pragma once

#include <cstdint>
#include <string_view>

namespace zxui {

// Where a focus move goes.
enum class FocusDirection : int32_t {
  Previous = 0,  // Backward in tab order.
  Next = 1,      // Forward in tab order.
  Left = 2,
  Right = 3,
  Up = 4,
  Down = 5,
  Enter = 6,  // Into the children of the focused target.
  Exit = 7,   // Out to the nearest focusable ancestor.
};

// What a custom destination of the focus properties did with a move.
enum class CustomDestinationResult : int32_t {
  None = 0,  // There is none; the move goes on.
  Cancelled = 1,
  Redirected = 2,
  RedirectFailed = 3,
};

enum class FocusStateValue : uint32_t {
  Active = 0,        // The target holds focus.
  ActiveParent = 1,  // A target below it does.
  Captured = 2,      // It holds focus and gives it up only by force.
  Inactive = 3,
};

// The enumerator's name, or "Unknown".
std::string_view ToString(FocusStateValue value);

// What a focus-event callback is told: the live state of one target, not a snapshot.
class FocusState {
 public:
  FocusState() = default;
  FocusState(const FocusState&) = default;
  FocusState& operator=(const FocusState&) = default;
  virtual ~FocusState() = default;

  // The target itself holds focus.
  virtual bool IsFocused() const = 0;
  // The target or one below it holds focus.
  virtual bool HasFocus() const = 0;
  virtual bool IsCaptured() const = 0;
};

// The state that a focus target owns.
class FocusStateIml final : public FocusState {
 public:
  explicit FocusStateIml(FocusStateValue value) : value_(value) {}

  bool IsFocused() const override;
  bool HasFocus() const override;
  bool IsCaptured() const override;

  FocusStateValue value() const { return value_; }
  void set_value(FocusStateValue value) { value_ = value; }

 private:
  FocusStateValue value_;
};

}  // namespace zxui
