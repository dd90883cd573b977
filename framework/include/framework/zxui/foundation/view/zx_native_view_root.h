#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "framework/zxui/foundation/graphics/geometry/zx_constraints.h"
#include "framework/zxui/foundation/graphics/geometry/zx_offset.h"
#include "framework/zxui/foundation/graphics/geometry/zx_size.h"
#include "framework/zxui/foundation/pointer/zx_pointer_input_event_processer.h"
#include "framework/zxui/foundation/view/zx_lifecycle_state.h"
#include "framework/zxui/foundation/view/zx_native_view.h"
#include "framework/zxui/foundation/view/zx_raw_pointer_event.h"

namespace zxui {

class Composable;
struct Cursor;
class RenderLayer;
struct RenderLayerOperation;
struct RenderLayerSkeletonNode;
class WindowInsets;
struct NativeViewRootContext;
struct ScalarizedLayerProperties;
enum class InputMode : int32_t;

// A layer whose properties changed. The pointer is valid during the call that delivers it.
struct LayerPropertiesUpdate {
  int64_t layer_id = 0;
  const ScalarizedLayerProperties* properties = nullptr;
};

// A layer that was drawn anew. The pointers are valid during the call that delivers it; a platform
// that keeps the layer for later keeps a weak pointer made of `holder`. The layer's properties are
// scalarized against its bounds before the call, so that no shape, which is client code, runs in
// the middle of a batch.
struct LayerDisplayListAndPropertiesUpdateItem {
  int64_t layer_id = 0;
  RenderLayer* layer = nullptr;
  const std::shared_ptr<RenderLayer>* holder = nullptr;
  // Whether the layer's last item was delivered with the properties that it has now and a list that
  // differs from this one only in the colours of its fills.
  bool recolored = false;
};

// The view root, as its native root sees it.
class NativeViewRootHost {
 public:
  virtual ~NativeViewRootHost() = default;
  virtual void OnFrame() = 0;
  virtual void OnPostFrame() = 0;
  virtual void OnDependenciesChanged(const Variant& dependencies) = 0;
  virtual void OnMeasureAndLayout(const Variant& constraints, Variant& size) = 0;
  // The same without the maps, which a frame need not build. By default it goes through them.
  virtual ZXPSize OnMeasureAndLayout(const Constraints& constraints);
  virtual void OnScreenOffsetChanged(Offset offset) = 0;
  virtual void OnWindowInsetsChanged(WindowInsets insets) = 0;
  virtual void OnLifecycleStateChanged(LifecycleState state) = 0;
  virtual void OnInputModeChanged(InputMode mode) = 0;
  virtual ProcessPointerEventResult DispatchPointerEvent(RawPointerEvent event,
                                                         bool is_in_bounds) = 0;
};

// The platform surface that shows one view tree: it runs the tree's frames and layout passes,
// mirrors its render layers and feeds it input. It must outlive the tree's `ViewRoot`.
class NativeViewRoot : public NativeView {
 public:
  using FrameDump = std::shared_ptr<std::vector<uint8_t>>;

  NativeViewRoot();
  ~NativeViewRoot() override;

  // The tree asks for a later call of `InvokeOnMeasureAndLayout`, of `InvokeOnFrame`, and of
  // `InvokeOnPostFrame` after the next paint.
  virtual void RequestMeasureAndLayout() = 0;
  virtual void RequestFrame() = 0;
  virtual void RequestPostFrame() = 0;

  // The whole layer tree, once; changes follow in batches.
  virtual void ConstructLayerTree(RenderLayerSkeletonNode tree) = 0;
  virtual void UpdateLayerTree(std::vector<RenderLayerOperation> operations) = 0;
  virtual void UpdateLayers(std::span<const LayerDisplayListAndPropertiesUpdateItem> items) = 0;
  virtual void UpdateLayerProperties(std::vector<LayerPropertiesUpdate> items) = 0;
  virtual void PlaceNativeViews(std::unordered_map<NativeView*, Rect>&& placements);
  virtual Composable* GetComposable();

  virtual Offset LocalPositionToScreen(Offset position) = 0;
  virtual Offset ScreenPositionToLocal(Offset position) = 0;
  virtual Offset LocalPositionToWindow(Offset position) = 0;
  virtual Offset WindowPositionToLocal(Offset position) = 0;

  // The semantics tree is worth reading again.
  virtual void OnSemanticsChange();
  // The tree is being freed. A platform root that holds it lets go of it, as it is no longer to
  // be freed there.
  virtual void OnViewRootDestroyed();
  virtual void SetCursorShape(Cursor cursor);

  // Aids for debugging; a platform need not offer them.
  virtual FrameDump DumpFrame(const char* name);
  virtual void DumpFrame(std::function<void(FrameDump)> callback, const char* name);
  virtual bool IsRepaintOverlayEnabled();
  virtual void SetRepaintOverlay(bool enabled);

  // The root never takes pointer events back from its own tree.
  bool DispatchPointerEventToNativeView(PointerEvent& event) override;

  // Hands the host any dependencies that were reported while there was none.
  void SetNativeViewRootHost(NativeViewRootHost* host);

  // Called by the platform. Without a host these do nothing...
  void InvokeOnFrame();
  void InvokeOnPostFrame();
  // `constraints` is a `Constraints` map; "width" and "height" are written into `size`.
  void InvokeOnMeasureAndLayout(const Variant& constraints, Variant& size);
  // The root's size, zero without a host.
  ZXPSize InvokeOnMeasureAndLayout(const Constraints& constraints);
  void InvokeInputModeChanged(InputMode mode);
  ProcessPointerEventResult DispatchPointerEvent(RawPointerEvent event, bool is_in_bounds);
  // ...and these keep the last value for the tree that is still to be built.
  void InvokeOnDependenciesChanged(const Variant& dependencies);
  void InvokeOnScreenOffsetChanged(Offset offset);
  void InvokeOnWindowInsetsChanged(Variant insets);
  void InvokeOnLifecycleStateChanged(LifecycleState state);

  // The values kept that way. Reading a variant takes it; it is empty when there is none.
  Variant initial_dependencies();
  Variant initial_screen_offset();
  Variant initial_window_insets();
  LifecycleState initial_lifecycle_state() const;

 private:
  NativeViewRootContext& root_context() const;
  NativeViewRootHost* root_host() const;
};

}  // namespace zxui
