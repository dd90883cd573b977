/*
 * Lays out pages side by side and builds the content of a page when it is first shown. The free
 * functions end in one that creates the view, connects it to the state and then lets it build the
 * current page. Swipes go to the state, whose page items are bound to a property of the view. A
 * measure reads that property, matches pages_ to it by id, builds and hides pages, and places the
 * shown ones relative to the list's position. After ReconcilePages, pages_ and the items
 * correspond index by index, which the later steps rely on.
 */
#include "framework/zxui/ui/layout/pager/zx_pager.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>

#include "base/log.h"
#include "framework/zxui/foundation/interaction/zx_general_gesture_detector.h"
#include "framework/zxui/foundation/view/zx_virtual_view.h"
#include "zxui/ui/layout/pager/zx_pager_state_impl.h"
#include "zxui/ui/layout/zx_positioned_children.h"

namespace zxui {
namespace {

constexpr char kPageItems[] = "page_items";
constexpr char kUserSwipingEnabled[] = "user_swiping_enabled";

// Holds the content of one page, and goes with the last of it.
class Page final : public VirtualView {
 public:
  explicit Page(std::function<void()> content) : VirtualView({}, std::move(content)) {}

 private:
  void OnChildRemoved(View* child, bool discard) override {
    // The base call may destroy this page, so members are read afterwards only if the weak
    // reference still holds.
    const auto self = AsWeak();
    VirtualView::OnChildRemoved(child, discard);
    if (!self) {
      KLOG(kError) << "pager destroyed while removing child view";
    } else if (!destroyed_ && GetChildren().empty()) {
      ZXFree(this);
    }
  }

  void OnDestroy() override {
    // Set before the base class runs, so that a child removed from then on does not make
    // OnChildRemoved free the page a second time.
    destroyed_ = true;
    VirtualView::OnDestroy();
  }

  bool destroyed_ = false;
};

void NotifyOwnerChanged(PagerState& state) {
  if (auto* impl = dynamic_cast<PagerStateImpl*>(&state)) impl->OnOwnerChanged();
}

// The handlers share ownership of the state, so it lives as long as the detector does. Settling
// uses only the horizontal velocity.
std::shared_ptr<GeneralGestureDetector> MakeSwipeDetector(
    const std::shared_ptr<PagerStateImpl>& state) {
  auto detector = std::make_shared<GeneralGestureDetector>();
  detector->OnDown([state](const DownEvent& event) { return state->OnDown(event); })
      .OnDrag([state](const DragEvent& event) { return state->OnDrag(event); })
      .OnUp([state](const UpEvent&) { return state->OnUp(); })
      .OnDragEnd([state](const DragEndEvent& event) { return state->Settle(event.velocity.x); });
  return detector;
}

}  // namespace

KELMAR_DEFINE_MODIFIER_HOST(HorizontalPagerModifier);

HorizontalPagerModifier HorizontalPagerModifier::UserSwipingEnabled(
    const ZXValue<bool>& enabled) && {
  return ThenProperty(kUserSwipingEnabled, enabled);
}

HorizontalPager::HorizontalPager(std::shared_ptr<PagerState> state, PageContent content,
                                 Modifier modifier, ZXEnvironmentObject environment)
    : ContentableNaturalView(std::move(modifier), {}, std::move(environment)),
      state_(state ? std::move(state) : PagerState::Create(0u)),
      page_content_(std::move(content)) {
  SetProperty(kPageItems, state_->PageItems());
}

void HorizontalPager::OnCreate() {
  ContentableNaturalView::OnCreate();
  BuildInitialPage();
}

void HorizontalPager::OnMount() { NotifyOwnerChanged(*state_); }

void HorizontalPager::OnUnmount() { NotifyOwnerChanged(*state_); }

PageItemList HorizontalPager::GetPageItems() const {
  return PageItemList::From(GetProperty(kPageItems).Value());
}

// Keeps built views whose id is still listed and frees the others. Going from a, b, c to b, c, d,
// with all built, moves b and c to child positions 0 and 1, adds an empty record for d and frees
// a.
void HorizontalPager::ReconcilePages(const std::vector<PageItem>& items) {
  if (std::ranges::equal(pages_, items, {}, &PageRecord::id, &PageItem::id)) return;

  // A multimap, so that pages with the same id are all kept; extract hands out one view per item.
  std::unordered_multimap<std::string, base::WeakRef<View>> unclaimed;
  for (PageRecord& page : std::exchange(pages_, {})) {
    if (page.view) unclaimed.emplace(std::move(page.id), page.view);
  }
  int child_index = 0;
  for (const PageItem& item : items) {
    PageRecord& page = pages_.emplace_back(PageRecord{item.id, {}});
    if (const auto built = unclaimed.extract(item.id)) page.view = built.mapped();
    // Counts built pages only, as a record without a view has no child.
    if (page.view) page.view->MoveTo(child_index++);
  }
  for (const auto& [id, view] : unclaimed) ZXFree(view.get());
}

void HorizontalPager::BuildInitialPage() {
  const PageItemList list = GetPageItems();
  ReconcilePages(list.items);
  // Position 2.7 builds page 2, and -0.3 truncates to zero and builds page 0. The range is checked
  // as a double because converting a value that does not fit uint32_t would be undefined.
  const double current = std::trunc(list.position);
  if (current >= 0 && current < static_cast<double>(pages_.size()))
    BuildPage(static_cast<uint32_t>(current));
}

// The index must be below pages_.size(). A page that is already built is left as it is.
void HorizontalPager::BuildPage(uint32_t index) {
  if (pages_[index].view) return;
  base::WeakRef<View> page;
  ConstructContent([&] {
    // Not with `ZXMake`: the content may free the page, or this view, before that returns.
    page = (new Page([content = page_content_, index] {
             if (content) content(index);
           }))->AsWeak();
    page->PerformCreate();
  });
  if (!page) {
    KLOG(kError) << "page not built";
    return;
  }
  const auto is_built = [](const PageRecord& record) { return static_cast<bool>(record.view); };
  // The child position is the number of built pages before this one. With 0 and 3 built, page 2
  // goes to position 1, between them.
  page->MoveTo(static_cast<int>(std::count_if(pages_.begin(), pages_.begin() + index, is_built)));
  pages_[index].view = page;
}

void HorizontalPager::BuildPages(const PageItemList& list) {
  // Page content is foreign code that may destroy the pager, so self is tested again after
  // building and before members are used.
  const auto self = AsWeak();
  ReconcilePages(list.items);
  for (uint32_t index = 0; self && index < list.items.size(); ++index) {
    const bool shown = list.items[index].IsShown();
    if (shown) BuildPage(index);
    // A page that leaves the visible range is hidden and keeps its view; it is freed when its id
    // leaves the list.
    if (self && pages_[index].view) pages_[index].view->MarkHidden(!shown);
  }
  if (self) UpdateMeasureChildren();
}

MeasureResult HorizontalPager::PerformMeasure(Measurables* children,
                                              const Constraints& constraints) {
  const PageItemList list = GetPageItems();
  BuildPages(list);

  const ZXPSize size{constraints.max_width, constraints.max_height};
  std::vector<PositionedChild> shown;
  for (size_t index = 0; index < pages_.size(); ++index) {
    const PageItem& item = list.items[index];
    // Hidden pages are not counted among the measurables, so the next shown page is found at
    // shown.size(). If only pages 1 and 2 are shown, they are Get(0) and Get(1).
    Measurable* page = item.IsShown() && pages_[index].view ? children->Get(shown.size()) : nullptr;
    if (!page) continue;
    // At list position 1.25 and width 400, the page at position 1 starts at -100 and the page at 2
    // starts at 300.
    shown.push_back({page->Measure(Constraints::FixedSize(size.width, size.height)),
                     {(item.position - list.position) * size.width, 0}});
  }
  state_->SetPageWidth(size.width);
  return LayoutChildren(size, std::move(shown));
}

// The pages are given their size and have no say in it. Measuring to find out would also leave the
// state with a width that the pager does not have.
double HorizontalPager::PerformMeasureNegotiation(Measurables*, NegotiationMode mode, double size) {
  return NegotiateByMeasuring(mode, size, [](const Constraints& constraints) {
    return Layout(constraints.max_width, constraints.max_height);
  });
}

}  // namespace zxui

