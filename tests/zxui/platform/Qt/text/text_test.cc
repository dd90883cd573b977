#include <cmath>
#include <memory>
#include <tuple>
#include <vector>

#include <QFontMetricsF>
#include <QPainter>
#include <QWidget>

#include "framework/zxui/foundation/graphics/render/zx_canvas.h"
#include "framework/zxui/ui/layout/zx_box.h"
#include "framework/zxui/ui/layout/zx_column.h"
#include "framework/zxui/ui/text/zx_text.h"
#include "framework/zxui/ui/text/zx_text_layout_result.h"
#include "framework/zxui/ui/text/zx_text_painter.h"
#include "support/log_capture.h"
#include "support/qt/qt_view_test.h"
#include "zxui/platform/Qt/src/util/zx_qt_text_helper.h"
#include "zxui/platform/Qt/src/util/zx_qt_text_measurer.h"

namespace kelmar::test {
namespace {

using namespace zxui;

QFont FontOfSize(int pixels) {
  QFont font;
  font.setPixelSize(pixels);
  return font;
}

// The box around all that is not white, in the logical pixels of the image's devices.
QRectF InkOf(const QImage& image) {
  QRect ink;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixelColor(x, y) != Qt::white) ink |= QRect(x, y, 1, 1);
    }
  }
  const double ratio = image.devicePixelRatio();
  return {QPointF(ink.topLeft()) / ratio, QSizeF(ink.size()) / ratio};
}

class QtTextTest : public QtViewTest {
 protected:
  // What the screen then shows.
  QImage ShowText(const ZXValue<std::string>& text, TextModifier modifier = {}) {
    Show([&] {
      ZXBox([&] {
        ZXText(text, std::move(modifier)).OnTextLayout([this](const TextLayoutResult& result) {
          lines_.clear();
          for (int i = 0; i < result.GetLineCount(); ++i) lines_.push_back(result.GetLineRange(i));
          exceeded_ = result.DidExceedMaxLines();
        });
      });
    });
    return Screen();
  }
  QSize Size() {
    Screen();
    return WidgetsOf("system.text").at(0)->size();
  }
  int WidthOf(const QString& text) const { return std::ceil(metrics_.horizontalAdvance(text)); }

  const QFontMetricsF metrics_{FontOfSize(14)};
  const int line_ = QFontMetrics(FontOfSize(14)).lineSpacing();
  std::vector<TextRange> lines_;
  bool exceeded_ = false;
};

TEST_F(QtTextTest, IsAsWideAsItsWidestLineAndFollowsTextAndFont) {
  const ZXMutableValue<std::string> text("one\nthe second");
  const ZXMutableValue<TextUnit> size(14);
  ShowText(text, TextModifier().FontSize(size));
  EXPECT_EQ(Size(), QSize(WidthOf("the second"), 2 * line_));
  text.Set("你好 😀");
  EXPECT_NEAR(Size().width(), WidthOf("你好 😀"), 1);
  EXPECT_EQ(Size().height(), line_);
  text.Set("one");
  Screen();
  size.Set(28);
  EXPECT_NEAR(Size().width(), QFontMetrics(FontOfSize(28)).horizontalAdvance("one"), 1);
  EXPECT_TRUE(EqualsFullRepaint());
  text.Set("");
  EXPECT_TRUE(InkOf(Screen()).isNull());
}

// A text keeps the pixel size that its root's density gave it only until that density changes.
TEST_F(QtTextTest, ItsFontFollowsTheDensityOfItsRoot) {
  ShowText("one", TextModifier().FontSize(TextUnit(14)));
  EXPECT_NEAR(Size().width(), WidthOf("one"), 1);
  for (const double density : {2.0, 1.0}) {
    root().OnScaleChanged(density, density);
    Settle();
    const QFontMetrics metrics(FontOfSize(static_cast<int>(14 * density)));
    EXPECT_NEAR(Size().width(), metrics.horizontalAdvance("one"), 1) << density;
    EXPECT_EQ(Size().height(), metrics.lineSpacing()) << density;
  }
}

