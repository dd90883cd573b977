#include "framework/zxui/foundation/focus/focus_state.h"

namespace zxui {

std::string_view ToString(FocusStateValue value) {
  switch (value) {
    case FocusStateValue::Active:
      return "Active";
    case FocusStateValue::ActiveParent:
      return "ActiveParent";
    case FocusStateValue::Captured:
      return "Captured";
    case FocusStateValue::Inactive:
      return "Inactive";
  }
  return "Unknown";
}

bool FocusStateIml::IsFocused() const { return value_ == FocusStateValue::Active || IsCaptured(); }

bool FocusStateIml::HasFocus() const {
  return IsFocused() || value_ == FocusStateValue::ActiveParent;
}

bool FocusStateIml::IsCaptured() const { return value_ == FocusStateValue::Captured; }

}  // namespace zxui
