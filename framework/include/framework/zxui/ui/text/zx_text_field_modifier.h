#pragma once

#include <string>

#include "framework/zxui/ui/text/zx_text_field_options.h"
#include "framework/zxui/ui/text/zx_text_style_builder.h"

namespace zxui {

// The settings of a text field; what is not set is left to the platform.
struct TextFieldProperties {
  template <typename T>
  using Property = ZXOptionalValue<T>;

  Property<TextLineLimits> line_limits;
  Property<KeyboardOptions> keyboard_options;
  Property<bool> read_only;
  Property<bool> show_soft_input_on_focus;
  Property<bool> enabled;
  Property<ZXPadding> content_padding;  // Set by `InnerTextField::Build`.
  Property<TextFieldScrollbarMode> vertical_scroll_bar;
  Property<TextLineBreak> line_break;
  Property<AutoWidthConfig> auto_width;
  Property<std::string> semantics_hints;
  Property<bool> disable_key_enter_as_newline;
  TextStyle style;
};

// What a `TextFieldModifier` carries along: its chain and the field's settings.
struct TextFieldModifierContext : ModifierContext {
  TextStyle& text_style() { return properties.style; }

  TextFieldProperties properties;
};

// Like those of the style, these settings append nothing to the chain, and the last call for each
// wins. The Qt platform ignores a field's font family and line height.
class TextFieldModifier : public TextStyleModifierT<TextFieldModifier, TextFieldModifierContext> {
 public:
  KELMAR_MODIFIER_HOST(TextFieldModifier);

  TextFieldModifier LineLimits(const ZXValue<TextLineLimits>& limits) &&;
  TextFieldModifier KeyboardOptions(const ZXValue<zxui::KeyboardOptions>& options) &&;
  TextFieldModifier ReadOnly(const ZXValue<bool>& read_only = true) &&;
  // A disabled field takes neither input nor the focus.
  TextFieldModifier Enabled(const ZXValue<bool>& enabled) &&;
  // False turns input methods off.
  TextFieldModifier ShowSoftInputOnFocus(const ZXValue<bool>& show) &&;
  TextFieldModifier AutoWidth(const ZXValue<AutoWidthConfig>& config) &&;
  // The field's name for accessibility tools.
  TextFieldModifier SemanticsHints(const ZXValue<std::string>& hints) &&;

  // For multi-line fields.
  TextFieldModifier VerticalScrollBar(const ZXValue<TextFieldScrollbarMode>& mode) &&;
  TextFieldModifier LineBreak(const ZXValue<TextLineBreak>& line_break) &&;
  // A new line then takes Shift+Enter.
  TextFieldModifier DisableKeyEnterAsNewline(const ZXValue<bool>& disable = true) &&;

  TextFieldProperties& properties() { return context().properties; }
};

}  // namespace zxui