// What Qt sees of a text: a child of the root named after its address, shown, which the mouse
// passes through and which never paints on its own.
TEST_F(QtTextTest, ItsWidgetIsAShownChildOfTheRootThatNeverPaintsItself) {
  ShowText("Text");
  const QWidget& widget = *WidgetsOf("system.text").at(0);
  EXPECT_EQ(widget.objectName(), QString("ZXQtText:%1").arg(reinterpret_cast<quintptr>(&widget)));
  EXPECT_EQ(widget.parentWidget(), &root());
  EXPECT_TRUE(widget.isVisible());
  EXPECT_TRUE(widget.testAttribute(Qt::WA_TransparentForMouseEvents));
  EXPECT_FALSE(widget.updatesEnabled());
  EXPECT_EQ(widget.contentsMargins(), QMargins());
}

// A text's widget measures without limits of its own, so its place alone holds it to its size:
// kept while it only moves, and changed with the size, whether or not it moves as well.
TEST_F(QtTextTest, ItsWidgetIsHeldToTheSizeItIsPlacedAt) {
  const ZXMutableValue<Dp> left(0);
  const ZXMutableValue<Dp> width(60);
  ShowText("Text", TextModifier().Padding(left, 0, 0, 0).Width(width).Height(20));
  const auto placed = [&] {
    Screen();
    const QWidget& widget = *WidgetsOf("system.text").at(0);
    return std::tuple(widget.geometry(), widget.minimumSize(), widget.maximumSize());
  };
  EXPECT_EQ(placed(), std::tuple(QRect(0, 0, 60, 20), QSize(60, 20), QSize(60, 20)));

  left.Set(30);
  EXPECT_EQ(placed(), std::tuple(QRect(30, 0, 60, 20), QSize(60, 20), QSize(60, 20)));

  width.Set(90);
  EXPECT_EQ(placed(), std::tuple(QRect(30, 0, 90, 20), QSize(90, 20), QSize(90, 20)));

  left.Set(10);
  width.Set(20);
  EXPECT_EQ(placed(), std::tuple(QRect(10, 0, 20, 20), QSize(20, 20), QSize(20, 20)));
}

TEST_F(QtTextTest, WrapsBetweenWordsUnlessToldOtherwise) {
  const int width = WidthOf("aaa bb");
  ShowText("aaa bbb ccc", TextModifier().Width(width).LineHeight(20.7));
  EXPECT_THAT(lines_, testing::ElementsAre(TextRange(0, 4), TextRange(4, 8), TextRange(8, 11)));
  EXPECT_EQ(Size(), QSize(width, 60));
  EXPECT_FALSE(exceeded_);
  ShowText("aaa bbb ccc", TextModifier().Width(width).LineBreak(TextLineBreak::Default()));
  EXPECT_EQ(lines_.at(0), TextRange(0, 6));
}

TEST_F(QtTextTest, TheLastShownLineEndsInAnEllipsis) {
  const auto two_lines = [](TextOverflow overflow) {
    return TextModifier().Width(100).MaxLines(2).Overflow(overflow);
  };
  const std::string elided =
      metrics_.elidedText("wwwww mmmmmm ", Qt::ElideRight, 100).toStdString();
  const struct {
    const char* text;
    TextOverflow overflow;
    std::string looks_like;
  } cases[] = {
      {"first line wwwww mmmmmm end", TextOverflow::Ellipsis, "first line\n" + elided},
      {"first line wwwww mmmmmm end", TextOverflow::Clip, "first line\nwwwww"},
      {"first line\nb\nc", TextOverflow::Ellipsis, "first line\nb…"},
  };
  for (const auto& c : cases) {
    const QImage shown = ShowText(c.text, two_lines(c.overflow));
    EXPECT_TRUE(exceeded_);
    EXPECT_TRUE(shown == ShowText(c.looks_like, two_lines(TextOverflow::Ellipsis))) << c.looks_like;
    EXPECT_FALSE(exceeded_);
  }
}

