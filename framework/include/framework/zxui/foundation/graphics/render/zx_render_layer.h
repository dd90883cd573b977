#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/slab_pool.h"
#include "base/variant.h"
#include "framework/zxui/foundation/graphics/render/zx_canvas.h"
#include "framework/zxui/foundation/graphics/render/zx_draw_chain.h"
#include "framework/zxui/foundation/graphics/render/zx_render_layer_coordinates.h"
#include "framework/zxui/foundation/graphics/render/zx_render_layer_properties.h"

namespace zxui {

class RenderNode;

// Proof of having claimed a layer with RenderLayer::OwnsLayer().
struct RenderLayerOwnerToken {};

// One retained drawing surface: a display list, and the properties and bounds with which it is
// composed into its parent. A new layer is dirty in every way.
class RenderLayer {
 public:
  RenderLayer();
  RenderLayer(const RenderLayer&) = delete;
  RenderLayer& operator=(const RenderLayer&) = delete;
  ~RenderLayer();

  // The name by which the owner and the platform know the layer.
  int64_t id() const { return reinterpret_cast<int64_t>(this); }
  RenderLayer* parent() const { return parent_; }
  // The node whose stack holds the layer; null once that is gone.
  RenderNode* node() const { return node_; }
  // kNoLayerId without a parent.
  int64_t parent_id() const;
  void SetParent(RenderLayer* parent);

  // Whether the display list must be recorded again. Marking it tells the ancestors.
  bool IsDirty() const { return dirty_; }
  void MarkAsDirty();
  void MarkAsClean() {
    dirty_ = false;
    recolored_in_place_ = false;
  }
  // Whether the fill recorded at `position` of the display list can take a new colour in place:
  // only in a layer that holds its own recording, up to date (clean, or dirty by such recolours
  // alone).
  bool CanRecolorRecordedFill(const Canvas::Position& position) const;
  // Marks the layer dirty by new colours of its recorded fills alone, which the next refresh
  // writes into the list rather than recording it again. Marking the layer dirty in any other way
  // before the refresh has it recorded after all.
  void MarkRecolored();
  // Whether the layer is dirty only by new colours of its recorded fills.
  bool IsRecoloredInPlace() const { return recolored_in_place_; }
  // Gives the fill recorded at `position` the colour `color`; returns whether it could.
  bool RecolorRecordedFill(const Canvas::Position& position, Color color);
  // Writes the current colours of a layer marked recoloured into its list; false where one could
  // not be, and the layer must be recorded again.
  bool ApplyRecolors() { return draw_chain_.RecolorRecording(); }
  // Whether the platform was last sent this layer's list and properties as they are now, but for
  // new colours that refreshes since wrote into the recorded fills in place.
  bool IsRecoloredSinceSent() const { return sent_list_ == SentList::kRecolored; }
  // The platform takes the list and the properties as they are now (`sent`), or what it holds of
  // the layer is no longer known to be that.
  void NoteListSent(bool sent) { sent_list_ = sent ? SentList::kSame : SentList::kUnknown; }
  // Whether some layer below is dirty. Setting it goes up the tree; clearing it does not.
  bool AreDescendantsDirty() const { return descendants_dirty_; }
  void MarkDescendantsDirty(bool dirty);
  // Whether the properties or the bounds changed since they were last sent.
  bool IsPropertiesDirty() const { return properties_dirty_; }
  void MarkPropertiesAsClean() { properties_dirty_ = false; }
  // Sets the one function that is called after each such change. A node's layers tell the node
  // until this replaces that.
  void OnLayerPropertiesDirty(std::function<void()> callback);

  // Claims the right to position the layer. Only the first caller gets a token; others get null.
  RenderLayerOwnerToken* OwnsLayer();
  bool IsOwned() const { return owned_; }
  // Null unless `token` is this layer's.
  RenderLayerCoordinates* coordinates(RenderLayerOwnerToken* token);
  const RenderLayerCoordinates& coordinates() const { return coordinates_; }
  const Rect& bounds_in_parent() const { return coordinates_.bounds_in_parent(); }

