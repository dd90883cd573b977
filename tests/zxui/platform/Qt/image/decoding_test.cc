/*
 * Checks what the image decoders make of sound, cut, damaged and oversized pictures, and what they
 * cost in memory. Bytes made in the test go either through the image factory, whose content
 * BaseImage can wrap, or straight to BaseImage; animated PNGs are also read frame by frame with
 * Qt's own reader, through the Movie helper. Refusals are checked on several of these routes,
 * since a limit kept on one of them says nothing about the others. Where a reason matters, the
 * captured log tells which limit was hit.
 */
#include <fstream>

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

#include "pictures.h"
#include "support/damage.h"
#include "support/log_capture.h"
#include "support/qt/qt_view_test.h"
#include "zxui/platform/Qt/src/widget/image/image_provider.h"
#include "zxui/platform/Qt/src/widget/image/zx_qt_bitmap.h"
#include "zxui/platform/Qt/src/widget/image/zx_qt_image_factory.h"

namespace kelmar::test {
namespace {

using namespace zxui;
using testing::ElementsAre;

std::shared_ptr<QImageContent> Decode(const std::string& bytes, const ImageOptions& options = {}) {
  return QImageFactory().Decode(std::make_shared<std::vector<uint8_t>>(bytes.begin(), bytes.end()),
                                options);
}

// Plays a file to its end through QImageReader and keeps what came out. Reading stops at the first
// frame that fails, so a refused file leaves the lists empty and a damaged one may leave a shorter
// list.
struct Movie {
  explicit Movie(const std::string& bytes) {
    QBuffer buffer;
    buffer.setData(QByteArray::fromStdString(bytes));
    QImageReader reader(&buffer);
    for (QImage frame; reader.canRead() && reader.read(&frame);) {
      frames.push_back(frame);
      // Asked for after the read, so that it belongs to the frame just stored; frames and delays
      // stay in step.
      delays.push_back(reader.nextImageDelay());
    }
    loop_count = reader.loopCount();
  }

  std::vector<QColor> ColorsAt(QPoint position) const {
    std::vector<QColor> colors;
    for (const QImage& frame : frames) colors.push_back(frame.pixelColor(position));
    return colors;
  }

