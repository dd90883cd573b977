#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/zxui/foundation/focus/abstract_node.h"
#include "framework/zxui/foundation/focus/focus_properties.h"
#include "framework/zxui/foundation/focus/focus_state.h"
#include "framework/zxui/foundation/graphics/geometry/zx_rect.h"
#include "framework/zxui/foundation/reactive/zx_observable_object.h"

namespace zxui {

class BeyondBoundsLayout;
class FocusPropertiesNode;
class FocusRequesterNode;
class FocusTargetNode;
class KeyInputEventNode;
class LayoutNode;
class OnFocusEventNode;
class Owner;

using FocusTargetList = std::vector<std::shared_ptr<FocusTargetNode>>;

// Is offered a target; returns true to accept it, which ends the walk or search.
using FocusTargetVisitor = std::function<bool(const std::shared_ptr<FocusTargetNode>&)>;

// The node that makes a view focusable. The targets of a view tree form a tree with at most one
// focused path: ActiveParent from the root down, then one Active or Captured target.
//
// An operation that returns bool tells whether the asked state now holds. Client callbacks run
// inside the operations and may free the view, so callers hold a shared pointer. GUI thread only.
class FocusTargetNode : public AbstractSharedNodeT<FocusTargetNode, Owner> {
 public:
  // While `deactivation` holds true the target refuses focus and moves skip all that is below it;
  // a request can still focus a target below.
  static std::shared_ptr<FocusTargetNode> Create(ZXObservableObject&& deactivation);
  explicit FocusTargetNode(ZXObservableObject&& deactivation);
  ~FocusTargetNode() override;

  // AbstractSharedNodeT:
  bool IsDeactivated() const override;
  void OnAttach() override;
  void OnDetach() override;

  virtual bool IsRoot() const;

  // What the element found around it. A target counts as hidden until it is given `hidden`.
  void SetLayoutNode(LayoutNode* layout_node) { layout_node_ = layout_node; }
  void SetHidden(ZXObservableObject&& hidden);
  void SetFocusPropertiesNode(const std::shared_ptr<FocusPropertiesNode>& node);
  void SetFocusEventNode(const std::shared_ptr<OnFocusEventNode>& node);
  void SetFocusRequesterNode(std::weak_ptr<FocusRequesterNode>&& node);
  void SetBeyondBoundsLayout(const std::shared_ptr<BeyondBoundsLayout>& layout);

  const FocusState& GetFocusState() const { return state_; }
  FocusStateValue GetFocusStateValue() const { return state_.value(); }
  // Notifies nobody.
  void SetFocusStateValue(FocusStateValue value) { state_.set_value(value); }

  const LayoutNode* layout_node() const { return layout_node_; }
  FocusProperties FetchFocusProperties() const;
  // Not mounted, without area, or in a hidden subtree.
  bool IsHidden() const;
  // Visible, and the properties allow focus.
  bool IsFocusable() const;
  bool SkipTraversal() const;
  // In root coordinates.
  Rect Bounds() const;
  // "can_focus", "focus_state" and "hidden".
  Variant GetInspectorInfo() const;

  // The focused target at or below this one.
  std::shared_ptr<FocusTargetNode> FindActiveFocusNode();
  // The next target on the focused path. With `skip_deactivated` it is never a deactivated one.
  std::shared_ptr<FocusTargetNode> ActiveChild(bool skip_deactivated = true) const;
  // Appends the nearest focusable targets below this one, breadth first.
  void CollectFocusableChildren(FocusTargetList& out, bool skip_deactivated = true) const;
  // Offers the child that focus meets first when it comes in moving in `direction`.
  bool FindChildCorrespondingToFocusEnter(FocusDirection direction,
                                          const FocusTargetVisitor& on_found) const;
  // Offers the ancestors that are not deactivated, nearest first.
  bool VisitAncestors(const FocusTargetVisitor& visitor) const;
  // The nearest ancestor that could take focus.
  std::shared_ptr<FocusTargetNode> FindNonDeactivatedParent() const;

  // The innermost key-input node of this view that lies before its next focus target, and the
  // nearest one above this target. Either may be null.
  KeyInputEventNode* KeyInputNodeBelow() const;
  KeyInputEventNode* KeyInputNodeAbove() const;

  // Asks for focus, giving custom exit and enter destinations their say first.
  bool RequestFocus();
  // Asks for focus without consulting custom destinations.
  virtual bool PerformRequestFocus();
  // Takes focus from this target and those below. `force` overcomes a capture; `refresh` notifies.
  virtual bool ClearFocus(bool force, bool refresh);
  bool ClearChildFocus(bool force, bool refresh);

  bool CaptureFocus();
  bool FreeFocus();

  // Remembers the focused path below this target, and requests focus at its end, once.
  bool SaveFocusedChild();
  bool RestoreFocusedChild();

  // Runs the exit callbacks of the targets that focus would leave on its way to this one, then the
  // enter callbacks of those it would enter, until one names a destination.
  CustomDestinationResult PerformCustomRequestFocus(FocusDirection direction);
  // Runs the exit callbacks from the focused target's parent out to this target.
  CustomDestinationResult PerformCustomClearFocus(FocusDirection direction);
  // Runs this target's own callback, unless that is already running.
  CustomDestinationResult PerformCustomEnterFocus(FocusDirection direction);
  CustomDestinationResult PerformCustomExitFocus(FocusDirection direction);

  // Reports the current state to the focus-event callbacks.
  void RefreshFocusEventNodes();

  // Lets the enclosing lazy view, if any, lay out items beyond its viewport until `block` returns
  // true. The block is told whether there are more.
  void SearchBeyondBounds(FocusDirection direction, std::function<bool(bool)> block);

 private:
  bool GrantFocus();
  bool RequestFocusForChild(FocusTargetNode* child);
  bool RequestFocusForOwner();
  bool RequestFocusFromParent();
  CustomDestinationResult PerformCustomClearFocusBelow(FocusDirection direction);
  void ChangeState(FocusStateValue value, bool refresh = true);

  void OnDeactivationChanged(bool deactivated);
  void ClearFocusIfIneligible();
  void ForceClearTreeFocus();

  void RegisterWithRequester();
  void UnregisterFromRequester();

  LayoutNode* layout_node_ = nullptr;
  FocusStateIml state_{FocusStateValue::Inactive};
  std::weak_ptr<FocusPropertiesNode> properties_node_;
  std::weak_ptr<OnFocusEventNode> event_node_;
  std::weak_ptr<FocusRequesterNode> requester_node_;
  ZXObservableObject deactivation_;
  ZXObservableObject hidden_;
  std::shared_ptr<BeyondBoundsLayout> beyond_bounds_layout_;
  std::weak_ptr<FocusTargetNode> saved_child_;
  bool saved_self_ = false;
  bool in_custom_enter_ = false;
  bool in_custom_exit_ = false;
  bool attached_ = false;
};

}  // namespace zxui
