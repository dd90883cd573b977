// The changes that the random client makes.

#include "robustness/random_ui.h"

#include <algorithm>

#include "framework/zxui/foundation/focus/focus_manager.h"
#include "framework/zxui/foundation/focus/focus_requester.h"
#include "framework/zxui/foundation/layout/zx_layout_node.h"
#include "framework/zxui/foundation/modifier/zx_bring_into_view.h"
#include "framework/zxui/foundation/reactive/zx_scope.h"

namespace kelmar::test {
namespace {

using namespace zxui;

// Each item is a map with the single key "id", from which BuildList also works out the item's
// size.
Variant Items(std::initializer_list<int> ids) {
  VariantArray items;
  for (const int id : ids) items.push_back(VariantMap{{"id", id}});
  return items;
}

bool Holds(const View& ancestor, const View* view) {
  while (view && view != &ancestor) view = view->GetParentView();
  return view != nullptr;
}

}  // namespace

// The pools draw their first values from the dice here, in the order in which the header declares
// them, so a new pool or choice can give the same seed another course. A choice listed twice is
// drawn twice as often: fraction_ picks 1 in two of six draws.
RandomUi::RandomUi(Dice& dice)
    : dice_(dice),
      flag_(dice, {true, true, false}),
      count_(dice, {0, 1, 2, 3, 7}),
      fraction_(dice, {0, 0.3, 0.5, 0.75, 1, 1}),
      scale_(dice, {0, 0.5, 1, 1, 1.3, 2, -1}),
      angle_(dice, {0, 0, 10, 45, 90, 200}),
      length_(dice, {Dp(0), Dp(17), Dp(30), Dp(45.5), Dp(60), Dp(90), Dp(150), Dp(500)}),
      gap_(dice, {Dp(0), Dp(1), Dp(2.5), Dp(6), Dp(12)}),
      shift_(dice, {Dp(-60), Dp(-7.5), Dp(0), Dp(3), Dp(25), Dp(110)}),
      color_(dice, {Color::Red(), Color::Blue(), Color::Black(), Color::Yellow(), Color(0x8000C000),
                    Color::Transparent()}),
      shape_(dice, {Shape::Rectangle(), Shape::RoundedRectShape(Dp(6)),
                    Shape::RoundedRectShape(Dp(100), Dp(0), Dp(20), Dp(3))}),
      alignment_(dice, {Alignment::TopStart(), Alignment::Center(), Alignment::BottomEnd()}),
      arrangement_(dice, {Arrangement::SpacedBy(Dp(5)), Arrangement::Center(),
                          Arrangement::SpaceBetween(), Arrangement::SpaceEvenly()}),
      text_(dice, {"", "a", "Jiffy quay", "two\nlines", "שלום 😀 世界",
                   "Enough words that they have to be wrapped or cut somewhere"}),
      items_(dice, {Items({}), Items({1}), Items({3, 1, 2}), Items({1, 2, 3, 4, 5, 6, 7, 8, 9}),
                    Items({9, 2, 11, 12, 5, 13, 14, 1, 15, 16, 17, 18})}),
      item_ids_(ZXForItemBuilder::ByItemIdOf("id")),
      slots_(SlotController::Create()),
      focus_requester_(FocusRequester::Create()),
      bring_into_view_(BringIntoViewRequester::Create()) {}

RandomUi::~RandomUi() {
  // Freeing a view can run its callbacks. With no reactions left they change nothing, and so
  // cannot touch detached_ while the loop walks it. Detached views have no parent to free them.
  reactions_left_ = 0;
  for (const auto& view : detached_) ZXFree(view.get());
}

void RandomUi::Act() { ActOn(PickLiving(views_)); }

void RandomUi::React(View* view, bool eagerly) {
  if (reactions_left_ == 0 || !dice_.OneIn(eagerly ? 2 : 3)) return;
  // Counted before the change, because the change may run further callbacks that come back here;
  // the budget thus bounds the nesting as well.
  --reactions_left_;
  Note("in a callback of", view);
  if (!view || dice_.OneIn(4)) return Act();
  for (View* ancestor = view->GetParentView(); ancestor && !dice_.OneIn(3);
       ancestor = ancestor->GetParentView()) {
    // Only views listed in views_ become the target, so the page grid and other unlisted views are
    // climbed past. Before each further step there is a chance of one in three to stop.
    if (std::ranges::count(views_, ancestor, &base::WeakRef<View>::get) > 0) view = ancestor;
  }
  ActOn(view);
}

void RandomUi::ActOn(View* view) {
  switch (dice_.Below(10)) {
    case 0:
    case 1:
    case 2:
      return ChangeValue();
    case 3:
      return dice_.OneIn(3) ? ScrollList() : ChangeFocus();
    case 4:
    case 5:
      return AddView();
    case 6:
      return Reattach();
    default:
      return view ? Restructure(*view) : AddView();
  }
}

void RandomUi::ChangeValue() {
  const auto change_one_of = [this](auto&... pools) {
    // The fold below counts index down and changes the pool at which it reaches 0: an index of 4
    // passes the four flag_ entries and changes count_. The note comes first because the fold
    // alters index.
    int index = dice_.Below(sizeof...(pools));
    Note("change a value of pool " + std::to_string(index));
    ((index-- == 0 ? pools.Change() : void()), ...);
  };
  // Flags come up most often, because they show, hide and swap whole subtrees.
  change_one_of(flag_, flag_, flag_, flag_, count_, fraction_, scale_, angle_, length_, gap_,
                shift_, color_, shape_, alignment_, arrangement_, text_, items_, items_);
}

void RandomUi::ChangeFocus() {
  Note("change the focus");
  FocusManager& manager = FocusManager::Of(page_.get());
  switch (dice_.Below(8)) {
    case 0:
      return manager.ClearFocus(dice_.OneIn(2));
    case 1:
      return void(focus_requester_->RequestFocus());
    case 2:
      // A fresh Self stays null, so this listener belongs to no view and React picks among all of
      // them.
      return focus_requester_->PostRequestFocus(Listener(std::make_shared<Self::element_type>()));
    case 3:
      return void(dice_.OneIn(3) ? focus_requester_->CaptureFocus()
                                 : focus_requester_->FreeFocus());
    case 4:
      return bring_into_view_->BringIntoView();
    default:
      manager.MoveFocus(FocusDirection(dice_.Between(0, static_cast<int>(FocusDirection::Exit))));
  }
}

void RandomUi::ScrollList() {
  std::erase_if(lazy_states_, [](const auto& state) { return state.expired(); });
  if (lazy_states_.empty()) return;
  Note("scroll a list");
  const std::shared_ptr<LazyViewState> state = dice_.Pick(lazy_states_).lock();
  if (dice_.OneIn(2)) return state->ScrollBy(dice_.Between(-200, 200), dice_.OneIn(2));
  // Indexes run up to 14 while the longest list in items_ has 12 items, so some lie past the end.
  state->ScrollTo(dice_.Below(15), dice_.Between(-10, 10), dice_.OneIn(2));
}

void RandomUi::AddView() {
  View* parent = dice_.OneIn(3) ? page_.get() : PickLiving(containers_);
  if (!parent || parent->HasViewTraits(ViewTraits::kDisposed)) return;
  if (dice_.OneIn(8)) return FillSlot();
  Note("add to", parent);
  // Makes the parent the current view, under which the builders place what they make. A depth of 0
  // or 1 yields a leaf, since Content passes on one less.
  const Scope<View> scope(parent);
  Content(dice_.Between(0, 3))();
}

void RandomUi::FillSlot() {
  Note("fill the slot");
  slots_->Insert(kSlot, [this] {
    const Self self = std::make_shared<Self::element_type>();
    View& leaf = BuildLeaf(self);
    views_.push_back(*self = leaf.AsWeak());
    return &leaf;
  });
}

void RandomUi::Reattach() {
  View* view = PickLiving(detached_);
  View* parent = PickLiving(containers_);
  // A view must not end up below itself, which would close the parent chain into a ring and let
  // Holds climb forever.
  if (!view || !parent || parent->HasViewTraits(ViewTraits::kDisposed) || Holds(*view, parent)) {
    return;
  }
  Note("attach", view);
  // Ownership goes to the parent. The entry leaves the list before Attach, so that neither a
  // callback nor the destructor can still take the view for a detached one.
  std::erase_if(detached_, [view](const auto& other) { return other.get() == view; });
  view->Attach(parent, dice_.Between(-1, parent->GetChildrenCount()));
}

void RandomUi::Restructure(View& view) {
  const View* parent = view.GetParentView();
  switch (dice_.Below(8)) {
    case 0:
    case 1:
      // Content is still adding children to the views in being_built_, so freeing one of them, or
      // a view around it, would leave that builder with a dead parent.
      if (IsBeingBuilt(view)) return;
      Note("free", &view);
      return ZXFree(&view);
    case 2:
      if (!parent || view.HasViewTraits(ViewTraits::kDisposed)) return;
      Note("detach", &view);
      // What Detach returns belongs to this client from now on; detached_ keeps it for Reattach or
      // the destructor.
      if (View* owned = view.Detach(dice_.OneIn(2))) detached_.push_back(owned->AsWeak());
      return;
    case 3:
      if (!parent || parent->GetChildren().empty()) return;
      Note("move", &view);
      return view.MoveTo(dice_.Below(parent->GetChildrenCount()));
    case 4:
      Note("keep or give up the size of", &view);
      return view.MarkMaintainSize(dice_.OneIn(2));
    default:
      Note("hide or show", &view);
      return view.MarkHidden(!view.HasViewTraits(ViewTraits::kHiddenAggregated) && dice_.OneIn(2));
  }
}

Offset RandomUi::PickViewCenter() {
  const View* view = PickLiving(views_);
  // Detached views stay in views_, and one without an owner has no place in the root to aim at, so
  // the default offset is returned.
  if (!view || !view->owner()) return {};
  const Rect bounds = view->layout_node()->GetBoundsInRoot();
  return {(bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2};
}

View* RandomUi::PickLiving(std::vector<base::WeakRef<View>>& views) {
  std::erase_if(views, [](const auto& view) { return !view; });
  return views.empty() ? nullptr : dice_.Pick(views).get();
}

bool RandomUi::IsBeingBuilt(const View& view) const {
  return std::ranges::any_of(being_built_, [&](const View* built) { return Holds(view, built); });
}

void RandomUi::Note(const std::string& deed, const View* view) {
  journal_ += "\n  " + deed + (view ? " " + view->GetDiagnosticsInfo() : "");
}

}  // namespace kelmar::test
