/*
 * Checks the HTML that a label gets from annotated spans, and how the label sizes itself, follows
 * links and shows images. The label is built from value_, so a later Set() reaches the one already
 * shown. Pixels on screen are counted in device pixels, but the HTML and the label's size are in
 * logical ones, so image checks convert between the two.
 */
#include <cmath>

#include <QBuffer>
#include <QDir>
#include <QLabel>

#include "base/crypto.h"
#include "framework/zxui/platform/Qt/zx_qt.h"
#include "framework/zxui/ui/layout/zx_box.h"
#include "framework/zxui/ui/text/zx_rich_text.h"
#include "support/qt/qt_view_test.h"
#include "support/temp_dir.h"
#include "support/zip_pack.h"

namespace kelmar::test {
namespace {

using namespace zxui;
using testing::HasSubstr;

// An image's own size is in device pixels: at a screen scale of 2 it is half as large to the label.
constexpr QSize kRedPngSize(30, 20);

// Returns the raw bytes of the encoded file. They may include zeros, which the string keeps
// because it is built with its length.
std::string RedPng() {
  QImage image(kRedPngSize, QImage::Format_RGB32);
  image.fill(Qt::red);
  QBuffer buffer;
  image.save(&buffer, "PNG");
  return buffer.data().toStdString();
}

class QtRichTextTest : public QtViewTest {
 protected:
  QtRichTextTest() { SetZXResourceTempDirPath(dir_.PathOf("out")); }
  // Runs while dir_ still exists, since members are destroyed after this body; the path is
  // therefore replaced before its directory goes.
  ~QtRichTextTest() override { SetZXResourceTempDirPath({}); }

  void ShowLabel(RichTextModifier modifier = {}) {
    Show([&] { ZXBox([&] { ZXRichText(value_, std::move(modifier)); }); });
  }
  void Set(const std::function<void()>& spans) { value_.Set(AnnotatedString::Build(spans)); }
  // Needs ShowLabel() first, as there is no widget to take otherwise.
  QLabel& Label() { return *static_cast<QLabel*>(WidgetsOf("system.rich_text").at(0)); }
  std::string Html() { return Label().text().toStdString(); }
  // The red image's own size, in the label's logical pixels.
  QSize RedPngLogicalSize() const {
    const double ratio = root().devicePixelRatioF();
    // At a ratio of 2 this gives 15 by 10; at 1.5 it gives 20 by 13, as 13.33 is rounded.
    return {int(std::lround(kRedPngSize.width() / ratio)),
            int(std::lround(kRedPngSize.height() / ratio))};
  }
  // The box of device pixels that show red.
  QRect RedOnScreen() {
    const QImage shown = Screen();
    QRect red;
    for (int y = 0; y < shown.height(); ++y) {
      for (int x = 0; x < shown.width(); ++x) {
        // Uniting with an empty rectangle yields the other one, so the box starts at the first red
        // pixel and grows from there. With no red at all it stays 0 by 0.
        if (testing::Value(shown.pixelColor(x, y), LooksLike(Qt::red))) red |= QRect(x, y, 1, 1);
      }
    }
    return red;
  }
  // Shown at its own size in device pixels, less at most the one that a fractional edge halves.
  void ExpectRedPngAtItsOwnSize() {
    const QRect red = RedOnScreen();
    EXPECT_NEAR(red.width(), kRedPngSize.width(), 1);
    EXPECT_NEAR(red.height(), kRedPngSize.height(), 1);
  }
  QSize Size() {
    Screen();
    return Label().size();
  }