// Texts of two sizes, made in turns, each space their lines by their own font.
TEST_F(QtTextTest, EachTextSpacesItsLinesByItsOwnFont) {
  constexpr int kSizes[] = {14, 28, 14, 28};
  Show([&] {
    ZXColumn([&] {
      for (const int size : kSizes) ZXText("one\ntwo", TextModifier().FontSize(size));
    });
  });
  Screen();
  std::vector<int> heights;
  for (const QWidget* widget : WidgetsOf("system.text")) heights.push_back(widget->height());
  std::vector<int> expected;
  for (const int size : kSizes)
    expected.push_back(2 * QFontMetrics(FontOfSize(size)).lineSpacing());
  EXPECT_EQ(heights, expected);
}

// A line height that changes, back to none too, spaces the lines as it now says.
TEST_F(QtTextTest, ABoundLineHeightSpacesTheLinesAsItChanges) {
  const ZXMutableValue<TextUnit> line_height(TextUnit(30));
  ShowText("one\ntwo", TextModifier().LineHeight(line_height));
  const int em = static_cast<int>(QFontMetricsF(FontOfSize(14)).height() * 2);
  const struct {
    TextUnit line_height;
    int height;
  } cases[] = {
      {TextUnit(), 2 * line_},
      {TextUnit(2, TextUnitType::Em), 2 * em},
      {TextUnit(30), 60},
      {TextUnit(), 2 * line_},
  };
  EXPECT_EQ(Size().height(), 60);
  for (const auto& c : cases) {
    line_height.Set(c.line_height);
    EXPECT_EQ(Size().height(), c.height) << c.line_height.value;
  }
}

TEST_F(QtTextTest, ColourAndAlignmentAreRepainted) {
  const ZXMutableValue<Color> color(Color::Red());
  const ZXMutableValue<TextAlign> align(TextAlign::Left);
  const QPoint left = InkOf(ShowText("█", TextModifier().Width(200).Color(color).TextAlign(align)))
                          .center()
                          .toPoint();
  EXPECT_THAT(Pixel(left), LooksLike(Qt::red));
  color.Set(Color::Blue());
  EXPECT_THAT(Pixel(left), LooksLike(Qt::blue));
  align.Set(TextAlign::Center);
  EXPECT_NEAR(InkOf(Screen()).center().x(), 100, 1);
  align.Set(TextAlign::Right);
  EXPECT_NEAR(InkOf(Screen()).right(), 200, 1);
}

// A resize that leaves a line unwrapped keeps its layout; the size, the glyphs' place and what a
// later change repaints follow the width all the same, and a width below the line wraps it.
TEST_F(QtTextTest, ALineFollowsEveryWidthWhetherOrNotItWraps) {
  const int natural = WidthOf("aaa bbb");
  for (const TextAlign align : {TextAlign::Left, TextAlign::Center}) {
    SCOPED_TRACE(static_cast<int>(align));
    const ZXMutableValue<Dp> width(natural + 40);
    const ZXMutableValue<Color> color(Color::Red());
    // Without a layout callback, which would hear of each measure.
    Show([&] {
      ZXBox([&] { ZXText("aaa bbb", TextModifier().Width(width).Color(color).TextAlign(align)); });
    });
    const auto shows_line_at = [&](int at) -> testing::AssertionResult {
      width.Set(at);
      const int lines = at < natural ? 2 : 1;
      if (Size() != QSize(at, lines * line_)) return testing::AssertionFailure() << "size";
      const QRectF ink = InkOf(Screen());
      const double expected = align == TextAlign::Left ? ink.left() : ink.center().x() - at / 2.0;
      if (lines == 1 && std::abs(expected) > 2) return testing::AssertionFailure() << ink.x();
      return EqualsFullRepaint();
    };
    for (const int at : {natural + 80, natural + 20, natural - 10, natural + 60, natural + 100}) {
      EXPECT_TRUE(shows_line_at(at)) << at;
    }
    color.Set(Color::Blue());
    EXPECT_TRUE(EqualsFullRepaint());
    EXPECT_TRUE(shows_line_at(natural + 30));
  }
}

