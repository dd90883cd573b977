#include "gallery/gallery.h"

#include "support/log_capture.h"
#include "support/qt/qt_view_test.h"

namespace kelmar::test {
namespace {

using GalleryTest = QtViewTest;

TEST_F(GalleryTest, EveryPageOpensRunsAndClosesWithoutAnError) {
  ASSERT_FALSE(gallery::Pages().empty());
  window().resize(1080, 760);
  for (const gallery::Page& page : gallery::Pages()) {
    const LogCapture log;
    Show([&] { gallery::Gallery(page.name); });
    Advance(10 * kFrameMs);
    Close();
    EXPECT_THAT(log.Errors(), testing::IsEmpty()) << page.name;
  }
}

TEST_F(GalleryTest, APageThatDoesNotAnimateRunsNoFrames) {
  // Scrollbars wait, and then fade.
  constexpr int kCalmDownMs = 5000;
  constexpr int kFadeMs = 600;
  window().resize(1080, 760);
  const auto is_idle = [this](const char* page) {
    Show([&] { gallery::Gallery(page); });
    clock_.Skip(kCalmDownMs);
    Advance(kFadeMs);
    TakeRepainted();
    Advance(10 * kFrameMs);
    return scheduler_.PendingCount() == 0 && TakeRepainted().isEmpty();
  };
  EXPECT_FALSE(is_idle("animation"));
  for (const char* page : {"input", "layout", "scrolling", "text"}) {
    EXPECT_TRUE(is_idle(page)) << page;
  }
}

}  // namespace
}  // namespace kelmar::test
