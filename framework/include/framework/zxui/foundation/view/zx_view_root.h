#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "framework/zxui/foundation/modifier/zx_semantics_properties.h"
#include "framework/zxui/foundation/reactive/zx_view_root_params.h"
#include "framework/zxui/foundation/view/zx_concrete_view.h"
#include "framework/zxui/foundation/view/zx_key_event.h"
#include "framework/zxui/foundation/view/zx_native_view_root.h"
#include "framework/zxui/foundation/view/zx_owner.h"
#include "framework/zxui/foundation/view/zx_view_tree_owner.h"

namespace zxui {
class ViewRoot;
}

// Builds and mounts a view tree for `params.native_view_root`; `content` makes the root's
// children. The caller owns the root until it hands it to a widget with
// `ZXQtViewRoot::SetViewRoot`, which then owns it and frees it as it goes. A root that no widget
// holds is released with `ZXFree` before the native root goes; a `ZXFree` of a root that a widget
// holds takes it from the widget first.
zxui::ViewRoot& ZXViewRoot(zxui::ViewRootParams params, std::function<void()> content,
                           ZXEnvironmentObject environment = ZXEnvironmentObject());

namespace zxui {

struct ViewRootContext;

// The top of a view tree. It owns the tree's `Owner` and serves the native root: it runs the
// frames, measures and places the tree, and passes input on.
class ViewRoot : public ContentableConcreteView,
                 public NativeViewRootHost,
                 public MeasureAndLayoutDelegate {
 public:
  ~ViewRoot() override;

  // Answers whether a view handled the key.
  bool DispatchKeyEvent(const KeyEvent& event);
  // Nested maps of "id", "bounds", "properties" and "children". A control that the pointer cannot
  // reach, because something is drawn over it as a modal dialog's scrim is, reads as not enabled.
  Variant GetSemanticsTree();
  // Does for a screen reader what it asks of the semantics node with that id: focusing the node's
  // view, or pressing it as a confirm key presses the focused view. Answers whether it was done;
  // a control that something is drawn over refuses both.
  bool PerformSemanticsAction(int64_t id, SemanticsAction action);
  int64_t GetNativeViewRootRef() const;
  // The content's intrinsic size on the axis of `mode` when the other axis is `size`, asked on the
  // side: no view is measured or marked, so the tree stays as the last pass left it.
  double NegotiateSize(NegotiationMode mode, double size);
  // Whether a layout pass under these constraints would have anything to do.
  bool NeedTraversal(const Constraints& constraints) const;
  // How many traversals have served a view's request to be measured again so far. The content's
  // intrinsic sizes change only with a new one: a traversal for new constraints on the root alone
  // leaves them.
  uint32_t ContentChangeCount() const;

  // Collects the timings of traversals until stopped, which answers them as an array.
  void StartRecordPerformance();
  Variant StopRecordPerformance();
  bool IsPerformanceRecording() const;

  // NativeViewRootHost.
  void OnFrame() override;
  void OnPostFrame() override;
  void OnDependenciesChanged(const Variant& dependencies) override;
  void OnMeasureAndLayout(const Variant& constraints, Variant& size) override;
  ZXPSize OnMeasureAndLayout(const Constraints& constraints) override;
  void OnScreenOffsetChanged(Offset offset) override;
  void OnWindowInsetsChanged(WindowInsets insets) override;
  void OnLifecycleStateChanged(LifecycleState state) override;
  void OnInputModeChanged(InputMode mode) override;
  ProcessPointerEventResult DispatchPointerEvent(RawPointerEvent event, bool is_in_bounds) override;

  // MeasureAndLayoutDelegate.
  void MeasureAndLayoutSync() override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  friend ViewRoot& ::ZXViewRoot(zxui::ViewRootParams, std::function<void()>, ZXEnvironmentObject);

  ViewRoot(std::unique_ptr<Owner> owner, NativeViewRoot* native_root, ModifierObject&& modifier,
           std::function<void()> content, ZXEnvironmentObject environment);

  ViewRootContext& root_context() const;
  // Unlike `owner()`, also before the mount and after the unmount.
  Owner& tree_owner() const;
  void Mount();
  void DoTraversal(Constraints constraints);
};

}  // namespace zxui
