#include "framework/zxui/ui/layout/lazy_view/zx_lazy_linear_layout_manager.h"

#include "zxui/ui/layout/lazy_view/zx_lazy_fill.h"

namespace zxui {

LazyLinearLayoutManager::LazyLinearLayoutManager(bool vertical)
    : LazyLayoutManager(new LazyLayoutManagerContext) {
  context().vertical_ = vertical;
}

bool LazyLinearLayoutManager::Fill(LazyRecycler* recycler, LazyScrollController* controller) {
  static const GridLayoutParams kOneColumn;
  return CheckPartners(recycler, controller) &&
         LazyFill(*this, context(), recycler, controller, kOneColumn, std::nullopt).Run();
}

}  // namespace zxui
