#include "framework/zxui/ui/text/zx_text.h"

#include <cstddef>
#include <cstdint>
#include <utility>

#include "framework/zxui/foundation/view/zx_property_flags.h"
#include "framework/zxui/ui/text/zx_text_layout_result.h"
#include "framework/zxui/ui/text/zx_text_style_properties.h"
#include "zxui/ui/builder/zx_combine.h"

namespace zxui {

namespace {

// Room for the chain of a text with up to seven elements of its own: the text adds its semantics
// and its view adds its own few, so the chain grows once rather than each time that it is full.
constexpr size_t kTextChainLength = 10;

// Gives `style` a copy of each attribute of `under` that it lacks: `style` merged over `under`,
// without copying what `style` replaces.
void FillMissing(TextStyle& style, const TextStyle& under) {
  if (!style.color() && under.color()) style.Color(*under.color());
  if (!style.font_size() && under.font_size()) style.FontSize(*under.font_size());
  if (!style.font_weight() && under.font_weight()) style.FontWeight(*under.font_weight());
  if (!style.font_style() && under.font_style()) style.FontStyle(*under.font_style());
  if (!style.letter_spacing() && under.letter_spacing()) {
    style.LetterSpacing(*under.letter_spacing());
  }
  if (!style.text_align() && under.text_align()) style.TextAlign(*under.text_align());
  if (!style.line_height() && under.line_height()) style.LineHeight(*under.line_height());
  if (!style.font_family() && under.font_family()) style.FontFamily(*under.font_family());
}

}  // namespace

TextModifier::TextModifier() : TextModifier(new TextModifierContext) {
  ReserveChain(kTextChainLength);
}
KELMAR_DEFINE_MODIFIER_HAND_OVER(TextModifier);

template <typename Host>
Host TextModifierT<Host>::TextShadow(const ZXValue<Dp>& radius, const ZXValue<Dp>& dx,
                                     const ZXValue<Dp>& dy, const ZXValue<zxui::Color>& color) && {
  return this->ThenProperty("text_shadow",
                            internal::CombineInto<zxui::TextShadow>(radius, dx, dy, color));
}

template class TextModifierT<TextModifier>;

Text::Text(const ZXValue<std::string>& text, TextModifier&& modifier, const TextStyle& style,
           ZXEnvironmentObject environment)
    : LeafConcreteView("system.text", std::move(modifier), std::move(environment),
                       ConcreteViewFlags::kOwnSemantics) {
  // The view would take the style's property elements out of its chain again at once, after every
  // element of the modifier: set as properties here, they end the same without being made.
  ForEachTextStyleProperty(
      style, [this](const char* key, ZXObservableObject&& value, uint64_t flags) {
        SetPropertyWithFlags(
            key, std::move(value),
            flags & ModifierElement::kPropertyAffectsMeasure ? PropertyFlags::kRemeasure : 0);
      });
  SetProperty("text", text);
}

Text& Text::OnTextLayout(std::function<void(const TextLayoutResult&)> callback) {
  if (!callback) return *this;
  OnEvent(ViewEvent::kTextLayout,
          [callback = std::move(callback)](View*, const Variant* params, Variant*) {
            if (const auto result = params ? TextLayoutResult::From(*params) : nullptr) {
              callback(*result);
            }
          });
  return *this;
}

namespace internal {

// The text's semantics join its chain, as `SemanticsText` and `SemanticsRole` would append them,
// and the view is made with the style merged for it. It is described by these semantics rather
// than by its native view, as `NativeSemanticsNode(false)` after them would have it.
Text& ZXMakeText(const ZXValue<std::string>& text, TextModifier&& modifier, const TextStyle& style,
                 ZXEnvironmentObject&& environment) {
  modifier.ModifierBase::Then(
      MakeSemantics(semantics_key::kText, text, SemanticsPropertyMergePolicy::kOverwrite));
  modifier.ModifierBase::Then(MakeSemantics(semantics_key::kRole,
                                            ZXValue<SemanticsRole>(SemanticsRole::kText),
                                            SemanticsPropertyMergePolicy::kKeepFirst));
  return ZXMake<Text>(text, std::move(modifier), style, std::move(environment));
}

}  // namespace internal

namespace {

// A style argument, where there is one, lies between the inherited style and the modifier's own.
// Each attribute is taken from the first of the modifier's style, the argument and the inherited
// style that has it, so that no attribute is copied only to be replaced.
Text& MergeStyleAndMakeText(const ZXValue<std::string>& text, TextStyle* style,
                            TextModifier&& modifier, ZXEnvironmentObject&& environment) {
  TextStyle resolved = std::move(modifier.style());
  if (style) FillMissing(resolved, *style);
  FillMissing(resolved, CurrentTextStyle());
  return internal::ZXMakeText(text, std::move(modifier), resolved, std::move(environment));
}

}  // namespace
}  // namespace zxui

using namespace zxui;

Text& ZXText(const ZXValue<std::string>& text, TextStyle style, TextModifier&& modifier,
             ZXEnvironmentObject environment) {
  return MergeStyleAndMakeText(text, &style, std::move(modifier), std::move(environment));
}

Text& ZXText(const ZXValue<std::string>& text, TextModifier&& modifier,
             ZXEnvironmentObject environment) {
  return MergeStyleAndMakeText(text, nullptr, std::move(modifier), std::move(environment));
}
