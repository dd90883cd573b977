#include <algorithm>
#include <optional>
#include <span>

#include "base/log.h"
#include "framework/zxui/foundation/graphics/render/zx_render_layer.h"
#include "zxui/platform/Qt/src/runtime/layer/zx_qt_layer_root.h"
#include "zxui/platform/Qt/src/util/zx_qt_conversions.h"

namespace zxui {

void ZXQtLayerRoot::Fill(ZXQtLayer& layer, const DisplayList& display_list) {
  if (!layer.info_.content.Refill(display_list, layer.id_)) {
    ReplaceContent(layer, ZXQtLayerContent::From(display_list, layer.id_));
  }
}

// The old and the new area of a changed layer cover its whole subtree, so only the topmost changed
// layers are marked dirty. Only a layer with sub layers can be another's ancestor, so only those
// are marked as changed, and only they are looked at before the batch changes anything.
template <typename Update, typename Change>
void ZXQtLayerRoot::ApplyBatch(std::span<const Update> updates, Change change) {
  for (const Update& update : updates) {
    ZXQtLayer* layer = changed_layers_.emplace_back(Find(update.layer_id));
    if (!layer) continue;
    NoteChanged(*layer);
    if (layer->sub_layers_.empty()) continue;
    layer->changed_ = true;
    changed_parents_.push_back({changed_layers_.size() - 1});
  }
  // A topmost layer with sub layers may have changed ones below it, which move with it, so its
  // old place is taken before anything changes.
  for (ChangedParent& changed : changed_parents_) {
    const ZXQtLayer& layer = *changed_layers_[changed.index];
    changed.topmost = !layer.HasChangedAncestor();
    if (changed.topmost) old_places_.push_back(NoteOldPlace(*changed_layers_[changed.index]));
  }
  // Nothing else in the batch moves a topmost layer without sub layers, so its old place is taken
  // as it changes, while the layer is at hand. The walk reads what it found of the last one,
  // rather than the ancestors again: the sub layers of one parent, as most of a batch are, share
  // them.
  const ZXQtLayer* parent = nullptr;
  bool under_changed = false;
  size_t next_parent = 0;
  for (size_t i = 0; i < updates.size(); ++i) {
    ZXQtLayer* layer = changed_layers_[i];
    if (!layer) {
      change(layer, updates[i], false);
      continue;
    }
    const bool leaf =
        next_parent == changed_parents_.size() || changed_parents_[next_parent].index != i;
    bool topmost = false;
    if (!leaf) {
      topmost = changed_parents_[next_parent++].topmost;
    } else {
      if (i == 0 || layer->parent_ != parent) {
        parent = layer->parent_;
        under_changed = parent && (parent->changed_ || parent->HasChangedAncestor());
      }
      topmost = !under_changed;
    }
    const bool at_once = topmost && leaf;
    const OldPlace old = at_once ? NoteOldPlace(*layer) : OldPlace();
    change(layer, updates[i], topmost);
    if (layer->UpdateExtent()) layers_moved_ = true;
    if (at_once) MarkWhereMoved(*layer, old);
  }
  size_t next_old_place = 0;
  for (const ChangedParent& changed : changed_parents_) {
    ZXQtLayer& layer = *changed_layers_[changed.index];
    layer.changed_ = false;
    if (changed.topmost) MarkWhereMoved(layer, old_places_[next_old_place++]);
  }
  changed_layers_.clear();
  changed_parents_.clear();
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

// The properties stay as the layer took them, and so does its sight, as it has not moved. A
// layer that waits for its content, or draws while a paint is under way, or has its capture key
// retained again with each item, takes the batch. Its old and new places are taken as a leaf's:
// every layer of the batch took new colours alone, so none of its ancestors moved.
bool ZXQtLayerRoot::RecolorInPlace(const LayerDisplayListAndPropertiesUpdateItem& item) {
  if (!item.recolored || paint_depth_ > 0 || item.layer->AwaitsRecording()) return false;
  ZXQtLayer* layer = Find(item.layer_id);
  if (!layer || !layer->took_item_ || layer->awaits_content_ || layer->info_.global_key) {
    return false;
  }
  const bool painted = !layer->unpainted_;
  const QRectF old_rect = painted ? layer->ScreenRect() : QRectF();
  const QRectF old_extent = layer->Extent();
  if (!layer->info_.content.Refill(item.layer->display_list(), layer->id_)) return false;
  NoteChanged(*layer);
  if (painted) MarkDirty(old_rect);
  if (layer->UpdateExtent()) layers_moved_ = true;
  if (!painted || !IsSameRect(layer->Extent(), old_extent)) MarkDirty(layer->ScreenRect());
  return true;
}

void ZXQtLayerRoot::UpdateLayerInfos(
    std::span<const LayerDisplayListAndPropertiesUpdateItem> items) {
  // When every layer of the batch only took new colours in place, as the two buttons that a
  // pointer leaves and enters, they are refilled one by one, and the batch takes the rest from the
  // first that cannot be. Where another layer changed, a recoloured one may lie in it, and its
  // place is known only once the batch has moved it: a scrolled list recolours the items that it
  // takes from one end for the other as it moves them.
  if (std::ranges::all_of(items, &LayerDisplayListAndPropertiesUpdateItem::recolored)) {
    while (!items.empty() && RecolorInPlace(items.front())) items = items.subspan(1);
    if (items.empty()) return;
  }
  // The sight of the topmost layers is noted as they change: the clips above them are as the
  // batch leaves them. The sub layers of one parent come together, and see through the same clips.
  SightNotes notes;
  const auto note_sight = [&](const Moved& moved) { notes.Note(moved); };
  ApplyBatch(items, [&](ZXQtLayer* layer, const auto& item, bool topmost) {
    if (!layer) return;
    const ScalarizedLayerProperties properties = item.layer->scalarized_properties();
    // A layer that stays where it was, as one that changes its colour, is where it was seen.
    const QRectF bounds = ToQRectF(properties.bounds);
    const bool moves = !IsSameRect(bounds, layer->info_.bounds);
    SetProperties(*layer, properties);
    layer->took_item_ = true;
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
      return;
    }
    Fill(*layer, display_list);
    if (moves && layer->sub_layers_.empty() && !layer->views_on_screen_) {
      const ZXQtLayerContent& content = layer->info_.content;
      if (!content.compositor && !content.children_transform) {
        took_content_.push_back({layer, &item});
      }
    }
  });
  // Once the whole batch is in, as a layer may come before the ancestor that clips it.
  notes = SightNotes();
  for (const Moved& moved : moved_layers_) note_sight(moved);
  moved_layers_.clear();
  LetOutOfSightContentWait();
}

// A long list shows a few of its items, and most of the others are never painted: what its first
// frame converts and records of them waits from then on, until a paint or another reader needs it,
// and only where it draws is kept, so that the extents stay as they are. No widget of theirs is
// watched on screen, from where it would have to be moved first.
void ZXQtLayerRoot::LetOutOfSightContentWait() {
  for (const TookContent& took : took_content_) {
    if (took.item->layer->LetRecordingWait()) took.layer->LetContentWait(*took.item->holder);
  }
  took_content_.clear();
}

// The sub layers of one parent come together, and see through the same clips.
void ZXQtLayerRoot::SightNotes::Note(const Moved& moved) {
  if (moved.parent != parent_ || !parent_) {
    parent_ = moved.parent;
    sight_ = parent_ ? parent_->SightOfSubLayers() : std::nullopt;
    holds_ = sight_ && parent_->PaintsSubLayersOnlyThroughAncestors();
  }
  moved.source->NoteOutOfSight(!ZXQtLayer::MayBeInSight(moved.bounds, sight_),
                               holds_ && ZXQtLayer::OutOfSightAtAnyWidth(moved.bounds, sight_));
}

void ZXQtLayerRoot::UpdateLayerPropertiesInBatches(std::span<const LayerPropertiesUpdate> updates) {
  if (ApplyAsScroll(updates)) return;
  ApplyBatch(updates, [this](ZXQtLayer* layer, const auto& update, bool /*topmost*/) {
    if (layer) {
      // A layer whose content waits tells its render layer where it now lies, as a layer item
      // does: that decides whether a change of its width alone must reach this root.
      if (layer->awaits_content_ &&
          !IsSameRect(ToQRectF(update.properties->bounds), layer->info_.bounds)) {
        awaiting_moved_.push_back(layer);
      }
      SetProperties(*layer, *update.properties);
    } else {
      KLOG(kInfo) << "update properties for non-existent layer (" << update.layer_id
                  << "), skip it.";
    }
  });
  if (awaiting_moved_.empty()) return;
  SightNotes notes;
  for (const ZXQtLayer* layer : awaiting_moved_) {
    const std::shared_ptr<RenderLayer> source = layer->awaited_content_.lock();
    if (source && layer->awaits_content_)
      notes.Note({layer->parent_, layer->info_.bounds, source.get()});
  }
  awaiting_moved_.clear();
}

}  // namespace zxui
