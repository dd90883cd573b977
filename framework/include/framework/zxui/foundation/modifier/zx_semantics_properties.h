#pragma once

#include <cstdint>

namespace zxui {

// Which value holds when a view has several for one key.
enum class SemanticsPropertyMergePolicy : uint32_t {
  kOverwrite = 0,
  kKeepFirst = 1,
  kReplace = kOverwrite,
  kKeepExisting = kKeepFirst,
};

// The value of the "role" property.
enum class SemanticsRole : int32_t {
  kNone = 0,
  kText = 1,
  kButton = 2,
  kCheckBox = 3,
  kSwitch = 4,  // Presented to the platform as a check box.
  kImage = 5,
  kRadioButton = 6,
  kTextField = 7,    // Its "text" is the value and its "content_description" the placeholder.
  kProgressBar = 8,  // Its "range" holds the value.
  kAlert = 9,        // Asks for an answer: its "text" is the title, its "content_description" the
                     // message, and its descendants hold the answers.
};

// What a screen reader may ask of a node.
enum class SemanticsAction : int32_t {
  kFocus = 0,
  kPress = 1,  // Does what a confirm key does to the focused node.
};

// The keys of the semantics properties that the toolkit knows.
namespace semantics_key {
inline constexpr char kTagName[] = "tag_name";
inline constexpr char kRole[] = "role";
inline constexpr char kScrollable[] = "scrollable";
inline constexpr char kClickable[] = "clickable";
inline constexpr char kCheckable[] = "checkable";
inline constexpr char kChecked[] = "checked";
inline constexpr char kVisible[] = "visible";
inline constexpr char kEnabled[] = "enabled";
inline constexpr char kFocused[] = "focused";
inline constexpr char kContentDescription[] = "content_description";
inline constexpr char kText[] = "text";
// Present, and true, where the view can take the focus; no builder sets it.
inline constexpr char kFocusable[] = "focusable";
// Present, and false, where a view that clips its content, such as a scrolling list, hides the
// whole of this one; no builder sets it.
inline constexpr char kShowing[] = "showing";
// A map of "value" and "max", both doubles, the least value being 0.
inline constexpr char kRange[] = "range";
inline constexpr char kRangeValue[] = "value";
inline constexpr char kRangeMax[] = "max";
inline constexpr char kBounds[] = "bounds";
inline constexpr char kId[] = "id";
inline constexpr char kRoot[] = "<root>";
}  // namespace semantics_key

}  // namespace zxui
