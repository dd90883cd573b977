#include "framework/zxui/ui/layout/lazy_view/zx_lazy_list.h"

#include <utility>

#include "framework/zxui/foundation/reactive/zx_density.h"
#include "framework/zxui/ui/layout/lazy_view/zx_lazy_grid_layout_manager.h"
#include "framework/zxui/ui/layout/lazy_view/zx_lazy_linear_layout_manager.h"
#include "framework/zxui/ui/layout/lazy_view/zx_lazy_view.h"
#include "framework/zxui/ui/layout/lazy_view/zx_over_scroll_controller.h"
#include "framework/zxui/ui/layout/scroll/zx_fast_scrollbar.h"
#include "framework/zxui/ui/layout/scroll/zx_scroll_view.h"
#include "framework/zxui/ui/layout/zx_box.h"
#include "zxui/ui/layout/lazy_view/zx_lazy_view_options.h"

namespace zxui {
namespace {

// Joins the input of one lazy view to its scroll controller and its scrollbar.
class LazyScrollArea {
 public:
  LazyScrollArea(ScrollOrientation orientation, const LazyViewOptions& options)
      : gesture_scroll_enabled_(options.gesture_scroll_enabled),
        scrollbar_(std::make_shared<FastScrollbarControllerImpl>(scrollbar_state_, orientation,
                                                                 options.scrollbar_enabled)),
        visibility_(scrollbar_, ScrollbarMode::kHover),
        controller_(std::make_shared<LazyScrollController>(LazyScrollController::Callbacks{
            [state = scrollbar_state_](int index, double offset, int last_index, double last_offset,
                                       unsigned count) {
              state.SetIfNotEqual({index, offset, last_index, last_offset, count});
            },
            nullptr})),
        over_scroll_(std::make_shared<OverScrollController>(orientation)) {}

  static ScrollCallbacks CallbacksOf(const std::shared_ptr<LazyScrollArea>& area) {
    return {
        .on_scroll =
            [area](Density* density, double delta, ScrollByType type) {
              const Scope<Density> scope(density);
              return area->Scroll(delta, type);
            },
        .on_down =
            [area](Offset position) {
              area->scrollbar_->PressAt(position, area->thumb_offset_);
              area->visibility_.OnPress();
            },
        .on_up =
            [area] {
              area->scrollbar_->Release();
              area->visibility_.OnRelease();
            },
        .on_hover_enter = [area] { area->visibility_.OnHoverEnter(); },
        .on_hover_exit = [area] { area->visibility_.OnHoverExit(); },
        .is_thumb_drag = [area] { return area->scrollbar_->IsDragging(); },
    };
  }

  const std::shared_ptr<LazyScrollController>& controller() const { return controller_; }
  void OnViewportSizeChanged(ZXPSize size) const { scrollbar_->OnViewportSizeChanged(size); }

  void ScrollableContent(const std::function<void()>& content,
                         const std::function<void()>& decoration) const {
    ZXBox([&] {
      over_scroll_->WrapContent([&] {
        content();
        if (decoration) decoration();
      });
      scrollbar_->Scrollbar(thumb_offset_);
    });
  }

 private:
  double Scroll(double delta, ScrollByType type) {
    const bool drag = type == ScrollByType::kDrag;
    double consumed = 0;
    if (drag && scrollbar_->IsDragging()) {
      const auto [index, offset] = scrollbar_->DragTarget(delta);
      controller_->ScrollTo(index, offset, false);
      consumed = delta;
    } else if (!drag || gesture_scroll_enabled_.SnapshotValue()) {
      consumed = controller_->ScrollBy(delta, false);
    }
    visibility_.OnScroll(consumed, drag);
    return consumed;
  }

  const ZXValue<bool> gesture_scroll_enabled_;
  const ZXMutableValue<FastScrollbarState> scrollbar_state_;
  const std::shared_ptr<ScrollbarController> scrollbar_;
  const ZXValue<double> thumb_offset_ = scrollbar_->ComputeScrollBarState();
  LegacyScrollbarVisibilityControllerImpl visibility_;
  const std::shared_ptr<LazyScrollController> controller_;
  const std::shared_ptr<OverScrollController> over_scroll_;
};

}  // namespace
}  // namespace zxui

using namespace zxui;

View& ZXLazyView(ScrollOrientation orientation, ZXValue<Variant> data, LazyViewModifier&& modifier,
                 LazyItemContent item_content, std::unique_ptr<LazyItemBuilder> item_builder,
                 std::shared_ptr<LazyLayoutManager> layout_manager,
                 std::shared_ptr<LazyViewState> state, ZXEnvironmentObject env) {
  const LazyViewOptions options(modifier);
  layout_manager->SetItemSpace(options.vertical_item_space, options.horizontal_item_space);
  layout_manager->EnablePrefetch(options.prefetch_enabled);
  const auto area = std::make_shared<LazyScrollArea>(orientation, options);

  // The content is built once, before this function returns.
  const auto make_view = [&] {
    ZXMake<LazyView>(orientation, std::move(data), LazyViewModifier(), std::move(item_content),
                     std::move(item_builder), std::move(layout_manager), state, area->controller());
  };
  return ZXScrollDetectorView(
      "lazy_view", orientation,
      ScrollViewModifier()
          .ScrollableContainer()
          .CopyWith(std::move(modifier))
          .OnSizeChanged([area](ZXPSize size) { area->OnViewportSizeChanged(size); }),
      [&] { area->ScrollableContent(make_view, options.decoration); }, nullptr,
      LazyScrollArea::CallbacksOf(area), std::move(env));
}