  const RenderLayerProperties& properties() const;
  // Takes the fields in `mask`, and returns those that changed.
  LayerPropertyFlags UpdateLayerProperties(const RenderLayerProperties& properties,
                                           LayerPropertyFlags mask);
  // Sets the clip without marking anything dirty, for a layer that has not been sent yet.
  void ClipsToBounds(bool clip);
  // Resolves the properties against the bounds, under the current density.
  void ReScalarize();
  // The result of ReScalarize(), which must follow every change of the properties or the bounds.
  ScalarizedLayerProperties scalarized_properties() const;

  DrawChain& draw_chain() {
    chain_follows_content_ = false;
    return draw_chain_;
  }
  // An element of the draw chain has a new value, or its view draws elsewhere, which may reach
  // beyond what it last drew.
  void OnDrawValueChanged() { chain_follows_content_ = false; }
  Canvas& canvas();
  // Records the draw chain anew.
  void UpdateDisplayList();
  // The same, with `children_end` recorded where the child layers go.
  void UpdateDisplayList(const DrawChain::End& children_end);
  // Whether what the layer draws is recorded into its parent's display list instead of its own.
  // Marking such a layer dirty marks its parent.
  bool RecordsIntoParent() const { return records_into_parent_; }
  const std::vector<DisplayListOp>& display_list() const;
  // Whether the layer was refreshed without recording, because it was out of sight and draws
  // nothing beyond its bounds. Its display list is recorded when it is first read, through
  // display_list(), canvas() or the inspector, as the refresh would have recorded it. Such a layer
  // is not dirty.
  bool AwaitsRecording() const { return awaits_recording_; }
  // The platform lies the layer out of sight and lets go of what it made of the display list,
  // keeping where that draws, to read the list again when it first needs it. A clean layer that
  // only its node records lets its recording go, and records it again, as it was, when it is first
  // read; answers whether it did. Any change of the layer reaches the platform as before.
  bool LetRecordingWait();
  // The platform's guess whether the layer lies out of sight, for the refreshes that follow.
  // `at_any_width` tells that the clips above it leave nothing of it whatever its width and left
  // side, which holds until the layers are changed otherwise than in those of their bounds.
  void NoteOutOfSight(bool out_of_sight, bool at_any_width = false) {
    out_of_sight_ = out_of_sight;
    sight_noted_in_ = at_any_width ? geometry_epoch_ : 0;
  }
  // Every layer noted out of sight at any width may since have come into sight: the layers were
  // changed otherwise than in the width and the left side of their bounds.
  static void NoteGeometryMayHaveChanged() {
    if (++geometry_epoch_ == 0) geometry_epoch_ = 1;
  }
  // Whether something besides the width and the left side of the bounds changed since the
  // properties were last sent: another property, the top or the bottom, or content that places sub
  // layers. A move along x leaves the top and the bottom of every layer as they were, and so
  // whatever lies out of sight at any width.
  bool ChangedBeyondWidth() const { return changed_beyond_width_; }
  void NoteChangedBeyondWidth() { changed_beyond_width_ = true; }
  // The properties and the bounds reach the platform as they are now.
  void NotePropertiesSent() {
    changed_beyond_width_ = false;
    moved_along_x_ = false;
  }
  // Whether the platform may go on with the properties that it was last sent while the width of
  // the bounds alone changed, or the left side of a layer without sub layers: the layer has none
  // but the defaults, the platform awaits its content, whose extent is its bounds, and it lies out
  // of sight at any width. What the platform paints, and every reader it has, then stays as it was
  // until the layers are changed otherwise, when the properties have to be sent with that change.
  // A sub layer may lie beyond its layer's bounds, in sight, and a move along x moves it.
  bool MayHoldBackWidth() const {
    return !changed_beyond_width_ && !appearance_ && awaited_by_platform_ &&
           sight_noted_in_ == geometry_epoch_ && !MovedSubLayers();
  }
  // Whether the owner keeps the layer among those whose width the platform has yet to be sent.
  bool IsListedAsHeldBack() const { return listed_as_held_back_; }
  void NoteListedAsHeldBack(bool listed) { listed_as_held_back_ = listed; }
  // Whether the platform holds the layer to read its display list when it first needs it, as the
  // layer is then. While it does, a refresh that again leaves the layer waiting hands it over no
  // more: its new bounds reach the platform with its properties.
  void NoteAwaitedByPlatform(bool awaited) { awaited_by_platform_ = awaited; }

  // Describes the layer, whose parent is at `origin`, and moves `origin` to this layer.
  Variant GetInspectorInfo(Offset& origin) const;

