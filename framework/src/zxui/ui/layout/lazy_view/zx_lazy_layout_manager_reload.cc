// How a layout manager carries its item views over a change of the data, and animates the change.

#include <utility>

#include "base/log.h"
#include "framework/zxui/ui/layout/lazy_view/zx_lazy_layout_manager.h"
#include "framework/zxui/ui/layout/lazy_view/zx_lazy_recycler.h"
#include "framework/zxui/ui/layout/lazy_view/zx_lazy_view.h"

namespace zxui {

void LazyLayoutManager::Reload(LazyRecycler* recycler, LazyScrollController* controller,
                               std::vector<ArrayDiff>&& diffs, ReloadReason reason) {
  if (!CheckPartners(recycler, controller)) return;
  PreReload(recycler, reason);
  diffs_ = std::move(diffs);
  HoldSurvivors(recycler, [this](const LazyItem& item) {
    const int index = item.GetDataIndex();
    return Fate{ZXMapOldIndexToNew(index, diffs_), ZXCheckOldIndexUpdated(index, diffs_)};
  });
  PostReload(controller, reason);
}

void LazyLayoutManager::Reload(LazyRecycler* recycler, LazyScrollController* controller,
                               Algorithms::ZXDiffResult&& result, ReloadReason reason) {
  if (!CheckPartners(recycler, controller)) return;
  PreReload(recycler, reason);
  diff_result_ = std::move(result);
  HoldSurvivors(recycler, [&](const LazyItem& item) {
    if (diff_result_.deletes().contains(item.GetDataIndex())) return Fate();
    if (!recycler->diff_callback()) {
      KLOG(kError) << "no diff callback, who create the diff result?";
      return Fate();
    }
    const int index = diff_result_.NewIndexFor(item.Key());
    // Where an id occurs twice, the index may be that of the item's namesake.
    const bool ambiguous = diff_result_.OldIndexFor(item.Key()) != item.GetDataIndex() ||
                           diff_result_.inserts().contains(index);
    return Fate{index, ambiguous || diff_result_.updates().contains(index)};
  });
  PostReload(controller, reason);
}

void LazyLayoutManager::Reload(LazyRecycler* recycler, LazyScrollController* controller,
                               ReloadReason reason) {
  if (!CheckPartners(recycler, controller)) return;
  PreReload(recycler, reason);
  const std::vector<LazyItem*> items = context().items_;
  ClearLayout();
  for (LazyItem* item : items) recycler->Recycle(item);
  controller->Reset();
  PostReload(controller, reason);
}

void LazyLayoutManager::PreReload(LazyRecycler* recycler, ReloadReason reason) {
  if (reason == ReloadReason::kDataChanged) OnDataSourceWillChange();
  ReleaseHeldItems(recycler);
}

void LazyLayoutManager::PostReload(LazyScrollController* controller, ReloadReason reason) {
  if (!IsAttached()) return;  // A listener of an item has freed the view.
  controller->EnsureAnchorInBounds();
  controller->ResetScrollRange();
  if (reason == ReloadReason::kDataChanged) {
    data_source_changed_ = animation_pending_ = true;
    OnDataSourceChanged();
  }
  Current()->RequestPlacement();
  RequestUpdate();
}

// On purpose the items that survive a reload keep their views, and with them their state and focus.
void LazyLayoutManager::HoldSurvivors(LazyRecycler* recycler,
                                      const std::function<Fate(const LazyItem&)>& fate_of) {
  const std::vector<LazyItem*> items = context().items_;
  const std::vector<LazyLayoutAttribute> attributes = context().layout_attributes_;
  ClearLayout();
  const auto count = static_cast<int>(Current()->item_count());

  for (size_t i = 0; i < items.size(); ++i) {
    LazyItem* item = items[i];
    FormerPlace former{item->GetDataIndex(), std::nullopt};
    if (i < attributes.size()) former.attribute = attributes[i];

    const auto [index, changed] = fate_of(*item);
    if (index >= 0 && index < count && held_items_by_index_.emplace(index, item).second) {
      if (changed) rebind_indices_.insert(index);
      if (item->HasAnimator()) kept_animated_items_.emplace(index, former);
      item->UpdateItemDataIndex(index);
    } else if (item->HasAnimator()) {
      item->pinnable_container_->ReleasePin();
      removed_animated_items_.emplace_back(item, former);
    } else {
      recycler->Recycle(item);
    }
  }
}

void LazyLayoutManager::ReleaseHeldItems(LazyRecycler* recycler) {
  for (const auto& [item, former] : std::exchange(removed_animated_items_, {})) {
    recycler->Recycle(item);
  }
  while (!held_items_by_index_.empty()) {
    recycler->Recycle(held_items_by_index_.extract(held_items_by_index_.begin()).mapped());
  }
  rebind_indices_.clear();
  kept_animated_items_.clear();
  diffs_.clear();
  diff_result_ = {};
}

void LazyLayoutManager::PerformLazyItemAnimation(LazyRecycler* recycler) {
  for (const auto& [item, former] : std::exchange(removed_animated_items_, {})) {
    AnimateDeparture(recycler, item, former, true);
  }
  const LazyLayoutManagerContext& layout = context();
  for (size_t i = 0; i < layout.items_.size() && i < layout.layout_attributes_.size(); ++i) {
    if (layout.items_[i]->HasAnimator())
      AnimateArrival(layout.items_[i], layout.layout_attributes_[i]);
  }
  for (const auto& [index, former] : kept_animated_items_) {
    if (const auto pushed_out = held_items_by_index_.extract(index)) {
      AnimateDeparture(recycler, pushed_out.mapped(), former, false);
    }
  }
}

void LazyLayoutManager::AnimateArrival(LazyItem* item, const LazyLayoutAttribute& place) {
  const int index = item->GetDataIndex();
  const Offset to = place.position();
  Offset from;
  if (const auto kept = kept_animated_items_.find(index);
      kept != kept_animated_items_.end() && kept->second.attribute) {
    from = kept->second.attribute->position();
  } else {
    const int old_index =
        diffs_.empty() ? diff_result_.OldIndexFor(item->Key()) : ZXMapNewIndexToOld(index, diffs_);
    if (old_index < 0) return item->PerformAnimation(LazyItemAnimator::kFadeIn, {.from = to});
    from = PositionOutsideViewport(place, index <= old_index);
  }
  const bool moved = ApproximatelyCompare(from.x, to.x) || ApproximatelyCompare(from.y, to.y);
  item->PerformAnimation(moved ? LazyItemAnimator::kMove : LazyItemAnimator::kNone, {from, to});
}

// The item stays a child, and so stays drawn where it was last placed, until its animation ends.
void LazyLayoutManager::AnimateDeparture(LazyRecycler* recycler, LazyItem* item,
                                         const FormerPlace& former, bool removed) {
  if (!former.attribute) {
    KLOG(kError) << "[LazyLayoutManager] why item #" << former.index << " never placed?";
    return recycler->Recycle(item);
  }
  LazyItemAnimator::Params params{.from = former.attribute->position()};
  if (!removed) {
    params.to = PositionOutsideViewport(*former.attribute, item->GetDataIndex() >= former.index);
    params.placed_at_to = false;
  }
  pending_remove_views_.insert(item);
  item->PerformAnimation(removed ? LazyItemAnimator::kFadeOut : LazyItemAnimator::kMove,
                         std::move(params), [this, recycler](LazyItem* gone) {
                           if (pending_remove_views_.erase(gone) > 0) recycler->Recycle(gone);
                         });
}

Offset LazyLayoutManager::PositionOutsideViewport(const LazyLayoutAttribute& place,
                                                  bool trailing) const {
  const ZXPSize size = LayoutSize();
  if (context().vertical_) return {place.x, trailing ? size.height : -place.height};
  return {trailing ? size.width : -place.width, place.y};
}

}  // namespace zxui
