#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "base/lifetime.h"
#include "framework/zxui/foundation/focus/focus_owner.h"
#include "framework/zxui/foundation/graphics/render/zx_render_layer_operation.h"
#include "framework/zxui/foundation/modifier/zx_window_insets.h"
#include "framework/zxui/foundation/reactive/zx_runtime.h"
#include "framework/zxui/foundation/reactive/zx_scope.h"
#include "framework/zxui/foundation/reactive/zx_value.h"
#include "framework/zxui/foundation/resources/zx_configuration.h"
#include "framework/zxui/foundation/view/zx_input_mode.h"
#include "framework/zxui/foundation/view/zx_lifecycle.h"
#include "framework/zxui/foundation/view/zx_native_view_root.h"
#include "framework/zxui/foundation/view/zx_owner.h"
#include "framework/zxui/foundation/view/zx_semantics_owner.h"
#include "framework/zxui/foundation/view/zx_view.h"
#include "zxui/foundation/view/zx_callback_queue.h"
#include "zxui/foundation/view/zx_layer_queue.h"
#include "zxui/foundation/view/zx_measure_requests.h"

namespace zxui {

// The input mode of one tree, as its platform reports it.
class InputModeManagerImpl : public InputModeManager {
 public:
  ZXValue<InputMode> GetInputMode() override;
  void UpdateInputMode(InputMode mode);

 private:
  ZXMutableValue<InputMode> mode_{InputMode::NonTouch};
};

struct OwnerContext : ZXContext {
  // A subtree whose layers the platform keeps for a later insertion.
  struct DetachedNode {
    RenderNode* node;
    std::weak_ptr<RenderLayer> base_layer;  // expires with the node
  };

  explicit OwnerContext(NativeViewRoot* native_root);

  NativeViewRoot* const root;
  MeasureAndLayoutDelegate* delegate = nullptr;
  bool destroying = false;
  base::Lifetime lifetime;

  MeasureRequests measure_requests;
  bool measure_and_layout_requested = false;
  bool traversing = false;
  uint32_t traversal_count = 0;
  std::optional<Scope<Density>> traversal_density;
  bool negotiating_aside = false;
  int walks = 0;  // the traversal and the `MeasureAhead` calls that are under way
  base::Lifetime traversal_lifetime;
  std::vector<std::unique_ptr<View>> destroyed_views;  // children before their parents

  // What waits for the end of the traversal.
  std::vector<RenderLayerOperation> layer_operations;
  LayerQueue dirty_layers;
  LayerQueue changed_layer_properties;
  // Whether the layers changed otherwise than in the width and the left side of their bounds since
  // the end of the last traversal, so that the properties held back then are sent at the end of
  // this one.
  bool geometry_changed = false;
  // The layers whose changes of width alone, or of the left side of a layer without sub layers,
  // the platform has not been sent, each once; some may have been sent meanwhile.
  std::vector<std::weak_ptr<RenderLayer>> held_back_layers;
  // The room of the last batch of dirty layers, for the next one.
  LayerQueue::Layers sent_layers;
  std::vector<LayerDisplayListAndPropertiesUpdateItem> sent_items;
  std::unordered_map<NativeView*, Rect> native_view_placements;

  bool layer_tree_constructed = false;
  std::unordered_map<int64_t, DetachedNode> detached_nodes;

  CallbackQueue<FrameScheduler::Callback> frame_callbacks;  // due in microseconds
  CallbackQueue<FrameScheduler::PostFrameCallback> post_frame_callbacks;
  PendingTask frame_task;
  bool post_frame_requested = false;

  Configuration configuration;
  Offset screen_offset;
  ZXMutableValue<Configuration> configuration_value{configuration};
  ZXMutableValue<Offset> screen_offset_value{screen_offset};
  ZXMutableValue<WindowInsets> window_insets_value{WindowInsets::None()};
  ZXObservableObject brightness;

  SemanticsOwner semantics_owner;
  FocusOwner focus_owner;
  LifecycleOwner lifecycle_owner;
  InputModeManagerImpl input_mode_manager;
  std::shared_ptr<CursorShapeManager> cursor_shape_manager;
};

}  // namespace zxui
