// The views of the random client.

#include "framework/zxui/foundation/animation/zx_animation.h"
#include "framework/zxui/foundation/animation/zx_update_transition.h"
#include "framework/zxui/foundation/graphics/paint/zx_paint.h"
#include "framework/zxui/foundation/graphics/render/zx_canvas.h"
#include "framework/zxui/foundation/layout/zx_measurable.h"
#include "framework/zxui/foundation/reactive/zx_scope.h"
#include "framework/zxui/foundation/view/zx_view_event.h"
#include "framework/zxui/ui/animation/zx_animated_conditional_view.h"
#include "framework/zxui/ui/animation/zx_animated_size_view.h"
#include "framework/zxui/ui/animation/zx_animated_visibility_view.h"
#include "framework/zxui/ui/drawing/zx_custom_render.h"
#include "framework/zxui/ui/drawing/zx_progress_indicator.h"
#include "framework/zxui/ui/image/zx_image.h"
#include "framework/zxui/ui/input/zx_button.h"
#include "framework/zxui/ui/input/zx_drop_target.h"
#include "framework/zxui/ui/input/zx_gesture_detector_view.h"
#include "framework/zxui/ui/input/zx_interaction_view.h"
#include "framework/zxui/ui/input/zx_tap_region.h"
#include "framework/zxui/ui/layout/lazy_view/zx_lazy_list.h"
#include "framework/zxui/ui/layout/pager/zx_pager.h"
#include "framework/zxui/ui/layout/scroll/zx_scroll_view.h"
#include "framework/zxui/ui/layout/zx_box.h"
#include "framework/zxui/ui/layout/zx_capturable.h"
#include "framework/zxui/ui/layout/zx_column.h"
#include "framework/zxui/ui/layout/zx_custom_layout.h"
#include "framework/zxui/ui/layout/zx_grid.h"
#include "framework/zxui/ui/layout/zx_row.h"
#include "framework/zxui/ui/layout/zx_spacer.h"
#include "framework/zxui/ui/layout/zx_virtual_view.h"
#include "framework/zxui/ui/layout/zx_visibility.h"
#include "framework/zxui/ui/text/zx_rich_text.h"
#include "framework/zxui/ui/text/zx_text.h"
#include "framework/zxui/ui/text/zx_text_field.h"
#include "framework/zxui/ui/text/zx_text_layout_result.h"
#include "robustness/random_ui.h"
#include "zxui/platform/Qt/probe_widget.h"

namespace kelmar::test {
namespace {

using namespace zxui;

// Each Content passes one less than its own depth to BuildView, so from 4 the levels get 3, 2, 1
// and 0, and a view at 0 is a leaf. When the page is first built, at most three random views are
// thus nested around a leaf.
constexpr int kPageDepth = 4;
constexpr int kMaxChildren = 4;
// From this many living views on, BuildView makes only leaves, so the number can still grow past
// it.
constexpr size_t kMaxViews = 80;
constexpr unsigned kContentScales = 7;
constexpr uint64_t kAnimationMs = 80;

// Lays each child a step below and beside the one before.
MeasureResult Staircase(Measurables* children, Constraints constraints) {
  constexpr double kStep = 15;
  std::vector<Placeable> steps;
  children->ForEach([&](Measurable* child) { steps.push_back(child->Measure({0, 100, 0, 80})); });
  // Two children ask for 15 * (2 + 3) = 75 each way, which the constraints may then shrink or
  // stretch.
  const double side = kStep * (steps.size() + 3);
  return Layout(std::clamp(side, constraints.min_width, constraints.max_width),
                std::clamp(side, constraints.min_height, constraints.max_height),
                [steps](double x, double y) {
                  // x and y are copies, so each placement starts again from the given origin: from
                  // (0, 0) the children land at (15, 15), (30, 30) and so on. The placeables are
                  // captured by value because placing happens after the function has returned.
                  for (const Placeable& step : steps) step.PlaceAt(x += kStep, y += kStep);
                });
}

class AnimatingItemBuilder : public LazyItemBuilder {
 public:
  using LazyItemBuilder::LazyItemBuilder;

