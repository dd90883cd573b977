#include "framework/zxui/ui/layout/lazy_view/zx_lazy_recycler.h"

#include <algorithm>
#include <utility>

#include "base/log.h"
#include "framework/zxui/foundation/view/zx_owner.h"
#include "framework/zxui/ui/layout/lazy_view/zx_lazy_view.h"

namespace zxui {
namespace {

LazyItem* TakeOldest(std::deque<LazyItem*>& items) {
  if (items.empty()) return nullptr;
  LazyItem* item = items.front();
  items.pop_front();
  return item;
}

}  // namespace

LazyRecycler::LazyRecycler(std::unique_ptr<LazyItemBuilder> builder, LazyItemContent&& content)
    : item_builder_(builder ? std::move(builder) : std::make_unique<LazyItemBuilder>()),
      item_content_(std::move(content)) {}

LazyRecycler::~LazyRecycler() {
  for (const auto& [type, items] : detached_pool_) std::ranges::for_each(items, ZXFree);
  DeletePendingViews();
}

void LazyRecycler::OnLazyViewAttached(LazyView* view) { item_builder_->AttachLazyView(view); }

void LazyRecycler::OnLazyViewDetached() { item_builder_->DetachLazyView(); }

bool LazyRecycler::CheckAttached(const base::Location& caller) const {
  if (IsAttached()) return true;
  if (base::log::IsOn(base::log::Level::kError)) {
    base::log::Line(base::log::Level::kError, caller)
        << "please attach to a lazy view before using recycler.";
  }
  return false;
}

LazyItem* LazyRecycler::Obtain(unsigned index, int position) {
  if (!CheckAttached()) return nullptr;
  const int type = ItemTypeAt(index);
  LazyItem* item = TakeCachedItem(type);
  if (item) {
    const auto snap_to_new_data = MakeStateScope();
    item->BindPosition(index);
    item->MarkRecycled(false);
  } else if (IsAttached()) {
    item = BuildItem(index, type);
  }
  if (!IsAttached()) return nullptr;  // A listener of the item has freed the view.
  item->MoveTo(std::max(position, -1));
  return item;
}

LazyItem* LazyRecycler::TakeCachedItem(int type) {
  if (LazyItem* item = TakeOldest(recycle_bin_[type])) return item;
  LazyItem* item = TakeOldest(detached_pool_[type]);
  if (item) item->Attach(Current());
  return item;
}

LazyItem* LazyRecycler::BuildItem(unsigned index, int type) {
  const Scope<View> parent(Current());
  const Scope<Density> density(Current()->owner());
  return &ZXMake<LazyItem>(item_builder_.get(), type, index,
                           std::make_shared<LazyPinnableItemContainer>(Current()->PinnedItems()),
                           item_builder_->ItemAnimator(type), item_content_);
}

void LazyRecycler::Recycle(LazyItem* item) {
  if (!item || !CheckAttached()) return;
  recycle_bin_[item->type_].push_back(item);
  item->MarkRecycled(true);
}

int LazyRecycler::CacheBudget() const {
  return static_cast<int>(cache_size_ + item_builder_->ExCacheSize());
}

void LazyRecycler::CleanRecycleBin() {
  if (!CheckAttached()) return;
  auto room = static_cast<size_t>(CacheBudget());
  // A listener of one that leaves may free the others.
  std::vector<base::WeakRef<View>> surplus;
  for (auto& [type, items] : recycle_bin_) {
    const size_t kept = std::min(room, items.size());
    for (size_t index = kept; index < items.size(); ++index)
      surplus.push_back(items[index]->AsWeak());
    items.resize(kept);
    room -= kept;
  }
  for (const auto& item : surplus) {
    if (item) Evict(static_cast<LazyItem*>(item.get()));
  }
}

void LazyRecycler::Evict(LazyItem* item) {
  std::deque<LazyItem*>& pool = detached_pool_[item->type_];
  const bool discard = pool.size() >= kMaxPooledPerType;
  // A listener of the item may free it as it leaves, and then there is nothing left to keep.
  const auto alive = item->AsWeak();
  item->Detach(discard);
  if (!alive) return;
  if (!discard) return pool.push_back(item);
  pending_deletions_.push_back(item);
  if (!deletion_task_.IsPending()) deletion_task_.Post([this] { DeletePendingViews(); });
}

void LazyRecycler::DeletePendingViews() {
  for (LazyItem* item : std::exchange(pending_deletions_, {})) ZXFree(item);
}

void LazyRecycler::Prefetch(int first, int last) {
  if (!CheckAttached() || first > last) return;
  int room = CacheBudget();
  for (const auto& [type, items] : recycle_bin_) room -= static_cast<int>(items.size());
  if (room <= 0) return;

  const int after = std::clamp(static_cast<int>(Current()->item_count()) - last - 1, 0, room / 2);
  for (int k = 1; k <= after; ++k) PrefetchItem(last + k);
  const int before = std::clamp(first, 0, room - after);
  for (int k = 1; k <= before; ++k) PrefetchItem(first - k);
}

void LazyRecycler::PrefetchItem(unsigned index) {
  if (IsAttached()) Recycle(BuildItem(index, ItemTypeAt(index)));
}

std::string LazyRecycler::ItemIdAt(unsigned index) {
  return CheckAttached() ? ItemIdOf(Current()->ItemDataAt(index)) : std::string();
}

std::string LazyRecycler::ItemIdOf(const Variant& data) {
  if (diff_callback()) return diff_callback()->IdOf(data);
  KLOG(kInfo) << "cannot get item id without diff callback";
  return {};
}

int LazyRecycler::ItemTypeAt(unsigned index) {
  if (!CheckAttached()) return LazyItemBuilder::kItemTypeInvalid;
  return item_builder_->ItemType(index, Current()->ItemDataAt(index));
}

ZXDSize LazyRecycler::ItemSizeAt(unsigned index) {
  if (!CheckAttached()) return ZXDSize::Invalid();
  return item_builder_->ItemSize(index, Current()->ItemDataAt(index));
}

}  // namespace zxui
