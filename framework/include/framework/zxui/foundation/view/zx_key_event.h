#pragma once

#include <cstdint>
#include <functional>

#include "framework/zxui/foundation/view/zx_key_code.h"

namespace zxui {

enum class KeyEventType : int32_t { kKeyDown = 0, kKeyUp = 1 };

// The modifier keys held during a key event: a bit set with the values of Qt::KeyboardModifiers.
enum class KeyModifiers : uint32_t {
  kNone = 0,
  kShift = 0x02000000,
  kControl = 0x04000000,
  kAlt = 0x08000000,
  kMeta = 0x10000000,
  kKeypad = 0x20000000,
};

constexpr KeyModifiers operator|(KeyModifiers a, KeyModifiers b) {
  return static_cast<KeyModifiers>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}

// One key going down or up.
struct KeyEvent {
  KeyEventType type = KeyEventType::kKeyDown;
  KeyCode key_code = KeyCode::kUnknown;
  KeyModifiers modifiers = KeyModifiers::kNone;
};

// Returns true to consume the event.
using KeyEventHandler = std::function<bool(const KeyEvent&)>;

}  // namespace zxui