View& ZXLazyColumn(ZXValue<Variant> data, LazyViewModifier&& modifier, LazyItemContent item_content,
                   std::unique_ptr<LazyItemBuilder> item_builder,
                   std::shared_ptr<LazyViewState> state, ZXEnvironmentObject env) {
  return ZXLazyView(ScrollOrientation::kVertical, std::move(data),
                    std::move(modifier).SemanticsName("ZXLazyColumn"), std::move(item_content),
                    std::move(item_builder), std::make_shared<LazyLinearLayoutManager>(true),
                    std::move(state), std::move(env));
}

View& ZXLazyColumn(ZXValue<Variant> data, LazyItemContent item_content,
                   std::unique_ptr<LazyItemBuilder> item_builder,
                   std::shared_ptr<LazyViewState> state, ZXEnvironmentObject env) {
  return ZXLazyColumn(std::move(data), LazyViewModifier(), std::move(item_content),
                      std::move(item_builder), std::move(state), std::move(env));
}

View& ZXLazyRow(ZXValue<Variant> data, LazyViewModifier&& modifier, LazyItemContent item_content,
                std::unique_ptr<LazyItemBuilder> item_builder, std::shared_ptr<LazyViewState> state,
                ZXEnvironmentObject env) {
  return ZXLazyView(ScrollOrientation::kHorizontal, std::move(data),
                    std::move(modifier).SemanticsName("ZXLazyRow"), std::move(item_content),
                    std::move(item_builder), std::make_shared<LazyLinearLayoutManager>(false),
                    std::move(state), std::move(env));
}

View& ZXLazyRow(ZXValue<Variant> data, LazyItemContent item_content,
                std::unique_ptr<LazyItemBuilder> item_builder, std::shared_ptr<LazyViewState> state,
                ZXEnvironmentObject env) {
  return ZXLazyRow(std::move(data), LazyViewModifier(), std::move(item_content),
                   std::move(item_builder), std::move(state), std::move(env));
}

View& ZXLazyVerticalGrid(ZXValue<Variant> data, ZXValue<LazyGridCells> cells,
                         LazyViewModifier&& modifier, LazyItemContent item_content,
                         std::unique_ptr<LazyItemBuilder> item_builder,
                         std::shared_ptr<LazyViewState> state, ZXEnvironmentObject env) {
  return ZXLazyView(ScrollOrientation::kVertical, std::move(data),
                    std::move(modifier).SemanticsName("ZXLazyVerticalGrid"),
                    std::move(item_content), std::move(item_builder),
                    std::make_shared<LazyGridLayoutManager>(true, std::move(cells)),
                    std::move(state), std::move(env));
}

View& ZXLazyVerticalGrid(ZXValue<Variant> data, ZXValue<LazyGridCells> cells,
                         LazyItemContent item_content,
                         std::unique_ptr<LazyItemBuilder> item_builder,
                         std::shared_ptr<LazyViewState> state, ZXEnvironmentObject env) {
  return ZXLazyVerticalGrid(std::move(data), std::move(cells), LazyViewModifier(),
                            std::move(item_content), std::move(item_builder), std::move(state),
                            std::move(env));
}

View& ZXLazyHorizontalGrid(ZXValue<Variant> data, ZXValue<LazyGridCells> cells,
                           LazyViewModifier&& modifier, LazyItemContent item_content,
                           std::unique_ptr<LazyItemBuilder> item_builder,
                           std::shared_ptr<LazyViewState> state, ZXEnvironmentObject env) {
  return ZXLazyView(ScrollOrientation::kHorizontal, std::move(data),
                    std::move(modifier).SemanticsName("ZXLazyHorizontalGrid"),
                    std::move(item_content), std::move(item_builder),
                    std::make_shared<LazyGridLayoutManager>(false, std::move(cells)),
                    std::move(state), std::move(env));
}

View& ZXLazyHorizontalGrid(ZXValue<Variant> data, ZXValue<LazyGridCells> cells,
                           LazyItemContent item_content,
                           std::unique_ptr<LazyItemBuilder> item_builder,
                           std::shared_ptr<LazyViewState> state, ZXEnvironmentObject env) {
  return ZXLazyHorizontalGrid(std::move(data), std::move(cells), LazyViewModifier(),
                              std::move(item_content), std::move(item_builder), std::move(state),
                              std::move(env));
}
