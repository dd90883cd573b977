#pragma once

#include "framework/zxui/foundation/graphics/text/zx_text_style.h"
#include "framework/zxui/ui/builder/zx_modifier.h"

namespace zxui {

// The builder methods that set one attribute of a host's text style. They append nothing, so their
// place in the chain does not matter, and the last call for an attribute wins. `Context` is the
// kind of context that the host starts out with; it keeps the style.
template <typename Host, typename Context>
class TextStyleModifierT : public ModifierT<Host> {
 public:
  Host Color(const ZXValue<zxui::Color>& color) && { return Set(&TextStyle::Color, color); }
  Host FontSize(const ZXValue<TextUnit>& size) && { return Set(&TextStyle::FontSize, size); }
  Host FontWeight(const ZXValue<zxui::FontWeight>& weight) && {
    return Set(&TextStyle::FontWeight, weight);
  }
  Host FontStyle(const ZXValue<zxui::FontStyle>& slant) && {
    return Set(&TextStyle::FontStyle, slant);
  }
  Host FontFamily(const ZXValue<zxui::FontFamily>& family) && {
    return Set(&TextStyle::FontFamily, family);
  }
  Host LetterSpacing(const ZXValue<TextUnit>& spacing) && {
    return Set(&TextStyle::LetterSpacing, spacing);
  }
  Host LineHeight(const ZXValue<TextUnit>& height) && {
    return Set(&TextStyle::LineHeight, height);
  }
  Host TextAlign(const ZXValue<zxui::TextAlign>& align) && {
    return Set(&TextStyle::TextAlign, align);
  }

  // The attributes set so far. A spent builder starts afresh.
  TextStyle& style() { return context().text_style(); }

 protected:
  TextStyleModifierT() = default;

  Context& context() {
    if (this->IsContextNull()) ModifierBase::operator=(Host());
    return *this->template GetContext<Context>();
  }

 private:
  template <typename T>
  Host Set(TextStyle& (TextStyle::*setter)(ZXValue<T>), const ZXValue<T>& value) {
    (style().*setter)(value);
    return this->Self();
  }
};

}  // namespace zxui