TEST_F(QtTextTest, AShadowLiesBehindTheTextAtItsOffset) {
  const QPoint centre = InkOf(ShowText("█", TextModifier().Size(100, 60))).center().toPoint();
  ShowText("█", TextModifier().Size(100, 60).TextShadow(0, 30, 10, Color::Red()));
  EXPECT_THAT(Pixel(centre), LooksLike(Qt::black));
  EXPECT_THAT(Pixel(centre + QPoint(30, 10)), LooksLike(Qt::red));
}

// The layers draw on with the painter that a text was drawn with.
TEST_F(QtTextTest, DrawingLeavesThePainterAsItFoundIt) {
  struct {
    const char* text;
    TextModifier modifier;
  } cases[] = {
      {"plain", TextModifier()},
      {"first line wwwww mmmmmm end",
       TextModifier().Width(100).MaxLines(2).Overflow(TextOverflow::Ellipsis)},
      {"taller than its place", TextModifier().Width(40).Height(10)},
      {"shadowed", TextModifier().TextShadow(2, 2, 2, Color::Red())},
  };
  for (auto& c : cases) {
    ShowText(c.text, std::move(c.modifier));
    QImage image(200, 100, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::green, 3));
    painter.setFont(FontOfSize(30));
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setClipRect(5, 5, 150, 80);
    const auto state = [&painter] {
      return std::tuple(painter.pen(), painter.font(), painter.renderHints(), painter.clipRegion(),
                        painter.transform(), painter.brush());
    };
    const auto before = state();
    ZXQtAbstractView::From(WidgetsOf("system.text").at(0))->Draw(&painter, {0, 0, 200, 100}, {});
    EXPECT_TRUE(state() == before) << c.text;
  }
}

TEST_F(QtTextTest, TheLeastWidthMakesUseOfTheGivenHeight) {
  ShowText("aaa aaa aaa aaa");
  double width = 0;
  ZXQtAbstractView::From(WidgetsOf("system.text").at(0))->MeasureNegotiation(0, 4 * line_, width);
  EXPECT_GE(width, WidthOf("aaa"));
  EXPECT_LE(width, WidthOf("aaa aaa") + 1);
}

TEST_F(QtTextTest, UnknownValuesAreLogged) {
  const LogCapture log;
  ShowText("a", TextModifier().TextAlign(TextAlign{7}).Overflow(TextOverflow{4}));
  EXPECT_THAT(log.Errors(), testing::UnorderedElementsAre("undefined alignment: 7",
                                                          "text overflow type: 4 is unsupported."));
}

TEST_F(QtTextTest, SplittingDropsEmptyLinesAndKeepsEveryCharacter) {
  QStringList lines;
  ZXQtTextHelper::SplitLines("aaa\n\nb", FontOfSize(14), WidthOf("aa") + 1, lines);
  ZXQtTextHelper::SplitLines("cd", FontOfSize(14), 1, lines);
  ZXQtTextHelper::SplitLinesByWord("ee ff\n\ng", FontOfSize(14), WidthOf("ee f"), lines,
                                   QTextOption::WordWrap);
  EXPECT_THAT(lines, testing::ElementsAre("aa", "a", "b", "c", "d", "ee ", "ff", "g"));
}

// Texts of one style share the font that a size makes of it, whichever font or size came before.
TEST(SharedFontTest, AFontAtAPixelSizeIsThatFontWithThatSize) {
  QFont italic;
  italic.setItalic(true);
  QFont bold = FontOfSize(20);
  bold.setBold(true);
  // Equal to the default font, but with its family set, which a painter then keeps.
  QFont named;
  named.setFamily(QFont().family());
  const std::pair<QFont, int> kCases[] = {
      {QFont(), 10}, {QFont(), 10}, {italic, 10}, {QFont(), 12}, {bold, 10},
      {named, 10},   {QFont(), 10}, {named, 10},  {italic, 12},  {italic, 12},
  };
  for (const auto& [font, pixels] : kCases) {
    QFont expected = font;
    expected.setPixelSize(pixels);
    const QFont sized = SharedFontWithPixelSize(font, pixels);
    EXPECT_EQ(sized, expected) << font.toString().toStdString() << " at " << pixels;
    EXPECT_EQ(sized.resolveMask(), expected.resolveMask()) << font.toString().toStdString();
  }
}

