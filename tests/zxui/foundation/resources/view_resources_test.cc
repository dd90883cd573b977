#include "framework/zxui/foundation/reactive/zx_runtime.h"
#include "framework/zxui/foundation/resources/zx_resources.h"
#include "support/headless/headless_test.h"
#include "support/log_capture.h"

namespace zxui {
namespace {

using testing::ElementsAre;

constexpr StringResId kTitle{0x7F010000};
constexpr DrawableResId kIcon{0x7F020000};

class ViewResourcesTest : public kelmar::test::HeadlessTest {
 protected:
  ~ViewResourcesTest() override { Runtime::Uninit(); }
};

TEST_F(ViewResourcesTest, AViewReadsTheResourcesOfItsRoot) {
  std::shared_ptr<Resources> given, seen;
  Show([&] {
    given = Scope<View>::Current()->EnvironmentGet<Resources>();
    // Asks from one view deeper, so the lookup has to go through an ancestor.
    kelmar::test::Stack("inner", [&] { seen = ZXGetResources(); });
  });
  // Without this, two null pointers would compare equal and the test would pass.
  ASSERT_NE(given, nullptr);
  EXPECT_EQ(seen, given);
}

// Code that reads a string where no resources exist must not crash, and is told why once.
TEST_F(ViewResourcesTest, WithoutResourcesEveryResourceReadsEmptyAfterOneError) {
  const kelmar::test::LogCapture log;
  // Three rounds, yet one error is expected in total, so the report must not repeat with each
  // lookup.
  for (int read = 0; read < 3; ++read) {
    const std::shared_ptr<Resources> resources = ZXGetResources();
    ASSERT_NE(resources, nullptr);
    EXPECT_EQ(resources->GetString(kTitle).SnapshotValue(), "");
    EXPECT_EQ(resources->GetDrawable(kIcon).SnapshotValue(), Drawable::Empty());
    EXPECT_NE(resources->Clone(true), nullptr);
  }
  // Stops the test here if nothing was logged, since the next line reads the first entry.
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_THAT(log.Errors()[0], testing::StartsWith("no resources here"));
}

}  // namespace
}  // namespace zxui
