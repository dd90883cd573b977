#pragma once

#include <memory>

#include "framework/zxui/ui/layout/lazy_view/zx_lazy_data_source.h"
#include "framework/zxui/ui/layout/lazy_view/zx_lazy_grid_cells.h"
#include "framework/zxui/ui/layout/lazy_view/zx_lazy_item.h"
#include "framework/zxui/ui/layout/lazy_view/zx_lazy_item_builder.h"
#include "framework/zxui/ui/layout/lazy_view/zx_lazy_view_modifier.h"
#include "framework/zxui/ui/layout/lazy_view/zx_lazy_view_state.h"

// Scrolling lists and grids that build views only for the items in sight, and reuse them.
//
//   ZXLazyColumn(names, LazyViewModifier().Height(300), [](int /*type*/, LazyItem* item) {
//     ZXText(item->ItemVariantValue().Map([](const Variant& name) { return name.AsStr(); }));
//   });
//
// The data is one of:
//   - an array;
//   - a map of "array" and "diffs", a shared `std::vector<ArrayDiff>` that says how the array
//     differs from the one before;
//   - the result of `CreateZXLazyDataSource`.
//
// Give the view a bounded length along its axis, or it builds every item.

namespace zxui {
class LazyLayoutManager;
}

// Items one below the other.
zxui::View& ZXLazyColumn(ZXValue<Variant> data, zxui::LazyViewModifier&& modifier,
                         zxui::LazyItemContent item_content,
                         std::unique_ptr<zxui::LazyItemBuilder> item_builder = nullptr,
                         std::shared_ptr<zxui::LazyViewState> state = nullptr,
                         ZXEnvironmentObject env = {});
zxui::View& ZXLazyColumn(ZXValue<Variant> data, zxui::LazyItemContent item_content,
                         std::unique_ptr<zxui::LazyItemBuilder> item_builder = nullptr,
                         std::shared_ptr<zxui::LazyViewState> state = nullptr,
                         ZXEnvironmentObject env = {});

// Items side by side.
zxui::View& ZXLazyRow(ZXValue<Variant> data, zxui::LazyViewModifier&& modifier,
                      zxui::LazyItemContent item_content,
                      std::unique_ptr<zxui::LazyItemBuilder> item_builder = nullptr,
                      std::shared_ptr<zxui::LazyViewState> state = nullptr,
                      ZXEnvironmentObject env = {});
zxui::View& ZXLazyRow(ZXValue<Variant> data, zxui::LazyItemContent item_content,
                      std::unique_ptr<zxui::LazyItemBuilder> item_builder = nullptr,
                      std::shared_ptr<zxui::LazyViewState> state = nullptr,
                      ZXEnvironmentObject env = {});

// A grid that scrolls vertically; `cells` gives its columns.
zxui::View& ZXLazyVerticalGrid(ZXValue<Variant> data, ZXValue<zxui::LazyGridCells> cells,
                               zxui::LazyViewModifier&& modifier,
                               zxui::LazyItemContent item_content,
                               std::unique_ptr<zxui::LazyItemBuilder> item_builder = nullptr,
                               std::shared_ptr<zxui::LazyViewState> state = nullptr,
                               ZXEnvironmentObject env = {});
zxui::View& ZXLazyVerticalGrid(ZXValue<Variant> data, ZXValue<zxui::LazyGridCells> cells,
                               zxui::LazyItemContent item_content,
                               std::unique_ptr<zxui::LazyItemBuilder> item_builder = nullptr,
                               std::shared_ptr<zxui::LazyViewState> state = nullptr,
                               ZXEnvironmentObject env = {});

// A grid that scrolls horizontally; `cells` gives its rows.
zxui::View& ZXLazyHorizontalGrid(ZXValue<Variant> data, ZXValue<zxui::LazyGridCells> cells,
                                 zxui::LazyViewModifier&& modifier,
                                 zxui::LazyItemContent item_content,
                                 std::unique_ptr<zxui::LazyItemBuilder> item_builder = nullptr,
                                 std::shared_ptr<zxui::LazyViewState> state = nullptr,
                                 ZXEnvironmentObject env = {});
zxui::View& ZXLazyHorizontalGrid(ZXValue<Variant> data, ZXValue<zxui::LazyGridCells> cells,
                                 zxui::LazyItemContent item_content,
                                 std::unique_ptr<zxui::LazyItemBuilder> item_builder = nullptr,
                                 std::shared_ptr<zxui::LazyViewState> state = nullptr,
                                 ZXEnvironmentObject env = {});

// The same with any layout manager, which must not be null.
zxui::View& ZXLazyView(zxui::ScrollOrientation orientation, ZXValue<Variant> data,
                       zxui::LazyViewModifier&& modifier, zxui::LazyItemContent item_content,
                       std::unique_ptr<zxui::LazyItemBuilder> item_builder,
                       std::shared_ptr<zxui::LazyLayoutManager> layout_manager,
                       std::shared_ptr<zxui::LazyViewState> state = nullptr,
                       ZXEnvironmentObject env = {});
