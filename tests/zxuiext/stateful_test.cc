/*
 * Checks how a stateful view and its view model work together, and how the alerts, toasts and
 * loading views of a view model reach the ViewModelUIBuilder. StatefulTest shows ZXStateful views
 * whose view models come from UiModule, and reads the calls they received from the module's
 * journal. AlertTest sets itself as the builder and so receives the reactive states that a real
 * dialog would draw. Its tests change the params, the theme or the check boxes and read these
 * states again.
 */
#include "framework/mvvm/view_model/alert_builder.h"
#include "framework/zxui/foundation/theme/zx_theme.h"
#include "framework/zxuiext/zx_view_model_ui_builder.h"
#include "zxuiext/ui_module.h"

namespace kelmar::test {
namespace {

using namespace zxui;
using namespace zxui::ext;
using AlertBuilder = framework::UIViewModel::AlertBuilder;

class StatefulTest : public BridgeTest {
 protected:
  StatefulTest() {
    // Red and blue stand for the primary color in light and dark mode, so a test can tell by the
    // color which mode a value follows.
    ColorScheme light;
    light.SetPrimary(Color::Red());
    light.SetSecondary(Color::Green());
    ColorScheme dark;
    dark.SetPrimary(Color::Blue());
    Theme::CreateApplicationThemeData(light, dark);
  }
  ~StatefulTest() override { Runtime::Uninit(); }
  void TearDown() override {
    BridgeTest::TearDown();
    // View models are released on a later turn of the loop and hold a reference to the journal in
    // module_. They must go now, while module_ still exists.
    clock_.RunUntilIdle();
  }

  // The module keeps weak pointers, so this works just as long as the view keeps its view model
  // alive.
  JournalViewModel& ViewModel(size_t index = 0) { return *module_.view_models.at(index).lock(); }

  UiModule module_;
};

TEST_F(StatefulTest, AViewModelFollowsItsViewFromCreationToDisposal) {
  Show([&] { ZXStateful(module_.Descriptor("seed"), [] {}); });
  EXPECT_THAT(module_.journal.Take(), ElementsAre("created", "configuration", "attached"));
  EXPECT_EQ(ViewModel().init_param, "seed");

  using enum LifecycleState;
  // The number depends on the direction as well: kVisible is noted as 4 on the way up and as 3 on
  // the way down. The first kCreated leaves no note, so five changes give four entries.
  for (const LifecycleState state : {kCreated, kVisible, kActive, kVisible, kCreated}) {
    native_root_.InvokeOnLifecycleStateChanged(state);
  }
  EXPECT_THAT(module_.journal.Take(), ElementsAre("state 4", "state 5", "state 3", "state 2"));

  Close();
  EXPECT_THAT(module_.journal.Take(), ElementsAre("detached", "state 1"));
  // Closing the view does not free the view model at once. That takes a turn of the loop.
  EXPECT_FALSE(module_.view_models[0].expired());
  clock_.RunUntilIdle();
  EXPECT_TRUE(module_.view_models[0].expired());
}

TEST_F(StatefulTest, ADynamicArgumentWaitsForTheAttach) {
  const ZXMutableValue<std::string> argument("first");
  View* view = nullptr;
  Show([&] {
    // The argument is sent as action 7. Changes made before the attach are not queued: "first" and
    // "second" are lost and "third" arrives. Once attached, a change is sent at once; while
    // detached it waits, so "held" arrives after the second attach.
    view = &ZXStateful(module_.Descriptor(), {{argument, 7}}, [] {});
    argument.Set("second");
    argument.Set("third");
  });
  argument.Set("live");
  view->Detach();
  argument.Set("held");
  view->Attach(&root());
  EXPECT_THAT(module_.journal.Take(),
              ElementsAre("created", "configuration", "attached", "action 7 third", "action 7 live",
                          "detached", "attached", "action 7 held"));
}

TEST_F(StatefulTest, AHandleStaysWithItsOwnViewModel) {
  constexpr int kName = 1;
  std::optional<ZXViewModel> outer;
  std::vector<ZXValue<std::string>> names;
  ZXValue<Color> color;
  Show([&] {
    ZXStateful(module_.Descriptor(), [&] {
      outer = ZXGetVM();
      ZXStateful(module_.Descriptor(), [&] {
        // In the inner content ZXGetVM() gives the inner view model, while the handle saved in
        // `outer` still reads from the outer one.
        names = {outer->Prop<std::string>(kName), ZXGetVM().Prop<std::string>(kName)};
        color = ZXGetVMThemeColor(kName);
      });
    });
  });
  ViewModel(0).SetPropValue(kName, Variant("outer"));
  // The property holds the name of a theme color. The resulting color follows both the property
  // and the theme: green for secondary in light mode, then blue for primary once dark mode is on.
  ViewModel(1).SetPropValue(kName, Variant("km_color_secondary"));
  EXPECT_EQ(names[0].SnapshotValue(), "outer");
  EXPECT_EQ(color.SnapshotValue(), Color::Green());
  ViewModel(1).SetPropValue(kName, Variant("km_color_primary"));
  Theme::SetDarkMode(true);
  EXPECT_EQ(color.SnapshotValue(), Color::Blue());

  module_.journal.Take();
  outer->Handle(3, "text");
  EXPECT_THAT(module_.journal.Take(), ElementsAre("action 3 text"));
  Close();
  clock_.RunUntilIdle();
  // The handle does not keep its view model alive. Used too late, it logs an error and does
  // nothing else.
  outer->Handle(3);
  EXPECT_THAT(TakeErrors(), ElementsAre("use view model after released"));
}

TEST_F(StatefulTest, WithoutAViewModelNothingIsBuilt) {
  Show([&] {
    // Three ways to end up without a view model: a type the provider does not know, no module, and
    // widget args without a descriptor. Each is logged, and the content function must not run.
    ZXStateful({2, &module_}, [] { ADD_FAILURE(); });
    ZXStateful({1, nullptr}, [] { ADD_FAILURE(); });
    ZXStatefulExtensionWidget({VariantMap{{"meeting_password", "secret"}}}, [] { ADD_FAILURE(); });
  });
  // Widget args may carry a password, so the error message must not print their values.
  EXPECT_FALSE(log_.Contains("secret"));
  EXPECT_THAT(TakeErrors(), testing::SizeIs(3));
}

class AlertTest : public StatefulTest, ViewModelUIBuilder {
 protected:
  // The fixture is the builder itself. It is set for the whole process, so the destructor has to
  // take it back before the object is gone.
  AlertTest() {
    SetViewModelUIBuilder(this);
    Show([&] { ZXStateful(module_.Descriptor(), [] {}); });
  }
  ~AlertTest() override { SetViewModelUIBuilder(nullptr); }

