#pragma once

#include <memory>
#include <vector>

#include "framework/zxui/foundation/reactive/zx_array_diff.h"
#include "framework/zxui/foundation/reactive/zx_runtime.h"
#include "framework/zxui/foundation/scroll/zx_scroll_types.h"
#include "framework/zxui/foundation/view/zx_natural_view.h"
#include "framework/zxui/ui/layout/lazy_view/zx_lazy_item.h"
#include "framework/zxui/ui/layout/lazy_view/zx_lazy_scroll_controller.h"

namespace zxui {

class BeyondBoundsInfo;
class LazyDataSource;
class LazyLayoutManager;
class LazyRecycler;
class LazyViewModifier;
class LazyViewState;

// The container inside every lazy list and grid; make those with the functions of zx_lazy_list.h.
// It holds the data and has its partners do the work: the layout manager fills the viewport with
// views from the recycler, at the position that the scroll controller keeps.
class LazyView : public ContentableNaturalView {
 public:
  // `item_builder`, `state` and `controller` may be null.
  LazyView(ScrollOrientation orientation, ZXValue<Variant>&& data, LazyViewModifier&& modifier,
           LazyItemContent item_content, std::unique_ptr<LazyItemBuilder> item_builder,
           std::shared_ptr<LazyLayoutManager> layout_manager,
           const std::shared_ptr<LazyViewState>& state,
           const std::shared_ptr<LazyScrollController>& controller, ZXEnvironmentObject env = {});
  ~LazyView() override;

  unsigned item_count() const;
  ScrollOrientation orientation() const { return orientation_; }
  std::shared_ptr<BeyondBoundsInfo> GetBeyondsLayoutInfo() const { return beyond_bounds_info_; }
  std::shared_ptr<PinnableItemList> PinnedItems() const { return pinned_items_; }

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  MeasureResult PerformMeasure(Measurables* children, const Constraints& constraints) override;

 private:
  friend class LazyDataSource;
  friend class LazyItemBuilder;
  friend class LazyLayoutManager;
  friend class LazyRecycler;
  friend class LazyScrollController;
  friend class LazyViewPartner;
  friend class LazyViewState;

  // `view` is still under construction.
  static ModifierObject MakeModifier(LazyView* view, ScrollOrientation orientation,
                                     LazyViewModifier&& modifier);

  // Null beyond the end.
  const Variant& ItemDataAt(unsigned index) const;
  void OnDataChanged(const Variant& data);
  void Reload(const Variant& data);
  // The listeners of an item may free this view, which then stays in memory until `change` is done.
  void ChangeItems(const std::function<void()>& change);
  void ReloadArray(const Variant& items, std::vector<ArrayDiff> diffs);
  void AsyncReload(const Variant& data);
  void CancelAsyncReload();
  void BindLazyDataSource(std::shared_ptr<LazyDataSource> source);
  void UnbindLazyDataSource();
  // Answers whether there were changes; their reload has updated the view.
  bool UpdateWithLazyDataSource();
  void EnableDataBinding(bool enable);

  // Fills the viewport now; the items are placed by the next layout pass.
  void Update();
  void UpdateContent();
  void UpdateAndLayOut();
  void RequestPlacement();
  bool IsBusy() const;

  void ScrollBy(double delta, bool smooth);
  void ScrollTo(unsigned index, double offset, bool smooth);
  double EstimateScrollDistance(int index, double offset);
  void NotifyScrollStatusChanged();
  void NotifyScrollStateChanged(LazyScrollController::ScrollState state);
  std::shared_ptr<LazyViewState> GetLazyViewState() const { return state_; }

  const ScrollOrientation orientation_;
  ZXObservableObject data_;
  Variant data_array_;
  std::shared_ptr<LazyDataSource> data_source_;
  const std::shared_ptr<LazyLayoutManager> layout_manager_;
  const std::shared_ptr<LazyViewState> state_;
  const std::shared_ptr<LazyScrollController> controller_;
  std::unique_ptr<LazyRecycler> recycler_;
  const std::shared_ptr<BeyondBoundsInfo> beyond_bounds_info_;
  const std::shared_ptr<PinnableItemList> pinned_items_;
  PendingTask async_reload_task_;
  bool updating_ = false;
  // An update was asked for while this one ran.
  bool update_refused_ = false;
  // A value of the data may have been skipped, so the next change records do not start from what is
  // shown.
  bool missed_change_ = false;
};

}  // namespace zxui
