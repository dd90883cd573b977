#pragma once

#include <memory>

#include "framework/zxui/foundation/focus/abstract_node.h"
#include "framework/zxui/foundation/view/zx_key_event.h"

namespace zxui {

class Owner;

// A pair of key handlers in the key-input tree. They see the key events of every focused target
// below them: previews on the way down from the root, key handlers on the way back up.
class KeyInputEventNode : public AbstractSharedNodeT<KeyInputEventNode, Owner> {
 public:
  // Either handler may be empty.
  KeyInputEventNode(KeyEventHandler on_preview_key_event, KeyEventHandler on_key_event);
  ~KeyInputEventNode() override;

  bool OnPreviewKeyEvent(const KeyEvent& event) const;
  bool OnKeyEvent(const KeyEvent& event) const;

  // A node with the same handlers that is linked nowhere.
  std::shared_ptr<KeyInputEventNode> Clone() const;

 private:
  const KeyEventHandler on_preview_key_event_;
  const KeyEventHandler on_key_event_;
};

}  // namespace zxui
