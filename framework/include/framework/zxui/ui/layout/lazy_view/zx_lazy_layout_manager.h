#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "framework/zxui/foundation/focus/zx_pinnable.h"
#include "framework/zxui/foundation/graphics/geometry/zx_constraints.h"
#include "framework/zxui/foundation/graphics/geometry/zx_offset.h"
#include "framework/zxui/foundation/graphics/geometry/zx_size.h"
#include "framework/zxui/foundation/layout/zx_measure_result.h"
#include "framework/zxui/foundation/reactive/zx_algorithms.h"
#include "framework/zxui/foundation/reactive/zx_array_diff.h"
#include "framework/zxui/foundation/reactive/zx_context_object.h"
#include "framework/zxui/foundation/reactive/zx_value.h"
#include "framework/zxui/ui/layout/lazy_view/zx_lazy_view_partner.h"

namespace zxui {

class BeyondBoundsInfo;
class LazyItem;
class LazyItemBuilder;
class LazyRecycler;
class LazyScrollController;
class View;

// Where an item goes, from the origin of its lazy view, in pixels.
struct LazyLayoutAttribute {
  Offset position() const { return {x, y}; }

  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
};

// What a fill works from, and what it leaves for the placement.
struct LazyLayoutManagerContext : ZXContext {
  // The gaps between items along the scroll axis and across it.
  Dp main_item_space() const { return vertical_ ? vertical_item_space_ : horizontal_item_space_; }
  Dp cross_item_space() const { return vertical_ ? horizontal_item_space_ : vertical_item_space_; }
  // The room along the scroll axis and across it.
  double viewport_length() const {
    return vertical_ ? constraints_.max_height : constraints_.max_width;
  }
  double cross_length() const {
    return vertical_ ? constraints_.max_width : constraints_.max_height;
  }

  bool vertical_ = true;
  Constraints constraints_;
  Dp vertical_item_space_;
  Dp horizontal_item_space_;

  // The items that are laid out, by ascending index, and side by side their measures and places.
  std::vector<LazyItem*> items_;
  std::vector<Placeable> placeables_;
  std::vector<LazyLayoutAttribute> layout_attributes_;
  double content_main_size_ = 0;
  double content_cross_size_ = 0;
};

// Decides which items a lazy view shows and where. A subclass implements `Fill`; this class places
// the result, carries item views over a change of the data, and animates the difference.
class LazyLayoutManager : public ZXContextObject, public LazyViewPartner {
 public:
  enum class ReloadReason : int32_t { kDataChanged = 0, kBindingResumed = 1 };

  ~LazyLayoutManager() override;

  virtual std::string name() const { return "undefined"; }

  void EnablePrefetch(ZXValue<bool> enabled);
  void SetItemSpace(ZXValue<Dp> vertical, ZXValue<Dp> horizontal);

  // The three steps of a layout, which the lazy view takes. The fill answers whether the scroll
  // position or its range changed.
  void PerformMeasure(const Constraints& constraints, LazyScrollController* controller);
  bool InvokeFill(LazyRecycler* recycler, LazyScrollController* controller);
  MeasureResult InvokeLayoutChildren(LazyScrollController* controller);

  // A guess, of at most two viewports, at the scroll delta that brings an item to `offset`.
  virtual double EstimateScrollDistance(LazyScrollController* controller, int index, double offset);

  // The data has changed as the records say, as the diff says, or in an unknown way; the last
  // starts again from the first item.
  void Reload(LazyRecycler* recycler, LazyScrollController* controller,
              std::vector<ArrayDiff>&& diffs, ReloadReason reason);
  void Reload(LazyRecycler* recycler, LazyScrollController* controller,
              Algorithms::ZXDiffResult&& result, ReloadReason reason);
  void Reload(LazyRecycler* recycler, LazyScrollController* controller, ReloadReason reason);
  // From a reload until the next measure.
  bool IsDataSourceChanged() const { return data_source_changed_; }

  // See the free functions below.
  LazyItem* InvokeObtainLazyItem(LazyRecycler* recycler, unsigned index, int position);
  void InvokeRecycleLazyItem(LazyRecycler* recycler, LazyItem* item);
  void InvokeHoldPinnedItem(LazyRecycler* recycler, LazyItem* item);
  ZXDSize InvokeGetItemSizeAt(LazyRecycler* recycler, int index) const;
  // Whether the item can be obtained without building or binding a view.
  bool IsHeld(int index) const { return held_items_by_index_.contains(index); }

