/*
 * Shows the pages of a navigation back stack as child views and brings them in line whenever the
 * controller reports a change. A pass reuses the pages whose ids are still in the stack, builds
 * the new ones, lowers and detaches the rest, then orders the pages, sets which one is on top and
 * moves the focus. Building a page gives it an environment with its route context, resources and
 * lifecycle. Page code can change the stack or close the host during a pass, so passes do not nest
 * and views are held weakly.
 */
#include "framework/zxuiext/zx_nav_host.h"

#include <algorithm>
#include <utility>

#include "base/log.h"
#include "framework/zxui/foundation/focus/focus_requester.h"
#include "framework/zxui/foundation/modifier/zx_semantics_element.h"
#include "framework/zxui/foundation/reactive/zx_scope.h"
#include "framework/zxuiext/zx_view_model.h"
#include "zxuiext/entry/zx_runtime_registry.h"
#include "zxuiext/navigation/zx_nav_destination.h"

namespace zxui::ext {
namespace {

// What the host remembers of one destination.
struct NavBackStackViewEntry {
  // The cast holds because BuildViewEntry stores nothing but a NavDestination in view. The result
  // is null once the page is gone.
  NavDestination* destination() const { return static_cast<NavDestination*>(view.get()); }

  int32_t id = 0;
  base::WeakRef<View> view;
  ZXMutableValue<bool> visible{true};
  // Bound to the page as a whole, whose controls take the focus in its order.
  std::shared_ptr<FocusRequester> focus = FocusRequester::Create();
};

class NavHost : public VirtualView, public NavHostController::Listener {
 public:
  NavHost(std::shared_ptr<NavHostController> controller, NonTopEntryBehavior behavior,
          Modifier modifier, ZXEnvironmentObject environment)
      : VirtualView(
            std::move(modifier), [] {}, std::move(environment)),
        controller_(std::move(controller)),
        behavior_(behavior) {}

  // Pages are built, attached and told their state in here, and any of that may push, pop or close
  // the host. A pass therefore works on a copy of the stack, and a change waits for its end.
  void OnBackStackChanged(NavHostController*) override {
    outdated_ = true;
    // If a page pushes while it is being built, the nested call only sets outdated_ and returns
    // here; the outer loop then makes a second pass with the new stack.
    if (std::exchange(reconciling_, true)) return;
    const base::WeakRef<View> alive = AsWeak();
    while (std::exchange(outdated_, false)) {
      Reconcile(NavBackStack(controller_->back_stack()), alive);
      // The host is gone, so not even reconciling_ may be touched.
      if (!alive) return;
    }
    reconciling_ = false;
  }

 private:
  void OnCreate() override {
    VirtualView::OnCreate();
    lifecycle_ = Lifecycle::Of(this);
    // The lifecycle is fetched before the first pass, which hands it to the pages, and the
    // listener is added before it too, so that a push made during that pass is noticed.
    controller_->AddListener(this);
    OnBackStackChanged(controller_.get());
  }

  void OnDestroy() override {
    controller_->RemoveListener(this);
    VirtualView::OnDestroy();
  }

  void Reconcile(const NavBackStack& stack, const base::WeakRef<View>& alive) {
    std::vector<NavBackStackViewEntry> left = std::move(view_entries_);
    const std::shared_ptr<FocusRequester> old_top = left.empty() ? nullptr : left.back().focus;
    std::vector<NavBackStackViewEntry> shown;
    bool top_is_new = false;
    for (const NavBackStackEntry& entry : stack.entries) {
      const auto kept = std::ranges::find(left, entry.id(), &NavBackStackViewEntry::id);
      // An id of 0 matches no kept page, so such an entry is built anew in each pass. A match is
      // taken out of left, and what remains there at the end has left the stack: with pages 1, 2,
      // 3 and the stack 1, 4, pages 2 and 3 go.
      if (entry.id() != 0 && kept != left.end()) {
        shown.push_back(std::move(*kept));
        left.erase(kept);
        top_is_new = false;
      } else {
        shown.push_back(BuildViewEntry(entry));
        if (!alive) return;
        // After the loop this tells whether the last entry, the top one, was built in this pass.
        top_is_new = true;
      }
    }
    // A page pushed over another one takes the focus, and the page under it remembers which of
    // its controls had it, so that it gets it back when the page over it goes.
    const bool pushed = top_is_new && old_top && std::ranges::any_of(shown, [&](const auto& page) {
                          return page.focus == old_top;
                        });
    if (pushed) old_top->SaveFocusedChild();

    // A destination that lives has a living host.
    for (const NavBackStackViewEntry& page : left) {
      // Lowered first, so that the page's observers see it leave the top before it is detached.
      // They may destroy the page, hence the second check.
      if (page.view) page.destination()->SetOnTop(false);
      if (page.view) DetachAndAsyncDestroyChild(page.view.get());
    }
    int index = 0;
    for (const NavBackStackViewEntry& page : shown) {
      // Only living pages use up an index, so a page that closed itself leaves no gap in the
      // order.
      if (page.view) Arrange(page, index++, &page == &shown.back());
    }
    if (!alive) return;
    // In the first pass there is no old_top, and the focus is left alone, as it is when the top
    // page stays the same. Going from pages 1, 2 to 1 restores the focus inside page 1.
    if (!shown.empty() && shown.back().view) {
      const std::shared_ptr<FocusRequester> top = shown.back().focus;
      if (pushed) {
        top->PostRequestFocus();
      } else if (old_top && top != old_top) {
        top->RestoreFocusedChild();
      }
    }
    view_entries_ = std::move(shown);
  }

