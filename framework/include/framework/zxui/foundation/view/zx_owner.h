#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/lifetime.h"
#include "base/variant.h"
#include "framework/zxui/foundation/graphics/geometry/zx_offset.h"
#include "framework/zxui/foundation/graphics/geometry/zx_rect.h"
#include "framework/zxui/foundation/graphics/render/zx_render_owner.h"
#include "framework/zxui/foundation/reactive/zx_context_object.h"
#include "framework/zxui/foundation/reactive/zx_density.h"
#include "framework/zxui/foundation/reactive/zx_value.h"
#include "framework/zxui/foundation/view/zx_frame_scheduler.h"

namespace zxui {

class Configuration;
class CursorShapeManager;
class FocusOwner;
class InputModeManager;
class LayoutNode;
class LifecycleOwner;
class NativeView;
class NativeViewRoot;
class SemanticsOwner;
class View;
class WindowInsets;
enum class InputMode : int32_t;
struct OwnerContext;

// Lays a tree out on demand; the view root is one.
class MeasureAndLayoutDelegate {
 public:
  virtual ~MeasureAndLayoutDelegate() = default;
  virtual void MeasureAndLayoutSync() = 0;
};

// A layout node that asked for a pass.
struct MeasureRequest {
  bool valid = true;  // false once the node has left the tree; it may be gone
  int32_t depth = 0;
  LayoutNode* node = nullptr;
};

// How much the end of a traversal sent to the native root.
struct TraversalResult {
  uint32_t layer_operations = 0;
  uint32_t dirty_layers = 0;
  uint32_t property_updates = 0;
  uint32_t native_view_placements = 0;
};

// The scheduler of one view tree and its channel to the platform. It collects what the tree wants
// measured, drawn and called back, asks the native root for the passes to do so, and hands over
// the changes of a traversal in one batch of each kind. GUI thread only.
class Owner : public ZXContextObject, public FrameScheduler, public Density, public RenderOwner {
 public:
  explicit Owner(NativeViewRoot* root);
  ~Owner() override;

  // Services of the tree; none is null.
  FocusOwner* GetFocusOwner() const;
  SemanticsOwner* GetSemanticsOwner() const;
  InputModeManager* GetInputModeManager() const;
  LifecycleOwner* GetLifecycleOwner() const;
  std::shared_ptr<CursorShapeManager> GetCursorShapeManager() const;

  // What the platform says about the tree; the values follow later changes.
  ZXValue<Configuration> GetConfiguration() const;
  ZXValue<Offset> GetScreenOffset() const;
  ZXValue<WindowInsets> GetWindowInsets() const;
  const Offset& screen_offset() const;

  // Density.
  double density() const override;
  double font_scale() const override;

  // Conversions between the root's coordinates and those of the screen or window.
  Offset LocalPositionToScreen(Offset position) const;
  Offset ScreenPositionToLocal(Offset position) const;
  Offset LocalPositionToWindow(Offset position) const;
  Offset WindowPositionToLocal(Offset position) const;

  // FrameScheduler.
  void AddCallback(Callback* callback, uint64_t delay_ms = 0) override;
  void RemoveCallback(Callback* callback) override;
  void AddPostFrameCallback(PostFrameCallback* callback) override;
  void RemovePostFrameCallback(PostFrameCallback* callback) override;

  // Has the next traversal measure and place `node` as far as it needs that, and draw.
  void RequestMeasureAndLayout(LayoutNode* node);
  // Has the next traversal draw, for a change that neither sizes nor moves a node: it then names
  // no node to measure or place.
  void RequestDrawPass();
  // Withdraws the node's requests, also from a traversal that is under way.
  void OnLayoutNodeDetached(LayoutNode* node);
  bool HasMeasureRequests() const;
  // Serves the pending requests now. Never call it during a traversal.
  void MeasureAndLayoutSync();
  // The number of traversals started so far.
  uint32_t traversal_count() const;

  bool IsTraversing() const;
  // Runs `measure`, which measures views ahead of a traversal. Views that are destroyed meanwhile
  // stay in memory until it returns, as they do during a traversal. The owner may be gone then.
  void MeasureAhead(const std::function<void()>& measure);
  // Runs `negotiate`, which asks views for their intrinsic sizes on the side: the nodes are not
  // marked as negotiated, so how their changes reach the tree stays as the traversals left it.
  double NegotiateAside(const std::function<double()>& negotiate);
  bool IsNegotiatingAside() const;
  // This owner until the running traversal or `MeasureAhead` ends; null when none is running.
  base::WeakRef<Owner> WhileTraversing();
  // Keeps a destroyed view in memory until then.
  void DeleteAfterTraversal(std::unique_ptr<View> view);

  void NotifyHiddenChanged(LayoutNode* node, bool hidden);
  void NotifySemanticsChange(LayoutNode* node);

  // The placement goes out at the end of the traversal, in place of an earlier one of that view.
  void SchedulePlaceNativeView(NativeView* view, Rect rect);
  void CancelPlaceNativeView(NativeView* view);

  // Hands over the whole layer tree. Layer operations recorded before this are dropped; later
  // ones go out at the end of the traversal, or at once when there is none.
  void ConstructLayerTree(RenderLayerSkeletonNode tree);

  // RenderOwner.
  void InsertRenderLayer(int64_t parent_id, RenderLayerSkeletonNode&& tree, int index) override;
  void RemoveRenderLayer(int64_t parent_id, int64_t layer_id, bool discard,
                         RenderNode* child) override;
  void MoveRenderLayer(int64_t parent_id, int64_t layer_id, int from, int to) override;
  void SetRenderLayerHidden(int64_t layer_id, bool hidden) override;
  void DestroyRenderLayer(int64_t layer_id) override;
  void MarkRenderLayerDirty(int64_t layer_id, const std::shared_ptr<RenderLayer>& layer) override;
  void UpdateRenderLayerProperties(int64_t layer_id,
                                   const std::shared_ptr<RenderLayer>& layer) override;
  bool IsDestroying() const override;
  Density* RecordingDensity() override { return this; }

  // The rest is for the view root, which drives the owner.
  void SetMeasureAndLayoutDelegate(MeasureAndLayoutDelegate* delegate);
  void MarkDestroying();

  // Brackets never nest: opening one inside another stops the process.
  void BeginTraversal();
  TraversalResult EndTraversal();
  void IncrementTraversalCount();
  // The pending requests, shallowest first; valid until the next call. New requests wait for it.
  const std::vector<MeasureRequest>& TakeMeasureRequests();

  // Both answer how many callbacks ran.
  uint32_t RunFrameCallbacks();
  uint32_t RunPostFrameCallbacks();

  // Answers whether the density or the font scale changed.
  bool UpdateDependencies(const Variant& dependencies);
  void UpdateScreenOffset(Offset offset);
  void UpdateWindowInsets(const WindowInsets& insets);
  void UpdateInputMode(InputMode mode);

 private:
  OwnerContext& context() const;
  // Asks the root for a traversal, unless one is asked for or under way.
  void AskForTraversal();
  void FollowBrightness();
  void DoRequestFrame(uint64_t delay_ms);
};

// The owner whose tree is being built, else the owner of the view in scope, else null.
Owner* CurrentOwner();

}  // namespace zxui
