#pragma once

#include <functional>
#include <string>

#include "framework/zxui/foundation/graphics/paint/zx_color.h"
#include "framework/zxui/foundation/interaction/zx_interaction_source.h"
#include "framework/zxui/foundation/reactive/zx_value.h"
#include "framework/zxui/ui/input/zx_button.h"

// The gallery's look, and the views that its pages are put together from.
namespace gallery {

// These suit both the light and the dark mode.
inline constexpr zxui::Color kBlue = 0xFF3B6FE0;
inline constexpr zxui::Color kTeal = 0xFF14A89A;
inline constexpr zxui::Color kAmber = 0xFFF2A93B;
inline constexpr zxui::Color kRose = 0xFFE5567A;
inline constexpr zxui::Color kOutline = 0x448A98B4;
inline constexpr zxui::Color kFocusRing = kAmber;
inline constexpr double kFocusRingWidth = 2.5;

// How a control shows that it holds the keyboard focus: it reports into `source`, and draws a
// border of `ring`, which is clear while the focus is elsewhere.
struct FocusMark {
  std::shared_ptr<zxui::MutableInteractionSource> source = zxui::MutableInteractionSource::Create();
  ZXValue<zxui::Color> ring = source->CollectIsFocused().Map(
      [](bool focused) { return focused ? kFocusRing : zxui::Color::Transparent(); });
};

// Makes the application's theme. The colours below come from it, and follow the mode.
void InstallTheme();
ZXValue<zxui::Color> Ink();
ZXValue<zxui::Color> MutedInk();
ZXValue<zxui::Color> Paper();
ZXValue<zxui::Color> Surface();

// A titled group of a page, whose content lies in a row.
void Section(const ZXValue<std::string>& title, const std::function<void()>& content);
// One exhibit of a section, with a caption below it.
void Sample(const ZXValue<std::string>& caption, const std::function<void()>& content);

void Label(const ZXValue<std::string>& text, double size = 13,
           const ZXValue<zxui::Color>& color = Ink(), bool bold = false);
void Button(const ZXValue<std::string>& title, std::function<void()> action,
            const ZXValue<bool>& enabled = true, zxui::ButtonModifier modifier = {});
// One of several alternatives, highlighted while it is `chosen`.
void Choice(const ZXValue<std::string>& title, const ZXValue<bool>& chosen,
            std::function<void()> choose);

}  // namespace gallery
