/*
 * Shows images in a Qt window and checks what is painted, at which size a picture is decoded, what
 * a failed load logs and which of several loads wins. Most tests encode a picture in memory, write
 * it to a new file or serve it over local HTTP, show it through the fixture, wait for the load and
 * then read pixels back from a screenshot. Expected positions are in logical pixels while pictures
 * and screenshots are in device pixels, so the fixture's helpers convert between the two by the
 * window's pixel ratio. The animation tests at the end also drive the image object directly,
 * without a view.
 */
#include <QPainter>

#include "base/crypto.h"
#include "framework/zxui/foundation/graphics/image/zx_bitmap.h"
#include "framework/zxui/ui/image/zx_animated_image.h"
#include "framework/zxui/ui/image/zx_image.h"
#include "framework/zxui/ui/layout/zx_box.h"
#include "framework/zxui/ui/layout/zx_row.h"
#include "pictures.h"
#include "support/log_capture.h"
#include "support/qt/http_server.h"
#include "support/qt/qt_view_test.h"
#include "support/temp_dir.h"
#include "zxui/platform/Qt/src/widget/image/image_provider.h"
#include "zxui/platform/Qt/src/widget/image/zx_qt_image_load_manager.h"

namespace kelmar::test {
namespace {

using namespace zxui;
using testing::ElementsAre;
using util::crypto::Encode64;

class ImageViewTest : public QtViewTest {
 protected:
  // The process keeps images by path, so each gets a new one.
  std::string File(const std::string& bytes) { return dir_.Write(std::to_string(++files_), bytes); }
  // Two calls with equal bytes give two paths, so a picture that an earlier case loaded cannot
  // answer for a later one.
  Drawable Asset(const std::string& bytes) { return Drawable::AssetImage(File(bytes)); }

  // The content moves the modifier out, so it can be built only once for each call.
  void ShowImage(const ZXValue<Drawable>& drawable, ImageModifier modifier = {}) {
    Show([&] { ZXBox(BoxModifier(), [&] { ZXImage(drawable, std::move(modifier)); }); });
  }

  // The order matters: the first frame gives the views a chance to ask for their pictures, the
  // background work then does the loading, and the second frame lets the result reach the screen.
  void FinishLoading() {
    Advance(kFrameMs);
    clock_.FinishBackgroundWork();
    Advance(kFrameMs);
  }

  // Rounded because the tests multiply sizes and divide coordinates by it as a whole number.
  int Ratio() { return qRound(window().devicePixelRatio()); }

  // The size at which the process keeps a decoding of the drawable that serves `device` pixels,
  // or none when it keeps no such decoding.
  static QSize DecodedNear(const Drawable& drawable, QSize device) {
    const auto cached = QImageLoadManager::GetInstance()->loader().LoadImage(
        drawable.data().AsCStr(), {.width = device.width(), .height = device.height()});
    // The default QSize is invalid, not 0 x 0, so a test can compare with QSize() to say that no
    // such decoding exists.
    return cached.IsReady() && cached.Get() ? cached.Get()->image.size() : QSize();
  }

  // The rectangle around all pixels of that colour, in logical pixels.
  QRect AreaOf(QColor color) {
    // The screenshot has device pixels. At a ratio of 2, device column 39 counts as logical column
    // 19, and one matching device pixel is enough to count its logical pixel.
    const QImage screen = Screen();
    const int ratio = Ratio();
    QRect area;
    for (int y = 0; y < screen.height(); ++y) {
      for (int x = 0; x < screen.width(); ++x) {
        // Only the exact colour matches, so blended edge pixels are left out. The union starts
        // from a null rectangle, which is also the result when nothing matches. It is a bounding
        // box: gaps inside it go unnoticed.
        if (screen.pixel(x, y) == color.rgb()) area |= QRect(x / ratio, y / ratio, 1, 1);
      }
    }
    return area;
  }

  // These take logical pixels, and give a picture that is as fine as the screen.
  std::string Plain(QSize size, QColor color) { return Png(size * Ratio(), color); }
  // The rectangle is scaled with the picture, so both keep their logical places: at a ratio of 2,
  // a middle at x = 50 starts at picture pixel 100.
  std::string FineFramed(QSize size, QRect middle) {
    return Framed(size * Ratio(), {middle.topLeft() * Ratio(), middle.size() * Ratio()});
  }

