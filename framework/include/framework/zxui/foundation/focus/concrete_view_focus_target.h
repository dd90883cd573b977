#pragma once

#include "framework/zxui/foundation/focus/focus_target_node.h"

namespace zxui {

class NativeView;

// The focus target of a view that is backed by a platform widget. It keeps the toolkit's focus and
// the widget's platform focus in step, in both directions.
class ConcreteViewFocusTarget : public FocusTargetNode {
 public:
  explicit ConcreteViewFocusTarget(ZXObservableObject&& deactivation);
  ~ConcreteViewFocusTarget() override;

  // Binds the widget, which is not owned, until the target leaves the focus tree. A second call
  // before that is refused.
  void Attach(NativeView* native_view);
  NativeView* native_view() const { return native_view_; }

  // FocusTargetNode:
  void OnDetach() override;
  bool PerformRequestFocus() override;
  bool ClearFocus(bool force, bool refresh) override;

  // The widget gained or lost platform focus.
  virtual void OnNativeViewFocusChanged(bool focused);

 private:
  NativeView* native_view_ = nullptr;
};

}  // namespace zxui
