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

}  // namespace
}  // namespace kelmar::test
