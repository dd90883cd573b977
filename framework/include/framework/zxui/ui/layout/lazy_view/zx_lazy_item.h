#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/zxui/foundation/focus/zx_pinnable.h"
#include "framework/zxui/foundation/reactive/zx_value.h"
#include "framework/zxui/foundation/view/zx_virtual_view.h"
#include "framework/zxui/ui/layout/lazy_view/zx_lazy_item_animator.h"

namespace zxui {

class LazyItemBuilder;

// Builds the content of an item view, once. The view goes on to show other items of the same type,
// so bind the content to `item->ItemVariantValue()` instead of reading the data.
using LazyItemContent = std::function<void(int type, LazyItem* item)>;

// The view of one item of a lazy list or grid.
class LazyItem : public VirtualView, public PinnableItem {
 public:
  // `builder` must outlive the item; `animator` may be null.
  LazyItem(LazyItemBuilder* builder, int type, unsigned position,
           std::shared_ptr<LazyPinnableItemContainer> container,
           std::shared_ptr<LazyItemAnimator> animator, LazyItemContent content);

  // The data and the index of whichever item the view shows.
  ZXValue<Variant> ItemVariantValue() const { return item_data_; }
  ZXValue<int> CachedDataIndex() const { return data_index_; }
  int GetDataIndex() const override { return data_index_.SnapshotValue(); }
  // Empty without a diff callback.
  const std::string& GetCachedItemId() const { return cached_item_id_; }
  const std::string& Key() const override { return cached_item_id_; }

  // The rest is for layout managers.
  void BindPosition(unsigned position);
  Placeable Estimate(const Constraints& constraints);
  bool HasAnimator() const { return item_animator_ != nullptr; }
  // An item that cannot animate is done at once.
  void PerformAnimation(LazyItemAnimator::Type type, LazyItemAnimator::Params&& params,
                        std::function<void(LazyItem*)>&& done = nullptr);

 protected:
  void OnMount() override;
  void OnUnmount() override;
  void OnDestroy() override;

 private:
  friend class LazyLayoutManager;
  friend class LazyRecycler;

  static ModifierObject MakeModifier(LazyItemAnimator* animator,
                                     std::shared_ptr<Pinnable> container);
  void BuildContent(unsigned position, const LazyItemContent& content);
  void UpdateItemDataIndex(unsigned index);
  void MarkRecycled(bool recycled);

  LazyItemBuilder* const item_builder_;
  const int type_;
  bool content_pending_ = true;
  std::string cached_item_id_;
  const ZXMutableValue<int> data_index_{-1};
  const ZXMutableValue<Variant> item_data_;
  const std::shared_ptr<LazyPinnableItemContainer> pinnable_container_;
  const std::shared_ptr<LazyItemAnimator> item_animator_;
};

}  // namespace zxui