  // Red all over with a blue rectangle on top. Both sizes are in the picture's own pixels,
  // whatever the screen's ratio is.
  static std::string Framed(QSize size, QRect middle) {
    QImage image = Solid(size, Qt::red);
    // The painter is a temporary that dies at the end of this statement, which ends the painting
    // before the image is encoded.
    QPainter(&image).fillRect(middle, Qt::blue);
    return Encode(image);
  }

  // The bitmap holds alpha only and is opaque everywhere; the tests look for it as a black square
  // of 20 x 20 logical pixels. Some of them read it back without waiting for a load.
  Drawable BlackBitmap() {
    const auto bitmap =
        BitmapFactory::CreateBitmap(20 * Ratio(), 20 * Ratio(), Bitmap::Config::kAlpha8);
    bitmap->Fill(1, [](uint64_t, uint64_t) { return true; });
    return Drawable::Bitmap(bitmap);
  }

  // The initialisers call Ratio() and so need the window, which the base class must have by the
  // time its constructor ends. The two pictures differ in shape as well as colour, so an area
  // tells which one is shown and whether the view took its size.
  const std::string red_ = Plain({20, 20}, Qt::red);
  const std::string blue_ = Plain({30, 10}, Qt::blue);
  TempDir dir_;
  int files_ = 0;
};

TEST_F(ImageViewTest, ShowsEveryKindOfDrawableAtItsOwnSize) {
  // The SVG is 40 wide, but its right half is clear, so the red area is 20 x 20 for it just as for
  // the PNG.
  for (const Drawable& drawable :
       {Asset(red_), Drawable::FileImage(File(red_)), Drawable::Base64String(Encode64(red_)),
        Asset(kHalfRedSvg), Drawable::Base64String(Encode64(kHalfRedSvg)),
        Drawable::RawSVGString(std::string("<?xml version='1.0'?>") + kHalfRedSvg)}) {
    ShowImage(drawable);
    FinishLoading();
    EXPECT_EQ(AreaOf(Qt::red), QRect(0, 0, 20, 20)) << int(drawable.type());
  }
  // With this attribute Qt passes over the image's widget when it looks for the receiver of a
  // mouse event.
  EXPECT_TRUE(WidgetsOf("system.image").at(0)->testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST_F(ImageViewTest, CoversTheMinimumAndFitsTheMaximumWithoutDistortion) {
  ShowImage(Asset(Plain({100, 50}, Qt::red)));
  auto& view = *ZXQtAbstractView::From(WidgetsOf("system.image").at(0));
  // The picture is 100 x 50. A minimum width of 200 doubles it to 200 x 100, and a maximum width
  // of 50 halves it to 50 x 25. With no width at all the height stays at its natural 50 instead of
  // shrinking to nothing.
  const std::pair<Constraints, QSize> kCases[] = {{Constraints(200, 9999, 0, 9999), {200, 100}},
                                                  {Constraints(0, 50, 0, 1000), {50, 25}},
                                                  {Constraints(0, 0, 0, 1000), {0, 50}}};
  for (const auto& [constraints, size] : kCases) {
    Variant result;
    view.Measure(constraints.ToVariant(), result);
    EXPECT_EQ(QSize(result.GetDouble("width"), result.GetDouble("height")), size);
  }
}

TEST_F(ImageViewTest, TheContentScalePlacesThePicture) {
  using enum ContentScale;
  // Blue fills the middle 100 of a width of 200, with 50 of red on each side. Cropping to a square
  // cuts away exactly the red.
  const Drawable wide = Asset(FineFramed({200, 100}, {50, 0, 100, 100}));
  const Drawable small = Asset(Plain({50, 20}, Qt::blue));
  const QRect all(0, 0, 100, 100);
  // Fit halves the wide picture to 100 x 50, which is centred at y = 25 and has its blue from x =
  // 25 to 75. Fit doubles the small one to 100 x 40, whereas Inside never enlarges and centres it
  // at 50 x 20. The last picture is one pixel wide: cropped to a width of 100 it would be
  // 3,000,000 high as a whole, so it checks that only the visible part matters.
  const std::tuple<Drawable, ContentScale, QRect> kCases[] = {
      {wide, Fit, {25, 25, 50, 50}},
      {wide, Crop, all},
      {wide, None, all},
      {wide, FillHeight, all},
      {wide, FillWidth, {25, 25, 50, 50}},
      {wide, Inside, {25, 25, 50, 50}},
      {small, Fit, {0, 30, 100, 40}},
      {small, Inside, {25, 40, 50, 20}},
      {small, FillBounds, all},
      {Asset(Png({1, 30'000}, Qt::blue)), Crop, all},
  };
  for (const auto& [drawable, scale, blue_area] : kCases) {
    ShowImage(drawable, ImageModifier().ContentScale(scale).Size(100));
    EXPECT_EQ(AreaOf(Qt::blue), blue_area) << int(scale);
  }
}

TEST_F(ImageViewTest, APictureWithAPixelForEachOfTheScreenIsShownAsItIs) {
  // Neighbouring pixels always differ, so smoothing, or a shift by a single device pixel, changes
  // the result.
  QImage checkers = Solid(QSize(20, 20) * Ratio(), Qt::red);
  for (int y = 0; y < checkers.height(); ++y) {
    // Odd rows start one pixel further right, so blue lies where x + y is even.
    for (int x = y % 2; x < checkers.width(); x += 2) checkers.setPixelColor(x, y, Qt::blue);
  }
  const auto shows_checkers = [&] {
    // QImage's comparison also fails on differing formats, so the screenshot is converted first.
    return Screen().copy(checkers.rect()).convertToFormat(checkers.format()) == checkers;
  };
  using enum ContentScale;
  // The view is exactly as large as the picture, so each of these scales has to come out as a
  // factor of one.
  for (const ContentScale scale : {None, Crop, Fit, Inside, FillBounds}) {
    ShowImage(Asset(Encode(checkers)), ImageModifier().ContentScale(scale).Size(20));
    EXPECT_TRUE(shows_checkers()) << int(scale);
  }
}

TEST_F(ImageViewTest, AnEdgeStaysSharpWhateverThePictureIsReducedBy) {
  // 100 / (100 / 22.0) is a little less than 22.
  const Drawable halves = Asset(Framed({100, 100}, {0, 0, 50, 100}));
  ShowImage(halves, ImageModifier().Size(22));
  // The edge lies at half of 22, between columns 10 and 11. Were the width cut down to 21, it
  // would fall at 10.5 and one column would hold a blend.
  EXPECT_THAT(Pixel({10, 5}), LooksLike(Qt::blue, 8));
  EXPECT_THAT(Pixel({11, 5}), LooksLike(Qt::red, 8));
}

TEST_F(ImageViewTest, APictureIsDecodedAtNoMoreThanTheDevicePixelsItIsShownAt) {
  using enum ContentScale;
  // Blue on its left half; at a pixel for each of the screen's, 1000 x 500 large. Each of the
  // scales below shows the middle of its left half blue and the middle of its right half red.
  const QSize natural(2000, 1000);
  const std::string picture = Framed(natural, {0, 0, 1000, 1000});
  const std::tuple<ContentScale, int, QSize> kCases[] = {
      {Fit, 100, {100, 50}},
      {Fit, 10, {10, 5}},
      {Inside, 100, {100, 50}},
      {FillWidth, 100, {100, 50}},
      // These show more of the picture than fits into the view.
      {Crop, 100, natural},
      {None, 100, natural},
  };
  HttpServer server;
  for (const auto& [scale, side, decoded] : kCases) {
    SCOPED_TRACE(testing::Message() << int(scale) << " at " << side);
    // The number comes from the counter that also names the files, so each case has a URL of its
    // own and cannot be served by the decoding of an earlier case.
    const std::string path = "/" + std::to_string(++files_);
    server.Serve(path, picture);
    for (const Drawable& drawable : {Asset(picture), Drawable::FileImage(File(picture)),
                                     Drawable::NetworkImage(server.UrlOf(path))}) {
      ShowImage(drawable, ImageModifier().ContentScale(scale).Size(side));
      const auto shows = [&](QPoint at, QColor color) {
        return testing::Matches(LooksLike(color, 8))(Pixel(at));
      };
      // The download takes real time, so this waits for the pixels themselves. It must hold before
      // the lookups below, which ask what the load left behind.
      ASSERT_TRUE(WaitUntil([&] {
        // The points are the middles of the two halves: for a side of 10 they are (2, 5) and (7,
        // 5).
        return shows({side / 4, side / 2}, Qt::blue) && shows({side * 3 / 4, side / 2}, Qt::red);
      }));
      // Reduced sizes are given in logical pixels, so at a ratio of 2 the 100 x 50 case expects a
      // decoding of 200 x 100. The natural size is already in picture pixels.
      const QSize device = decoded == natural ? natural : decoded * Ratio();
      EXPECT_EQ(DecodedNear(drawable, device), device) << int(drawable.type());
      if (decoded != natural) {
        // Finding nothing at the natural size shows that the large picture was not decoded first
        // and reduced afterwards.
        EXPECT_EQ(DecodedNear(drawable, natural), QSize()) << "never whole";
      }
    }
  }
}

TEST_F(ImageViewTest, AViewThatGrowsHasItsPictureDecodedAgainToStaySharp) {
  const std::string picture = Framed({2000, 2000}, {0, 0, 1000, 2000});
  const Drawable drawable = Drawable::FileImage(File(picture));
  // The size is an observable value, so setting it later resizes the same view instead of building
  // a new one.
  ZXMutableValue<Dp> side(Dp(10));
  ShowImage(drawable, ImageModifier().Size(side));
  FinishLoading();
  EXPECT_EQ(DecodedNear(drawable, QSize(10, 10) * Ratio()), QSize(10, 10) * Ratio());

  side.Set(Dp(100));
  FinishLoading();
  EXPECT_EQ(DecodedNear(drawable, QSize(100, 100) * Ratio()), QSize(100, 100) * Ratio());
  EXPECT_EQ(AreaOf(Qt::blue), QRect(0, 0, 50, 100));
  // The edge is at 50. Had the 10 x 10 decoding merely been stretched, the columns on either side
  // of it would be blended.
  EXPECT_THAT(Pixel({49, 50}), LooksLike(Qt::blue, 8));
  EXPECT_THAT(Pixel({50, 50}), LooksLike(Qt::red, 8));
}

TEST_F(ImageViewTest, ANinePatchKeepsItsCornersAndStaysInItsBounds) {
  // The insets are in logical pixels and the 2 is the picture's scale, so they cover 20, 10, 10
  // and 20 picture pixels at the left, top, right and bottom. What remains of 60 x 60 is 30 x 30
  // at (20, 10), exactly the blue part.
  const Drawable patch = Drawable::NinePatchImage(File(Framed({60, 60}, {20, 10, 30, 30})),
                                                  NinePatch({10, 5, 5, 10}, 2));
  ShowImage(patch, ImageModifier().Size(100, 40));
  FinishLoading();
  // The corners keep their size and the middle stretches: its width is 100 - 10 - 5 = 85 and its
  // height 40 - 5 - 10 = 25. The red area is the bounding box of the frame, so it also shows that
  // nothing is painted outside the view.
  EXPECT_EQ(AreaOf(Qt::red), QRect(0, 0, 100, 40));
  EXPECT_EQ(AreaOf(Qt::blue), QRect(10, 5, 85, 25));

  // The insets add up to 15 in both directions, more than the 12 available, so no room is left for
  // the blue middle.
  ShowImage(patch, ImageModifier().Size(12));
  FinishLoading();
  EXPECT_EQ(AreaOf(Qt::red), QRect(0, 0, 12, 12));
  EXPECT_EQ(AreaOf(Qt::blue), QRect());
}

TEST_F(ImageViewTest, ATintColoursWhatIsOpaqueAndFollowsItsValue) {
  // One picture is opaque throughout and the other has a clear right half, which the tint must
  // leave clear: the blue area is 20 x 20 in both cases.
  for (const Drawable& drawable : {Asset(Encode(Solid(QSize(20, 20) * Ratio(), Qt::red), "bmp")),
                                   Drawable::RawSVGString(kHalfRedSvg)}) {
    ZXMutableValue<ColorFilter> filter(ColorFilter::Tint(0xFF0000FF));
    ShowImage(drawable, ImageModifier().ColorFilter(filter));
    EXPECT_EQ(AreaOf(Qt::blue), QRect(0, 0, 20, 20));

    // Opened after the first filter was shown, so it holds only what the changes below log.
    const LogCapture log;
    filter.Set(ColorFilter::Tint(0x8000FF00));
    // An unsupported type logs an error and leaves the filter before it in force, which is why the
    // pixel still shows the green tint.
    filter.Set(ColorFilter::From(VariantMap{{"type", "sepia"}}));
    // The tint has alpha 0x80, or 128 of 255, so green contributes 128 and the red beneath it
    // keeps 127.
    EXPECT_THAT(Pixel({5, 5}), LooksLike({127, 128, 0}));
    EXPECT_THAT(log.Errors(), ElementsAre("color filter: sepia is unsupported."));

    filter.Set(ColorFilter::None());
    EXPECT_EQ(Pixel({5, 5}), Qt::red);
  }
}

TEST_F(ImageViewTest, TheOldPictureStaysWhileANewOneLoadsUnlessToldOtherwise) {
  HttpServer server;
  // The request stays unanswered, so the view can be looked at while its load is still under way.
  server.Stall("/slow");
  for (const bool keep : {true, false}) {
    ZXMutableValue<Drawable> drawable(Asset(red_));
    ShowImage(drawable, ImageModifier().LoadWithoutClearPrevious(keep).Size(20));
    drawable.Set(Drawable::NetworkImage(server.UrlOf("/slow")));
    FinishLoading();
    // White is the bare background, which shows that the old picture was dropped as soon as the
    // new load began.
    EXPECT_EQ(Pixel({5, 5}), keep ? Qt::red : Qt::white);

    // Both rounds end here, so a failure clears the view even when it was told to keep its picture
    // during loading.
    drawable.Set(Drawable::FileImage(dir_.PathOf("none")));
    FinishLoading();
    EXPECT_EQ(Pixel({5, 5}), Qt::white) << "a failed load clears it";
  }
}

TEST_F(ImageViewTest, AFailedLoadIsLoggedOnceWithItsSource) {
  HttpServer server;
  const std::string missing = dir_.PathOf("missing");
  const std::string broken = File("not a picture");
  const std::string huge = R"(<svg xmlns="http://www.w3.org/2000/svg" width="1e9" height="1e9"/>)";
  const std::string huge_file = File(huge);
  // What may hold a secret is left out, as the HTTP layer leaves it out of its own lines.
  std::string with_secrets = server.UrlOf("/absent?token=secret#secret");
  // Puts a user name and password right behind the scheme. The expected log line has neither these
  // nor the query nor the fragment.
  with_secrets.insert(with_secrets.find("//") + 2, "user:secret@");
  // Each drawable is paired with the source its log line must name: the path, the URL without its
  // private parts, or the inline text itself. The huge SVG is well formed and fails for its size
  // alone, both inline and from a file.
  const std::pair<Drawable, std::string> cases[] = {
      {Drawable::FileImage(missing), missing},
      {Drawable::AssetImage(broken), broken},
      {Drawable::NetworkImage(server.UrlOf("/absent")), server.UrlOf("/absent")},
      {Drawable::NetworkImage(with_secrets), server.UrlOf("/absent")},
      {Drawable::Base64String(Encode64("junk")), Encode64("junk")},
      {Drawable::RawSVGString("<svg"), "<svg"},
      {Drawable::RawSVGString(huge), huge},
      {Drawable::FileImage(huge_file), huge_file},
  };
  for (const auto& [drawable, source] : cases) {
    // Starting from a good picture and opening the log afterwards leaves only the failing load to
    // be counted.
    ZXMutableValue<Drawable> shown(Asset(red_));
    ShowImage(shown, ImageModifier().Size(20));
    const LogCapture log;
    shown.Set(drawable);
    EXPECT_TRUE(WaitUntil([&] {
      FinishLoading();
      return !log.Lines(base::log::Level::kWarning).empty();
    })) << source;
    // Further frames and background work give a view that tries again, or logs on each frame, the
    // chance to add a second line, which the exact match below would reject.
    for (int frame = 0; frame < 3; ++frame) FinishLoading();
    EXPECT_THAT(log.Lines(base::log::Level::kWarning),
                ElementsAre("image failed to load: " + source));
  }
}

TEST_F(ImageViewTest, TheLastDrawableWinsOverLoadsThatAreUnderWay) {
  ZXMutableValue<Drawable> drawable(Drawable::Empty());
  ShowImage(drawable);
  for (const Drawable& earlier : {Drawable::Base64String(Encode64(blue_)), Asset(blue_),
                                  Drawable::NinePatchImage(File(blue_), {})}) {
    // The bitmap replaces the drawable before its load has finished, so the result that arrives
    // later must be thrown away.
    drawable.Set(earlier);
    drawable.Set(BlackBitmap());
    FinishLoading();
    EXPECT_EQ(AreaOf(Qt::black), QRect(0, 0, 20, 20));

    // The same drawable is set once more. The view must not take it for the one it already asked
    // for and skip it, because the bitmap has replaced it since.
    drawable.Set(earlier);
    FinishLoading();
    EXPECT_EQ(AreaOf(Qt::blue), QRect(0, 0, 30, 10)) << "the bitmap came between";
  }
  // An empty drawable counts as the last one too, and must clear the bitmap set just before it.
  drawable.Set(Drawable::Empty());
  drawable.Set(BlackBitmap());
  drawable.Set(Drawable::Empty());
  FinishLoading();
  EXPECT_EQ(Pixel({5, 5}), Qt::white);
}

TEST_F(ImageViewTest, ABitmapDrawableAroundAnObjectOfAnotherTypeShowsNothing) {
  ZXMutableValue<Drawable> drawable(BlackBitmap());
  ShowImage(drawable);
  ASSERT_EQ(AreaOf(Qt::black), QRect(0, 0, 20, 20));
  // The type says bitmap but the object behind it is a string, so the view has to check the object
  // and not rely on the type. The black square shown before must go as well.
  drawable.Set(Drawable::From(VariantMap{{"type", Drawable::Type::kBitmap},
                                         {"data", std::make_shared<std::string>("not a bitmap")}}));
  FinishLoading();
  EXPECT_EQ(AreaOf(Qt::black), QRect());
}

TEST_F(ImageViewTest, ViewsShareADownloadThatTheFirstOfThemDidNotLiveToSee) {
  HttpServer server;
  server.Serve("/shared", red_);
  const Drawable drawable = Drawable::NetworkImage(server.UrlOf("/shared"));
  // The first view is built and measured but closed again before its picture could appear. Its
  // download has to go on without it.
  Build([&] { ZXImage(drawable); });
  Variant size;
  ZXQtAbstractView::From(WidgetsOf("system.image").at(0))->Measure(Constraints().ToVariant(), size);
  Close();

  Show([&] {
    ZXRow(RowModifier(), [&] {
      ZXImage(drawable);
      ZXImage(drawable);
    });
  });
  // Two pictures 20 wide stand side by side, so the area reaches a width of 40 only when both are
  // shown.
  EXPECT_TRUE(WaitUntil([&] { return AreaOf(Qt::red) == QRect(0, 0, 40, 20); }));
  // One request serves all three views, including the one that is gone.
  EXPECT_EQ(server.RequestCount("/shared"), 1);
}

TEST_F(ImageViewTest, AQuickPictureIsShownAfterPicturesThatTrickleFromItsHost) {
  // As many as Qt opens connections to one host, each a byte every 50 ms.
  constexpr int kConnectionsPerHost = 6;
  HttpServer server;
  // At 50 ms a byte, 100,000 bytes take 5,000 seconds, so the quick picture cannot appear in time
  // by waiting for one of these to finish.
  server.Trickle("/trickle", 100'000, 50);
  server.Serve("/quick", red_);
  const LogCapture log;
  Show([&] {
    ZXRow(RowModifier(), [&] {
      for (int i = 0; i < kConnectionsPerHost; ++i) {
        // The differing queries make these separate downloads. Equal URLs would share one, and
        // take up one connection only.
        ZXImage(Drawable::NetworkImage(server.UrlOf("/trickle?" + std::to_string(i))));
      }
      ZXImage(Drawable::NetworkImage(server.UrlOf("/quick")));
    });
  });
  EXPECT_TRUE(WaitUntil([&] { return AreaOf(Qt::red).isValid(); }));
  EXPECT_FALSE(log.Contains("image failed to load: " + server.UrlOf("/quick")));
}

TEST_F(ImageViewTest, ANewPictureRepaintsAllOfAnEnlargedView) {
  ZXMutableValue<Drawable> drawable(Asset(red_));
  ShowImage(drawable, ImageModifier().Padding(50).Scale(3.0).Size(20));
  drawable.Set(BlackBitmap());
  // The view is 20 wide at 50, so its centre is at 60; enlarged three times around it, the view
  // covers 30 to 90. Repainting only the 20 x 20 of its layout would leave red around the black.
  EXPECT_EQ(AreaOf(Qt::black), QRect(30, 30, 60, 60));
}

class AnimationTest : public ImageViewTest {
 protected:
  // The same three frames with different play counts in the file: the GIF and the first APNG play
  // once, while a count of 0 makes the second APNG loop without end.
  const std::vector<std::string> movies_ = {
      Gif({Qt::red, Qt::green, Qt::blue}), Apng({{Qt::red}, {Qt::green}, {Qt::blue}}),
      Apng({{Qt::red}, {Qt::green}, {Qt::blue}}, {.plays = 0})};
};

TEST_F(AnimationTest, AViewReportsStartAndStopAndStaysOnTheLastFrame) {
  std::vector<std::string> movies = movies_;
  // A movie of a single frame has to report its start and stop as well.
  movies.push_back(Gif({Qt::blue}));
  for (const std::string& movie : movies) {
    std::string events;
    Show([&] {
      ZXAnimatedImage(Asset(movie))
          .OnAnimationStart([&] { events += "start "; })
          .OnAnimationStop([&] { events += "stop"; });
    });
    EXPECT_TRUE(WaitUntil([&] { return events == "start stop"; })) << events;
    // The movie has one picture pixel for each device pixel, so its logical size is divided by the
    // ratio. Blue is the last frame in every movie.
    EXPECT_EQ(AreaOf(Qt::blue), QRect({}, kMovieSize / Ratio()));
  }
}

TEST_F(AnimationTest, PlaysAsOftenAsAskedWhateverTheFileSays) {
  for (const std::string& movie : movies_) {
    // A count of 2 plays the movie twice, and 0 plays it until the test stops looking.
    for (const int repeat_count : {2, 0}) {
      const BaseImage::Ptr image = BaseImage::MakeFromFile(File(movie).c_str(), nullptr);
      std::string seen;
      bool stopped = false;
      image->SetAnimationStateListener(
          [&](auto state) { stopped = state == AnimatedImageState::kStopped; });
      image->StartAnimation(repeat_count);
      // Each turn of the event loop brings at most one frame.
      while (!stopped && seen.size() < 10) {
        QImage shown = Solid(kMovieSize, Qt::white);
        QPainter painter(&shown);
        image->DrawImage(&painter, shown.rect(), ContentScale::Fit);
        const QColor color = shown.pixelColor(0, 0);
        const char frame = color == Qt::red ? 'r' : color == Qt::green ? 'g' : 'b';
        // A frame is noted only when it differs from the one before, so drawing the same frame
        // repeatedly adds nothing. This works because neighbouring frames have different colours.
        if (!seen.ends_with(frame)) seen += frame;
        clock_.RunUntilIdle();
        // The stop may have been reported by the work just run. Waiting for another event after
        // that could block forever.
        if (!stopped) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
      }
      // The endless movie is cut off after ten frames: three full rounds and the first frame of
      // the fourth.
      EXPECT_EQ(seen, repeat_count == 2 ? "rgbrgb" : "rgbrgbrgbr");
    }
  }
}

TEST_F(AnimationTest, AReportDoesNotOutliveItsImage) {
  BaseImage::Ptr image =
      BaseImage::MakeFromBytes(QByteArray::fromStdString(Gif({Qt::red})), nullptr);
  int reports = 0;
  image->SetAnimationStateListener([&](AnimatedImageState) {
    // The listener drops the image during the first report. A movie of one frame would go on to
    // report its stop, so a count of exactly one shows that nothing comes after the image is gone.
    image.reset();
    ++reports;
  });
  image->StartAnimation(1);
  // The report is not made from within StartAnimation, so a listener that drops the image cannot
  // do so while that call is still running.
  EXPECT_EQ(reports, 0);
  Settle();
  EXPECT_EQ(reports, 1);
}

}  // namespace
}  // namespace kelmar::test
