#include "framework/zxui/ui/layout/lazy_view/zx_lazy_view.h"

#include <utility>

#include "base/log.h"
#include "framework/zxui/foundation/layout/zx_layout_node.h"
#include "framework/zxui/foundation/view/zx_owner.h"
#include "framework/zxui/ui/layout/lazy_view/zx_beyond_bounds_info.h"
#include "framework/zxui/ui/layout/lazy_view/zx_lazy_data_source.h"
#include "framework/zxui/ui/layout/lazy_view/zx_lazy_layout_manager.h"
#include "framework/zxui/ui/layout/lazy_view/zx_lazy_recycler.h"
#include "framework/zxui/ui/layout/lazy_view/zx_lazy_view_modifier.h"
#include "framework/zxui/ui/layout/lazy_view/zx_lazy_view_state.h"

namespace zxui {
namespace {

using ReloadReason = LazyLayoutManager::ReloadReason;

constexpr char kArrayKey[] = "array";
constexpr char kDiffsKey[] = "diffs";

constexpr char kUnboundedHeightMessage[] =
    "Fatal: Unexpected high constraints! \n"
    "Detail: Vertically scrollable component was measured with an infinity maximum height "
    "constraints, which is disallowed. One of the common reasons is nesting layouts like "
    "LazyColumn, LazyVerticalGrid, etc. There are could be other reasons for this to happen: your "
    "LazyView was added into a Column with some weight or into a ScrollView without Height or "
    "MaxHeight";
constexpr char kUnboundedWidthMessage[] =
    "Fatal: Unexpected width constraints! \n"
    "Detail: Horizontal scrollable component was measured with an infinity maximum width "
    "constraints, which is disallowed. One of the common reasons is nesting layouts like LazyRow, "
    "LazyHorizontalGrid, etc. There are could be other reasons for this to happen: your LazyView "
    "was added into a Row with some weight or into a ScrollView without Width or MaxWidth";
constexpr char kUnboundedAdvice[] =
    "you applied Modifier.WrapContentSize() or wrote a custom layout. Please try to remove the "
    "source of infinite constraints in the hierarchy above the scrolling container.";

}  // namespace

LazyView::LazyView(ScrollOrientation orientation, ZXValue<Variant>&& data,
                   LazyViewModifier&& modifier, LazyItemContent item_content,
                   std::unique_ptr<LazyItemBuilder> item_builder,
                   std::shared_ptr<LazyLayoutManager> layout_manager,
                   const std::shared_ptr<LazyViewState>& state,
                   const std::shared_ptr<LazyScrollController>& controller, ZXEnvironmentObject env)
    : ContentableNaturalView(MakeModifier(this, orientation, std::move(modifier)), nullptr,
                             std::move(env)),
      orientation_(orientation),
      data_(std::move(data)),
      layout_manager_(std::move(layout_manager)),
      state_(state ? state : std::make_shared<LazyViewState>()),
      controller_(controller ? controller : std::make_shared<LazyScrollController>()),
      recycler_(std::make_unique<LazyRecycler>(std::move(item_builder), std::move(item_content))),
      beyond_bounds_info_(std::make_shared<BeyondBoundsInfo>()),
      pinned_items_(std::make_shared<PinnableItemList>()) {
  recycler_->AttachLazyView(this);
  controller_->AttachLazyView(this);
  layout_manager_->AttachLazyView(this);
  state_->AttachLazyView(this);
}

LazyView::~LazyView() = default;

ModifierObject LazyView::MakeModifier(LazyView* view, ScrollOrientation orientation,
                                      LazyViewModifier&& modifier) {
  // A search may free the view and go on; by its first step the view has become watchable.
  const auto watched = std::make_shared<base::WeakRef<View>>();
  const auto get_state = [view, watched] {
    *watched = view->AsWeak();
    return view->GetLazyViewState();
  };
  const auto remeasure = [view, watched] {
    if (*watched) view->UpdateAndLayOut();
  };
  return std::move(modifier)
      .ClipToBounds()
      .BeyondBounds(get_state, orientation, remeasure)
      .FocusGroup();
}

void LazyView::OnCreate() {
  ContentableNaturalView::OnCreate();
  OnAttached([this](View*, const Variant*) {
    data_.AsObserver([this](const Variant& data) { OnDataChanged(data); }, true);
  });
  OnDetached([this](View*) {
    data_.UnObserve();
    CancelAsyncReload();
    controller_->CancelLastSmoothScroll();
    missed_change_ = true;
  });
}

void LazyView::OnDestroy() {
  data_.UnObserve();
  CancelAsyncReload();
  UnbindLazyDataSource();
  const std::initializer_list<LazyViewPartner*> partners = {recycler_.get(), controller_.get(),
                                                            state_.get(), layout_manager_.get()};
  for (LazyViewPartner* partner : partners) {
    // A shared one may have gone over to the view that replaces this one.
    if (partner->Current() == this) partner->DetachLazyView();
  }
  ContentableNaturalView::OnDestroy();
}

unsigned LazyView::item_count() const {
  return data_source_ ? data_source_->GetItemCount() : static_cast<unsigned>(data_array_.Size());
}

const Variant& LazyView::ItemDataAt(unsigned index) const {
  if (index >= item_count()) return framework::GetEmptyVariant();
  return data_source_ ? data_source_->GetItemAt(index) : data_array_.At(index);
}

void LazyView::OnDataChanged(const Variant& data) {
  CancelAsyncReload();
  IsBusy() ? AsyncReload(data) : Reload(data);
}

void LazyView::AsyncReload(const Variant& data) {
  async_reload_task_.Post([this, data] { Reload(data); });
}

void LazyView::CancelAsyncReload() {
  missed_change_ |= async_reload_task_.IsPending();
  async_reload_task_.Cancel();
}

void LazyView::Reload(const Variant& data) {
  if (IsValidZXLazyDataSource(data)) return BindLazyDataSource(GetZXLazyDataSource(data));

  const bool was_bound = data_source_ != nullptr;
  UnbindLazyDataSource();
  const bool has_diffs = data.Has(kArrayKey) && data.Has(kDiffsKey);
  const bool valid = data.IsArray() || has_diffs;
  if (!valid) KLOG(kError) << "you must set an array as data source, please check!";
  if (!valid && !was_bound) return;

  std::vector<ArrayDiff> diffs;
  if (const auto shared = data.Get(kDiffsKey).AsShared<std::vector<ArrayDiff>>()) {
    diffs = std::exchange(*shared, {});
  }
  const Variant items = has_diffs ? data.Get(kArrayKey) : valid ? data : data_array_;
  // Neither the records nor a diff may be applied to views that show some other array.
  const bool missed_change = std::exchange(missed_change_, false);
  if (diffs.empty() ? was_bound && recycler_->diff_callback() : was_bound || missed_change) {
    diffs = {ArrayDiff::Reloaded{0, static_cast<int>(items.Size())}};
  }
  ChangeItems([&] { ReloadArray(items, std::move(diffs)); });
}

void LazyView::ChangeItems(const std::function<void()>& change) {
  owner() ? owner()->MeasureAhead(change) : change();
}

void LazyView::ReloadArray(const Variant& items, std::vector<ArrayDiff> diffs) {
  constexpr ReloadReason kReason = ReloadReason::kDataChanged;
  controller_->CancelLastSmoothScroll();
  const Variant old_items = std::exchange(data_array_, items.IsArray() ? items : Variant());
  if (!diffs.empty()) {
    layout_manager_->Reload(recycler_.get(), controller_.get(), std::move(diffs), kReason);
  } else if (Algorithms::ZXDiffCallback* callback = recycler_->diff_callback()) {
    layout_manager_->Reload(recycler_.get(), controller_.get(),
                            Algorithms::ZXDiff(old_items.AsArray(), items.AsArray(), callback,
                                               Algorithms::ZXDiffOption::kCompareByEquality),
                            kReason);
  } else {
    layout_manager_->Reload(recycler_.get(), controller_.get(), kReason);
  }
}

void LazyView::BindLazyDataSource(std::shared_ptr<LazyDataSource> source) {
  UnbindLazyDataSource();
  if (!source) return;
  source->AttachLazyView(this);
  source->NotifyDataSetChanged();
  data_source_ = std::move(source);
}

void LazyView::UnbindLazyDataSource() {
  const std::shared_ptr<LazyDataSource> source = std::move(data_source_);
  if (source && source->Current() == this) source->DetachLazyView();
}

bool LazyView::UpdateWithLazyDataSource() {
  if (!data_source_) return false;
  std::vector<ArrayDiff> changes = data_source_->PickChanges();
  if (changes.empty()) return false;
  ChangeItems([&] {
    layout_manager_->Reload(recycler_.get(), controller_.get(), std::move(changes),
                            ReloadReason::kDataChanged);
  });
  return true;
}

void LazyView::EnableDataBinding(bool enable) {
  LazyItemBuilder* builder = recycler_->item_builder();
  if (enable != builder->IsPositionBindingEnabled()) builder->EnablePositionBinding(enable);
  const auto [first, last] = layout_manager_->GetItemViewsRange();
  if (!enable || first < 0 || last < first) return;
  ChangeItems([&] {
    layout_manager_->Reload(recycler_.get(), controller_.get(),
                            std::vector<ArrayDiff>{ArrayDiff::Updated{first, last - first + 1}},
                            ReloadReason::kBindingResumed);
  });
}

// Items can be neither measured nor exchanged while they are being filled in or placed.
bool LazyView::IsBusy() const {
  return updating_ || layout_node()->traits().Check(LayoutNodeTraits::kPlacing);
}

void LazyView::Update() {
  if (!owner()) {
    KLOG(kInfo) << "update when lazy view is not ready";
    return;
  }
  if (updating_) {
    KLOG(kInfo) << "already in updating...";
    update_refused_ = true;
    return;
  }
  if (IsBusy() || IsMounting()) return MarkContentUpdate();
  if (UpdateWithLazyDataSource()) return;

  const auto self = AsWeak();
  const Scope<Density> density(owner());
  updating_ = true;
  ChangeItems([this] { ConstructContent([this] { UpdateContent(); }); });
  if (self) NotifyScrollStatusChanged();
  if (!self) return;
  updating_ = false;
  if (std::exchange(update_refused_, false)) MarkContentUpdate();
}

void LazyView::UpdateContent() {
  layout_manager_->ConstructStickyHeader(recycler_->item_builder());
  if (layout_manager_->InvokeFill(recycler_.get(), controller_.get())) RequestPlacement();
}

void LazyView::RequestPlacement() {
  if (!layout_node()->traits().Check(LayoutNodeTraits::kMeasuring)) MarkContentUpdate();
}

void LazyView::UpdateAndLayOut() {
  const auto self = AsWeak();
  Update();
  if (self && owner() && !owner()->IsTraversing()) owner()->MeasureAndLayoutSync();
}

MeasureResult LazyView::PerformMeasure(Measurables*, const Constraints& constraints) {
  const bool vertical = IsVertical(orientation_);
  const double room = vertical ? constraints.max_height : constraints.max_width;
  if (!DiffersNoticeably(room, Constraints::kInfinity)) {
    KLOG(kError) << (vertical ? kUnboundedHeightMessage : kUnboundedWidthMessage)
                 << kUnboundedAdvice;
  }
  layout_manager_->PerformMeasure(constraints, controller_.get());
  return layout_manager_->InvokeLayoutChildren(controller_.get());
}

void LazyView::ScrollBy(double delta, bool smooth) {
  std::shared_ptr(controller_)->ScrollBy(delta, smooth);
}

void LazyView::ScrollTo(unsigned index, double offset, bool smooth) {
  std::shared_ptr(controller_)->ScrollTo(index, offset, smooth);
}

double LazyView::EstimateScrollDistance(int index, double offset) {
  return layout_manager_->EstimateScrollDistance(controller_.get(), index, offset);
}

// Both notifications run client code that may free this view, so the partners are held.
void LazyView::NotifyScrollStatusChanged() {
  const std::shared_ptr<LazyScrollController> controller = controller_;
  const LazyViewAnchorInfo anchor = controller->AnchorInfo();
  GetLazyViewState()->InvokeScrollStatusChanged(anchor, controller->ScrollRange());
  controller->NotifyScrollStatusChanged(anchor);
}

void LazyView::NotifyScrollStateChanged(LazyScrollController::ScrollState state) {
  GetLazyViewState()->InvokeScrollStateChanged(state);
}

}  // namespace zxui