  void Update(int64_t id, Variant params) {
    framework::UIViewModelExternals::UpdateAlertUI(ViewModel(), id, &params);
  }

  int flags_ = 0;
  AlertState alert_;
  std::function<void(int)> on_result_;
  std::function<void(int, bool)> on_check_;
  std::vector<std::string> toasts_;
  std::vector<LoadingState> loadings_;
  std::weak_ptr<void> handle_;

 private:
  // The caller owns the handle and the fixture keeps a weak pointer, so expired() tells when the
  // view was let go. It follows just the newest handle.
  Handle NewHandle() {
    const auto handle = std::make_shared<int>();
    handle_ = handle;
    return handle;
  }
  Handle BuildAlertView(View*, int flags, AlertState state, std::function<void(int)> on_result,
                        std::function<void(int, bool)> on_check) override {
    // The stored state is a copy, but its values are reactive and go on following the alert after
    // this call.
    std::tie(flags_, alert_, on_result_, on_check_) = std::tie(flags, state, on_result, on_check);
    return NewHandle();
  }
  Handle BuildToastView(View*, const ToastSpec* spec) override {
    toasts_.emplace_back(spec->content);
    return NewHandle();
  }
  Handle BuildLoadingView(View*, LoadingState state) override {
    loadings_.push_back(state);
    return NewHandle();
  }
};

TEST_F(AlertTest, AnAlertsValuesFollowUpdatesAndTheTheme) {
  AlertBuilder builder(&ViewModel());
  builder.SetTitle("Leave?").SetTitleColor("km_color_primary").SetModal(true).SetTopMost(false);
  const int64_t id = builder.SetScreenCenter(true).Create();
  EXPECT_EQ(flags_, 6);
  // Create() has already built the view. Show() makes it visible through the state handed over
  // then.
  EXPECT_FALSE(alert_.visible.SnapshotValue());
  builder.Show();
  EXPECT_TRUE(alert_.visible.SnapshotValue());
  EXPECT_EQ(alert_.title_color.SnapshotValue(), Color::Red());
  Theme::SetDarkMode(true);
  EXPECT_EQ(alert_.title_color.SnapshotValue(), Color::Blue());

  // Keys that are absent keep their values, so the title stays. "#00FF00" replaces a theme color
  // with a fixed one, which no longer changes with the mode. Icon 9 and alignment 7 are unknown:
  // both are logged, and the alignment reads Center.
  Update(id, VariantMap{{"title_color", "#00FF00"},
                        {"title_bold", false},
                        {"icon", 9},
                        {"content_alignment", 7},
                        {"alert_positive_button_type", 5}});
  Theme::SetDarkMode(false);
  EXPECT_EQ(alert_.title.SnapshotValue(), "Leave?");
  EXPECT_EQ(alert_.title_color.SnapshotValue(), Color::Green());
  EXPECT_EQ(alert_.title_font_weight.SnapshotValue(), FontWeight::Normal());
  EXPECT_EQ(alert_.content_alignment.SnapshotValue(), TextAlign::Center);
  EXPECT_EQ(alert_.positive_style.SnapshotValue(), ZXColorStyle::kDanger);
  EXPECT_THAT(TakeErrors(), ElementsAre("invalid icon type 9", "unknown alignment: 7"));
}

TEST_F(AlertTest, ALinkAnswersWithTheCheckBoxesAndTheViewGoesOnALaterTurn) {
  Variant answer;
  AlertBuilder builder(&ViewModel());
  builder.SetCustomViewData(
      VariantMap{{"xml_content", VariantArray{VariantMap{{"text", "terms"}, {"action", "open"}}}}});
  builder.SetInteractiveFunc(
      [&](int64_t, int result, Variant* data) { answer = data->Set("result", result); });
  // With "checkbox_unique" one box at most stays checked. The first starts out checked; the last
  // call below, with 3, checks the second, and the answer holds true for that one alone.
  builder.GetParams().Set("checkbox_unique", true).Set("checkbox_state", true);
  builder.Show();
  on_check_(1, true);
  on_check_(3, true);

  ASSERT_TRUE(alert_.has_rich_content.SnapshotValue());
  const Variant link = alert_.rich_content.SnapshotVariantValue()["spans"].At(0);
  ZXFromVariant<std::function<void()>>(link["on_click"])();
  EXPECT_EQ(answer, Variant(VariantMap{{"result", 4},
                                       {"checkbox_state", false},
                                       {"checkbox_sec_state", true},
                                       {"checkbox_third_state", false}}));
  EXPECT_FALSE(alert_.visible.SnapshotValue());
  // The alert is hidden at once, but its view is kept until the loop runs, so it outlasts the
  // click handler that closed it.
  EXPECT_FALSE(handle_.expired());
  clock_.RunUntilIdle();
  EXPECT_TRUE(handle_.expired());
  // A button result that comes after the answer is ignored, and the 4 of the link stays.
  on_result_(1);
  EXPECT_EQ(answer.GetInt32("result"), 4);
}

TEST_F(AlertTest, ToastsCountOnFromAlertsAndTheLoadingViewIsBuiltOnce) {
  const int64_t alert = AlertBuilder(&ViewModel()).SetTitle("?").Create();
  const int64_t toast = ViewModel().ShowToast(0, "Saved", 2000);
  // Alerts and toasts draw their ids from the same counter.
  EXPECT_EQ(toast, alert + 1);
  EXPECT_THAT(toasts_, ElementsAre("Saved"));
  ViewModel().DisposeToast(toast);
  // Unlike the alert above, a toast lets go of its view without waiting for the loop.
  EXPECT_TRUE(handle_.expired());

  ViewModel().ShowLoading("one");
  ViewModel().DisposeLoading();
  EXPECT_FALSE(loadings_.at(0).visible.SnapshotValue());
  ViewModel().ShowLoading("two");
  // DisposeLoading() just hides the view. The second ShowLoading() reuses it with a new message,
  // so the builder was called once.
  ASSERT_EQ(loadings_.size(), 1u);
  EXPECT_TRUE(loadings_[0].visible.SnapshotValue());
  EXPECT_EQ(loadings_[0].message.SnapshotValue(), "two");
}

}  // namespace
}  // namespace kelmar::test
