#include <optional>
#include <span>

#include "base/log.h"
#include "framework/zxui/foundation/graphics/render/zx_render_layer.h"
#include "zxui/platform/Qt/src/runtime/layer/zx_qt_layer_root.h"
#include "zxui/platform/Qt/src/util/zx_qt_conversions.h"

namespace zxui {

void ZXQtLayerRoot::Fill(ZXQtLayer& layer, const DisplayList& display_list) {
  if (!layer.info_.content.Refill(display_list)) {
    ReplaceContent(layer, ZXQtLayerContent::From(display_list, layer.id_));
  }
}

// The old and the new area of a changed layer cover its whole subtree, so only the topmost changed
// layers are marked dirty.
template <typename Update, typename Change>
void ZXQtLayerRoot::ApplyBatch(std::span<const Update> updates, Change change) {
  for (const Update& update : updates) {
    Changed& changed = changed_layers_.emplace_back(Changed{Find(update.layer_id)});
    ZXQtLayer* layer = changed.layer;
    if (!layer) continue;
    changed.parent = layer->parent_;
    changed.leaf = layer->sub_layers_.empty();
    layer->changed_ = true;
    NoteChanged(*layer);
  }
  // The walk reads what the first one kept, rather than thousands of layers again; the sub layers
  // of one parent, as most of a batch are, share their ancestors.
  const ZXQtLayer* parent = nullptr;
  bool under_changed = false;
  for (size_t i = 0; i < changed_layers_.size(); ++i) {
    Changed& changed = changed_layers_[i];
    if (!changed.layer) continue;
    if (i == 0 || changed.parent != parent) {
      parent = changed.parent;
      under_changed = parent && (parent->changed_ || parent->HasChangedAncestor());
    }
    if (under_changed) continue;
    changed.topmost = true;
    // Nothing else in the batch moves a topmost layer without sub layers, so its old place is
    // taken as it changes, while the layer is at hand.
    if (!changed.leaf) old_places_.push_back(NoteOldPlace(*changed.layer));
  }
  // The marks have told which layers are topmost, so each is cleared in the walk that changes its
  // layer, rather than in one more walk over thousands of layers.
  for (size_t i = 0; i < updates.size(); ++i) {
    const Changed& changed = changed_layers_[i];
    ZXQtLayer* layer = changed.layer;
    const bool at_once = changed.topmost && changed.leaf;
    const OldPlace old = at_once ? NoteOldPlace(*layer) : OldPlace();
    if (layer) layer->changed_ = false;
    change(layer, updates[i], changed.topmost);
    if (!layer) continue;
    if (layer->UpdateExtent()) layers_moved_ = true;
    if (at_once) MarkWhereMoved(*layer, old);
  }
  size_t next_old_place = 0;
  for (const Changed& changed : changed_layers_) {
    if (changed.topmost && !changed.leaf) {
      MarkWhereMoved(*changed.layer, old_places_[next_old_place++]);
    }
  }
  changed_layers_.clear();
  old_places_.clear();
}

// One that is not in the picture yet has left nothing where it was: its old place was marked when
// it was hidden, or it was never shown there.
ZXQtLayerRoot::OldPlace ZXQtLayerRoot::NoteOldPlace(ZXQtLayer& layer) {
  if (layer.unpainted_) return {};
  const OldPlace old{layer.ScreenRect(), layer.Extent()};
  MarkDirty(*old.rect);
  return old;
}

// Under ancestors that did not change, a layer whose subtree reaches as far as before, the changes
// below it included, is where it was.
void ZXQtLayerRoot::MarkWhereMoved(ZXQtLayer& layer, const OldPlace& old) {
  if (!old.rect || !IsSameRect(layer.Extent(), old.extent)) MarkDirty(layer.ScreenRect());
}

void ZXQtLayerRoot::UpdateLayerInfos(
    std::span<const LayerDisplayListAndPropertiesUpdateItem> items) {
  // The sight of the topmost layers is noted as they change: the clips above them are as the
  // batch leaves them. The sub layers of one parent come together, and see through the same clips.
  const ZXQtLayer* sight_parent = nullptr;
  std::optional<QRectF> sight;
  const auto note_sight = [&](const Moved& moved) {
    if (moved.parent != sight_parent || !sight_parent) {
      sight_parent = moved.parent;
      sight = sight_parent ? sight_parent->SightOfSubLayers() : std::nullopt;
    }
    moved.source->NoteOutOfSight(!ZXQtLayer::MayBeInSight(moved.bounds, sight));
  };
  ApplyBatch(items, [&](ZXQtLayer* layer, const auto& item, bool topmost) {
    if (!layer) return;
    const ScalarizedLayerProperties properties = item.layer->scalarized_properties();
    // A layer that stays where it was, as one that changes its colour, is where it was seen.
    const QRectF bounds = ToQRectF(properties.bounds);
    const bool moves = !IsSameRect(bounds, layer->info_.bounds);
    SetProperties(*layer, properties);
    layer->info_.offscreen_children = properties.has_overlapping_rendering;
    if (moves) {
      const Moved moved{layer->parent_, bounds, item.layer};
      if (topmost) {
        note_sight(moved);
      } else {
        moved_layers_.push_back(moved);
      }
    }
    // A paint under way may be using the content, which must then be replaced at once. A layer
    // that awaits recording draws within its bounds, and records no client code's drawing.
    if (item.layer->AwaitsRecording() && paint_depth_ == 0) {
      layer->AwaitContent(*item.holder);
      return;
    }
    layer->StopAwaitingContent();
    const DisplayList& display_list = item.layer->display_list();
    if (paint_depth_ > 0) {
      ReplaceContent(*layer, ZXQtLayerContent::From(display_list, layer->id_));
    } else {
      Fill(*layer, display_list);
    }
  });
  // Once the whole batch is in, as a layer may come before the ancestor that clips it.
  sight_parent = nullptr;
  for (const Moved& moved : moved_layers_) note_sight(moved);
  moved_layers_.clear();
}

void ZXQtLayerRoot::UpdateLayerPropertiesInBatches(std::span<const LayerPropertiesUpdate> updates) {
  if (ApplyAsScroll(updates)) return;
  ApplyBatch(updates, [this](ZXQtLayer* layer, const auto& update, bool /*topmost*/) {
    if (layer) {
      SetProperties(*layer, *update.properties);
    } else {
      KLOG(kInfo) << "update properties for non-existent layer (" << update.layer_id
                  << "), skip it.";
    }
  });
}

}  // namespace zxui
