/*
 * Tests two ways of showing pages inside or beside an existing view tree. A nav host shows the top
 * page of its controller's back stack; NavHostTest pushes pages through the navigator and keeps a
 * record of each page built, to see which one is drawn, resting or gone. A window docker moves its
 * content into a float page and back; DockerTest drives it through a shared state. WindowlessHost
 * just records pushes, so the float page has to be opened and closed by hand on a native root of
 * its own.
 */
#include "framework/zxui/foundation/view/zx_lifecycle.h"
#include "framework/zxui/ui/animation/zx_conditional_view.h"
#include "framework/zxuiext/zx_nav_host.h"
#include "framework/zxuiext/zx_window_docker.h"
#include "zxuiext/ui_module.h"

namespace kelmar::test {
namespace {

using namespace zxui;
using namespace zxui::ext;
using framework::module::Navigator;
using enum LifecycleState;

constexpr char kHost[] = "kelmar://page/host";
constexpr char kPage[] = "kelmar://page/page";

class NavHostTest : public BridgeTest {
 protected:
  // Made once for each build of a page, in build order, and kept after the page has closed. The
  // weak view turns false when the views are freed, while the shared lifecycle can still be asked
  // for its state.
  struct Page {
    LifecycleState State() const { return lifecycle->GetState().SnapshotValue(); }

    base::WeakRef<View> view;
    std::shared_ptr<Lifecycle> lifecycle;
    Navigator navigator;
  };

  // The host's own route is pushed first, because the controller is created from it. Being
  // self-hosted, it lands in WindowlessHost. Later pushes of kPage resolve to kHost as their host,
  // so WindowlessHost declines them and they reach the controller.
  NavHostTest() {
    module_.RegisterEntry({EntryConfig(kHost).SelfHosted()});
    module_.RegisterEntry({kPage, [this](const EntryContext& context) {
                             View& view = Block("", context.router_params().GetDouble("width"), 1);
                             pages_.push_back({view.AsWeak(), Lifecycle::Of(), ZXGetNavigator()});
                             // The hook is taken out before it is called. It may push a page,
                             // which enters this builder again, and a hook still in place would
                             // then run for that page too.
                             if (const auto hook = std::exchange(while_building_, nullptr)) hook();
                           }});
    module_.Start({}, kHost);
    AppNavigator().Push(kHost);
    controller_ = NavHostController::Create(host_.pushed.at(0));
    Show([&] { ZXNavHost(controller_); });
    // Brings the native root up to kActive one step at a time, so that a page on top of the stack
    // starts out active.
    for (const LifecycleState state : {kCreated, kVisible, kActive}) {
      native_root_.InvokeOnLifecycleStateChanged(state);
    }
  }

  // Pages are told apart by their widths.
  static Navigator::Result Push(double width) {
    return AppNavigator().Push(kPage, VariantMap{{"width", width}});
  }
  // Reads what is drawn and not what is on the stack, so a covered page does not appear.
  std::vector<double> Shown() {
    std::vector<double> widths;
    for (const Rect& rect : DrawnRects()) widths.push_back(rect.Width());
    return widths;
  }

