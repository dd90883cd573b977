#pragma once

#include <string>

#include "framework/zxui/ui/layout/lazy_view/zx_lazy_grid_cells.h"
#include "framework/zxui/ui/layout/lazy_view/zx_lazy_layout_manager.h"

namespace zxui {

struct LazyGridLayoutManagerContext;

// Lays the items of a lazy view out in lines of cells: rows when it is vertical, else columns. With
// a `LazyGridItemBuilder` an item may take several cells.
class LazyGridLayoutManager : public LazyLayoutManager {
 public:
  LazyGridLayoutManager(bool vertical, ZXValue<LazyGridCells> cells);

  std::string name() const override { return "LazyGridLayoutManager"; }

 protected:
  bool Fill(LazyRecycler* recycler, LazyScrollController* controller) override;
  void OnLazyViewAttached(LazyView* view) override;
  void OnLazyViewDetached() override;

 private:
  LazyGridLayoutManagerContext& grid_context() const;
  void UpdateGridCells(const LazyGridCells& cells);
};

}  // namespace zxui
