// The windows here are empty: no entry serves their scheme.
#include "framework/mvvm/service/navigate_service.h"
#include "framework/zxui/platform/Qt/zx_qt_navigator.h"
#include "mvvm/mvvm_test.h"
#include "support/qt/qt_view_test.h"

namespace kelmar::test {
namespace {

using framework::NavigateService;

constexpr char kScheme[] = "kelmar://page/notes";

// Windows land in opened_ in the order the navigator creates them, so its size counts creations
// and a reused window adds nothing.
class QtNavigatorTest : public QtViewTest {
 protected:
  QtNavigatorTest() {
    navigator_.AddEntryCreateObserver(kScheme, [this](QWidget* window) {
      window->resize(100, 100);
      opened_.emplace_back(window);
    });
  }
  ~QtNavigatorTest() override {
    // The navigator is a shared instance and the observer captures this, so it must be gone before
    // the fixture is.
    navigator_.RemoveEntryCreateObserver(kScheme);
    // A QPointer turns null with its widget, so windows already closed are not deleted twice.
    for (const QPointer<QWidget>& window : opened_) delete window;
  }

  static Variant Route(int route_id, int parent_route_id = 0, int feature = 1) {
    return VariantMap{{"__zxui_entry_config__", VariantMap{{"feature", feature}}},
                      {"scheme", kScheme},
                      {"route_id", route_id},
                      {"parent_route_id", parent_route_id}};
  }

  BareModule module_{"notes", {kScheme}};
  zxui::QtNavigator& navigator_ = *zxui::QtNavigator::SharedInstance();
  std::vector<QPointer<QWidget>> opened_;
};

TEST_F(QtNavigatorTest, RouteKeepsItsWindowUntilThatClosesAndTellsTheModule) {
  std::vector<int> popped;
  module_.GetServiceProvider()->GetNavigateService()->Subscribe(
      NavigateService::kEventViewDidPop, /*subscriber_token=*/1,
      OnEvent([&](const Variant* page) { popped.push_back(page->GetInt32("route_id")); }));
  EXPECT_FALSE(navigator_.Show(Route(7, 0, /*feature=*/0)));
  EXPECT_TRUE(navigator_.Show(Route(7)));
  ASSERT_EQ(opened_.size(), 1u);
  opened_[0]->hide();
  // A second Show of a live route brings the hidden window back instead of creating another.
  EXPECT_TRUE(navigator_.Show(Route(7)));
  ASSERT_EQ(opened_.size(), 1u);
  EXPECT_TRUE(opened_[0]->isVisible());

  EXPECT_TRUE(navigator_.Close(Route(7)));
  // The route is forgotten at once, though the window itself may go later; hence the wait below.
  EXPECT_FALSE(navigator_.Close(Route(7)));
  EXPECT_THAT(popped, ElementsAre(7));
  EXPECT_TRUE(WaitUntil([&] { return !opened_[0]; }));
  navigator_.Show(Route(7));
  EXPECT_EQ(opened_.size(), 2u);
}

TEST_F(QtNavigatorTest, ParentsComeFromRoutesOrFindersAndOnlyItsOwnWindowsAreClosed) {
  navigator_.RegisterEntryFinder([found = QPointer(&window())](int route_id) {
    return route_id == 100 ? found.data() : nullptr;
  });
  Show([] {});
  // No route 100 was opened, so the finder supplies the parent. Route 2 names route 1, and route 3
  // has parent 0.
  navigator_.Show(Route(1, 100));
  navigator_.Show(Route(2, 1));
  navigator_.Show(Route(3));
  ASSERT_EQ(opened_.size(), 3u);
  EXPECT_EQ(opened_[0]->parentWidget(), &window());
  EXPECT_EQ(opened_[1]->parentWidget(), opened_[0]);
  EXPECT_TRUE(opened_[1]->isWindow());

  // Route 2 closes although its parent stays, and the test's own window survives because the
  // navigator did not open it.
  navigator_.CloseOthers(Route(1));
  EXPECT_TRUE(WaitUntil([&] { return !opened_[1] && !opened_[2]; }));
  EXPECT_TRUE(opened_[0] && opened_[0]->isVisible() && window().isVisible());
}

}  // namespace
}  // namespace kelmar::test
