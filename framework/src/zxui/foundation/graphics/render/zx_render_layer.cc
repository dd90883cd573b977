/*
 * Keeps what one layer shows: its recorded canvas, its properties and its place in the tree of
 * layers. A change marks the layer dirty and leaves a trail of flags up to the root, with lists of
 * stale children along it, so that a refresh can find the layer. UpdateDisplayList() then replays
 * the draw chain into the canvas. A layer out of sight may drop its recording, which the next
 * reader brings back through RecordIfAwaited().
 */
#include "framework/zxui/foundation/graphics/render/zx_render_layer.h"

#include "base/log.h"
#include "framework/zxui/foundation/graphics/render/zx_display_list.h"
#include "framework/zxui/foundation/graphics/render/zx_render_layer_operation.h"
#include "framework/zxui/foundation/graphics/render/zx_render_node.h"
#include "framework/zxui/foundation/graphics/render/zx_render_owner.h"
#include "framework/zxui/foundation/reactive/zx_density.h"

namespace zxui {

// Allocated only when a property is first set; layers without it are answered from defaults.
struct RenderLayer::Appearance {
  RenderLayerProperties properties;
  ScalarizedLayerProperties scalarized;
};

uint32_t RenderLayer::geometry_epoch_ = 1;

RenderLayer::RenderLayer() = default;
RenderLayer::~RenderLayer() = default;

int64_t RenderLayer::parent_id() const { return parent_ ? parent_->id() : kNoLayerId; }

void RenderLayer::SetParent(RenderLayer* parent) {
  // Has to run before `parent_` changes, since the list to leave belongs to the old parent.
  LeaveStaleChildren();
  sent_list_ = SentList::kUnknown;
  parent_ = parent;
  if (records_into_parent_) {
    // Without a canvas of its own, the layer shows up only once the new parent records again.
    if (parent_) parent_->MarkAsDirty();
  } else if (dirty_) {
    RequestRefresh();
  } else if (descendants_dirty_) {
    JoinStaleChildren();
  }
}

void RenderLayer::MarkAsDirty() {
  if (records_into_parent_) {
    if (parent_) parent_->MarkAsDirty();
    return;
  }
  // Cleared even if the layer is already dirty: one that was dirty from a recolouring alone now
  // needs a true recording.
  recolored_in_place_ = false;
  if (dirty_) return;
  dirty_ = true;
  RequestRefresh();
}

// A layer that awaits its recording holds a list of some earlier state, and one that is dirty
// will be recorded anyway.
bool RenderLayer::CanRecolorRecordedFill(const Canvas::Position& position) const {
  return !(dirty_ && !recolored_in_place_) && !awaits_recording_ && !records_into_parent_ &&
         recording_ && recording_->canvas.CanRecolorFill(position);
}

void RenderLayer::MarkRecolored() {
  // Call this only where CanRecolorRecordedFill() held, or the flag would cover up that a dirty
  // layer still awaits a full recording.
  recolored_in_place_ = true;
  if (dirty_) return;
  dirty_ = true;
  RequestRefresh();
}

bool RenderLayer::RecolorRecordedFill(const Canvas::Position& position, Color color) {
  return recording_ && recording_->canvas.RecolorFill(position, color);
}

void RenderLayer::MarkDescendantsDirty(bool dirty) {
  // Stops the climb at the first ancestor already marked, as the trail above it was laid when it
  // was marked.
  if (descendants_dirty_ == dirty) return;
  descendants_dirty_ = dirty;
  if (dirty) RequestRefresh();
}

// Lays a trail that leads the next refresh from the root to this layer.
void RenderLayer::RequestRefresh() {
  if (!parent_) return;
  JoinStaleChildren();
  parent_->MarkDescendantsDirty(true);
}

void RenderLayer::JoinStaleChildren() {
  if (!parent_ || !node_ || !is_base_ || index_in_stale_children_ != kNotListed) return;
  std::vector<RenderLayer*>& siblings = parent_->EnsureRecording().EnsureRarities().stale_children;
  // Remembers its own slot, so that leaving the list needs no search.
  index_in_stale_children_ = static_cast<uint32_t>(siblings.size());
  siblings.push_back(this);
}

void RenderLayer::LeaveStaleChildren() {
  if (index_in_stale_children_ == kNotListed) return;
  std::vector<RenderLayer*>& siblings = parent_->recording_->rarities->stale_children;
  RenderLayer* last = siblings.back();
  // Fills the gap with the last entry: taking B from A, B, C, D gives A, D, C, and D now holds
  // index 1. The order of the list is not kept.
  siblings[index_in_stale_children_] = last;
  last->index_in_stale_children_ = index_in_stale_children_;
  siblings.pop_back();
  // Must come last, because `last` may be this very layer and would otherwise get its old index
  // back.
  index_in_stale_children_ = kNotListed;
}

void RenderLayer::OnLayerPropertiesDirty(std::function<void()> callback) {
  // Even an empty callback ends the reports to the node; from here on only a callback hears of
  // changes.
  reports_to_node_ = false;
  if (callback) {
    EnsureRecording().EnsureRarities().on_properties_dirty = std::move(callback);
  } else if (recording_ && recording_->rarities) {
    recording_->rarities->on_properties_dirty = nullptr;
  }
}

RenderLayerOwnerToken* RenderLayer::OwnsLayer() {
  if (owned_) {
    KLOG(kError) << "RenderLayer::OwnsLayer() called on a layer that already has owner";
    return nullptr;
  }
  owned_ = true;
  return &owner_token_;
}

RenderLayerCoordinates* RenderLayer::coordinates(RenderLayerOwnerToken* token) {
  // The address of the token is the proof of ownership, so only the one who got it from
  // OwnsLayer() can reach the mutable coordinates.
  return token == &owner_token_ ? &coordinates_ : nullptr;
}

RenderLayer::Recording& RenderLayer::MakeRecording() {
  recording_ = std::make_unique<Recording>();
  return *recording_;
}

// What its node records depends on nothing that changed since the refresh, or the layer would be
// dirty again; the node is gone only with the nodes of its draw chain, and then nothing is
// recorded.
void RenderLayer::RecordIfAwaited() const {
  if (!awaits_recording_) return;
  // A layer is only ever made by its node, never as a const object.
  auto& self = const_cast<RenderLayer&>(*this);
  // Cleared before recording, so that a call to canvas() on the way does not start the recording
  // again.
  self.awaits_recording_ = false;
  if (!node_) return;
  // The platform reads the layer when it first needs it, which may be outside a traversal.
  RenderOwner* owner = node_->owner();
  Density* density = owner ? owner->RecordingDensity() : nullptr;
  // Without an owner or a density of its own, the recording keeps the density of the current
  // scope.
  const Scope<Density> scope(density ? density : Scope<Density>::Current());
  node_->Record(self);
}

// A recording that holds nothing but the canvas, of a layer that only its node draws into.
bool RenderLayer::LetRecordingWait() {
  // Refuses while `rarities` exist, as they hold the callback and the list of stale children,
  // which could not be rebuilt by recording.
  if (dirty_ || awaits_recording_ || !out_of_sight_ || !recording_ || recording_->rarities ||
      !node_ || !node_->MayLetRecordingWait(*this)) {
    return false;
  }
  recording_.reset();
  // From now on canvas(), display_list() and GetInspectorInfo() record first.
  awaits_recording_ = true;
  sent_list_ = SentList::kUnknown;
  return true;
}

// What is drawn into the canvas from outside is news to the platform.
Canvas& RenderLayer::canvas() {
  RecordIfAwaited();
  sent_list_ = SentList::kUnknown;
  return EnsureRecording().canvas;
}

const std::vector<DisplayListOp>& RenderLayer::display_list() const {
  static const std::vector<DisplayListOp> kNothing;
  RecordIfAwaited();
  return recording_ ? recording_->canvas.display_list() : kNothing;
}

RenderLayer::Appearance& RenderLayer::EnsureAppearance() {
  if (!appearance_) appearance_ = std::make_unique<Appearance>();
  return *appearance_;
}

const RenderLayerProperties& RenderLayer::properties() const {
  static const RenderLayerProperties kDefaults;
  return appearance_ ? appearance_->properties : kDefaults;
}

void RenderLayer::ClipsToBounds(bool clip) {
  // Compares with the defaults if need be, so setting the default value allocates nothing.
  if (clip != properties().clip) EnsureAppearance().properties.clip = clip;
}

LayerPropertyFlags RenderLayer::UpdateLayerProperties(const RenderLayerProperties& properties,
                                                      LayerPropertyFlags mask) {
  const LayerPropertyFlags changed = EnsureAppearance().properties.Update(properties, mask);
  if (changed.empty()) return changed;
  changed_beyond_width_ = true;
  MarkPropertiesDirty();
  return changed;
}

// Sorts the change by how much it affects. A new width with the same left edge sets neither flag;
// a shift from left 0 to 10 sets `moved_along_x_`; any change of top or bottom sets
// `changed_beyond_width_`.
void RenderLayer::OnCoordinatesChanged(bool width_alone, bool along_x) {
  if (!along_x) {
    changed_beyond_width_ = true;
  } else if (!width_alone) {
    moved_along_x_ = true;
  }
  MarkPropertiesDirty();
}

bool RenderLayer::MovedSubLayers() const {
  // Without a node to ask, sub-layers are assumed to exist.
  return moved_along_x_ && (!node_ || node_->HasSubLayersOf(*this));
}

void RenderLayer::MarkPropertiesDirty() {
  properties_dirty_ = true;
  sent_list_ = SentList::kUnknown;
  if (reports_to_node_) {
    if (node_) node_->SendLayerProperties(*this);
  } else if (recording_ && recording_->rarities && recording_->rarities->on_properties_dirty) {
    // Called through a copy, since the callback may replace or clear the stored one while it runs.
    const auto callback = recording_->rarities->on_properties_dirty;
    callback();
  }
}

void RenderLayer::ReScalarize() {
  // The stored form is written only here, so it lags behind new bounds or properties until this is
  // called.
  if (appearance_) appearance_->scalarized = properties().Scalarized(bounds_in_parent());
}

ScalarizedLayerProperties RenderLayer::scalarized_properties() const {
  if (appearance_) return appearance_->scalarized;
  const ZXPSize size = bounds_in_parent().Size();
  // Worked out from the bounds on each call: a size of 200 by 100 with pivot factors of 0.5 would
  // put the pivot at (100, 50).
  return {.bounds = bounds_in_parent(),
          .pivot_x = size.width * properties().pivot_x_factor,
          .pivot_y = size.height * properties().pivot_y_factor,
          .outline = OutlineData(Rect::FromSize(size))};
}

// A layer that has recorded nothing yet, and records nothing now, needs no canvas.
void RenderLayer::UpdateDisplayList() {
  awaits_recording_ = false;
  sent_list_ = SentList::kUnknown;
  if (draw_chain_.IsEmpty()) {
    // A canvas that exists is emptied rather than freed, so the old operations do not linger.
    if (recording_) recording_->canvas.Reset();
    return;
  }
  Canvas& canvas = EnsureRecording().canvas;
  canvas.Reset();
  // With no layout coordinates the canvas stays empty after the reset.
  if (const auto& layout = coordinates_.layout_coordinates()) draw_chain_.Draw(canvas, *layout);
  canvas.ReleaseUnusedRoom();
}

void RenderLayer::UpdateDisplayList(const DrawChain::End& children_end) {
  awaits_recording_ = false;
  sent_list_ = SentList::kUnknown;
  Canvas& canvas = EnsureRecording().canvas;
  canvas.Reset();
  // DrawChain::Draw() returns at once for an empty chain, so the children have to be drawn from
  // here.
  if (draw_chain_.IsEmpty()) {
    if (children_end) children_end(canvas);
  } else if (const auto& layout = coordinates_.layout_coordinates()) {
    draw_chain_.Draw(canvas, *layout, Offset(), children_end);
  }
  canvas.ReleaseUnusedRoom();
}

Variant RenderLayer::GetInspectorInfo(Offset& origin) const {
  const Rect& bounds = bounds_in_parent();
  RecordIfAwaited();
  // A layer without a recording reports an empty canvas, so the display list key is present either
  // way.
  Variant info = recording_ ? recording_->canvas.ToVariant() : Canvas().ToVariant();
  info.Set("display_rect", bounds.Translate(origin).ToVariant());
  info.Set("bounds_in_parent", bounds.ToVariant());
  info.Set("dirty", dirty_);
  info.Set("properties_dirty", properties_dirty_);
  info.Set("descendants_dirty", descendants_dirty_);
  info.Set("layer_properties", properties().ToVariantWithRect(Rect::FromSize(bounds.Size())));
  // Moves on only after "display_rect" was taken, or the offset would count twice. From (10, 20),
  // bounds at (5, 5) are shown at (15, 25), which is then the origin for layers inside this one.
  origin += bounds.TopLeft();
  return info;
}

}  // namespace zxui
