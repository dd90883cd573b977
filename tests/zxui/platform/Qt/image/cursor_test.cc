/*
 * Checks how a widget's cursor is made from a picture, and when a picture must not show. The
 * fixture offers one red 16x16 PNG in a pack and over a local HTTP server; tests hand it to the
 * helper and read the result back from the widget. Because a picture may arrive after the call
 * returns, tests that expect one poll for it, while those that expect none set a cross cursor
 * first and check that it survives. The last test drives a downloader by hand, without a widget.
 */
#include <QUrl>

#include "base/crypto.h"
#include "framework/zxui/foundation/graphics/image/zx_cursor.h"
#include "pictures.h"
#include "support/log_capture.h"
#include "support/qt/http_server.h"
#include "support/qt/qt_view_test.h"
#include "support/temp_dir.h"
#include "support/zip_pack.h"
#include "zxui/platform/Qt/src/util/zx_qt_cursor_helper.h"
#include "zxui/platform/Qt/src/widget/image/zx_qt_bitmap.h"

namespace kelmar::test {
namespace {

using namespace zxui;
using util::crypto::Encode64;

class CursorImageTest : public QtViewTest {
 protected:
  CursorImageTest() {
    WriteZipPack(pack_, {{"pen.png", pen_}, {"bad.png", "no picture"}});
    server_.Serve("/pen", pen_);
  }

  // Both parts of the hot spot are cut toward zero: {3.9, -0.5} becomes (3, 0), where rounding
  // down would give (3, -1).
  void Apply(const Drawable& drawable) { helper_.ApplyCursorShape(Cursor(drawable, {3.9, -0.5})); }
  Qt::CursorShape Shape() const { return widget_.cursor().shape(); }

  const std::string pen_ = Png({16, 16}, Qt::red);
  TempDir dir_;
  const std::string pack_ = dir_.PathOf("p.zip");
  HttpServer server_;
  QWidget widget_;
  ZXQtCursorHelper helper_{&widget_};
};

TEST_F(CursorImageTest, ComesFromEveryKindOfSource) {
  const std::string path = dir_.Write("pen.png", pen_);
  const auto bitmap = BitmapFactory::CreateBitmap(16, 16, Bitmap::Config::kAlpha8);
  bitmap->Fill(1, [](uint64_t, uint64_t) { return true; });
  for (const Drawable& drawable :
       {Drawable::FileImage(path), Drawable::AssetImage(pack_ + "!/pen.png"),
        Drawable::FileImage(dir_.Write("pen.svg", R"(<svg width="16" height="16"/>)")),
        Drawable::Bitmap(bitmap), Drawable::Base64String(Encode64(pen_)),
        Drawable::NetworkImage("file://" + path), Drawable::NetworkImage(server_.UrlOf("/pen"))}) {
    // Without this, the bitmap cursor of the previous round would satisfy the wait below at once.
    widget_.unsetCursor();
    Apply(drawable);
    ASSERT_TRUE(WaitUntil([&] { return Shape() == Qt::BitmapCursor; })) << int(drawable.type());
    EXPECT_EQ(widget_.cursor().pixmap().deviceIndependentSize().toSize(), QSize(16, 16));
    EXPECT_EQ(widget_.cursor().hotSpot(), QPoint(3, 0));
  }
}

TEST_F(CursorImageTest, WhatGivesNoStillPictureLeavesTheCursor) {
  const LogCapture log;
  helper_.ApplyCursorShape(Cursor(Cursor::Shape::kCross));
  Apply(Drawable::FileImage(dir_.Write("a.gif", Gif({Qt::red, Qt::blue}))));
  Apply(Drawable::FileImage(dir_.PathOf("none.png")));
  Apply(Drawable::AssetImage(pack_ + "!/none.png"));
  Apply(Drawable::AssetImage(pack_ + "!/bad.png"));
  Apply(Drawable::NetworkImage("http://["));
  Apply(Drawable::From(VariantMap{{"type", Drawable::Type::kBitmap},
                                  {"data", std::make_shared<std::string>("not a bitmap")}}));
  EXPECT_EQ(Shape(), Qt::CrossCursor);
  // The match is exact, so the GIF, the missing plain file, the malformed address and the data of
  // the wrong type must add no error here.
  EXPECT_THAT(log.Errors(), testing::ElementsAre("ReadFSFile fail, path:" + pack_ + "!/none.png",
                                                 "load image fail, path:" + pack_ + "!/bad.png"));
  EXPECT_TRUE(log.Contains("skip the invalid uri [http://[]"));
}

TEST_F(CursorImageTest, AnImageThatIsOvertakenNeverShows) {
  Apply(Drawable::NetworkImage(server_.UrlOf("/pen")));
  helper_.ApplyCursorShape(Cursor(Cursor::Shape::kCross));
  bool later_download_came = false;
  // Asks for the same address after the overtaken request, so that its arrival shows the server
  // has had time to answer both.
  const ZXTinyDownloader later(QUrl(server_.UrlOf("/pen").c_str()),
                               [&](QByteArray&&) { later_download_came = true; });
  ASSERT_TRUE(WaitUntil([&] { return later_download_came; }));
  EXPECT_EQ(Shape(), Qt::CrossCursor);

  Apply(Drawable::Base64String(Encode64(pen_)));
  // The newer request counts even though it cannot be decoded: the pen before it must not appear
  // once both have been worked off.
  Apply(Drawable::Base64String("no picture"));
  clock_.FinishBackgroundWork();
  EXPECT_EQ(Shape(), Qt::CrossCursor);
}

TEST_F(CursorImageTest, ADownloaderDeliversOnlyItsLastCompletionAndNoneOnceCancelled) {
  server_.Stall("/slow");
  std::vector<QByteArray> bodies;
  ZXTinyDownloader downloader(QUrl(server_.UrlOf("/slow").c_str()),
                              [&](QByteArray&& body) { bodies.push_back(body); });
  const auto complete = [&](uint8_t byte) {
    base::net::HttpResponse response{.body = std::make_unique<std::vector<uint8_t>>(1, byte)};
    downloader.OnComplete(nullptr, &response);
  };
  const LogCapture log;
  complete('a');
  // Follows without a turn of the event loop in between, so 'b' replaces 'a' before anything is
  // delivered.
  complete('b');
  Settle();
  complete('c');
  // Comes between completion and delivery, so 'c' is dropped although its body had already
  // arrived.
  downloader.Cancel();
  Settle();
  EXPECT_THAT(bodies, testing::ElementsAre("b"));
  EXPECT_EQ(log.Count("job id should not be non-zero here"), 1);
}

}  // namespace
}  // namespace kelmar::test
