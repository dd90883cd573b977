#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "framework/zxui/foundation/graphics/geometry/zx_size.h"
#include "framework/zxui/foundation/reactive/zx_algorithms.h"
#include "framework/zxui/foundation/reactive/zx_value.h"
#include "framework/zxui/ui/layout/lazy_view/zx_lazy_item_animator.h"
#include "framework/zxui/ui/layout/lazy_view/zx_lazy_view_partner.h"

namespace zxui {

// Answers what a lazy view asks about its items. This class has one type of item, measures each and
// animates none; derive from it for anything else, and call `RequestUpdate` when an answer changes.
class LazyItemBuilder : public LazyViewPartner {
 public:
  static constexpr int kItemTypeNone = 0;
  static constexpr int kItemTypeInvalid = -1;

  // With a diff callback, which must outlive the view, a new array is compared with the old one:
  // the list keeps its position and the items their views. Without one it starts from the top.
  explicit LazyItemBuilder(Algorithms::ZXDiffCallback* callback = nullptr)
      : diff_callback_(callback) {}

  // A view is reused only for items of its type.
  virtual int ItemType(unsigned index, const Variant& data);
  // An item whose length along the scroll axis is given here is scrolled past without being built.
  virtual ZXDSize ItemSize(unsigned index, const Variant& data);
  // Null for a type that is not animated.
  virtual std::unique_ptr<LazyItemAnimator> ItemAnimator(int type);
  // How many more views to keep ready outside the viewport.
  virtual unsigned ExCacheSize();
  // Builds what stays at the start of the viewport, over the items; empty for nothing.
  virtual std::function<void()> StickyHeader();

  bool HasPresetItemSize() const { return !preset_item_sizes_.empty(); }
  // Unspecified when the item's type has none.
  const ZXDSize& PresetItemSizeAt(unsigned index);

 protected:
  // The sizes for which `ItemSize` gives none: that of `kItemTypeNone`, or those of several types.
  void SetItemFixedSize(const ZXDSize& size);
  void SetItemFixedSize(const std::map<int, ZXDSize>& sizes) { preset_item_sizes_ = sizes; }

 private:
  friend class LazyItem;
  friend class LazyRecycler;
  friend class LazyView;

  const Variant& ItemDataAt(unsigned index);
  void EnablePositionBinding(bool enabled);
  bool IsPositionBindingEnabled() const { return position_binding_enabled_; }
  Algorithms::ZXDiffCallback* diff_callback() const { return diff_callback_; }

  Algorithms::ZXDiffCallback* diff_callback_;
  std::map<int, ZXDSize> preset_item_sizes_;
  bool position_binding_enabled_ = true;
};

// An item builder that lets items of a grid take several cells of their line.
class LazyGridItemBuilder : public LazyItemBuilder {
 public:
  static constexpr int kSpanUnspecified = 0;
  // The whole line.
  static constexpr int kSpanFillMaxCount = -1;

  using LazyItemBuilder::LazyItemBuilder;

  // By item index; the others take one cell.
  void SetSpanSizes(const std::map<unsigned, int>& spans);
  // The same from a map whose keys are the indices in decimal.
  void SetSpanSizes(ZXValue<Variant> spans);
  const std::map<unsigned, int>& span_sizes() const { return span_sizes_; }

 protected:
  void StartListenSpanSizesChange();
  void StopListenSpanSizesChange() { span_sizes_value_.UnObserve(); }

  void OnLazyViewAttached(LazyView* view) override;
  void OnLazyViewDetached() override;

 private:
  friend class GridLayoutParams;

  ZXObservableObject span_sizes_value_;
  std::map<unsigned, int> span_sizes_;
  // Counts the changes, which spares every fill a comparison of the maps.
  uint64_t span_sizes_version_ = 0;
};

}  // namespace zxui
