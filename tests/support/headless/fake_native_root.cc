/*
 * Plays the platform's side of a native root. Requests from the tree just raise a flag and a
 * counter; the test later serves them through `RunFrame`, `RunLayoutPass` or `Settle`, which call
 * back into the tree. Layer updates go into the mirror `layers`, from which the drawing can be
 * read.
 */
#include "support/headless/fake_native_root.h"

#include <utility>

#include <gtest/gtest.h>

#include "framework/zxui/foundation/graphics/render/zx_render_layer.h"

namespace kelmar::test {

using zxui::Offset;

void FakeNativeRoot::RunFrame() {
  // Cleared before the callback, so that a request made during the frame stays pending for the
  // next one.
  frame_pending = false;
  InvokeOnFrame();
}

void FakeNativeRoot::RunLayoutPass() {
  layout_pending = false;
  Variant size(VariantType::kMap);
  InvokeOnMeasureAndLayout(root_constraints.ToVariant(), size);
  measured_size = {size.GetDouble("width"), size.GetDouble("height")};
}

void FakeNativeRoot::Settle() {
  constexpr int kMaxRounds = 100;
  // Serves one request a round and lets layout go first, so post-frame callbacks see a finished
  // layout. After 100 rounds the assertion fails and leaves the function with the flags still set.
  for (int round = 0; layout_pending || post_frame_pending; ++round) {
    ASSERT_LT(round, kMaxRounds) << "the tree never stops asking for passes";
    if (layout_pending) {
      RunLayoutPass();
    } else {
      post_frame_pending = false;
      InvokeOnPostFrame();
    }
  }
}

void FakeNativeRoot::MoveOnScreen(Offset offset) {
  // Stored before the tree is told, so that handlers converting positions already get the new
  // offset.
  screen_offset_ = offset;
  InvokeOnScreenOffsetChanged(offset);
}

void FakeNativeRoot::RequestMeasureAndLayout() {
  ++calls.request_layout;
  layout_pending = true;
}

void FakeNativeRoot::RequestFrame() {
  ++calls.request_frame;
  frame_pending = true;
}

void FakeNativeRoot::RequestPostFrame() {
  ++calls.request_post_frame;
  post_frame_pending = true;
}

void FakeNativeRoot::ConstructLayerTree(zxui::RenderLayerSkeletonNode tree) {
  layers.Construct(tree);
}

void FakeNativeRoot::UpdateLayerTree(std::vector<zxui::RenderLayerOperation> operations) {
  ++calls.update_layer_tree;
  for (const auto& operation : operations) layers.Apply(operation);
}

void FakeNativeRoot::UpdateLayers(
    std::span<const zxui::LayerDisplayListAndPropertiesUpdateItem> items) {
  ++calls.update_layers;
  if (on_update_layers) {
    // Runs a copy, because the callback may clear or replace `on_update_layers` while it is
    // running.
    const auto callback = on_update_layers;
    callback();
  }
  for (const auto& item : items) {
    LayerMirror::Layer* layer = layers.Find(item.layer_id);
    // A layer that the mirror does not hold is skipped and does not count as redrawn.
    if (!layer) continue;
    ++calls.layers_redrawn;
    layer->display_list = item.layer->display_list();
    layer->properties = item.layer->scalarized_properties();
  }
}

void FakeNativeRoot::UpdateLayerProperties(std::vector<zxui::LayerPropertiesUpdate> items) {
  ++calls.update_layer_properties;
  for (const auto& [id, values] : items) {
    if (LayerMirror::Layer* layer = layers.Find(id)) layer->properties = *values;
  }
}

void FakeNativeRoot::PlaceNativeViews(
    std::unordered_map<zxui::NativeView*, zxui::Rect>&& placements) {
  ++calls.place_native_views;
  for (const auto& [view, rect] : placements) view->PlaceAt(rect);
}

// Screen and window offsets are independent. With a screen offset of (100, 50) and a window offset
// of (10, 20), the local point (5, 5) is (105, 55) on the screen and (15, 25) in the window.
Offset FakeNativeRoot::LocalPositionToScreen(Offset position) { return position + screen_offset_; }

Offset FakeNativeRoot::ScreenPositionToLocal(Offset position) { return position - screen_offset_; }

Offset FakeNativeRoot::LocalPositionToWindow(Offset position) { return position + window_offset; }

Offset FakeNativeRoot::WindowPositionToLocal(Offset position) { return position - window_offset; }

void FakeNativeRoot::OnSemanticsChange() { ++calls.semantics_change; }

void FakeNativeRoot::SetCursorShape(zxui::Cursor shape) { cursor = std::move(shape); }

}  // namespace kelmar::test