using namespace zxui;

View& ZXHorizontalPager(const std::shared_ptr<PagerState>& state, HorizontalPagerModifier modifier,
                        HorizontalPager::PageContent content, ZXEnvironmentObject&& environment) {
  // A null state or one of another type is logged and replaced by a state with 0 pages. The static
  // cast relies on PagerState::Create returning a PagerStateImpl.
  auto impl = std::dynamic_pointer_cast<PagerStateImpl>(state);
  if (!impl) {
    KLOG(kError) << "error:a pager needs a state from PagerState::Create";
    impl = std::static_pointer_cast<PagerStateImpl>(PagerState::Create(0u));
  }
  // Taken out before the modifier is moved into the view. Without the option, swiping is off.
  ZXValue<bool> swiping = modifier.RemovePropertyInternal(kUserSwipingEnabled, Variant(false));
  // The clip hides the parts of neighbouring pages that lie outside the pager. The detector must
  // get the same impl as the view, or drags would move another state.
  auto* pager = new HorizontalPager(impl, std::move(content),
                                    Modifier()
                                        .CopyWith(std::move(modifier))
                                        .ClipToBounds()
                                        .OnPointerInput("zx_pager", MakeSwipeDetector(impl)),
                                    std::move(environment));
  // Before the first page is built, whose content may ask the state.
  impl->SetView(*pager, std::move(swiping));
  pager->PerformCreate();
  return *pager;
}

View& ZXHorizontalPager(const std::shared_ptr<PagerState>& state,
                        HorizontalPager::PageContent content, ZXEnvironmentObject&& environment) {
  return ZXHorizontalPager(state, HorizontalPagerModifier(), std::move(content),
                           std::move(environment));
}

// Creates the state itself and does not hand it out, so the caller works with the pager through
// the offset value and the callback.
View& ZXHorizontalPager(const ZXValue<uint32_t>& page_count, ZXValue<double> offset,
                        HorizontalPagerModifier modifier, HorizontalPager::PageContent content,
                        PagerState::OffsetCallback on_offset_change,
                        ZXEnvironmentObject&& environment) {
  return ZXHorizontalPager(
      PagerState::Create(page_count, std::move(offset), std::move(on_offset_change)),
      std::move(modifier), std::move(content), std::move(environment));
}

View& ZXHorizontalPager(const ZXValue<uint32_t>& page_count, ZXValue<double> offset,
                        HorizontalPager::PageContent content,
                        PagerState::OffsetCallback on_offset_change,
                        ZXEnvironmentObject&& environment) {
  return ZXHorizontalPager(page_count, std::move(offset), HorizontalPagerModifier(),
                           std::move(content), std::move(on_offset_change), std::move(environment));
}
