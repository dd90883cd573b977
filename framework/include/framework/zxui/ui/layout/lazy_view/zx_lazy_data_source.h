#pragma once

#include <memory>
#include <vector>

#include "framework/zxui/foundation/reactive/zx_array_diff.h"
#include "framework/zxui/foundation/reactive/zx_runtime.h"
#include "framework/zxui/foundation/reactive/zx_value.h"
#include "framework/zxui/ui/layout/lazy_view/zx_lazy_view_partner.h"

namespace zxui {

// Feeds one lazy view from the client's own storage. Change the data, then say what changed: the
// notifications of one turn of the event loop make one reload, in which untouched items keep their
// views and are not bound again.
class LazyDataSource : public LazyViewPartner {
 public:
  virtual unsigned GetItemCount() = 0;
  // `index` is below the count. The reference must last until the next call.
  virtual const Variant& GetItemAt(unsigned index) = 0;

  void NotifyDataSetChanged();
  void NotifyItemChanged(int position) { NotifyItemRangeChanged(position, 1); }
  void NotifyItemRangeChanged(int position, unsigned count);
  void NotifyItemInserted(int position) { NotifyItemRangeInserted(position, 1); }
  void NotifyItemRangeInserted(int position, unsigned count);
  void NotifyItemRemoved(int position) { NotifyItemRangeRemoved(position, 1); }
  void NotifyItemRangeRemoved(int position, unsigned count);
  void NotifyItemMoved(int from, int to);

 private:
  friend class LazyView;

  void AppendChange(ArrayDiff&& change);
  std::vector<ArrayDiff> PickChanges();

  std::vector<ArrayDiff> changes_;
  PendingTask update_task_;
};

}  // namespace zxui

// Wraps a data source so that it can be given to a lazy view as its data.
ZXValue<Variant> CreateZXLazyDataSource(std::shared_ptr<zxui::LazyDataSource> source);
bool IsValidZXLazyDataSource(const Variant& data);
// Null for any other data.
std::shared_ptr<zxui::LazyDataSource> GetZXLazyDataSource(const Variant& data);
