#pragma once

#include <functional>
#include <string>

#include "base/slab_pool.h"
#include "framework/zxui/foundation/view/zx_concrete_view.h"
#include "framework/zxui/ui/text/zx_text_style_builder.h"

namespace zxui {

class TextLayoutResult;

// What a `TextModifier` carries along: its chain and the style.
struct TextModifierContext : ModifierContext {
  TextStyle& text_style() { return style; }

  TextStyle style;
};

// The builder methods of a text view, besides those of its style.
template <typename Host>
class TextModifierT : public TextStyleModifierT<Host, TextModifierContext> {
 public:
  // 0 means no limit.
  Host MaxLines(const ZXValue<unsigned>& lines) && {
    return this->ThenProperty("max_lines", lines, ModifierElement::kPropertyAffectsMeasure);
  }
  // How the last line ends when `MaxLines` cuts the text short.
  Host Overflow(const ZXValue<TextOverflow>& overflow) && {
    return this->ThenProperty("overflow", overflow);
  }
  // Without it, lines break between words where they can.
  Host LineBreak(const ZXValue<TextLineBreak>& line_break) && {
    return this->ThenProperty("line_break", line_break);
  }
  // The Qt platform ignores it.
  Host IncludeFontPadding(const ZXValue<bool>& include) && {
    return this->ThenProperty("include_font_padding", include);
  }
  // The shadow is cut off at the text's bounds.
  Host TextShadow(const ZXValue<Dp>& radius, const ZXValue<Dp>& dx, const ZXValue<Dp>& dy,
                  const ZXValue<zxui::Color>& color) &&;

 protected:
  TextModifierT() = default;
};

class Text;
class TextModifier;

namespace internal {
// The creation step of both forms of `ZXText`, which adds the text's own elements to its chain.
Text& ZXMakeText(const ZXValue<std::string>& text, TextModifier&& modifier, const TextStyle& style,
                 ZXEnvironmentObject&& environment);
}  // namespace internal

// The modifier of `ZXText`: the builders of any view, and those above.
class TextModifier : public TextModifierT<TextModifier> {
 public:
  KELMAR_MODIFIER_HOST(TextModifier);

 private:
  // It appends to the chain itself, where each builder call would hand it to another host.
  friend Text& internal::ZXMakeText(const ZXValue<std::string>& text, TextModifier&& modifier,
                                    const TextStyle& style, ZXEnvironmentObject&& environment);
};

// The view of `ZXText`. Screens hold many, so each takes a block of their pool.
class Text : public LeafConcreteView, public base::Pooled<Text> {
 public:
  // `style` is used as it is: nothing is inherited, and the modifier's own style is not read.
  Text(const ZXValue<std::string>& text, TextModifier&& modifier, const TextStyle& style,
       ZXEnvironmentObject environment);

  // Called after each measurement.
  Text& OnTextLayout(std::function<void(const TextLayoutResult&)> callback);
};

}  // namespace zxui

// Shows UTF-8 text in one style, wrapped to the width that it is given.
//
//   ZXText(title, TextModifier().FontSize(18).MaxLines(1).Overflow(TextOverflow::Ellipsis));
//
// What the modifier sets wins over `style`, and that over the `TextStyle` in the environment of the
// parent, or else black at 14 sp.
zxui::Text& ZXText(const ZXValue<std::string>& text, zxui::TextModifier&& modifier = {},
                   ZXEnvironmentObject environment = {});
zxui::Text& ZXText(const ZXValue<std::string>& text, zxui::TextStyle style,
                   zxui::TextModifier&& modifier = {}, ZXEnvironmentObject environment = {});
