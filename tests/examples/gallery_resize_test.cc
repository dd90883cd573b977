// Resizing the gallery's window, down to sizes where nothing fits, keeps every page's layout
// within its constraints: no view logs a broken promise of the layout, or anything else at level 1.

#include <vector>

#include <QSize>
#include <QWidget>
#include <gmock/gmock.h>

#include "examples/desktop_user.h"
#include "examples/gallery_pages.h"
#include "gallery/host/host.h"
#include "support/dice.h"
#include "support/log_capture.h"
#include "support/manual_scheduler.h"

namespace kelmar::test {
namespace {

using testing::IsEmpty;

constexpr int kSettleMs = 64;
constexpr int kRandomSteps = 12;
// Where testers saw the Controls and Containers pages measure a child at a size that it refused.
constexpr QSize kNarrowSizes[] = {{219, 630}, {358, 257}, {200, 213}, {470, 263}, {315, 588}};

// The narrow sizes, then a random walk that the page's place in the sidebar seeds.
std::vector<QSize> Walk(int seed) {
  std::vector<QSize> sizes(std::begin(kNarrowSizes), std::end(kNarrowSizes));
  Dice dice(static_cast<uint32_t>(seed));
  QSize size = sizes.back();
  for (int step = 0; step < kRandomSteps; ++step) {
    size = dice.OneIn(3) ? QSize(dice.Between(200, 1120), dice.Between(200, 780))
                         : size + QSize(dice.Between(-90, 90), dice.Between(-90, 90));
    sizes.push_back(size.expandedTo({200, 200}).boundedTo({1120, 780}));
  }
  return sizes;
}

class GalleryResizeTest : public testing::Test {
 protected:
  void ResizeTo(QSize size) {
    QWidget* window = DesktopUser::WindowOf("Kelmar");
    ASSERT_NE(window, nullptr);
    window->resize(size);
    // The window manager may keep the window above its minimum size.
    (void)user_.WaitUntil([&] { return window->size() == size; });
    user_.Pass(kSettleMs);
  }

  ManualClock clock_;
  ManualScheduler scheduler_;
  DesktopUser user_{clock_};
};

TEST_F(GalleryResizeTest, NoPageBreaksTheLayoutAtAnySize) {
  LogCapture log(base::log::Level::kError);
  gallery::Host host;
  host.Open("layout");
  ASSERT_TRUE(user_.Sees("Kelmar"));
  const QSize usual = DesktopUser::WindowOf("Kelmar")->size();

  int seed = 0;
  for (const GalleryPage& page : kGalleryPages) {
    user_.Click(page.title);
    ASSERT_TRUE(user_.Sees(page.landmark)) << page.title;
    for (const QSize size : Walk(seed++)) ASSERT_NO_FATAL_FAILURE(ResizeTo(size));
    ASSERT_NO_FATAL_FAILURE(ResizeTo(usual));
    EXPECT_THAT(log.Errors(), IsEmpty()) << page.title;
    log.Clear();
  }
}

}  // namespace
}  // namespace kelmar::test