// Layouts ask a text about the same few widths after every pass that measured anything.
TEST_F(QtTextTest, AskingAboutAWidthAgainLaysNothingOutUntilTheTextChanges) {
  ZXQtTextHelper lines;
  lines.SetFont(FontOfSize(14));
  lines.SetText("aaa aaa aaa");
  const int narrow = WidthOf("aaa ");
  const int wide = WidthOf("aaa aaa ");
  ASSERT_EQ(lines.LineCountAt(narrow), 3);
  ASSERT_EQ(lines.LineCountAt(wide), 2);
  ASSERT_EQ(lines.LineCountAt(-1), 1);
  const int layouts = lines.LayoutCount();
  for (int round = 0; round < 3; ++round) {
    EXPECT_EQ(lines.LineCountAt(narrow), 3);
    EXPECT_EQ(lines.LineCountAt(wide), 2);
    EXPECT_EQ(lines.LineCountAt(-1), 1);
  }
  EXPECT_EQ(lines.LayoutCount(), layouts);

  // What is painted is laid out at its own width, whatever was asked last.
  EXPECT_EQ(lines.LinesForWidth(narrow), 3);
  EXPECT_EQ(lines.GetTextOf(2), "aaa");
  lines.SetMaxLines(2);
  EXPECT_EQ(lines.LineCountAt(wide), 2);
  EXPECT_EQ(lines.LineCountAt(narrow), 2);
  lines.SetMaxLines(0);
  lines.SetText("aaa aaa aaa aaa");
  EXPECT_EQ(lines.LineCountAt(narrow), 4);
  EXPECT_EQ(lines.LineCountAt(wide), 2);
  lines.SetFont(FontOfSize(28));
  EXPECT_EQ(lines.LineCountAt(wide), 4);
}

// A layout that lets its glyphs go keeps its lines: their texts, boxes and glyphs, shaped again
// when read, are those of the layout that had them all along.
TEST_F(QtTextTest, LinesThatDropTheirGlyphsStayTheLinesTheyWere) {
  struct Case {
    const char* text;
    int width;  // Negative: no limit.
  };
  for (const Case& c : {Case{"aaa bbb ccc", WidthOf("aaa bbb ")}, Case{"aaa\nbbb ccc", -1},
                        Case{"你好 😀 aaa", WidthOf("你好 ")}}) {
    SCOPED_TRACE(c.text);
    const auto lines_of = [&](ZXQtTextHelper& lines, bool drop) {
      lines.SetFont(FontOfSize(14));
      lines.SetText(c.text);
      const int count = lines.LinesForWidth(c.width);
      const int layouts = lines.LayoutCount();
      if (drop) lines.DropGlyphs();
      EXPECT_EQ(lines.LayoutCount(), layouts);
      std::vector<std::tuple<QString, QRectF, QList<quint32>, QList<QPointF>>> facts;
      for (int i = 0; i < count; ++i) {
        const QTextLine line = lines.LineAt(i);
        const QList<QGlyphRun> runs = line.glyphRuns();
        facts.emplace_back(lines.GetTextOf(i), line.naturalTextRect(),
                           runs.isEmpty() ? QList<quint32>() : runs.first().glyphIndexes(),
                           runs.isEmpty() ? QList<QPointF>() : runs.first().positions());
      }
      return facts;
    };
    ZXQtTextHelper kept;
    ZXQtTextHelper dropped;
    const auto facts = lines_of(kept, false);
    EXPECT_GT(facts.size(), 1u);
    EXPECT_EQ(lines_of(dropped, true), facts);
    // A text laid out again after the drop breaks as before.
    EXPECT_EQ(dropped.LineCountAt(WidthOf("aaa ")), kept.LineCountAt(WidthOf("aaa ")));
  }
}

