#pragma once

#include <memory>

#include "base/lifetime.h"
#include "framework/zxui/foundation/focus/focus_manager.h"

namespace zxui {

class FocusTargetNode;
class KeyInputEventNode;
class LayoutNode;
class NativeView;
class NativeViewRoot;
class Owner;
class RootFocusTargetNode;
struct KeyEvent;

// The focus machinery of one view tree. It holds the roots of the focus and key-input trees,
// delivers key events along the focused path, turns Tab into focus moves, and keeps the root in
// step with the platform focus of the root widget. GUI thread only.
class FocusOwner : public FocusManager {
 public:
  explicit FocusOwner(NativeViewRoot* native_root);
  FocusOwner(const FocusOwner&) = delete;
  FocusOwner& operator=(const FocusOwner&) = delete;
  virtual ~FocusOwner();

  // Call before the root view is mounted: nodes take their owner from their parent.
  void Attach(Owner* owner);
  void Detach();

  // For the elements at the head of the root view's modifier chain: key input first.
  std::shared_ptr<KeyInputEventNode> GetRootKeyInputNode() const;
  std::shared_ptr<FocusTargetNode> GetRootFocusNode() const;

  // FocusManager:
  void ClearFocus(bool force = false) override;
  bool MoveFocus(FocusDirection direction) override;

  // Offers the event to the preview handlers from the root down to the focused target, then to the
  // key handlers back up. Returns whether one took it. A handler may free the tree.
  bool DispatchKeyEvent(const KeyEvent& event);

  // Clears focus when it lies in what has just been hidden.
  void OnHiddenChanged(LayoutNode* layout_node, bool hidden);

  // Gives platform focus to `view`, without taking that for the root widget's loss of focus.
  bool RequestFocus(NativeView* view);
  // Gives platform focus to the root widget.
  bool RequestRootNodeFocus();

  // The root widget gained, or lost, platform focus.
  void TakeFocus();
  void ReleaseFocus();
  bool native_focused() const { return native_focused_; }

 private:
  bool HandleNavigationKey(const KeyEvent& event);

  base::Lifetime lifetime_;
  const std::shared_ptr<RootFocusTargetNode> root_focus_node_;
  const std::shared_ptr<KeyInputEventNode> root_key_input_node_;
  bool requesting_ = false;
  bool native_focused_ = false;
};

}  // namespace zxui
