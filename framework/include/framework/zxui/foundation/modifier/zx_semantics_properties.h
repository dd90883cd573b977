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
inline constexpr char kBounds[] = "bounds";
inline constexpr char kId[] = "id";
inline constexpr char kRoot[] = "<root>";
}  // namespace semantics_key

}  // namespace zxui
