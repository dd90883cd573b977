// The traversal bracket, and the changes that it collects for the native root.

#include <cstdlib>
#include <utility>

#include "base/log.h"
#include "framework/zxui/foundation/graphics/render/zx_render_layer.h"
#include "framework/zxui/foundation/graphics/render/zx_render_node.h"
#include "framework/zxui/foundation/view/zx_native_view_root.h"
#include "framework/zxui/foundation/view/zx_owner.h"
#include "zxui/foundation/view/zx_owner_context.h"

namespace zxui {
namespace {

// Each Send function empties its queue before it calls the platform, which may call back, and
// answers how much it sent.

uint32_t SendLayerOperations(OwnerContext& state) {
  const auto count = static_cast<uint32_t>(state.layer_operations.size());
  if (count > 0) state.root->UpdateLayerTree(std::exchange(state.layer_operations, {}));
  return count;
}

void SettleProperties(RenderLayer& layer) {
  layer.ReScalarize();
  layer.MarkPropertiesAsClean();
  layer.NotePropertiesSent();
}

// Takes the held back layers out of the list, each as it is taken.
template <typename Each>
void TakeHeldBack(OwnerContext& state, Each each) {
  for (const auto& held : std::exchange(state.held_back_layers, {})) {
    if (const std::shared_ptr<RenderLayer> layer = held.lock()) {
      layer->NoteListedAsHeldBack(false);
      each(layer);
    }
  }
}

// Converts to a layer's scalarized properties, so that the batch makes them in its own room rather
// than moving them there from a copy: a resize sends every layer of a long list.
struct ScalarizedOf {
  const RenderLayer& layer;
  operator ScalarizedLayerProperties() const {  // NOLINT(google-explicit-constructor)
    return layer.scalarized_properties();
  }
};

// The properties are copied into the batch as each layer is taken, while the layer is at hand: the
// updates name only the copies, which hold for the whole call.
template <typename TakeEach>
uint32_t SendProperties(NativeViewRoot& root, size_t most_layers, TakeEach take_each) {
  std::vector<ScalarizedLayerProperties> properties;
  properties.reserve(most_layers);
  std::vector<LayerPropertiesUpdate> updates;
  updates.reserve(most_layers);
  take_each([&](const std::shared_ptr<RenderLayer>& layer) {
    SettleProperties(*layer);
    layer->NoteListSent(false);
    updates.push_back({layer->id(), &properties.emplace_back(ScalarizedOf{*layer})});
  });
  const auto count = static_cast<uint32_t>(updates.size());
  root.UpdateLayerProperties(std::move(updates));
  return count;
}

uint32_t SendChangedProperties(OwnerContext& state) {
  LayerQueue& queue = state.changed_layer_properties;
  if (queue.empty()) return 0;
  // A layer that was drawn anew brings its properties along.
  queue.RemoveAllOf(state.dirty_layers);
  return SendProperties(*state.root, queue.MostLayers(),
                        [&queue](const auto& each) { queue.TakeEach(each); });
}

// A layer whose width alone changed where no width brings it into sight, or that moved along x
// without sub layers, is listed rather than queued, until the layers change otherwise: a resize
// changes the width of every text of a long list, and the queue would have to sort them all out.
void HoldBack(OwnerContext& state, const std::shared_ptr<RenderLayer>& layer) {
  layer->MarkPropertiesAsClean();
  if (layer->IsListedAsHeldBack()) return;
  layer->NoteListedAsHeldBack(true);
  state.held_back_layers.push_back(layer);
}

// Before the platform takes a change of the layers other than of the width and the left side of
// their bounds, which may bring those held back into sight: they go with it, in the same traversal,
// and outside one they go at once, ahead of it.
void NoteGeometryChanged(OwnerContext& state) {
  if (state.geometry_changed && state.traversing) return;
  RenderLayer::NoteGeometryMayHaveChanged();
  if (state.traversing) {
    state.geometry_changed = true;
    TakeHeldBack(state, [&state](const std::shared_ptr<RenderLayer>& layer) {
      state.changed_layer_properties.Add(layer->id(), layer);
    });
  } else if (!state.held_back_layers.empty()) {
    SendProperties(*state.root, state.held_back_layers.size(),
                   [&state](const auto& each) { TakeHeldBack(state, each); });
  }
}

// A batch reuses the room of the last one, as long as that is small; one that the platform starts
// meanwhile finds none and makes its own.
uint32_t SendDirtyLayers(OwnerContext& state) {
  constexpr size_t kMaxKeptRoom = 64;
  if (state.dirty_layers.empty()) return 0;
  LayerQueue::Layers layers = std::exchange(state.sent_layers, {});
  // Each layer is settled as it is taken, while it is at hand: the items below only name it.
  state.dirty_layers.TakeInto(layers, SettleProperties);
  const auto count = static_cast<uint32_t>(layers.size());
  if (count == 0) {
    state.sent_layers = std::move(layers);
    return 0;
  }
  std::vector<LayerDisplayListAndPropertiesUpdateItem> items = std::exchange(state.sent_items, {});
  items.reserve(layers.size());
  for (const auto& layer : layers) {
    items.push_back({layer->id(), layer.get(), &layer, layer->IsRecoloredSinceSent()});
    layer->NoteListSent(true);
  }
  state.root->UpdateLayers(items);
  items.clear();
  layers.clear();
  if (items.capacity() <= kMaxKeptRoom) state.sent_items = std::move(items);
  if (layers.capacity() <= kMaxKeptRoom) state.sent_layers = std::move(layers);
  return count;
}

uint32_t SendPlacements(OwnerContext& state) {
  const auto count = static_cast<uint32_t>(state.native_view_placements.size());
  if (count > 0) state.root->PlaceNativeViews(std::exchange(state.native_view_placements, {}));
  return count;
}

// The last walk to end deletes the views that were destroyed meanwhile. Answers the root if it is
// among them: the owner goes with it, so that has to wait.
std::unique_ptr<View> EndWalk(OwnerContext& state) {
  if (--state.walks > 0) return nullptr;
  state.traversal_lifetime.Invalidate();
  if (state.destroyed_views.empty()) return nullptr;
  std::unique_ptr<View> root;
  for (auto& view : std::exchange(state.destroyed_views, {})) {
    if (view->HasViewTraits(ViewTraits::kRoot)) root = std::move(view);
    view.reset();
  }
  return root;
}

void Record(OwnerContext& state, RenderLayerOperation operation) {
  if (!state.layer_tree_constructed) return;
  state.layer_operations.push_back(std::move(operation));
  NoteGeometryChanged(state);
  if (!state.traversing) SendLayerOperations(state);
}

}  // namespace

void Owner::BeginTraversal() {
  OwnerContext& state = context();
  if (state.traversing) {
    KLOG(kError) << "warning:is during traversal flow, please check!";
    std::abort();
  }
  state.measure_and_layout_requested = false;
  state.traversing = true;
  ++state.walks;
  state.traversal_density.emplace(this);
}

TraversalResult Owner::EndTraversal() {
  OwnerContext& state = context();
  if (!state.traversing) {
    KLOG(kError) << "warning:is not during traversal flow, please check!";
    return {};
  }
  // The platform may open the next bracket from inside one of the calls below.
  state.traversing = false;
  state.traversal_density.reset();
  const Scope<Density> density(this);
  const std::unique_ptr<View> root_to_delete = EndWalk(state);
  // A tree destroyed in the middle of its traversal has nothing more to show, and its native root
  // may be gone.
  if (root_to_delete) return {};

  state.geometry_changed = false;
  TraversalResult sent;
  sent.layer_operations = SendLayerOperations(state);
  sent.property_updates = SendChangedProperties(state);
  sent.dirty_layers = SendDirtyLayers(state);
  sent.native_view_placements = SendPlacements(state);
  return sent;
}

bool Owner::IsTraversing() const { return context().traversing; }

void Owner::MeasureAhead(const std::function<void()>& measure) {
  ++context().walks;
  measure();
  EndWalk(context());
}

double Owner::NegotiateAside(const std::function<double()>& negotiate) {
  double answer = 0;
  // The flag is put back inside the walk: a callback that freed the root frees it, and this owner,
  // only as the walk ends.
  MeasureAhead([&] {
    const bool was_negotiating = std::exchange(context().negotiating_aside, true);
    answer = negotiate();
    context().negotiating_aside = was_negotiating;
  });
  return answer;
}

bool Owner::IsNegotiatingAside() const { return context().negotiating_aside; }

base::WeakRef<Owner> Owner::WhileTraversing() {
  if (context().walks == 0) return {};
  return {this, context().traversal_lifetime};
}

void Owner::DeleteAfterTraversal(std::unique_ptr<View> view) {
  context().destroyed_views.push_back(std::move(view));
}

void Owner::SchedulePlaceNativeView(NativeView* view, Rect rect) {
  context().native_view_placements[view] = rect;
}

void Owner::CancelPlaceNativeView(NativeView* view) {
  context().native_view_placements.erase(view);
}

void Owner::ConstructLayerTree(RenderLayerSkeletonNode tree) {
  context().root->ConstructLayerTree(std::move(tree));
  context().layer_tree_constructed = true;
  NoteGeometryChanged(context());
}

void Owner::InsertRenderLayer(int64_t parent_id, RenderLayerSkeletonNode&& tree, int index) {
  context().detached_nodes.erase(tree.layer_id);
  Record(context(), RenderLayerOperation::Insert{parent_id, std::move(tree), index});
}

void Owner::RemoveRenderLayer(int64_t parent_id, int64_t layer_id, bool discard,
                              RenderNode* child) {
  OwnerContext& state = context();
  Record(state, RenderLayerOperation::Remove{parent_id, layer_id, discard});
  state.dirty_layers.Remove(layer_id);
  state.changed_layer_properties.Remove(layer_id);
  if (!discard && child && child->IsLayerTreeConstructed()) {
    state.detached_nodes[layer_id] = {child, child->GetRootLayer()};
  }
}

void Owner::MoveRenderLayer(int64_t parent_id, int64_t layer_id, int from, int to) {
  Record(context(), RenderLayerOperation::Move{parent_id, layer_id, from, to});
}

void Owner::SetRenderLayerHidden(int64_t layer_id, bool hidden) {
  Record(context(), RenderLayerOperation::Hidden{layer_id, hidden});
}

void Owner::DestroyRenderLayer(int64_t layer_id) {
  context().detached_nodes.erase(layer_id);
  Record(context(), RenderLayerOperation::Destroy{layer_id});
}

void Owner::MarkRenderLayerDirty(int64_t layer_id, const std::shared_ptr<RenderLayer>& layer) {
  context().dirty_layers.Add(layer_id, layer);
  if (layer->ChangedBeyondWidth()) NoteGeometryChanged(context());
}

void Owner::UpdateRenderLayerProperties(int64_t layer_id,
                                        const std::shared_ptr<RenderLayer>& layer) {
  OwnerContext& state = context();
  if (state.traversing) {
    if (!state.geometry_changed && layer->MayHoldBackWidth()) return HoldBack(state, layer);
    state.changed_layer_properties.Add(layer_id, layer);
    if (layer->ChangedBeyondWidth()) NoteGeometryChanged(state);
    return;
  }
  const Scope<Density> density(this);
  NoteGeometryChanged(state);
  SendProperties(*state.root, 1, [&layer](const auto& each) { each(layer); });
}

bool Owner::IsDestroying() const { return context().destroying; }

void Owner::MarkDestroying() {
  context().destroying = true;
  for (const auto& [id, detached] : std::exchange(context().detached_nodes, {})) {
    if (!detached.base_layer.expired()) detached.node->MarkLayerTreeDetached(true);
  }
}

}  // namespace zxui
