/*
 * Builds text fields from either a bound string value or a shared TextFieldState. The public
 * overloads fill in defaults and end in BuildDecorated, which settles the state and interaction
 * source and then builds the field at once or hands a builder to the decoration box.
 * BuildTextField makes a focus manager, assembles the modifier chain, creates the view and
 * connects key and IME events. The view, the decoration box and the focus manager share one
 * interaction source, and the view and the box share one state.
 */
#include "framework/zxui/ui/text/zx_text_field.h"

#include <optional>
#include <utility>

#include "framework/zxui/ui/text/zx_text_style_properties.h"
#include "zxui/ui/builder/zx_combine.h"
#include "zxui/ui/text/zx_text_field_focus_manager.h"
#include "zxui/ui/text/zx_text_field_view.h"

namespace zxui {
namespace {

// One filled circle, appended once for each code point of a password.
constexpr std::string_view kMaskCharacter = "\u25CF";

// All that a field is made of, but for its chain.
struct FieldParts {
  // May arrive null from the caller; BuildDecorated replaces null before a field is built.
  std::shared_ptr<TextFieldState> state;
  // Set only for fields bound to a value; its presence decides which TextField constructor is
  // used.
  std::optional<ZXValue<std::string>> bound_text = {};
  TextChangeCallback on_value_change = {};
  TextFieldProperties properties = {};
  ImeActionHandler on_ime_action;
  std::shared_ptr<MutableInteractionSource> interaction_source;
  ZXEnvironmentObject environment;
};

// What accessibility tools may know of the text.
std::string PublicText(const std::string& text, const KeyboardOptions& options) {
  if (options.keyboard_type != KeyboardType::kPassword) return text;
  std::string masked;
  // Counting code points rather than UTF-16 units gives a surrogate pair one circle: a letter
  // followed by an emoji has three units but is masked by two circles.
  for (int i = framework::CharSequence::Of(text).CodePointCount(); i > 0; --i) {
    masked += kMaskCharacter;
  }
  return masked;
}

// The text cursor shows only where typing is possible: enabled and read-only gives the arrow, as
// does disabled.
Cursor::Shape CursorShapeOf(bool enabled, bool read_only) {
  return enabled && !read_only ? Cursor::Shape::kIBeam : Cursor::Shape::kArrow;
}

// Appends only the properties that were set. An absent key lets whoever reads the chain apply a
// default of its own, as the focus manager does for the line limits and the enabled state.
void AppendProperties(ModifierObject& chain, const TextFieldProperties& properties) {
  // Marks the properties whose change can alter the size of the field; the others are added
  // without asking for a new measure.
  constexpr uint64_t kRemeasure = ModifierElement::kPropertyAffectsMeasure;
  const auto add = [&](const char* key, const auto& value,
                       uint64_t flags = ModifierElement::kNoFlags) {
    if (value) chain.Then(internal::MakeProperty(key, *value, flags));
  };
  add("line_limits", properties.line_limits, kRemeasure);
  add("keyboard_options", properties.keyboard_options);
  add("enabled", properties.enabled);
  add("readonly", properties.read_only);
  add("show_soft_input_on_focus", properties.show_soft_input_on_focus);
  add("content_padding", properties.content_padding, kRemeasure);
  add("vertical_scroll_bar", properties.vertical_scroll_bar);
  add("line_break", properties.line_break, kRemeasure);
  add("auto_width_config", properties.auto_width, kRemeasure);
  add("semantics_hints", properties.semantics_hints);
  // The hints serve twice: as a property of the view and as its content description.
  if (properties.semantics_hints) {
    chain.Then(Modifier().ContentDescription(*properties.semantics_hints));
  }
  add("disable_key_enter_as_newline", properties.disable_key_enter_as_newline);
}

ModifierObject CreateModifier(const ZXValue<std::string>& text, Modifier modifier,
                              const TextStyle& style, const TextFieldProperties& properties,
                              TextFieldFocusManager& focus_manager) {
  // Semantics get the masked form through a value derived from both text and options, so the
  // keyboard type is considered together with the text. Without options there is no password type
  // to look for and the text is used directly.
  const auto public_text =
      properties.keyboard_options ? text.Zip(*properties.keyboard_options, PublicText) : text;
  // Unset properties count as enabled and editable, which gives the I-beam.
  const auto cursor = internal::Combine(CursorShapeOf, properties.enabled.value_or(true),
                                        properties.read_only.value_or(false));
  ModifierObject chain = TextStyleToModifier(style, std::move(modifier)
                                                        .SemanticsRole(SemanticsRole::kTextField)
                                                        .SemanticsText(public_text)
                                                        .CursorShape(cursor));
  AppendProperties(chain, properties);
  // Has to follow AppendProperties, because the manager reads the line limits and the enabled
  // state back out of the chain.
  focus_manager.SetupModifier(chain);
  return chain;
}

// The environment goes to the first field that is built from `parts`.
View& BuildTextField(FieldParts& parts, Modifier modifier) {
  // Each built field gets a manager of its own, even when a decoration box builds several from the
  // same parts.
  const auto focus_manager = std::make_shared<TextFieldFocusManager>(parts.interaction_source);
  // The key and IME handlers hold the manager weakly, so they do not prolong its life. Once it is
  // gone, key events are reported as not handled.
  const std::weak_ptr weak_manager = focus_manager;
  const auto on_key = [weak_manager](const KeyEvent& event) {
    const auto manager = weak_manager.lock();
    return manager && manager->OnKeyEvent(event);
  };
  // The semantics follow the text in the state, not the bound value, so they also cover what the
  // user has typed. The field's own style is merged into a copy of the inherited one.
  ModifierObject chain =
      CreateModifier(parts.state->CollectTextAsStr(), modifier.OnKeyEvent(on_key),
                     TextStyle(CurrentTextStyle()).Merge(parts.properties.style), parts.properties,
                     *focus_manager);

  // A bound field also gets the value and the change callback; a field on a caller's state gets
  // neither. The chain must be finished by now, as it is moved into the view.
  View& field = parts.bound_text ? ZXMake<TextField>(parts.state, *parts.bound_text,
                                                     parts.on_value_change, focus_manager,
                                                     std::move(chain), std::move(parts.environment))
                                 : ZXMake<TextField>(parts.state, focus_manager, std::move(chain),
                                                     std::move(parts.environment));
  // The action handler is copied rather than moved, because a decoration box may build from the
  // same parts again.
  field.OnEvent(ViewEvent::kImeAction, [weak_manager, on_ime_action = parts.on_ime_action](
                                           View*, const Variant* params, Variant* result) {
    const auto handle = [&](ImeAction action) {
      // The caller's handler comes first, and returning true ends the matter. If it returns false
      // for kNext, for example, the manager goes on to move the focus to the next target.
      if (on_ime_action && on_ime_action(action)) return true;
      const auto manager = weak_manager.lock();
      return manager && manager->OnImeAction(action);
    };
    // Without parameters there is no action to read, so neither handler runs and the event counts
    // as not handled.
    const bool handled = params && handle(params->Get("action").AsEnum<ImeAction>());
    if (result) *result = handled;
  });
  return field;
}

View& BuildDecorated(FieldParts parts, TextFieldModifier&& modifier,
                     const TextFieldDecorationBox& decoration_box) {
  // Both defaults are filled in before the parts are shared, so that the inner field and the
  // decoration box observe the same objects.
  if (!parts.state) parts.state = TextFieldState::Create();
  if (!parts.interaction_source) parts.interaction_source = MutableInteractionSource::Create();
  // The field's properties are taken out first, since the next line gives the modifier away. What
  // remains becomes a plain Modifier.
  parts.properties = std::move(modifier.properties());
  Modifier chain = Modifier().CopyWith(std::move(modifier));
  // Without a box the caller's chain applies to the field itself. With one it goes to the box, and
  // the field gets whatever chain the box passes to Build.
  if (!decoration_box) return BuildTextField(parts, std::move(chain));

  // The box may keep the field and build it later.
  const auto kept = std::make_shared<FieldParts>(std::move(parts));
  // Capturing the shared parts by value keeps them alive for as long as any copy of the builder
  // exists, even after this function has returned.
  const auto build = [kept](Modifier field_chain, ZXPadding padding) -> View& {
    // The padding given by the box replaces any content padding set through the modifier.
    kept->properties.content_padding = padding;
    return BuildTextField(*kept, std::move(field_chain));
  };
  // `parts` has been moved from, so everything is read through `kept`.
  return decoration_box(InnerTextField(build, kept->state, kept->interaction_source,
                                       kept->properties.enabled.value_or(true)),
                        std::move(chain));
}

}  // namespace

InnerTextField::InnerTextField(Builder build, std::shared_ptr<TextFieldState> state,
                               std::shared_ptr<MutableInteractionSource> interaction_source,
                               ZXValue<bool> enabled)
    : build_(std::move(build)),
      state_(std::move(state)),
      interaction_source_(std::move(interaction_source)),
      enabled_(std::move(enabled)) {}

// Every call builds another field on the same state and interaction source.
View& InnerTextField::Build(Modifier modifier, ZXPadding content_padding) const {
  return build_(std::move(modifier), content_padding);
}

// Comes from the state rather than from a view, so a box can use it before it builds the field,
// for instance to decide on a placeholder.
ZXValue<bool> InnerTextField::empty_and_not_composing() const {
  return state_->CollectIsEmptyAndNotComposing();
}

ZXValue<bool> InnerTextField::focused() const { return interaction_source_->CollectIsFocused(); }

}  // namespace zxui

