#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/zxui/foundation/interaction/zx_interaction_source.h"
#include "framework/zxui/foundation/view/zx_view.h"
#include "framework/zxui/ui/text/zx_text_field_modifier.h"
#include "framework/zxui/ui/text/zx_text_field_state.h"

namespace zxui {

// The bare field, as a decoration box gets it.
class InnerTextField {
 public:
  using Builder = std::function<View&(Modifier, ZXPadding)>;

  InnerTextField(Builder build, std::shared_ptr<TextFieldState> state,
                 std::shared_ptr<MutableInteractionSource> interaction_source,
                 ZXValue<bool> enabled);

  // Makes the field at this place. A press in `content_padding` still reaches the field.
  View& Build(Modifier modifier = {}, ZXPadding content_padding = {}) const;

  // Whether a placeholder should show.
  ZXValue<bool> empty_and_not_composing() const;
  // Ask for it before the field can have the focus.
  ZXValue<bool> focused() const;
  const ZXValue<bool>& enabled() const { return enabled_; }

 private:
  Builder build_;
  std::shared_ptr<TextFieldState> state_;
  std::shared_ptr<MutableInteractionSource> interaction_source_;
  ZXValue<bool> enabled_;
};

// Builds the views around a field, such as a frame and a placeholder, and the field among them. It
// gets the chain of the field's modifier, to put on whichever of them it likes.
using TextFieldDecorationBox = std::function<View&(InnerTextField, Modifier)>;
using TextChangeCallback = std::function<void(std::string)>;
// Answers whether it has handled the action key of an on-screen keyboard; Qt's edits have none.
using ImeActionHandler = std::function<bool(ImeAction)>;

}  // namespace zxui

// An editable text, without frame or background. It has one line and takes all the width that it
// may, unless the modifier says otherwise. Enter in a single-line field moves the focus on.
// `interaction_source` hears when the field gains and loses the focus.

// These show `value`. What the user types is offered to `on_value_change`, and is undone unless
// that sets the value before it returns:
//
//   ZXTextField(name, [name](std::string typed) { name.Set(typed); });
//
// A call that gives neither an action handler nor a source reaches a form of its own, so that the
// caller's file does not build and destroy the empty ones.
zxui::View& ZXTextField(const ZXValue<std::string>& value,
                        zxui::TextChangeCallback on_value_change);
zxui::View& ZXTextField(const ZXValue<std::string>& value, zxui::TextChangeCallback on_value_change,
                        zxui::ImeActionHandler on_ime_action,
                        std::shared_ptr<zxui::MutableInteractionSource> interaction_source = {},
                        ZXEnvironmentObject environment = {});
zxui::View& ZXTextField(const ZXValue<std::string>& value, zxui::TextChangeCallback on_value_change,
                        const zxui::TextFieldDecorationBox& decoration_box,
                        zxui::ImeActionHandler on_ime_action = {},
                        std::shared_ptr<zxui::MutableInteractionSource> interaction_source = {},
                        ZXEnvironmentObject environment = {});
zxui::View& ZXTextField(const ZXValue<std::string>& value, zxui::TextFieldModifier&& modifier,
                        zxui::TextChangeCallback on_value_change);
zxui::View& ZXTextField(const ZXValue<std::string>& value, zxui::TextFieldModifier&& modifier,
                        zxui::TextChangeCallback on_value_change,
                        zxui::ImeActionHandler on_ime_action,
                        std::shared_ptr<zxui::MutableInteractionSource> interaction_source = {},
                        ZXEnvironmentObject environment = {});
zxui::View& ZXTextField(const ZXValue<std::string>& value, zxui::TextFieldModifier&& modifier,
                        zxui::TextChangeCallback on_value_change,
                        const zxui::TextFieldDecorationBox& decoration_box,
                        zxui::ImeActionHandler on_ime_action = {},
                        std::shared_ptr<zxui::MutableInteractionSource> interaction_source = {},
                        ZXEnvironmentObject environment = {});

// These show and edit `state`, which also has the selection and can filter what is typed.
zxui::View& ZXTextField(std::shared_ptr<zxui::TextFieldState> state,
                        zxui::ImeActionHandler on_ime_action = {},
                        std::shared_ptr<zxui::MutableInteractionSource> interaction_source = {},
                        ZXEnvironmentObject environment = {});
zxui::View& ZXTextField(std::shared_ptr<zxui::TextFieldState> state,
                        const zxui::TextFieldDecorationBox& decoration_box,
                        zxui::ImeActionHandler on_ime_action = {},
                        std::shared_ptr<zxui::MutableInteractionSource> interaction_source = {},
                        ZXEnvironmentObject environment = {});
zxui::View& ZXTextField(std::shared_ptr<zxui::TextFieldState> state,
                        zxui::TextFieldModifier&& modifier,
                        zxui::ImeActionHandler on_ime_action = {},
                        std::shared_ptr<zxui::MutableInteractionSource> interaction_source = {},
                        ZXEnvironmentObject environment = {});
zxui::View& ZXTextField(std::shared_ptr<zxui::TextFieldState> state,
                        zxui::TextFieldModifier&& modifier,
                        const zxui::TextFieldDecorationBox& decoration_box,
                        zxui::ImeActionHandler on_ime_action = {},
                        std::shared_ptr<zxui::MutableInteractionSource> interaction_source = {},
                        ZXEnvironmentObject environment = {});