  UiModule module_{{kHost, kPage}};
  WindowlessHost host_;
  std::shared_ptr<NavHostController> controller_;
  std::vector<Page> pages_;
  std::function<void()> while_building_;
};

TEST_F(NavHostTest, ACoveredPageRestsAndComesBackWithItsViews) {
  Push(1);
  EXPECT_EQ(pages_.at(0).State(), kActive);
  const Navigator::Result result = Push(2);
  EXPECT_THAT(Shown(), ElementsAre(2));
  EXPECT_EQ(pages_[0].State(), kCreated);
  // Changes of the window reach the page on top. The covered one stays at kCreated through both of
  // them.
  native_root_.InvokeOnLifecycleStateChanged(kVisible);
  EXPECT_EQ(pages_[1].State(), kVisible);
  native_root_.InvokeOnLifecycleStateChanged(kActive);
  EXPECT_EQ(pages_[0].State(), kCreated);

  pages_[1].navigator.Pop("done");
  EXPECT_EQ(result.Get(), "done");
  EXPECT_THAT(Shown(), ElementsAre(1));
  EXPECT_EQ(pages_[0].State(), kActive);
  EXPECT_FALSE(pages_[1].view);
  // Still two builds: the first page came back with its old views and was not built anew.
  EXPECT_EQ(pages_.size(), 2u);
}

TEST_F(NavHostTest, APageThatClosesWithAResultTakesNoOtherOfItsUriAlong) {
  Push(1);
  Push(2);
  // Both pages have the same uri, and the covered one is popped. The pop goes by the route, so the
  // page on top stays.
  pages_[0].navigator.Pop("done");
  EXPECT_THAT(Shown(), ElementsAre(2));
  EXPECT_FALSE(pages_[0].view);
}

TEST_F(NavHostTest, TheControllerReordersAndPopsUntilAPage) {
  for (const double width : {1, 2, 3}) Push(width);
  // A copy in the order of the pushes, so the indexes below keep their meaning while the
  // controller's stack changes.
  const auto entries = controller_->back_stack().entries;
  // From bottom to top the stack turns from 1, 2, 3 into 2, 3, 1, though page 3 stays on show for
  // now. Page 4 comes and goes on top, which uncovers 1. PopUtil() with the route of 2 then
  // removes 1 and 3.
  controller_->BringToFront(entries[0].route);
  EXPECT_THAT(Shown(), ElementsAre(3));
  Push(4);
  EXPECT_TRUE(controller_->Pop());
  EXPECT_THAT(Shown(), ElementsAre(1));

  EXPECT_TRUE(controller_->PopUtil(entries[1].route));
  EXPECT_THAT(Shown(), ElementsAre(2));
  EXPECT_EQ(controller_->current_back_stack_entry().SnapshotValue().route, entries[1].route);
  EXPECT_FALSE(Navigator::FindRouteById(entries[2].id()));
  EXPECT_FALSE(controller_->Pop(entries[2].route));
}

TEST_F(NavHostTest, APageMayPushPopOrCloseTheHostWhileItIsBuilt) {
  while_building_ = [] { Push(2); };
  Push(1);
  EXPECT_THAT(Shown(), ElementsAre(2));
  while_building_ = [] { ZXGetNavigator().Pop(); };
  Push(3);
  EXPECT_THAT(Shown(), ElementsAre(2));
  EXPECT_EQ(pages_.size(), 3u);

  // Frees the host's view in the middle of a build. The next push is still accepted, but no page
  // is built for it, so the count stays at four. Its result becomes ready when the controller
  // goes.
  while_building_ = [&] { ZXFree(root().GetChildAt(0)); };
  Push(4);
  const Navigator::Result unseen = Push(5);
  EXPECT_THAT(Shown(), IsEmpty());
  EXPECT_EQ(pages_.size(), 4u);
  controller_.reset();
  EXPECT_TRUE(unseen.IsReady());
}

TEST_F(NavHostTest, AHostWhosePageHasClosedTakesNoMorePushes) {
  // Ends the host's route while its view and controller still exist.
  Navigator::OnRoutePop(host_.pushed.at(0)->id());
  Push(1);
  EXPECT_THAT(controller_->back_stack().entries, IsEmpty());
}

class DockerTest : public BridgeTest {
 protected:
  // The docker passes its content as a function in the router params, and the float page's entry
  // does no more than call it. The second docker shares state_ with the first and stays out of the
  // tree until second_shown_ is set.
  DockerTest() {
    module_.RegisterEntry({kFloatWindowUri, [](const EntryContext& page) {
                             ZXFromVariant<std::function<void()>>(
                                 page.router_params()[kFloatContentKey])();
                           }});
    module_.Start();
    Show([&] {
      ZXWindowDocker(
          "notes", state_, [&] { content_ = Block("content", 10, 10).AsWeak(); },
          [] { return WindowModifier(); })
          .OnWindowDockStateChanged([&](bool docked) { events_.push_back(docked); });
      ZXIf(second_shown_, [&] {
        ZXWindowDocker(
            "notes.second", state_, [] { Block("second", 5, 5); }, [] { return WindowModifier(); });
      });
    });
  }
  // The float page is a view root of its own, so it is destroyed here, before the base class
  // checks the log.
  void TearDown() override {
    CloseFloatPage();
    BridgeTest::TearDown();
  }

