#include "framework/zxui/ui/layout/lazy_view/zx_lazy_data_source.h"

#include <utility>

#include "framework/zxui/ui/layout/lazy_view/zx_lazy_view.h"

namespace zxui {

void LazyDataSource::NotifyDataSetChanged() {
  AppendChange(ArrayDiff::Reloaded{0, static_cast<int>(GetItemCount())});
}

void LazyDataSource::NotifyItemRangeChanged(int position, unsigned count) {
  AppendChange(ArrayDiff::Updated{position, static_cast<int>(count)});
}

void LazyDataSource::NotifyItemRangeInserted(int position, unsigned count) {
  AppendChange(ArrayDiff::Inserted{position, static_cast<int>(count)});
}

void LazyDataSource::NotifyItemRangeRemoved(int position, unsigned count) {
  AppendChange(ArrayDiff::Removed{position, static_cast<int>(count)});
}

void LazyDataSource::NotifyItemMoved(int from, int to) { AppendChange(ArrayDiff::Moved{from, to}); }

void LazyDataSource::AppendChange(ArrayDiff&& change) {
  changes_.push_back(change);
  if (update_task_.IsPending()) return;
  update_task_.Post([this] {
    if (IsAttached()) Current()->UpdateWithLazyDataSource();
  });
}

std::vector<ArrayDiff> LazyDataSource::PickChanges() { return std::exchange(changes_, {}); }

}  // namespace zxui

namespace {

constexpr char kUseSourceKey[] = "use_lazy_data_source";
constexpr char kSourceKey[] = "lazy_data_source";

}  // namespace

ZXValue<Variant> CreateZXLazyDataSource(std::shared_ptr<zxui::LazyDataSource> source) {
  return Variant(VariantMap{{kUseSourceKey, true}, {kSourceKey, std::move(source)}});
}

bool IsValidZXLazyDataSource(const Variant& data) {
  return data.GetBoolean(kUseSourceKey) && data.Get(kSourceKey).IsSharedPointer();
}

std::shared_ptr<zxui::LazyDataSource> GetZXLazyDataSource(const Variant& data) {
  if (!IsValidZXLazyDataSource(data)) return nullptr;
  return data.Get(kSourceKey).AsShared<zxui::LazyDataSource>();
}
