#include "framework/zxui/ui/layout/lazy_view/zx_lazy_grid_layout_manager.h"

#include <algorithm>
#include <utility>

#include "framework/zxui/ui/layout/lazy_view/zx_lazy_recycler.h"
#include "framework/zxui/ui/layout/lazy_view/zx_lazy_view.h"
#include "zxui/ui/layout/lazy_view/zx_lazy_fill.h"

namespace zxui {
namespace {

constexpr int kCachedLines = 2;
constexpr double kMinCellPitch = 1;
// Keeps the arithmetic on lines in range when the cross axis is unbounded.
constexpr double kMaxColumnCount = 1 << 20;

int ColumnCount(const LazyGridCells& cells, double room, double space) {
  double count = cells.count;
  if (cells.type != LazyGridCells::Type::kFixed) {
    const double size = cells.size.ToPx();
    count = size > 0 ? (room + space) / (size + space) : 1;
  }
  return count >= 1 ? static_cast<int>(std::min(count, kMaxColumnCount)) : 1;
}

}  // namespace

struct LazyGridLayoutManagerContext : LazyLayoutManagerContext {
  ZXValue<LazyGridCells> cells_value;
  LazyGridCells cells;
  GridLayoutParams params;
};

LazyGridLayoutManager::LazyGridLayoutManager(bool vertical, ZXValue<LazyGridCells> cells)
    : LazyLayoutManager(new LazyGridLayoutManagerContext) {
  context().vertical_ = vertical;
  grid_context().cells_value = std::move(cells);
}

LazyGridLayoutManagerContext& LazyGridLayoutManager::grid_context() const {
  return *GetContext<LazyGridLayoutManagerContext>();
}

void LazyGridLayoutManager::OnLazyViewAttached(LazyView* view) {
  LazyLayoutManager::OnLazyViewAttached(view);
  grid_context().params.Reset();
  grid_context().cells_value.AsObserver(
      [this](const LazyGridCells& cells) { UpdateGridCells(cells); }, true);
}

void LazyGridLayoutManager::OnLazyViewDetached() {
  grid_context().cells_value.UnObserve();
  LazyLayoutManager::OnLazyViewDetached();
}

void LazyGridLayoutManager::UpdateGridCells(const LazyGridCells& cells) {
  grid_context().cells = cells;
  // Other cells may move the items and leave the anchor where it is.
  Current()->MarkContentUpdate();
  if (Current()->owner()) RequestUpdate();
}

bool LazyGridLayoutManager::Fill(LazyRecycler* recycler, LazyScrollController* controller) {
  if (!CheckPartners(recycler, controller)) return false;
  LazyGridLayoutManagerContext& grid = grid_context();
  const double space = grid.cross_item_space().ToPx();
  const int columns = ColumnCount(grid.cells, grid.cross_length(), space);
  const double pitch = grid.cells.type == LazyGridCells::Type::kFixedSize
                           ? grid.cells.size.ToPx()
                           : (grid.cross_length() + space) / columns;

  const bool params_changed = grid.params.UpdateIfNeed(recycler->item_builder(), columns);
  if (params_changed) controller->ResetScrollRange();
  recycler->SetCacheSize(kCachedLines * columns);
  LazyFill fill(*this, grid, recycler, controller, grid.params, std::max(kMinCellPitch, pitch));
  return fill.Run() || params_changed;
}

}  // namespace zxui
