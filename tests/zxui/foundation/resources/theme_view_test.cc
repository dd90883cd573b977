/*
 * Checks the lookups that depend on the view under construction: the current theme and the
 * configuration of the tree. Content callbacks run while Show builds the views, so values are
 * captured inside them and compared afterwards.
 */
#include "framework/zxui/foundation/reactive/zx_runtime.h"
#include "framework/zxui/foundation/theme/zx_theme.h"
#include "support/headless/headless_test.h"
#include "support/log_capture.h"

namespace zxui {
namespace {

using testing::ElementsAre;

class ThemeViewTest : public kelmar::test::HeadlessTest {
 protected:
  ~ThemeViewTest() override { Runtime::Uninit(); }
};

TEST_F(ThemeViewTest, TheInnermostThemeIsTheCurrentOne) {
  const auto application = Theme::CreateApplicationThemeData({}, {});
  const auto outer = Theme::CreateThemeData("outer", {}, {});
  const auto inner = Theme::CreateThemeData("inner", {}, {});
  std::vector<std::shared_ptr<ThemeData>> seen;
  // Called after each nested theme has closed as well as inside the innermost, so it also shows
  // that the enclosing theme becomes current again.
  const auto look = [&] { seen.push_back(Theme::CurrentThemeData()); };

  Show([&] {
    ZXContentableTheme(outer, [&] {
      ZXContentableTheme(inner, [&] { kelmar::test::Stack("nested", look); });
      look();
    });
    look();
  });
  EXPECT_THAT(seen, ElementsAre(inner, outer, application));
}

TEST_F(ThemeViewTest, ATreesConfigurationFollowsTheDarkModeAndThePlatform) {
  ZXValue<Configuration> configuration;
  // Only the handle is taken during the build; the mode and density change later and must show
  // through it.
  Show([&] { configuration = ZXGetConfiguration(); });
  Theme::SetDarkMode(true);
  SetDensity(2);
  EXPECT_EQ(configuration.SnapshotValue().brightness(), Brightness::Dark);
  EXPECT_EQ(configuration.SnapshotValue().density(), 2);

  // Outside a view scope the lookup still gives a usable value, portrait, and logs the reason.
  const kelmar::test::LogCapture log;
  EXPECT_EQ(ZXGetOrientation().SnapshotValue(), Orientation::kPortrait);
  EXPECT_THAT(log.Errors(), ElementsAre("!ZXGetConfiguration() must be called in view scope"));
}

}  // namespace
}  // namespace zxui