  std::vector<QImage> frames;
  std::vector<int> delays;
  int loop_count = 0;
};

TEST(ImageFactoryTest, DecodesAtTheSizeAskedForButNeverLarger) {
  const std::string png = Png({400, 300}, Qt::red);
  // The picture is fitted into the box: for 200x280 the factor is min(200/400, 280/300) = 0.5,
  // which gives 200x150. Without the aspect ratio the shape of the box wins, but the box shrinks
  // until it fits the source: 800x100 is halved to 400x50. A zero side means that no size was
  // asked for. Level 3 quarters the sides, and a huge level stops at one pixel.
  const std::pair<ImageOptions, QSize> kCases[] = {
      {{}, {400, 300}},
      {{.width = 200, .height = 280}, {200, 150}},
      {{.width = 800, .height = 900}, {400, 300}},
      {{.width = 800, .height = 100, .keep_aspect_ratio = false}, {400, 50}},
      {{.width = 0, .height = 50}, {400, 300}},
      {{.downsample_level = 3}, {100, 75}},
      {{.downsample_level = 99}, {1, 1}},
  };
  for (const auto& [options, size] : kCases) EXPECT_EQ(Decode(png, options)->image.size(), size);
}

TEST(ImageFactoryTest, TellsTheKindsApartAndWhatEachCosts) {
  using enum QImageContentType;
  // Movie is the enumerator here and hides the struct of that name. Costs are four bytes a pixel,
  // over all frames: 10 * 5 * 4 = 200 for the JPEG, 8 * 8 * 4 = 256 for one animation frame.
  // Undecodable bytes still give a content object, with no width and no cost.
  const std::tuple<std::string, QImageContentType, int, int64_t> kCases[] = {
      {Encode(Solid({10, 5}, Qt::red), "jpg"), StaticImage, 10, 200},
      {Gif({Qt::red, Qt::green, Qt::blue}), Movie, 8, 3 * 256},
      {Apng({{Qt::red}, {Qt::blue}}), Movie, 8, 2 * 256},
      {kHalfRedSvg, Svg, 40, 3200},
      {"no picture", StaticImage, 0, 0},
  };
  for (const auto& [bytes, type, width, cost] : kCases) {
    const auto content = Decode(bytes);
    EXPECT_EQ(content->type, type) << width;
    EXPECT_EQ(QImageFactory().Width(*content), width);
    EXPECT_EQ(QImageFactory().Cost(*content), cost);
  }
}

TEST(SvgTest, ADocumentTooLargeToDrawWholeIsRefusedAtOnce) {
  // Qt states its allocation limit in megabytes; at four bytes a pixel, 256 MB would allow
  // 67,108,864 pixels. The bomb asks for 10^18, which does not fit into 32 bits either.
  const std::string kLimit = "is above the limit of " +
                             std::to_string(QImageReader::allocationLimit() * (1 << 20) / 4) +
                             " pixels";
  const std::string bomb = R"(<svg xmlns="http://www.w3.org/2000/svg" width="1e9" height="1e9">)"
                           R"(<rect width="1e9" height="1e9" fill="red"/></svg>)";
  // The small document is the control: it must pass both ways without the message, while the bomb
  // is logged twice, once for either way.
  for (const std::string& document : {bomb, std::string(kHalfRedSvg)}) {
    const LogCapture log;
    const QByteArray bytes = QByteArray::fromStdString(document);
    const bool is_bomb = document == bomb;
    EXPECT_NE(BaseImage::MakeFromContent(Decode(document), nullptr)->IsValid(), is_bomb);
    EXPECT_NE(BaseImage::MakeFromBytes(bytes, nullptr)->IsValid(), is_bomb);
    EXPECT_EQ(log.Count(kLimit), is_bomb ? 2 : 0);
  }
}

// The most memory that the process has held since the last call.
int64_t PeakResidentBytes() {
  std::ifstream status("/proc/self/status");
  int64_t peak = -1;
  for (std::string line; std::getline(status, line);) {
    // The kernel gives this value in kB, hence the shift to bytes. Without such a line the result
    // stays -1.
    if (line.starts_with("VmHWM:")) peak = std::stoll(line.substr(6)) << 10;
  }
  // Writing 5 resets the peak to the present resident size, which makes the next call measure a
  // new span.
  std::ofstream("/proc/self/clear_refs") << "5";
  return peak;
}

TEST(ImageProviderTest, APictureDecodedSmallIsNotEnlargedToItsOwnSizeToBeDrawn) {
  // A bitmap file of 60 bytes that says it is nine pixels wide and millions high.
  const std::string tall = QByteArray::fromHex(
                               "424d320100000000000035f900002800000009000000090029000100180000"
                               "0000000000ff0000ff0000ff0000ff0800ff0000ff0000ff0000ff0000")
                               .toStdString();
  const auto content = Decode(tall, {.width = 24, .height = 24});
  ASSERT_EQ(content->size, QSize(9, 2'686'985));
  // The height sets the scale, 24 / 2,686,985. Nine pixels of width would shrink to far less than
  // one, so the width is held at 1.
  ASSERT_EQ(content->image.size(), QSize(1, 24));
  const auto image = BaseImage::MakeFromContent(content, nullptr);
  QImage screen(24, 24, QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&screen);
  // Discards the peak left by decoding; the second call then gives the baseline for drawing alone.
  PeakResidentBytes();
  const int64_t before = PeakResidentBytes();
  for (const ContentScale mode :
       {ContentScale::None, ContentScale::Crop, ContentScale::FillWidth}) {
    image->DrawImage(&painter, screen.rect(), mode);
  }
  // At its own size, it would take 97 MB.
  EXPECT_LT(PeakResidentBytes() - before, 16 << 20);
}

TEST(ApngTest, FramesBlendAndAreDisposedOfAsTheFileSays) {
  const QRect corner(4, 4, 4, 4), dot(0, 0, 1, 1);
  const QColor half_blue(0, 0, 255, 128), clear(0, 0, 0, 0);
  // At (5, 5), half blue over red gives (127, 0, 128). kRestore brings the red back before the
  // third frame. The fourth frame replaces instead of blending, so its own transparency shows, and
  // kClear leaves nothing there for the fifth. The dot frames touch neither probed point, so they
  // reveal what the frame before them left behind. (3, 3) lies outside the corner and stays red.
  const Movie movie(Apng({{Qt::red},
                          {half_blue, corner, ApngFrame::kRestore, true},
                          {Qt::red, dot},
                          {half_blue, corner, ApngFrame::kClear, false},
                          {Qt::red, dot}}));

  EXPECT_THAT(movie.ColorsAt({5, 5}),
              ElementsAre(Qt::red, LooksLike({127, 0, 128}), Qt::red, LooksLike(half_blue), clear));
  EXPECT_THAT(movie.ColorsAt({3, 3}), testing::Each(Qt::red));
}

TEST(ApngTest, KeepsDelaysAndLoopCountAndSkipsTheFallbackPicture) {
  const Movie movie(Apng(
      {{.color = Qt::red, .delay_centiseconds = 25}, {.color = Qt::blue, .delay_centiseconds = 0}},
      {.plays = 3, .has_fallback = true}));
  EXPECT_THAT(movie.ColorsAt({0, 0}), ElementsAre(Qt::red, Qt::blue));
  // Centiseconds become milliseconds, and a delay of zero is raised to 10 ms.
  EXPECT_THAT(movie.delays, ElementsAre(250, 10));
  // Qt counts the repeats after the first run, so three plays are two loops; endless play, 0 in
  // the file, is -1.
  EXPECT_EQ(movie.loop_count, 2);
  EXPECT_EQ(Movie(Apng({{Qt::red}}, {.plays = 0})).loop_count, -1);
}

TEST(ApngTest, ACutOrOversizedFileGivesNoPicture) {
  const std::string whole = Apng({{Qt::red}, {Qt::blue}});
  // The first file claims 10^10 pixels. In the second, a frame starts at x = 4 and is 5 wide,
  // which ends one pixel beyond the 8-pixel canvas.
  std::vector<std::string> files = {Apng({{Qt::red}}, {.canvas = {100'000, 100'000}}),
                                    Apng({{Qt::red}, {Qt::blue, QRect(4, 4, 5, 4)}})};
  for (size_t size = 1; size < whole.size(); size += 3) files.push_back(whole.substr(0, size));

  for (const std::string& file : files) {
    EXPECT_FALSE(BaseImage::MakeFromContent(Decode(file), nullptr)->IsValid()) << file.size();
    EXPECT_FALSE(BaseImage::MakeFromBytes(QByteArray::fromStdString(file), nullptr)->IsValid());
  }
}

TEST(ApngTest, AFileThatWouldCostTooMuchToPlayIsRefused) {
  const auto tiny_frames = [](int count) {
    // Frames of one pixel keep the file small, yet playing them still takes a picture of the whole
    // canvas.
    return std::vector<ApngFrame>(count, {.color = Qt::red, .area = {0, 0, 1, 1}});
  };
  // 4000x4000 is refused for the canvas itself. 1000x1000 passes that test, but 300 frames of it
  // make 300 million pixels, or 1.2 GB at four bytes each.
  const std::tuple<std::string, QSize, int, const char*> kCases[] = {
      {"huge canvas", {4000, 4000}, 300, "its canvas is above the limit"},
      {"many frames", {1000, 1000}, 300, "its canvas times frames is above the limit"},
      {"within", {100, 100}, 3, nullptr},
  };
  for (const auto& [name, canvas, frames, refusal] : kCases) {
    SCOPED_TRACE(name);
    const std::string file = Apng(tiny_frames(frames), {.canvas = canvas, .plays = 0});
    ASSERT_LT(file.size(), 32'000u);
    const LogCapture log;
    const Movie movie(file);
    const auto image = BaseImage::MakeFromBytes(QByteArray::fromStdString(file), nullptr);
    if (refusal) {
      EXPECT_THAT(movie.frames, testing::IsEmpty());
      EXPECT_FALSE(image->IsValid());
      EXPECT_TRUE(log.Contains(refusal));
    } else {
      EXPECT_EQ(movie.frames.size(), 3u);
      EXPECT_TRUE(image->IsValid());
      EXPECT_THAT(log.Errors(), testing::IsEmpty());
    }
  }
}

TEST(ApngTest, NoDamageCrashesTheReaderOrThePlayer) {
  const ManualClock clock;
  for (const std::string& file : DamagedCopies(Apng({{Qt::red}, {Qt::blue, QRect(2, 2, 4, 4)}}))) {
    // Damage may cost frames but must not add any to the two in the file. Beyond that, getting
    // through the loop is the check.
    EXPECT_LE(Movie(file).frames.size(), 2u);
    BaseImage::MakeFromBytes(QByteArray::fromStdString(file), nullptr)->StartAnimation(0);
  }
}

TEST(BitmapTest, TheFormatDecidesTheRowsAndACopyHasPixelsOfItsOwn) {
  using enum Bitmap::Config;
  const LogCapture log;
  // An unknown format is logged but still gets rows of four bytes a pixel: 10 * 4 = 40. The bitmap
  // without width has no pixels to lock and adds no error.
  EXPECT_EQ(BitmapFactory::CreateBitmap(10, 2, kUnknown)->GetInfo().row_bytes, 40u);
  EXPECT_EQ(BitmapFactory::CreateBitmap(0, 2, kRGBA8888)->LockPixels(), nullptr);
  EXPECT_THAT(log.Errors(), ElementsAre("unsupported format"));
  EXPECT_EQ(Bitmap::From(Variant(7)), nullptr);
  EXPECT_EQ(Bitmap::From(Variant(std::make_shared<std::string>("not a bitmap"))), nullptr);

  const auto first_byte = [](const std::shared_ptr<Bitmap>& bitmap) -> uint8_t& {
    return *static_cast<uint8_t*>(bitmap->LockPixels());
  };
  const auto original = BitmapFactory::CreateBitmap(10, 2, kAlpha8);
  first_byte(original) = 1;
  const auto copy = Bitmap::From(original->ToVariant());
  // Ten bytes of alpha are padded to a multiple of four, so code that walks the rows must use
  // row_bytes and not the width.
  EXPECT_EQ(copy->GetInfo().row_bytes, 12u);
  // Compares the old value, then leaves 2 in the copy; the original would show 2 as well if they
  // shared pixels.
  EXPECT_EQ(first_byte(copy)++, 1);
  EXPECT_EQ(first_byte(original), 1);
}

}  // namespace
}  // namespace kelmar::test