using namespace zxui;

View& ZXTextField(const ZXValue<std::string>& value, TextFieldModifier&& modifier,
                  TextChangeCallback on_value_change, const TextFieldDecorationBox& decoration_box,
                  ImeActionHandler on_ime_action,
                  std::shared_ptr<MutableInteractionSource> interaction_source,
                  ZXEnvironmentObject environment) {
  // A bound field always starts with a fresh state; the caller's value travels separately as
  // `bound_text`.
  return BuildDecorated({.state = TextFieldState::Create(),
                         .bound_text = value,
                         .on_value_change = std::move(on_value_change),
                         .on_ime_action = std::move(on_ime_action),
                         .interaction_source = std::move(interaction_source),
                         .environment = std::move(environment)},
                        std::move(modifier), decoration_box);
}

View& ZXTextField(std::shared_ptr<TextFieldState> state, TextFieldModifier&& modifier,
                  const TextFieldDecorationBox& decoration_box, ImeActionHandler on_ime_action,
                  std::shared_ptr<MutableInteractionSource> interaction_source,
                  ZXEnvironmentObject environment) {
  // `bound_text` stays empty, which marks the state as the only source of the text. A null state
  // is accepted and replaced by a new one.
  return BuildDecorated({.state = std::move(state),
                         .on_ime_action = std::move(on_ime_action),
                         .interaction_source = std::move(interaction_source),
                         .environment = std::move(environment)},
                        std::move(modifier), decoration_box);
}