// A paint drops the glyphs of the lines that wait on their window's paint, and of no others: not
// of lines that went meanwhile, nor of those in another window.
TEST_F(QtTextTest, APaintDropsTheGlyphsOfTheLinesStillWaitingInItsWindow) {
  const QWidget window;
  const QWidget other;
  std::vector<std::unique_ptr<ZXQtTextHelper>> lines;
  for (const char* text : {"aaa", "bbb", "ccc ddd", "eee"}) {
    auto& added = *lines.emplace_back(std::make_unique<ZXQtTextHelper>());
    added.SetFont(FontOfSize(14));
    added.SetText(text);
    added.LinesForWidth(WidthOf("ccc "));
    added.DropGlyphsUnlessPainted(lines.size() == 4 ? other : window);
  }
  lines[0].reset();
  lines[1]->Painted();
  ZXQtTextHelper::DropGlyphsNotPaintedBy(window);
  lines[3].reset();
  ZXQtTextHelper::DropGlyphsNotPaintedBy(other);
  EXPECT_EQ(lines[1]->GetTextOf(0), "bbb");
  ASSERT_EQ(lines[2]->LineCount(), 2);
  EXPECT_EQ(lines[2]->GetTextOf(1), "ddd");
}

// Texts out of sight keep their lines without their glyphs, which they shape again as they come
// into sight, to the same pixels as texts that were in sight from the start. A text that is
// destroyed while its glyphs wait on a paint is forgotten by that paint.
TEST_F(QtTextTest, ATextComingIntoSightShowsWhatItWouldHaveShownThere) {
  const int wraps = WidthOf("aaa bbb ");
  const auto texts = [&] {
    ZXText("aaa bbb ccc", TextModifier().Width(wraps));
    ZXText("aaa bbb ccc", TextModifier().Width(wraps).TextAlign(TextAlign::Center));
    ZXText("aaa bbb ccc ddd",
           TextModifier().Width(wraps).MaxLines(1).Overflow(TextOverflow::Ellipsis));
  };
  Show([&] { ZXColumn(texts); });
  const QImage in_sight = Screen();

  const ZXMutableValue<Dp> top(kRootSize.height() + 50);
  Show([&] { ZXColumn(ColumnModifier().Padding(0, top, 0, 0), texts); });
  ASSERT_EQ(InkOf(Screen()), QRectF());
  top.Set(0);
  EXPECT_EQ(Screen(), in_sight);
  EXPECT_TRUE(EqualsFullRepaint());

  top.Set(kRootSize.height() + 50);
  Screen();
  Show([&] { ZXText("aaa"); });
  EXPECT_NE(InkOf(Screen()), QRectF());
}

TEST_F(QtTextTest, APainterMeasuresOneLineAndDrawsFromItsCorner) {
  TextPainter painter("█", SpanStyle().FontSize(14).Color(Color::Red()));
  EXPECT_EQ(painter.Width(), 0);
  painter.Layout();
  const QFontMetrics metrics(FontOfSize(14));
  EXPECT_NEAR(painter.Width(), WidthOf("█"), 1);
  EXPECT_EQ(painter.Height(), metrics.ascent() + metrics.descent());
  EXPECT_EQ(painter.ComputeLineMetrics().at(0).baseline, metrics.ascent());

  Show([&] {
    ZXBox(BoxModifier().DrawBehind([&](Canvas& canvas, Rect) { painter.Draw(canvas, {10, 20}); }));
  });
  const QRectF expected = metrics.boundingRect(u'█').translated(10, 20 + metrics.ascent());
  EXPECT_LE((InkOf(Screen()).center() - expected.center()).manhattanLength(), 2);
}

}  // namespace
}  // namespace kelmar::test
