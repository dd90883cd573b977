/*
 * Checks that colours read through the Theme statics follow the dark mode and later updates, and
 * what a lookup yields when no theme exists. The theme registry and the mode are shared by the
 * whole process, so the fixture ends the runtime after each test and the next one starts afresh.
 * Errors logged on the way are captured and compared as text.
 */
#include <gmock/gmock.h>

#include "framework/zxui/foundation/reactive/zx_runtime.h"
#include "framework/zxui/foundation/theme/zx_theme.h"
#include "support/log_capture.h"

namespace zxui {
namespace {

using testing::ElementsAre;

ColorScheme Primary(Color color) {
  ColorScheme scheme;
  scheme.SetPrimary(color);
  return scheme;
}

class ThemeTest : public testing::Test {
 protected:
  // This body runs before log_ is destroyed, so the capture is still in place during the teardown.
  ~ThemeTest() override { Runtime::Uninit(); }

  kelmar::test::LogCapture log_;
};

TEST_F(ThemeTest, ColoursFollowTheDarkMode) {
  struct Brand : BaseThemeData {
    ZXValue<Color> accent = ColorsOf(Color::White(), Color::Black());
  };
  const auto brand = std::make_shared<Brand>();
  Theme::CreateApplicationThemeData(Primary(Color::Red()), Primary(Color::Blue()))
      ->SetCustomData("brand", brand);
  const auto light_only = Theme::CreateThemeData("light only", Primary(Color::Green()), {});
  ZXValue<Color> primary = Theme::Colors().GetPrimary();
  std::vector<Color> seen;
  // The true delivers the current value at once, which is why seen starts with red.
  primary.AsObserver([&](Color color) { seen.push_back(color); }, true);

  Theme::SetDarkMode(true);
  EXPECT_EQ(Theme::CustomData("brand"), brand.get());
  EXPECT_EQ(brand->accent.SnapshotValue(), Color::Black());
  // This theme was given an empty dark scheme, so its light green still shows in dark mode.
  EXPECT_EQ(light_only->Colors().GetPrimary().SnapshotValue(), Color::Green());
  // The mode is still dark here, so yellow reaches the observer only with the switch below, and no
  // stale red comes first.
  Theme::GetApplicationThemeData()->UpdateLightColors(Primary(Color::Yellow()));
  Theme::SetDarkMode(false);
  EXPECT_THAT(seen, ElementsAre(Color::Red(), Color::Blue(), Color::Yellow()));
}

TEST_F(ThemeTest, AnObserverMaySwitchTheModeBackAndDestroyThemes) {
  ColorScheme light = Primary(Color::Red());
  light.SetSecondary(Color::Red());
  ColorScheme dark = Primary(Color::Blue());
  dark.SetSecondary(Color::Blue());
  Theme::CreateApplicationThemeData(light, dark);
  Theme::CreateThemeData("doomed", light, dark);
  ZXValue<Color> primary = Theme::Colors().GetPrimary();
  // Runs in the middle of the switch to dark, removing one theme and switching back before the
  // outer call returns. If that call then carried on with dark values, the secondary colour would
  // end up blue.
  primary.AsObserver([](Color) {
    Theme::DestroyThemeData("doomed");
    Theme::SetDarkMode(false);
  });

  Theme::SetDarkMode(true);
  EXPECT_EQ(Theme::Colors().GetPrimary().SnapshotValue(), Color::Red());
  EXPECT_EQ(Theme::Colors().GetSecondary().SnapshotValue(), Color::Red());
}

TEST_F(ThemeTest, ANameKeepsItsFirstThemeUntilTheRuntimeEnds) {
  const auto first = Theme::CreateThemeData("a", Primary(Color::Red()), {});
  EXPECT_EQ(Theme::CreateThemeData("a", Primary(Color::Blue()), {}), first);
  EXPECT_THAT(log_.Errors(), ElementsAre("theme data aleady exists: a"));

  // Makes the later check meaningful: the mode must be reset, not merely never changed.
  Theme::SetDarkMode(true);
  Runtime::Uninit();
  EXPECT_EQ(Theme::QueryThemeData("a"), nullptr);
  EXPECT_FALSE(Theme::IsDarkMode().SnapshotValue());
  // The shared pointer keeps the theme data readable after the registry has let go of it.
  EXPECT_EQ(first->Colors().GetPrimary().SnapshotValue(), Color::Red());
}

TEST_F(ThemeTest, WithoutAThemeColoursAreTransparent) {
  EXPECT_EQ(Theme::Colors().GetAlphaQuaternary0204().SnapshotValue(), Color::Transparent());
  EXPECT_THAT(log_.Errors(),
              ElementsAre("no theme specified", "token not exist: km_color_alpha_quaternary_0204"));
}

TEST_F(ThemeTest, UpdatingTheTypographyReplacesEveryStyle) {
  Typography first;
  first.SetBodySmall(TextStyle().Color(Color::Red()));
  Typography second;
  second.SetBodyLarge(TextStyle().Color(Color::Blue()));
  Theme::CreateApplicationThemeData({}, {}, std::move(first))->UpdateTypography(std::move(second));
  // The second typography sets no small body style, so the red one must be gone, not merged in.
  EXPECT_FALSE(Theme::Typography().BodySmall().color());
  EXPECT_EQ(Theme::Typography().BodyLarge().color()->SnapshotValue(), Color::Blue());
}

}  // namespace
}  // namespace zxui
