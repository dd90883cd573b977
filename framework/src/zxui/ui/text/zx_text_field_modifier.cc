/*
 * Collects the settings of a text field by chained calls: each setter stores one value in the
 * modifier's properties and hands the modifier on for the next call. The values are kept as the
 * ZXValue they arrive in and are not read here. A setter writes its own property alone, so calls
 * can come in any order, and a second call to the same setter replaces the first. The setters are
 * &&-qualified, so a named modifier has to be moved into the chain.
 */
#include "framework/zxui/ui/text/zx_text_field_modifier.h"

namespace zxui {

TextFieldModifier::TextFieldModifier() : TextFieldModifier(new TextFieldModifierContext) {}
KELMAR_DEFINE_MODIFIER_HAND_OVER(TextFieldModifier);

TextFieldModifier TextFieldModifier::LineLimits(const ZXValue<TextLineLimits>& limits) && {
  properties().line_limits = limits;
  return Self();
}

TextFieldModifier TextFieldModifier::KeyboardOptions(
    const ZXValue<zxui::KeyboardOptions>& options) && {
  properties().keyboard_options = options;
  return Self();
}

TextFieldModifier TextFieldModifier::ReadOnly(const ZXValue<bool>& read_only) && {
  properties().read_only = read_only;
  return Self();
}

TextFieldModifier TextFieldModifier::Enabled(const ZXValue<bool>& enabled) && {
  properties().enabled = enabled;
  return Self();
}

TextFieldModifier TextFieldModifier::ShowSoftInputOnFocus(const ZXValue<bool>& show) && {
  properties().show_soft_input_on_focus = show;
  return Self();
}

TextFieldModifier TextFieldModifier::AutoWidth(const ZXValue<AutoWidthConfig>& config) && {
  properties().auto_width = config;
  return Self();
}

TextFieldModifier TextFieldModifier::SemanticsHints(const ZXValue<std::string>& hints) && {
  properties().semantics_hints = hints;
  return Self();
}

TextFieldModifier TextFieldModifier::VerticalScrollBar(
    const ZXValue<TextFieldScrollbarMode>& mode) && {
  properties().vertical_scroll_bar = mode;
  return Self();
}

TextFieldModifier TextFieldModifier::LineBreak(const ZXValue<TextLineBreak>& line_break) && {
  properties().line_break = line_break;
  return Self();
}

TextFieldModifier TextFieldModifier::DisableKeyEnterAsNewline(const ZXValue<bool>& disable) && {
  properties().disable_key_enter_as_newline = disable;
  return Self();
}

}  // namespace zxui