  const TempDir dir_;
  const ZXMutableValue<AnnotatedString> value_;
};

TEST_F(QtRichTextTest, SpansBecomeHtmlAndTextStaysText) {
  Set([] {
    ZXWithStyle(ParagraphStyle().TextAlign(TextAlign::Center), [] {
      // Characters that a plain copy into HTML would spoil: "<b>" would become a tag, a newline
      // mere white space, and "%1" a placeholder if the string went through QString::arg().
      ZXTextSpan("<b>'%1'\n&", SpanStyle().Color(Color::Red()).FontStyle(FontStyle::Italic));
    });
  });
  ShowLabel();
  EXPECT_THAT(Html(),
              testing::EndsWith(
                  "<p style=\"text-align:center;line-height:100%;\"><span style='color:#ff0000;"
                  "font-size:14px;font-weight:400;font-style:italic;letter-spacing:100%;'>"
                  "&lt;b&gt;&#39;%1&#39;<br/>&amp;</span></p>"));
}

TEST_F(QtRichTextTest, HugeLengthsAreClampedToWhatAScreenCanShow) {
  constexpr double kHuge = 1e300;
  // Far beyond the range of an int, so the lengths must be clamped before any conversion to whole
  // pixels or percent. The negative one tests the lower bound.
  const TextUnit huge_sp(kHuge, TextUnitType::Sp), huge_em(-kHuge, TextUnitType::Em);
  Set([&] {
    ZXWithStyle(ParagraphStyle().LineHeight(huge_em), [&] {
      ZXTextSpan("big", SpanStyle().FontSize(huge_sp).LetterSpacing(huge_em));
      ZXImageSpan(Drawable::NetworkImage("http://127.0.0.1:9/red.png"),
                  {kHuge, std::numeric_limits<double>::quiet_NaN()});
    });
  });
  ShowLabel();
  // One em is 100%, so the bound is 1000 em either side of zero, and the sign survives the clamp.
  EXPECT_THAT(Html(), HasSubstr("line-height:-100000%;"));
  EXPECT_THAT(Html(), HasSubstr("font-size:16384px;"));
  EXPECT_THAT(Html(), HasSubstr("letter-spacing:-100000%;"));
  // The bracket follows the width directly: a height that is not a number is left out.
  EXPECT_THAT(Html(), HasSubstr("width='16384' >"));
}

TEST_F(QtRichTextTest, AShortTextShrinksAndAWrappingOneTakesTheWidth) {
  ShowLabel();
  // 330 characters, too many for one line of the root, so the text wraps and the label takes the
  // full width.
  Set([] { ZXTextSpan(QString("many words ").repeated(30).toStdString()); });
  EXPECT_EQ(Size().width(), kRootSize.width());
  const QFontMetrics metrics = Label().fontMetrics();
  Set([] { ZXTextSpan("two words"); });
  EXPECT_NEAR(Size().width(), metrics.horizontalAdvance("two words") + 1, 1);
  EXPECT_NEAR(Size().height(), metrics.height() + 1, 1);
  Set([] { ZXTextSpan("unbreakable\na b"); });
  // The newline ends a line, so the longer line alone decides the width.
  EXPECT_NEAR(Size().width(), metrics.horizontalAdvance("unbreakable") + 1, 1);
}

TEST_F(QtRichTextTest, AClickOnALinkCallsItsFunctionWhileTheTextIsClickable) {
  std::string clicked;
  Set([&] {
    ZXClickableSpan("first", [&] { clicked += '1'; });
    ZXTextSpan(" and plain text and ");
    ZXClickableSpan("second", [&] { clicked += '2'; });
  });
  const ZXMutableValue<bool> clickable(false);
  ShowLabel(RichTextModifier().Clickable(clickable));
  // Lands on the first link while clicking is off. If it counted, the result would be "121".
  Click({5, 8});
  clickable.Set(true);
  // Goes from right to left: the second link, the plain text between, then the first link. The
  // middle click adds nothing, which leaves "21".
  for (int x : {Size().width() - 8, Size().width() / 2, 5}) Click({x, 8});
  Settle();
  EXPECT_EQ(clicked, "21");
}

TEST_F(QtRichTextTest, AFileImageShowsAtItsOwnSizeWhateverItsName) {
  // The name holds a quote, markup characters and "%3", which must survive both the HTML attribute
  // and any filling in of placeholders.
  Set([&] { ZXImageSpan(Drawable::FileImage(dir_.Write("it's & <3 %3.png", RedPng()))); });
  ShowLabel();
  const QSize size = RedPngLogicalSize();
  EXPECT_THAT(
      Html(),
      HasSubstr(
          QString("width='%1' height='%2' ").arg(size.width()).arg(size.height()).toStdString()));
  ExpectRedPngAtItsOwnSize();
}

TEST_F(QtRichTextTest, APackedImageIsExtractedFirstAndNeverOverwritesNewerText) {
  WriteZipPack(dir_.PathOf("pack.zip"), {{"red.png", RedPng()}});
  const auto image = [&] { ZXImageSpan(Drawable::AssetImage(dir_.PathOf("pack.zip!/red.png"))); };
  ShowLabel();
  Set(image);
  // Until the background work is finished there is no file to point to, so the label has no image
  // tag yet.
  EXPECT_THAT(Html(), testing::Not(HasSubstr("<img")));
  clock_.FinishBackgroundWork();
  ExpectRedPngAtItsOwnSize();
  EXPECT_EQ(Size().width(), RedPngLogicalSize().width() + 1);
  // The extracted file is named by the MD5 of its contents, and it is the only file in the
  // directory.
  EXPECT_THAT(QDir(dir_.PathOf("out").c_str()).entryList(QDir::Files),
              testing::ElementsAre(util::crypto::Md5(RedPng()).c_str()));

  Set([&] {
    image();
    image();
  });
  // Replaces the two images before the background work is finished; completing it afterwards must
  // leave this text in place.
  Set([] { ZXTextSpan("newer"); });
  clock_.FinishBackgroundWork();
  EXPECT_THAT(Html(), testing::EndsWith("newer"));
}

}  // namespace
}  // namespace kelmar::test
