#pragma once

#include <cstdint>

#include "base/variant.h"
#include "framework/zxui/foundation/graphics/geometry/zx_dp.h"

// The settings of a text field. Each variant form is a map with the names of the fields as keys.
namespace zxui {

enum class KeyboardType : int32_t {
  kText = 1,
  kAscii = 2,     // Without input methods.
  kPassword = 5,  // Masked, on a single line and without input methods.
};

// What the action key of an on-screen keyboard does, unless the application handles it.
enum class ImeAction : int32_t {
  kDefault = 1,   // Clears the focus, as any value without a name does.
  kNext = 5,      // Moves the focus forward.
  kPrevious = 7,  // Moves it back.
};

enum class TextFieldScrollbarMode : int32_t { kAlwaysOff = 1, kAlwaysOn = 2, kAsNeeded = 3 };

// The Qt platform heeds only the keyboard type.
struct KeyboardOptions {
  static constexpr KeyboardOptions Of(ImeAction action) { return {.ime_action = action}; }
  static constexpr KeyboardOptions Of(KeyboardType type, ImeAction action = ImeAction::kDefault) {
    return {.keyboard_type = type, .ime_action = action};
  }

  // `no_suggestions` is not read back.
  static KeyboardOptions From(const Variant& variant);
  Variant ToVariant() const;

  constexpr bool operator==(const KeyboardOptions&) const = default;

  int32_t capitalization = 0;
  bool auto_correct = false;
  KeyboardType keyboard_type = KeyboardType::kText;
  ImeAction ime_action = ImeAction::kDefault;
  bool no_suggestions = false;
};

// A single line by default. A multi-line field grows with its text between the two limits, and
// scrolls beyond them.
struct TextLineLimits {
  static constexpr TextLineLimits MultiLine(int32_t max) { return {1, max}; }
  static constexpr TextLineLimits MultiLine(int32_t min, int32_t max) { return {min, max}; }
  constexpr bool IsSingleLine() const { return *this == TextLineLimits(); }

  static TextLineLimits From(const Variant& variant);
  Variant ToVariant() const;

  constexpr bool operator==(const TextLineLimits&) const = default;

  int32_t min_lines = -1;
  int32_t max_lines = -1;
};

// By default a field takes all the width that it may; one of `Of` is as wide as its text.
struct AutoWidthConfig {
  enum class Mode : int32_t { kFill = 1, kFitText = 2 };

  static constexpr AutoWidthConfig Of(Dp min_width = Dp(1)) { return {Mode::kFitText, min_width}; }

  static AutoWidthConfig From(const Variant& variant);
  Variant ToVariant() const;

  constexpr bool operator==(const AutoWidthConfig&) const = default;

  Mode auto_width_mode = Mode::kFill;
  Dp min_width = Dp(1);
};

}  // namespace zxui
