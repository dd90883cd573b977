#pragma once

#include <memory>

#include "base/lifetime.h"
#include "framework/zxui/foundation/focus/focus_state.h"
#include "framework/zxui/foundation/reactive/zx_observable_object.h"
#include "framework/zxui/ui/text/zx_text_field_options.h"

namespace zxui {

class ConcreteView;
class ConcreteViewFocusTarget;
class FocusRequester;
class ModifierObject;
class MutableInteractionSource;
struct KeyEvent;

// Ties one text field into the focus tree, and handles the keys that move the focus out of it.
class TextFieldFocusManager {
 public:
  explicit TextFieldFocusManager(std::shared_ptr<MutableInteractionSource> interaction_source);

  // Appends the focus elements to the field's finished chain.
  void SetupModifier(ModifierObject& chain);
  // From now on a press in the field asks for the focus.
  void OnCreate(base::WeakRef<ConcreteView> field);
  void OnMount();

  // Both answer whether they have handled it.
  bool OnKeyEvent(const KeyEvent& event);
  bool OnImeAction(ImeAction action);

 private:
  bool MoveFocus(FocusDirection direction);

  const std::shared_ptr<FocusRequester> requester_;
  const std::shared_ptr<MutableInteractionSource> interaction_source_;
  std::shared_ptr<ConcreteViewFocusTarget> target_;
  ZXObservableObject line_limits_;
  base::WeakRef<ConcreteView> field_;
};

}  // namespace zxui