View& ZXTextField(const ZXValue<std::string>& value, TextChangeCallback on_value_change) {
  // The empty handler is spelled with its type because overloads differ in their third parameter;
  // the type selects the one without a decoration box.
  return ZXTextField(value, std::move(on_value_change), ImeActionHandler());
}

View& ZXTextField(const ZXValue<std::string>& value, TextChangeCallback on_value_change,
                  ImeActionHandler on_ime_action,
                  std::shared_ptr<MutableInteractionSource> interaction_source,
                  ZXEnvironmentObject environment) {
  // An empty decoration box means none: BuildDecorated tests it and builds the field directly.
  return ZXTextField(value, TextFieldModifier(), std::move(on_value_change),
                     TextFieldDecorationBox(), std::move(on_ime_action),
                     std::move(interaction_source), std::move(environment));
}

View& ZXTextField(const ZXValue<std::string>& value, TextChangeCallback on_value_change,
                  const TextFieldDecorationBox& decoration_box, ImeActionHandler on_ime_action,
                  std::shared_ptr<MutableInteractionSource> interaction_source,
                  ZXEnvironmentObject environment) {
  return ZXTextField(value, TextFieldModifier(), std::move(on_value_change), decoration_box,
                     std::move(on_ime_action), std::move(interaction_source),
                     std::move(environment));
}

View& ZXTextField(const ZXValue<std::string>& value, TextFieldModifier&& modifier,
                  TextChangeCallback on_value_change) {
  // The typed empty handler again picks the overload that takes no decoration box.
  return ZXTextField(value, std::move(modifier), std::move(on_value_change), ImeActionHandler());
}

View& ZXTextField(const ZXValue<std::string>& value, TextFieldModifier&& modifier,
                  TextChangeCallback on_value_change, ImeActionHandler on_ime_action,
                  std::shared_ptr<MutableInteractionSource> interaction_source,
                  ZXEnvironmentObject environment) {
  return ZXTextField(value, std::move(modifier), std::move(on_value_change),
                     TextFieldDecorationBox(), std::move(on_ime_action),
                     std::move(interaction_source), std::move(environment));
}

View& ZXTextField(std::shared_ptr<TextFieldState> state, ImeActionHandler on_ime_action,
                  std::shared_ptr<MutableInteractionSource> interaction_source,
                  ZXEnvironmentObject environment) {
  // A default modifier leaves the properties unset, so the field counts as enabled and editable.
  return ZXTextField(std::move(state), TextFieldModifier(), TextFieldDecorationBox(),
                     std::move(on_ime_action), std::move(interaction_source),
                     std::move(environment));
}

View& ZXTextField(std::shared_ptr<TextFieldState> state,
                  const TextFieldDecorationBox& decoration_box, ImeActionHandler on_ime_action,
                  std::shared_ptr<MutableInteractionSource> interaction_source,
                  ZXEnvironmentObject environment) {
  return ZXTextField(std::move(state), TextFieldModifier(), decoration_box,
                     std::move(on_ime_action), std::move(interaction_source),
                     std::move(environment));
}

View& ZXTextField(std::shared_ptr<TextFieldState> state, TextFieldModifier&& modifier,
                  ImeActionHandler on_ime_action,
                  std::shared_ptr<MutableInteractionSource> interaction_source,
                  ZXEnvironmentObject environment) {
  return ZXTextField(std::move(state), std::move(modifier), TextFieldDecorationBox(),
                     std::move(on_ime_action), std::move(interaction_source),
                     std::move(environment));
}
