#pragma once

#include <functional>
#include <optional>

#include "framework/zxui/foundation/graphics/image/zx_cursor.h"
#include "framework/zxui/foundation/view/zx_native_view_root.h"
#include "support/headless/fake_native_view.h"
#include "support/headless/layer_mirror.h"

namespace kelmar::test {

// A native root without a window. It notes the tree's requests and serves them when the test says.
class FakeNativeRoot : public FakeWidget<zxui::NativeViewRoot> {
 public:
  // How often the tree has called.
  struct Calls {
    int request_layout = 0;
    int request_frame = 0;
    int request_post_frame = 0;
    int update_layer_tree = 0;
    int update_layers = 0;
    int update_layer_properties = 0;
    int place_native_views = 0;
    int semantics_change = 0;
    int layers_redrawn = 0;  // over all calls of `UpdateLayers`
  };

  // These two serve a request, whether or not there is one.
  void RunFrame();
  void RunLayoutPass();
  // Runs layout passes, then post-frame callbacks, until neither is asked for.
  void Settle();
  // Moves the root on the screen and tells the tree.
  void MoveOnScreen(zxui::Offset offset);

  void RequestMeasureAndLayout() override;
  void RequestFrame() override;
  void RequestPostFrame() override;
  void ConstructLayerTree(zxui::RenderLayerSkeletonNode tree) override;
  void UpdateLayerTree(std::vector<zxui::RenderLayerOperation> operations) override;
  void UpdateLayers(std::span<const zxui::LayerDisplayListAndPropertiesUpdateItem> items) override;
  void UpdateLayerProperties(std::vector<zxui::LayerPropertiesUpdate> items) override;
  void PlaceNativeViews(std::unordered_map<zxui::NativeView*, zxui::Rect>&& placements) override;
  zxui::Offset LocalPositionToScreen(zxui::Offset position) override;
  zxui::Offset ScreenPositionToLocal(zxui::Offset position) override;
  zxui::Offset LocalPositionToWindow(zxui::Offset position) override;
  zxui::Offset WindowPositionToLocal(zxui::Offset position) override;
  void OnSemanticsChange() override;
  void SetCursorShape(zxui::Cursor shape) override;

  // Set by the test: what the next layout pass allows, and where the root lies in its window.
  zxui::Constraints root_constraints{0, 800, 0, 600};
  zxui::Offset window_offset;
  // Runs as `UpdateLayers` begins, before it reads what it was given.
  std::function<void()> on_update_layers;

  // Set by the tree.
  bool layout_pending = false;
  bool frame_pending = false;
  bool post_frame_pending = false;
  Calls calls;
  ZXPSize measured_size;
  LayerMirror layers;
  std::optional<zxui::Cursor> cursor;

 private:
  zxui::Offset screen_offset_;
};

}  // namespace kelmar::test