  void Arrange(const NavBackStackViewEntry& page, int index, bool on_top) const {
    page.view->MoveTo(index);
    // With another behavior the lower pages are not hidden here, but their lifecycle is still
    // lowered below.
    if (behavior_ == NonTopEntryBehavior::kHide) {
      page.visible.SetIfNotEqual(on_top);
      page.view->MarkHidden(!on_top);
    }
    // Checked again, because moving or hiding the view may have ended it.
    if (page.view) page.destination()->SetOnTop(on_top);
  }

  NavBackStackViewEntry BuildViewEntry(const NavBackStackEntry& entry) {
    const Scope<View> scope(this);
    ZXEnvironmentObject environment = ZXEnvironmentObject().With(EnvEmptyVM());
    // Looked up while the host is the current scope. Without an enclosing page the native view
    // context is 0.
    const auto host_page = EnvironmentGet<EntryContext>();
    const auto page = std::make_shared<EntryContext>(
        entry.route->navigator_context(), host_page ? host_page->native_view_context() : 0);
    environment.Add(ZXEnvironmentItem::Of(page));

    std::function<void(const EntryContext&)> content;
    const std::string uri = entry.route->settings().uri;
    // If no module or entry answers to the uri, content stays empty; the page is still created,
    // and its builder logs an error.
    if (ZXModuleRuntime* module = FindUiRuntimeByUri(uri)) {
      if (const EntryItem* item = module->GetEntryManager().Query(uri)) content = item->content;
      const std::shared_ptr<Resources> resources = module->CreateResources();
      resources->SetConfiguration(ZXGetConfiguration());
      environment.Add(ZXEnvironmentItem::Of(resources));
    }

    auto owner = lifecycle_ ? std::make_unique<NavDestinationLifecycleOwner>(lifecycle_) : nullptr;
    // The lifecycle has to be taken from the owner here, before the owner is moved into the
    // destination.
    if (owner) environment.Add(ZXEnvironmentItem::Of(owner->lifecycle()));

    NavBackStackViewEntry record{entry.id()};
    // Captured by value, so the builder does not depend on the locals of this function.
    const auto build = [content, page] {
      if (content) return content(*page);
      KLOG(kError) << "null route or no entry found for route uri";
    };
    auto* destination = new NavDestination(
        std::move(owner), build,
        Modifier()
            .FocusRequester(record.focus)
            .FocusGroup()
            .Then(std::make_unique<SemanticsModifierElement>("visible", record.visible.AsValue())),
        std::move(environment));
    // Not `ZXMake`: the page may close the host, and itself with it, while it is being built.
    record.view = destination->AsWeak();
    destination->PerformCreate();
    return record;
  }

  const std::shared_ptr<NavHostController> controller_;
  const NonTopEntryBehavior behavior_;
  std::shared_ptr<Lifecycle> lifecycle_;
  std::vector<NavBackStackViewEntry> view_entries_;
  bool reconciling_ = false;
  bool outdated_ = false;
};

}  // namespace

}  // namespace zxui::ext

using namespace zxui;
using namespace zxui::ext;

void ZXNavHost(std::shared_ptr<NavHostController> controller, NonTopEntryBehavior behavior,
               Modifier modifier, ZXEnvironmentObject environment) {
  // The host uses its controller without checking it, so a missing one is replaced by one made
  // without a route.
  if (!controller) controller = NavHostController::Create(nullptr);
  ZXMake<NavHost>(std::move(controller), behavior, std::move(modifier), std::move(environment));
}

void ZXNavHost(std::shared_ptr<NavHostController> controller, Modifier modifier,
               ZXEnvironmentObject environment) {
  ZXNavHost(std::move(controller), NonTopEntryBehavior::kHide, std::move(modifier),
            std::move(environment));
}

void ZXNavHost(Modifier modifier, ZXEnvironmentObject environment) {
  // The controller is tied to the route of the page that is current at this call, so it has to be
  // made here and not later.
  ZXNavHost(NavHostController::Create(NavHostController::CurrentHostRoute()), std::move(modifier),
            std::move(environment));
}
