// The options of a layout manager, and its steps of measuring, filling and placing.

#include "framework/zxui/ui/layout/lazy_view/zx_lazy_layout_manager.h"

#include <algorithm>
#include <limits>

#include "base/log.h"
#include "framework/zxui/foundation/view/zx_owner.h"
#include "framework/zxui/ui/layout/lazy_view/zx_lazy_recycler.h"
#include "framework/zxui/ui/layout/lazy_view/zx_lazy_view.h"

namespace zxui {
namespace {

constexpr double kMaxEstimatedViewports = 2;

class LazyStickHeader final : public VirtualView {
 public:
  explicit LazyStickHeader(std::function<void()> content)
      : VirtualView(ModifierObject(), std::move(content)) {}
};

}  // namespace

LazyLayoutManager::LazyLayoutManager(LazyLayoutManagerContext* context)
    : ZXContextObject(context) {}

LazyLayoutManager::~LazyLayoutManager() = default;

void LazyLayoutManager::OnLazyViewAttached(LazyView*) {
  UpdatePrefetchStrategy();
  UpdateItemSpace();
}

// The views go with the lazy view, which this object may outlive.
void LazyLayoutManager::OnLazyViewDetached() {
  prefetch_.UnObserve();
  item_space_.UnObserve();
  ClearLayout();
  sticky_header_ = nullptr;
  pending_remove_views_.clear();
  held_items_by_index_.clear();
  removed_animated_items_.clear();
}

void LazyLayoutManager::EnablePrefetch(ZXValue<bool> enabled) {
  prefetch_ = std::move(enabled);
  UpdatePrefetchStrategy();
}

void LazyLayoutManager::UpdatePrefetchStrategy() {
  if (IsAttached()) prefetch_.AsObserver([this](bool on) { prefetch_enabled_ = on; }, true);
}

void LazyLayoutManager::SetItemSpace(ZXValue<Dp> vertical, ZXValue<Dp> horizontal) {
  item_space_ = horizontal.Zip(std::move(vertical), [](Dp x, Dp y) { return ZXDSize(x, y); });
  UpdateItemSpace();
}

void LazyLayoutManager::UpdateItemSpace() {
  if (!IsAttached()) return;
  item_space_.AsObserver(
      [this](const ZXDSize& space) {
        LazyLayoutManagerContext& layout = context();
        if (space == ZXDSize(layout.horizontal_item_space_, layout.vertical_item_space_)) return;
        layout.horizontal_item_space_ = space.width;
        layout.vertical_item_space_ = space.height;
        Current()->MarkContentUpdate();
      },
      true);
}

bool LazyLayoutManager::CheckPartners(const LazyRecycler* recycler,
                                      const LazyScrollController* controller) const {
  if (!IsAttached()) {
    KLOG(kError) << "please attach to a lazy view before using layout manager.";
    return false;
  }
  if (recycler && controller) return true;
  KLOG(kError) << "invalid recycler(" << recycler << ") or controller(" << controller
               << "), please fix it!";
  return false;
}

void LazyLayoutManager::PerformMeasure(const Constraints& constraints,
                                       LazyScrollController* controller) {
  if (!controller) {
    KLOG(kError) << "invalid controller, please fix it!";
    return;
  }
  if (std::exchange(data_source_changed_, false) || !constraints.IsEqual(context().constraints_)) {
    context().constraints_ = constraints;
    controller->ResetScrollRange();
  }
  // A reload that could not fill at once had nothing on screen to animate from.
  animation_pending_ = false;
  RequestUpdate();
}

bool LazyLayoutManager::InvokeFill(LazyRecycler* recycler, LazyScrollController* controller) {
  const Constraints& room = context().constraints_;
  if (ApproximatelyCompare(std::min(room.max_width, room.max_height), 0) <= 0) return false;
  if (!CheckPartners(recycler, controller)) return false;

  const Scope<LazyLayoutManager> filling(this);
  const bool changed = Fill(recycler, controller);
  if (!IsAttached()) return false;
  if (std::exchange(animation_pending_, false)) PerformLazyItemAnimation(recycler);
  ReleaseHeldItems(recycler);
  recycler->CleanRecycleBin();
  if (prefetch_enabled_) {
    const auto [first, last] = GetItemViewsRange();
    recycler->Prefetch(first, last);
  }
  if (!IsAttached()) return false;
  OrderChildren();
  return changed;
}

// Later children are drawn on top and read out later. Hidden ones may lie anywhere between them.
void LazyLayoutManager::OrderChildren() const {
  const std::vector<LazyItem*>& items = context().items_;
  auto misplaced = items.begin();
  for (const View* child : Current()->GetChildren()) {
    if (misplaced != items.end() && child == *misplaced) ++misplaced;
  }
  for (; misplaced != items.end(); ++misplaced) (*misplaced)->MoveTo(-1);
  if (sticky_header_) sticky_header_->MoveTo(-1);
}

LazyItem* LazyLayoutManager::InvokeObtainLazyItem(LazyRecycler* recycler, unsigned index,
                                                  int position) {
  const auto held = held_items_by_index_.extract(static_cast<int>(index));
  if (!held) return recycler->Obtain(index, position);
  LazyItem* item = held.mapped();
  if (rebind_indices_.erase(held.key()) == 0) return item;
  if (item->type_ == recycler->ItemTypeAt(index)) {
    item->BindPosition(index);
    return item;
  }
  recycler->Recycle(item);
  return recycler->Obtain(index, position);
}

void LazyLayoutManager::InvokeRecycleLazyItem(LazyRecycler* recycler, LazyItem* item) {
  if (!item) return;
  const auto held = held_items_by_index_.find(item->GetDataIndex());
  if (held != held_items_by_index_.end() && held->second == item) held_items_by_index_.erase(held);
  recycler->Recycle(item);
}

void LazyLayoutManager::InvokeHoldPinnedItem(LazyRecycler* recycler, LazyItem* item) {
  if (!item) return;
  LazyItem* displaced = std::exchange(held_items_by_index_[item->GetDataIndex()], item);
  if (!displaced || displaced == item) return;
  KLOG(kError) << "index: " << item->GetDataIndex()
               << " already holded, this may cause logical issue, please check " << name();
  recycler->Recycle(displaced);
}

ZXDSize LazyLayoutManager::InvokeGetItemSizeAt(LazyRecycler* recycler, int index) const {
  const ZXDSize size = recycler->ItemSizeAt(index);
  return size.IsValid() || !recycler->HasPresetItemSize() ? size
                                                          : recycler->PresetItemSizeAt(index);
}

void LazyLayoutManager::ConstructStickyHeader(LazyItemBuilder* builder) {
  if (sticky_header_) return;
  std::function<void()> content = builder->StickyHeader();
  if (!content) return;
  const Scope<View> parent(Current());
  sticky_header_ = &ZXMake<LazyStickHeader>(std::move(content));
}

ZXPSize LazyLayoutManager::LayoutSize() const {
  const LazyLayoutManagerContext& layout = context();
  const double main = layout.content_main_size_;
  const double cross = layout.content_cross_size_;
  const Constraints size = layout.vertical_ ? layout.constraints_.Constrain(cross, main)
                                            : layout.constraints_.Constrain(main, cross);
  return {size.min_width, size.min_height};
}

MeasureResult LazyLayoutManager::LayoutChildren(LazyScrollController*) {
  const ZXPSize size = LayoutSize();
  return Layout(size.width, size.height, [this](double x, double y) { PlaceItems(x, y); });
}

void LazyLayoutManager::PlaceItems(double x, double y) const {
  const LazyLayoutManagerContext& layout = context();
  // Placing runs client code, which may empty the layout.
  for (size_t i = 0; i < layout.placeables_.size(); ++i) {
    if (i >= layout.layout_attributes_.size()) {
      KLOG(kError) << "No layout attribibute for item #" << i;
      return;
    }
    const Placeable item = layout.placeables_[i];
    item.PlaceAt(x + layout.layout_attributes_[i].x, y + layout.layout_attributes_[i].y);
  }
}

MeasureResult LazyLayoutManager::InvokeLayoutChildren(LazyScrollController* controller) {
  MeasureResult items = LayoutChildren(controller);
  if (!sticky_header_) return items;

  const Scope<Density> density(sticky_header_->owner());
  const double across = context().cross_length();
  const Placeable header = sticky_header_->Measure(
      context().vertical_ ? Constraints(across, across, 0, Constraints::kInfinity)
                          : Constraints(0, Constraints::kInfinity, across, across));
  return Layout(items.GetWidth(), items.GetHeight(), [items, header](double x, double y) {
    items.PlaceChildren(x, y);
    header.PlaceAt(x, y);
  });
}

void LazyLayoutManager::ClearLayout() {
  context().items_.clear();
  context().placeables_.clear();
  context().layout_attributes_.clear();
}

double LazyLayoutManager::EstimateScrollDistance(LazyScrollController* controller, int index,
                                                 double offset) {
  if (!controller) {
    KLOG(kError) << "invalid controller.";
    return 0;
  }
  const double viewport = context().viewport_length();
  const auto shown = static_cast<double>(context().items_.size());
  const double average = shown > 0 ? viewport / shown : 0;
  const LazyViewAnchorInfo& anchor = controller->AnchorInfo();
  const double current_offset = anchor.offset + (index - anchor.index) * average;
  const double limit = kMaxEstimatedViewports * viewport;
  return std::clamp(current_offset - offset, -limit, limit);
}

unsigned LazyLayoutManager::GetChildrenCount() const {
  return IsAttached() ? Current()->GetChildrenCount() : 0;
}

std::shared_ptr<BeyondBoundsInfo> LazyLayoutManager::GetBeyondBoundsInfo() const {
  return IsAttached() ? Current()->GetBeyondsLayoutInfo() : nullptr;
}

std::shared_ptr<PinnableItemList> LazyLayoutManager::GetPinnedItemList() const {
  return IsAttached() ? Current()->PinnedItems() : nullptr;
}

std::pair<int, int> LazyLayoutManager::GetItemViewsRange() const {
  const std::vector<LazyItem*>& items = context().items_;
  if (items.empty()) return {std::numeric_limits<int>::max(), 0};
  return {items.front()->GetDataIndex(), items.back()->GetDataIndex()};
}

std::vector<View*> LazyLayoutManager::GetPendingRemoveItemViews() const {
  return {pending_remove_views_.begin(), pending_remove_views_.end()};
}

LazyItem* ObtainLazyItem(LazyRecycler* recycler, unsigned index, int position) {
  auto* manager = Scope<LazyLayoutManager>::Current();
  return manager ? manager->InvokeObtainLazyItem(recycler, index, position) : nullptr;
}

void RecycleLazyItem(LazyRecycler* recycler, LazyItem* item) {
  if (auto* manager = Scope<LazyLayoutManager>::Current()) {
    manager->InvokeRecycleLazyItem(recycler, item);
  }
}

void HoldPinnedItem(LazyRecycler* recycler, LazyItem* item) {
  if (auto* manager = Scope<LazyLayoutManager>::Current()) {
    manager->InvokeHoldPinnedItem(recycler, item);
  }
}

ZXDSize GetItemSizeAt(LazyRecycler* recycler, int index) {
  const auto* manager = Scope<LazyLayoutManager>::Current();
  return manager ? manager->InvokeGetItemSizeAt(recycler, index) : ZXDSize::Invalid();
}

int ApproximatelyCompare(double a, double b) {
  constexpr double kTolerance = 1e-6;
  if (a - b > kTolerance) return 1;
  return b - a > kTolerance ? -1 : 0;
}

bool IsValidSizeOnAsix(const ZXDSize& size, bool vertical) {
  return !(vertical ? size.height : size.width).IsUnspecified();
}

}  // namespace zxui
