#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/location.h"
#include "framework/zxui/foundation/reactive/zx_runtime.h"
#include "framework/zxui/ui/layout/lazy_view/zx_lazy_item.h"
#include "framework/zxui/ui/layout/lazy_view/zx_lazy_item_builder.h"
#include "framework/zxui/ui/layout/lazy_view/zx_lazy_view_partner.h"

namespace zxui {

// Builds the item views of one lazy view and reuses them by type. A view that is not needed waits
// hidden in the recycle bin, then detached in a pool, and is freed when that is full too. Without a
// lazy view the operations log an error and do nothing.
class LazyRecycler : public LazyViewPartner {
 public:
  static constexpr unsigned kDefaultCacheSize = 2;
  static constexpr size_t kMaxPooledPerType = 16;

  LazyRecycler(std::unique_ptr<LazyItemBuilder> builder, LazyItemContent&& content);
  ~LazyRecycler() override;

  // A view that shows the item, as the child at `position`; a negative one is the last.
  LazyItem* Obtain(unsigned index, int position);
  void Recycle(LazyItem* item);
  // Leaves as many views in the bin as the cache size and the builder's `ExCacheSize` allow.
  void CleanRecycleBin();
  // Fills the bin with views for the items around the range that is laid out.
  void Prefetch(int first, int last);
  void SetCacheSize(unsigned size) { cache_size_ = size; }

  // The answers of the item builder.
  std::string ItemIdAt(unsigned index);
  std::string ItemIdOf(const Variant& data);
  int ItemTypeAt(unsigned index);
  ZXDSize ItemSizeAt(unsigned index);
  bool HasPresetItemSize() const { return item_builder_->HasPresetItemSize(); }
  const ZXDSize& PresetItemSizeAt(unsigned index) { return item_builder_->PresetItemSizeAt(index); }
  Algorithms::ZXDiffCallback* diff_callback() const { return item_builder_->diff_callback(); }
  LazyItemBuilder* item_builder() const { return item_builder_.get(); }

 protected:
  void OnLazyViewAttached(LazyView* view) override;
  void OnLazyViewDetached() override;

 private:
  using ItemsByType = std::map<int, std::deque<LazyItem*>>;

  bool CheckAttached(const base::Location& caller = {}) const;
  int CacheBudget() const;
  LazyItem* TakeCachedItem(int type);
  LazyItem* BuildItem(unsigned index, int type);
  void PrefetchItem(unsigned index);
  void Evict(LazyItem* item);
  void DeletePendingViews();

  const std::unique_ptr<LazyItemBuilder> item_builder_;
  const LazyItemContent item_content_;
  ItemsByType recycle_bin_;                   // children of the lazy view
  ItemsByType detached_pool_;                 // owned
  std::vector<LazyItem*> pending_deletions_;  // owned
  PendingTask deletion_task_;
  unsigned cache_size_ = kDefaultCacheSize;
};

}  // namespace zxui
