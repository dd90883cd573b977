/*
 * Gives the gallery its colours and wraps toolkit views into a few building blocks with fixed
 * spacing, fills and corners. InstallTheme hands a light and a dark scheme to the theme, and the
 * four colour getters read them back as reactive values. Section, Sample, Button and Choice draw
 * their text through Label, so a change there reaches them all. Button and Choice also make a
 * FocusMark each, whose source goes to the control and whose ring goes to the border.
 */
#include "gallery/kit/style.h"

#include "framework/zxui/foundation/theme/zx_theme.h"
#include "framework/zxui/ui/input/zx_button.h"
#include "framework/zxui/ui/layout/zx_box.h"
#include "framework/zxui/ui/layout/zx_column.h"
#include "framework/zxui/ui/layout/zx_row.h"
#include "framework/zxui/ui/text/zx_text.h"

namespace gallery {
namespace {

using namespace zxui;

// The same red, green and blue as kBlue, with an alpha of 0x38, which is 56 of 255 or about 22
// percent, so the page shows through the highlight in either mode.
constexpr Color kSelection = 0x383B6FE0;

// The two modes differ only in these four colours; the primary colour and the outline are shared.
ColorScheme Scheme(Color ink, Color muted_ink, Color paper, Color surface) {
  ColorScheme scheme;
  scheme.SetPrimary(kBlue);
  scheme.SetTextPrimary(ink);
  scheme.SetTextSecondary(muted_ink);
  scheme.SetBackgroundPrimary(paper);
  scheme.SetBackgroundSecondary(surface);
  scheme.SetOutlineSecondary(0x888A98B4);  // The scrollbar of lazy lists.
  return scheme;
}

// A state that is not named here, such as the resting one, falls through to kBlue.
Color ButtonFill(ButtonState state) {
  if (state == ButtonState::Hovered) return 0xFF5583E8;
  if (state == ButtonState::Pressed) return 0xFF2A56B8;
  return state == ButtonState::Disabled ? Color(0x888A98B4) : kBlue;
}

}  // namespace

void InstallTheme() {
  // The first scheme has dark ink on white paper, the second light ink on dark paper.
  Theme::CreateApplicationThemeData(Scheme(0xFF1C2330, 0xFF667085, 0xFFFFFFFF, 0xFFF4F6FA),
                                    Scheme(0xFFE8ECF4, 0xFF98A2B8, 0xFF161A22, 0xFF222834));
}

ZXValue<Color> Ink() { return Theme::Colors().GetTextPrimary(); }
ZXValue<Color> MutedInk() { return Theme::Colors().GetTextSecondary(); }
ZXValue<Color> Paper() { return Theme::Colors().GetBackgroundPrimary(); }
ZXValue<Color> Surface() { return Theme::Colors().GetBackgroundSecondary(); }

void Section(const ZXValue<std::string>& title, const std::function<void()>& content) {
  ZXColumn(Arrangement::SpacedBy(12), [&] {
    Label(title, 15, Ink(), /*bold=*/true);
    ZXRow(Arrangement::SpacedBy(24), content);
  });
}

void Sample(const ZXValue<std::string>& caption, const std::function<void()>& content) {
  ZXColumn(Arrangement::SpacedBy(10), Alignment::CenterHorizontally(), [&] {
    content();
    Label(caption, 12, MutedInk());
  });
}

void Label(const ZXValue<std::string>& text, double size, const ZXValue<Color>& color, bool bold) {
  ZXText(text, TextModifier()
                   .FontSize(TextUnit(size))
                   .Color(color)
                   .FontWeight(bold ? FontWeight::Bold() : FontWeight::Normal()));
}

void Button(const ZXValue<std::string>& title, std::function<void()> action,
            const ZXValue<bool>& enabled, ButtonModifier modifier) {
  // The mark itself ends with this call, but the button gets its shared source and the content
  // lambda a copy of its ring, so both stay usable afterwards.
  const FocusMark focus;
  ZXButton(
      std::move(modifier).Enabled(enabled).KeepHoverStateOnPressed(true),
      [title, ring = focus.ring](const ZXValue<ButtonState>& state) {
        // The fill and the focus ring share one shape, so that the ring follows the rounded
        // corners.
        const Shape shape = Shape::RoundedRectShape(6);
        ZXBox(BoxModifier()
                  .Background(state.Map(ButtonFill), shape)
                  .Border(ring, kFocusRingWidth, shape)
                  .Padding(16, 8),
              [&] { Label(title, 13, Color::White(), /*bold=*/true); });
      },
      [action = std::move(action)](View*) { action(); }, focus.source);
}

// The row keeps no state of its own: a click only calls `choose`, and the highlight moves once the
// caller changes `chosen`. The semantics read the same value, so what is announced and what is
// drawn cannot disagree.
void Choice(const ZXValue<std::string>& title, const ZXValue<bool>& chosen,
            std::function<void()> choose) {
  const auto fill = chosen.Map([](bool on) { return on ? kSelection : Color::Transparent(); });
  const Shape shape = Shape::RoundedRectShape(6);
  const FocusMark focus;
  ZXBox(BoxModifier()
            .FillMaxWidth()
            .Background(fill, shape)
            .Border(focus.ring, kFocusRingWidth, shape)
            .Clickable(std::move(choose), focus.source)
            .SemanticsRole(SemanticsRole::kRadioButton)
            .SemanticsCheckable(true)
            .SemanticsChecked(chosen)
            .Padding(12, 6),
        [&] { Label(title); });
}

}  // namespace gallery