  void OpenFloatPage() {
    float_page_ = ZXModuleRuntime::CreateViewRootFromNavigatorContext(
                      host_.pushed.back()->navigator_context(), &float_root_)
                      .view_root;
  }
  void CloseFloatPage() {
    // The exchange clears the pointer, so a second call, such as the one from TearDown(), does
    // nothing.
    if (float_page_) ZXModuleRuntime::DestroyView(std::exchange(float_page_, nullptr));
  }

  UiModule module_{{kFloatWindowUri}};
  WindowlessHost host_;
  const std::shared_ptr<WindowDockerState> state_ = CreateZXSharedWindowDockerState();
  const ZXMutableValue<bool> second_shown_{false};
  base::WeakRef<View> content_;
  std::vector<bool> events_;
  FakeNativeRoot float_root_;
  ViewRoot* float_page_ = nullptr;
};

TEST_F(DockerTest, TheSameViewsMoveIntoTheFloatPageAndBack) {
  // Without Settle() in between, these two requests cancel out and no window is pushed. With true,
  // the push is there as soon as the call returns.
  state_->Undock(false);
  state_->Dock(false);
  Settle();
  EXPECT_THAT(host_.pushed, IsEmpty());

  state_->Undock(true);
  EXPECT_EQ(host_.pushed.at(0)->settings().instance_id, "notes");
  EXPECT_THAT(DrawnRects(), IsEmpty());
  OpenFloatPage();
  // The same view object now belongs to the float page: the content is moved, not rebuilt.
  EXPECT_EQ(content_->owner(), float_page_->owner());

  state_->Dock(true);
  EXPECT_EQ(host_.popped, host_.pushed);
  CloseFloatPage();
  EXPECT_THAT(DrawnRects(), ElementsAre(Rect(0, 0, 10, 10)));
  EXPECT_THAT(events_, ElementsAre(false, true));
}

TEST_F(DockerTest, TheContentGoesOnceWhicheverSideEndsFirst) {
  state_->Undock(true);
  OpenFloatPage();
  CloseFloatPage();
  EXPECT_FALSE(content_);
  // The content died with the float page, yet the docker can be docked and undocked again. When
  // the docker itself goes, one pop has been recorded for two pushes. The page opened after that
  // finds no content and stays empty.
  state_->Dock(true);
  state_->Undock(true);
  Close();
  EXPECT_EQ(host_.popped.size(), 1u);
  OpenFloatPage();
  EXPECT_EQ(float_page_->GetChildrenCount(), 0u);
}

TEST_F(DockerTest, AnUndockedDockerTakesItsContentAndItsWindowAlong) {
  state_->Undock(true);
  OpenFloatPage();
  Close();
  EXPECT_FALSE(content_);
  EXPECT_EQ(host_.popped, host_.pushed);
  // With its docker gone the state has nothing left to dock, so no second event follows.
  state_->Dock(true);
  EXPECT_THAT(events_, ElementsAre(false));
}

TEST_F(DockerTest, AStateHandsBackOnlyTheContentOfItsOwnDocker) {
  state_->Undock(true);
  OpenFloatPage();
  second_shown_.Set(true);
  Settle();
  // The second docker has joined the same state, and the content on the float page is not its own.
  // Docking therefore moves nothing: no pop, no event, and the content stays where it is.
  state_->Dock(true);
  EXPECT_EQ(content_->owner(), float_page_->owner());

  // The later docker leaves with the first one's content context still in the state.
  second_shown_.Set(false);
  Settle();
  EXPECT_THAT(TakeErrors(), ElementsAre("cannot match docker or content"));
  EXPECT_EQ(content_->owner(), float_page_->owner());
  EXPECT_THAT(host_.popped, IsEmpty());
  EXPECT_THAT(events_, ElementsAre(false));
}

}  // namespace
}  // namespace kelmar::test