  std::unique_ptr<LazyItemAnimator> ItemAnimator(int) override {
    return LazyItemAnimator::Default();
  }
};

Drawable Picture(unsigned size) {
  if (size == 0) return Drawable::Empty();
  // The width grows with the count, 60 for a size of 3, at a fixed height of 30. The circle spans
  // -10 to 40 on both axes, so it runs over the edges of the picture.
  return Drawable::RawSVGString(R"(<svg xmlns="http://www.w3.org/2000/svg" height="30" width=")" +
                                std::to_string(20 * size) +
                                R"("><circle cx="15" cy="15" r="25" fill="teal"/></svg>)");
}

FadeEffect Fade() { return {Animation::CreateDoubleCurveAnimation(kAnimationMs, nullptr), 0}; }

}  // namespace

void RandomUi::BuildPage() {
  const auto cells = [this] {
    Content(kPageDepth, kMaxChildren)();
    ZXSlot(kSlot);
  };
  const auto page = [this, cells] {
    page_ = ZXGrid(3u, GridModifier().FillMaxSize(), cells).AsWeak();
  };
  // The tap region surface, the reusable view root and the slot layout enclose everything else, so
  // that the tap regions, reusable views and the slot further in have them as ancestors. Running
  // page sets page_, on which ChangeFocus and AddView depend.
  ZXTapRegionSurface([=, this] { ZXReusableViewRoot([=, this] { ZXSlotLayout(slots_, page); }); });
}

// Only returns the builder. The dice are rolled when it runs, so a branch that is built again gets
// a new count of new views.
std::function<void()> RandomUi::Content(int depth, int max_children) {
  return [this, depth, max_children] {
    // The parent stays on this stack while its children are made, which keeps a callback from
    // freeing it or a view around it in Restructure. Nested contents push and pop in pairs, so the
    // last entry is the one to remove.
    being_built_.push_back(Scope<View>::Current());
    for (int count = dice_.Between(1, max_children); count > 0; --count) BuildView(depth - 1);
    being_built_.pop_back();
  };
}

void RandomUi::BuildView(int depth) {
  std::erase_if(views_, [](const auto& view) { return !view; });
  const Self self = std::make_shared<Self::element_type>();
  // A kind of 0 makes a leaf without rolling. Otherwise, out of nine, two are leaves, three
  // containers, two wrappers, one a list and one animated.
  const int kind = depth > 0 && views_.size() < kMaxViews ? dice_.Below(9) : 0;
  View& view = kind < 2   ? BuildLeaf(self)
               : kind < 5 ? BuildContainer(self, depth)
               : kind < 7 ? BuildWrapper(self, depth)
               : kind < 8 ? BuildList(self, depth)
                          : BuildAnimated(self, depth);
  // Only now do the callbacks learn their view. Children built during the call above are already
  // listed, so they stand before their parent in views_.
  views_.push_back(*self = view.AsWeak());
  if (dice_.OneIn(4)) view.OnDetached(Listener(self));
  if (dice_.OneIn(4)) view.OnEvent(ViewEvent::kHiddenAggregated, Listener(self));
  // A listener may have freed the view by now, so the weak reference is asked before the view is
  // used again.
  if (*self && dice_.OneIn(4)) {
    view.OnEvent(ViewEvent::kAttached, Listener(self));
  }
}

View& RandomUi::BuildLeaf(const Self& self) {
  const auto draw_line = [](Canvas& canvas, Rect rect, const Variant& color) {
    const Paint pen = Paint()
                          .SetStyle(Paint::Style::kStroke)
                          .SetStrokeColor(Color::From(color))
                          .SetStrokeWidth(7);
    // Runs 10 past the given rectangle on the left and right: a rectangle from 0 to 30 gets a line
    // from -10 to 40.
    canvas.DrawLine(pen, {rect.left - 10, rect.top}, {rect.right + 10, rect.bottom});
  };
  switch (dice_.Below(11)) {
    case 0:
      return ZXMake<NativeLeaf>(Chain(self));
    case 1:
    case 2:
    case 3:
      return BuildText(self);
    case 4:
      return ZXLinearProgressIndicator(
          count_(), count_(), Chain<ProgressIndicatorModifier>(self).Size(length_(), gap_()));
    case 5:
      return ZXCircleProgressIndicator(
          count_(), count_(),
          Chain<ProgressIndicatorModifier>(self).Size(length_()).StartColor(color_()));
    case 6:
      return ZXCustomRender(Chain(self).Size(length_()), color_(), draw_line);
    case 7:
      return ZXImage(count_().Map(Picture),
                     Chain<ImageModifier>(self).ContentScale(count_().Map(
                         [](unsigned scale) { return ContentScale(scale % kContentScales); })));
    default:
      return ZXSpacer(Chain<SpacerModifier>(self).Size(length_(), length_()).Background(color_()));
  }
}

View& RandomUi::BuildText(const Self& self) {
  const auto linked = [on_click = Listener(self)](const std::string& text) {
    return AnnotatedString::Build([&] {
      ZXClickableSpan("link ", on_click);
      ZXTextSpan(text);
    });
  };
  const ZXMutableValue<std::string> typed("edit");
  const auto on_typed = [typed, handler = Handler(self)](const std::string& text) {
    // When the handler says that it took the event, the new text is dropped and the value stays as
    // it was: "edit" remains although "edita" was typed.
    if (!handler()) typed.Set(text);
  };
  switch (dice_.Below(5)) {
    case 0:
      return ZXRichText(text_().Map(linked), Chain<RichTextModifier>(self));
    case 1:
      return ZXTextField(typed, Chain<TextFieldModifier>(self).Enabled(flag_()), on_typed);
    case 2:
      return ZXTextField(typed,
                         Chain<TextFieldModifier>(self).LineLimits(TextLineLimits::MultiLine(1, 3)),
                         on_typed);
    default:
      return ZXText(text_(), Chain<TextModifier>(self).Color(color_()).MaxLines(count_()).Overflow(
                                 TextOverflow::Ellipsis))
          .OnTextLayout(Listener(self));
  }
}

View& RandomUi::BuildList(const Self& self, int depth) {
  const auto show_item = [content = Content(depth - 1)](const ZXValue<Variant>& item) {
    // The least side grows with the id, from 9 for id 1 to 162 for id 18, so items differ in size
    // and keep theirs when the list is reordered.
    const auto side = item.Map([](const Variant& data) { return Dp(9 * data.GetInteger("id")); });
    ZXBox(BoxModifier().CopyWith(Bounded()).MinWidth(side).MinHeight(side), content);
  };
  if (dice_.OneIn(4)) {
    return ZXRow(Chain<RowModifier>(self), [this, show_item] {
      // An id builder of its own is handed to ZXFor here; the lazy lists below merely point to the
      // shared item_ids_.
      ZXFor(items_(), ZXForItemBuilder::ByItemIdOf("id"), show_item, dice_.Below(3));
    });
  }
  const auto content = [show_item](int, LazyItem* item) { show_item(item->ItemVariantValue()); };
  const auto state = std::make_shared<LazyViewState>(
      LazyViewState::Callbacks{Listener(self), Listener(self), Listener(self), Listener(self)});
  // Held weakly, so that the entry does not keep the state alive and ScrollList can drop it once
  // it has expired.
  lazy_states_.push_back(state);
  // A raw pointer to what this client owns, which is one reason why it must outlive its views. In
  // one case of four the list gets no ids to go by.
  ZXForItemBuilder* const ids = dice_.OneIn(4) ? nullptr : item_ids_.get();
  auto builder = dice_.OneIn(2) ? std::make_unique<LazyItemBuilder>(ids)
                                : std::make_unique<AnimatingItemBuilder>(ids);
  auto modifier = Chain<LazyViewModifier>(self)
                      .Size(length_(), length_())
                      .ItemSpacedBy(gap_())
                      .EnablePrefetch(flag_())
                      .GestrueScrollEnabled(flag_());
  switch (dice_.Below(3)) {
    case 0:
      return ZXLazyColumn(items_(), std::move(modifier), content, std::move(builder), state);
    case 1:
      return ZXLazyRow(items_(), std::move(modifier), content, std::move(builder), state);
    default:
      return ZXLazyVerticalGrid(items_(), count_().Map(LazyGridCells::Fixed), std::move(modifier),
                                content, std::move(builder), state);
  }
}

View& RandomUi::BuildPager(const Self& self, int depth) {
  const ZXMutableValue<double> offset;
  // In one case of three the pager takes its position from scale_, whose choices range from -1 to
  // 2, and what it asks for through the callback then has no effect on it.
  return ZXHorizontalPager(
      count_(), dice_.OneIn(3) ? scale_() : offset.AsValue(),
      Chain<HorizontalPagerModifier>(self).Size(length_(), length_()).UserSwipingEnabled(flag_()),
      [page = Content(depth)](uint32_t) { page(); },
      [offset, listener = Listener(self)](double wanted) {
        offset.Set(wanted);
        listener();
      });
}

View& RandomUi::BuildContainer(const Self& self, int depth) {
  const std::function<void()> children = [this, content = Content(depth, kMaxChildren)] {
    content();
    // Listed only after its children are made, so AddView cannot pick a container during its first
    // build. If the content runs again, the container is listed again and picked more often.
    containers_.push_back(Scope<View>::Current()->AsWeak());
  };
  switch (dice_.Below(7)) {
    case 0:
      return ZXBox(alignment_(), Chain<BoxModifier>(self), children);
    case 1:
      return ZXRow(arrangement_(), Chain<RowModifier>(self), children);
    case 2:
      return ZXColumn(arrangement_(), Chain<ColumnModifier>(self), children);
    case 3:
      return ZXGrid(count_(), arrangement_(), Chain<GridModifier>(self).RowMargin(gap_()),
                    children);
    case 4:
      return ZXLayout(Chain(self), Staircase, children);
    case 5:
      return ZXBoxWithConstraints(Chain<BoxModifier>(self), [children](ZXValue<Constraints> room) {
        // Takes the room there is up to 50: 30 of 30, and 50 where the width is unbounded.
        const auto width = room.Map([](Constraints c) { return Dp(std::min(c.max_width, 50.0)); });
        ZXSpacer(width, Dp(5), SpacerModifier().Background(Color::Gray()));
        children();
      });
    default:
      return ZXVirtualView(Chain<VirtualViewModifier>(self), children);
  }
}

View& RandomUi::BuildWrapper(const Self& self, int depth) {
  const std::function<void()> child = Content(depth);
  const auto bounded_child = [child] { ZXBox(BoxModifier().CopyWith(Bounded()), child); };
  const auto button_content = [child](const ZXValue<ButtonState>& state) {
    const auto inset = state.Map([](ButtonState now) { return Dp(static_cast<int>(now)); });
    ZXBox(BoxModifier().Padding(inset), child);
  };
  switch (dice_.Below(13)) {
    case 0:
      return ZXVisibility(flag_(), flag_(), Chain<VisibilityModifier>(self), child);
    case 1:
      return ZXIf(Chain<ConditionalViewModifier>(self), flag_(), child, Content(depth, 2));
    case 2:
      // The pool holds 0, 1, 2, 3 and 7. Of these, 0 and 7 match no case, and a change from 2 to 3
      // stays within the same one.
      return ZXWhen(count_(), {ZXCase(1u).Then(child), ZXCase({2u, 3u}).Then(child)});
    case 3:
      return ZXCapturable({}, Chain(self), child);
    case 4:
      return ZXClickable(child, Chain<InteractionViewModifier>(self).Tooltip(text_()),
                         Listener(self));
    case 5:
      return ZXTapRegion({.modifier = Chain(self),
                          .enable = flag_(),
                          .group_id = text_(),
                          .on_tap_outside = Listener(self),
                          .on_tap_inside = Listener(self)},
                         child);
    case 6:
      return ZXVerticalScrollView(Chain<ScrollViewModifier>(self).Height(length_()), bounded_child);
    case 7:
      return ZXHorizontalScrollView(Chain<ScrollViewModifier>(self).Width(length_()),
                                    bounded_child);
    case 8:
      // The reusable views of this client use one key between them, so several can lay claim to it
      // at the same time.
      return ZXReusableView(reusable_key_, Chain(self), child);
    case 9:
      return ZXButton(Chain<ButtonModifier>(self).Enabled(flag_()), button_content, Listener(self));
    case 10:
      return ZXDropTarget(Chain<DropTargetModifier>(self), child);
    case 11:
      return BuildPager(self, depth);
    default:
      // The handlers share one Self but roll separately, so the detector may take a press and
      // refuse the drag that follows.
      return ZXGestureDetectorView(Chain<GestureDetectorViewModifier>(self), child)
          .OnDown(Handler(self))
          .OnUp(Handler(self))
          .OnTap(Handler(self))
          .OnDoubleTap(Handler(self))
          .OnLongPress(Handler(self))
          .OnDrag(Handler(self))
          .OnDragEnd(Handler(self))
          .OnHoverEnter(Handler(self))
          .OnHoverExit(Handler(self))
          .OnMouseScroll(Handler(self));
  }
}

View& RandomUi::BuildAnimated(const Self& self, int depth) {
  const std::function<void()> child = Content(depth);
  const auto fading = [child] {
    // The transition is that of the animated view around this content, so it is asked for here,
    // while the content is being built. The opacity heads for 1 when the branch is shown and for 0
    // when it leaves.
    const ZXValue<double> opacity =
        ZXAnimatedConditionalViewTransition()->AnimateDoubleAsObservable(
            [](const Variant& shown) { return shown.AsBoolean() ? 1.0 : 0.0; }, kAnimationMs);
    ZXBox(BoxModifier().Opacity(opacity), child);
  };
  switch (dice_.Below(3)) {
    case 0:
      // Both branches use the same builder, but each run of it makes its own random child, so a
      // switch still changes the content.
      return ZXAnimatedIf(Chain<AnimatedConditionalViewModifier>(self), flag_(), fading, fading);
    case 1:
      return ZXMake<AnimatedSizeView>(child, kAnimationMs, nullptr, Listener(self));
    default:
      return ZXMake<AnimatedVisibilityView>(flag_(), Fade(), Fade(),
                                            Chain<AnimatedVisibilityModifier>(self), child);
  }
}

}  // namespace kelmar::test