 private:
  friend class RenderLayerCoordinates;
  friend class RenderNode;

  struct Appearance;
  // What only a layer that records, one with child layers or one with a callback of its own
  // needs. A leaf that records into its parent's layer has none of them.
  struct Recording : base::Pooled<Recording> {
    // What only a layer with child layers or a callback of its own needs: a leaf that records,
    // as most layers are, has neither.
    struct Rarities {
      // The base layers below this one that have something to refresh, in no order, so that a
      // refresh need not visit their clean siblings.
      std::vector<RenderLayer*> stale_children;
      std::function<void()> on_properties_dirty;
    };

    Rarities& EnsureRarities() {
      if (!rarities) rarities = std::make_unique<Rarities>();
      return *rarities;
    }

    Canvas canvas;
    std::unique_ptr<Rarities> rarities;  // null until one of them is needed
  };

  static constexpr uint32_t kNotListed = UINT32_MAX;

  Appearance& EnsureAppearance();
  // Every change walks its layer's ancestors, which have one already.
  Recording& EnsureRecording() { return recording_ ? *recording_ : MakeRecording(); }
  Recording& MakeRecording();
  void RecordIfAwaited() const;
  // `along_x`: the top and the bottom stayed; `width_alone`: the left side did as well.
  void OnCoordinatesChanged(bool width_alone, bool along_x);
  // Whether the left side moved since the properties were last sent, and with it sub layers.
  bool MovedSubLayers() const;
  void MarkPropertiesDirty();
  void RequestRefresh();
  void JoinStaleChildren();
  void LeaveStaleChildren();

  // A node makes its layers in a pool, where a layer and its counts take a block of three cache
  // lines. The first holds what the walks at the end of a pass read of every layer: the counts, the
  // marks, the node, and whether it has an appearance or a recording. The coordinates fill the
  // second, their bounds included, which placements and the platform read; the chain and what only
  // attaching reads are last.
  RenderLayer* parent_ = nullptr;
  RenderNode* node_ = nullptr;  // Whose stack holds the layer; null once that is gone.
  // Null while the properties are the defaults, as those of most layers always are.
  std::unique_ptr<Appearance> appearance_;
  std::unique_ptr<Recording> recording_;
  uint32_t index_in_stale_children_ = kNotListed;
  // The marks that each pass writes have a byte each. The others share one with the mark of
  // `coordinates_`, so that all of them and the index take one word: every view has a layer, whose
  // block of the heap that keeps one step of the allocator smaller.
  bool dirty_ = true;
  bool properties_dirty_ = true;
  bool descendants_dirty_ = true;
  bool is_base_ : 1 = false;          // The bottom of its node's stack.
  bool reports_to_node_ : 1 = false;  // Rather than to a callback of its own.
  bool owned_ : 1 = false;
  bool records_into_parent_ : 1 = false;
  bool awaits_recording_ : 1 = false;
  bool out_of_sight_ : 1 = false;
  bool awaited_by_platform_ : 1 = false;
  bool coordinates_placed_ : 1 = false;  // Whether `coordinates_` was ever placed.
  // The draw chain was found to follow its content (DrawChain::FollowsContent), which holds until
  // the chain changes or an element's value does.
  mutable bool chain_follows_content_ : 1 = false;
  bool recolored_in_place_ : 1 = false;  // See MarkRecolored().
  // What the platform was last sent of the list and the properties, next to what they are now.
  enum class SentList : uint8_t { kUnknown, kSame, kRecolored };
  SentList sent_list_ : 2 = SentList::kUnknown;  // See IsRecoloredSinceSent().
  bool changed_beyond_width_ : 1 = true;  // See ChangedBeyondWidth(); a new layer was never sent.
  bool moved_along_x_ : 1 = false;        // The left side alone moved; see MovedSubLayers().
  bool listed_as_held_back_ : 1 = false;
  // The epoch of the geometry in which the platform noted the layer out of sight at any width; 0
  // for none. It lies in what the marks above leave of their word.
  uint32_t sight_noted_in_ = 0;
  static uint32_t geometry_epoch_;  // Never 0.
  [[no_unique_address]] RenderLayerOwnerToken owner_token_;
  RenderLayerCoordinates coordinates_{this};
  DrawChain draw_chain_;
};

inline bool RenderLayerCoordinates::IsPlaced() const { return layer_->coordinates_placed_; }

}  // namespace zxui