  // 0 and null without a lazy view.
  unsigned GetChildrenCount() const;
  std::shared_ptr<BeyondBoundsInfo> GetBeyondBoundsInfo() const;
  std::shared_ptr<PinnableItemList> GetPinnedItemList() const;

  // The smallest and the largest index that are laid out; the first is the greater when none is.
  std::pair<int, int> GetItemViewsRange() const;
  // The items that are animating out.
  std::vector<View*> GetPendingRemoveItemViews() const;
  View* GetStickyHeader() const { return sticky_header_; }

 protected:
  // Takes ownership of `context`.
  explicit LazyLayoutManager(LazyLayoutManagerContext* context);
  LazyLayoutManagerContext& context() const { return *GetContext<LazyLayoutManagerContext>(); }

  // Applies the controller's pending requests, leaves the layout in the context and reports the
  // anchor and the range to the controller. Answers whether either of them changed.
  virtual bool Fill(LazyRecycler* recycler, LazyScrollController* controller) = 0;
  virtual MeasureResult LayoutChildren(LazyScrollController* controller);
  virtual void OnDataSourceWillChange() {}
  virtual void OnDataSourceChanged() {}

  void OnLazyViewAttached(LazyView* view) override;
  void OnLazyViewDetached() override;

  // Whether there is a lazy view and both arguments are there; logs what is missing.
  bool CheckPartners(const LazyRecycler* recycler, const LazyScrollController* controller) const;

 private:
  friend class LazyView;

  // Where a reload found an item that was laid out.
  struct FormerPlace {
    int index;
    std::optional<LazyLayoutAttribute> attribute;
  };
  // What became of it.
  struct Fate {
    int new_index = -1;  // Negative when it is gone.
    bool changed = false;
  };

  void UpdateItemSpace();
  void UpdatePrefetchStrategy();
  void ConstructStickyHeader(LazyItemBuilder* builder);
  ZXPSize LayoutSize() const;
  void PlaceItems(double x, double y) const;
  void ClearLayout();
  void OrderChildren() const;

  void PreReload(LazyRecycler* recycler, ReloadReason reason);
  void PostReload(LazyScrollController* controller, ReloadReason reason);
  void HoldSurvivors(LazyRecycler* recycler, const std::function<Fate(const LazyItem&)>& fate_of);
  void ReleaseHeldItems(LazyRecycler* recycler);

  void PerformLazyItemAnimation(LazyRecycler* recycler);
  void AnimateArrival(LazyItem* item, const LazyLayoutAttribute& place);
  void AnimateDeparture(LazyRecycler* recycler, LazyItem* item, const FormerPlace& former,
                        bool removed);
  Offset PositionOutsideViewport(const LazyLayoutAttribute& place, bool trailing) const;

  ZXValue<ZXDSize> item_space_ = ZXDSize::Zero();
  ZXValue<bool> prefetch_ = false;
  bool prefetch_enabled_ = false;
  View* sticky_header_ = nullptr;
  std::unordered_set<LazyItem*> pending_remove_views_;
  bool data_source_changed_ = false;

  // The next fill takes from these what it needs; the rest is recycled after it.
  std::unordered_map<int, LazyItem*> held_items_by_index_;
  std::set<int> rebind_indices_;

  // What the last reload leaves for the animations.
  bool animation_pending_ = false;
  Algorithms::ZXDiffResult diff_result_;
  std::vector<ArrayDiff> diffs_;
  std::vector<std::pair<LazyItem*, FormerPlace>> removed_animated_items_;
  std::unordered_map<int, FormerPlace> kept_animated_items_;  // by new index
};

// How a `Fill` gets and gives up its item views. They go to the layout manager that is filling, and
// do nothing outside a fill. A held item comes back as it is if this fill obtains its index; any
// other becomes the child at `position`, or the last for -1.
LazyItem* ObtainLazyItem(LazyRecycler* recycler, unsigned index, int position);
void RecycleLazyItem(LazyRecycler* recycler, LazyItem* item);
void HoldPinnedItem(LazyRecycler* recycler, LazyItem* item);
// Unspecified where the item builder does not know it.
ZXDSize GetItemSizeAt(LazyRecycler* recycler, int index);

// -1, 0 or 1; lengths within a millionth of a pixel are equal.
int ApproximatelyCompare(double a, double b);
bool IsValidSizeOnAsix(const ZXDSize& size, bool vertical);

}  // namespace zxui
