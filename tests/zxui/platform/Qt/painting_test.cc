#include <numeric>
#include <random>
#include <set>
#include <string>

#include <QApplication>
#include <QCoreApplication>
#include <QLayout>
#include <QLineEdit>
#include <QPainter>

#include "framework/zxui/foundation/graphics/paint/zx_path_effect.h"
#include "framework/zxui/foundation/graphics/paint/zx_shader.h"
#include "framework/zxui/foundation/graphics/render/zx_canvas.h"
#include "framework/zxui/foundation/graphics/shape/zx_path.h"
#include "framework/zxui/platform/Qt/zx_qt_capture.h"
#include "framework/zxui/ui/builder/zx_modifier.h"
#include "framework/zxui/ui/layout/lazy_view/zx_lazy_list.h"
#include "framework/zxui/ui/layout/scroll/zx_scroll_view.h"
#include "framework/zxui/ui/layout/zx_box.h"
#include "framework/zxui/ui/layout/zx_column.h"
#include "framework/zxui/ui/layout/zx_row.h"
#include "framework/zxui/ui/text/zx_text.h"
#include "framework/zxui/ui/text/zx_text_field.h"
#include "probe_widget.h"
#include "support/log_capture.h"
#include "support/qt/qt_view_test.h"
#include "zxui/platform/Qt/src/runtime/layer/zx_qt_layer_instruction.h"
#include "zxui/platform/Qt/src/runtime/layer/zx_qt_layer_root.h"
#include "zxui/platform/Qt/src/runtime/layer/zx_qt_layer_screen_probe.h"

namespace kelmar::test {
namespace {

using namespace zxui;
using testing::ElementsAre;
using testing::Not;

Modifier At(double x, double y) { return Modifier().Padding(x, y, 0, 0); }

BlockView& Tile(Color color, double width, double height, ModifierObject modifier = {}) {
  BlockView& block = Block("", width, height, std::move(modifier));
  block.Recolor(color);
  return block;
}

Paint Fill(Color color) { return Paint().SetFillColor(color); }

// What `draw` leaves on white, at `ratio` device pixels a pixel, in a paint of `region` alone with
// the layers' render hints.
QImage PaintRegion(QSize size, double ratio, const QRegion& region,
                   const std::function<void(QPainter*)>& draw) {
  QImage image(size * ratio, QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setClipRegion(region);
  EnableLayerRenderHints(&painter);
  draw(&painter);
  return image;
}

class PaintingTest : public QtViewTest {
 protected:
  void ShowDrawing(std::function<void(Canvas&)> draw) {
    Show([&] {
      Tile(Color::Transparent(), 100, 100,
           Modifier().DrawBehind([draw](Canvas& canvas, Rect) { draw(canvas); }));
    });
  }

  // Shows a frameless window root of 200 x 100 with a green background; false if it is never
  // exposed.
  bool ShowOnGreen(ZXQtViewRoot& window_root, QSize size = {200, 100}) {
    window_root.MarkCreated();
    window_root.setWindowFlag(Qt::FramelessWindowHint);
    QPalette palette = window_root.palette();
    palette.setColor(QPalette::Window, Qt::green);
    window_root.setPalette(palette);
    window_root.setGeometry(QRect(QPoint(100, 100), size));
    window_root.show();
    return WaitUntil([&] { return window_root.windowHandle()->isExposed(); });
  }

  // Shows `content` at (30, 20) in a window root on green, changes `color` from `first` to
  // `second` and back, and expects the repaint of the change to show what a full repaint shows.
  void ExpectRecolouringRepaintsAsAWhole(const char* name, const ZXMutableValue<Color>& color,
                                         Color first, Color second,
                                         const std::function<void()>& content,
                                         QSize window = {200, 100}) {
    ZXQtViewRoot window_root;
    window_root.SetViewRoot(
        &ZXViewRoot({.native_view_root = &window_root}, [&] { Stack("", content, At(30, 20)); }));
    ASSERT_TRUE(ShowOnGreen(window_root, window)) << name;
    const auto screen = [&] {
      Settle();
      return window_root.screen()->grabWindow(window_root.winId()).toImage();
    };
    screen();
    color.Set(second);
    screen();
    color.Set(first);
    const QImage changed = screen();
    window_root.update();
    EXPECT_TRUE(changed == screen()) << name << " shows what a full repaint does not";
  }

  std::pair<CaptureResult, QImage> Capture(const LayerGlobalKey& key, const char* format) {
    Settle();
    std::optional<std::pair<CaptureResult, QImage>> answer;
    ZXGetCapture(key, format, [&](CaptureResult result, std::vector<uint8_t> bytes) {
      answer = {result, QImage::fromData(bytes.data(), static_cast<int>(bytes.size()))};
    });
    clock_.FinishBackgroundWork();
    return answer.value();
  }
};

TEST_F(PaintingTest, AChangeRepaintsOnlyTheOldAndTheNewPlaceOfItsLayer) {
  const ZXMutableValue<Dp> x(0);
  Show([&] {
    Tile(Color::Blue(), 400, 300);
    Stack(
        "", [&] { Tile(Color::Red(), 20, 10, Modifier().OffsetX(x)); }, At(50, 60));
  });
  TakeRepainted();

  x.Set(100);
  EXPECT_EQ(TakeRepainted(), QRegion(50, 60, 20, 10) + QRegion(150, 60, 20, 10));
  EXPECT_EQ(Pixel({55, 65}), Qt::blue);
  EXPECT_EQ(Pixel({155, 65}), Qt::red);

  Advance(1000);
  EXPECT_TRUE(TakeRepainted().isEmpty());
  EXPECT_EQ(scheduler_.PendingCount(), 0u);
}

// The root lies inside its window, so its pixels lie away from the window's corner, and at twice
// the size on a screen at twice the scale. What lies over part of the box stays over it.
TEST_F(PaintingTest, ARecolouredBoxTakesItsOwnPixelsAndNoOthers) {
  struct Case {
    const char* name;
    std::function<Modifier()> box;
    QColor shown;                // In the box after the change.
    std::function<void()> over;  // Drawn after the box, over (52, 62) to (57, 67) of it.
    QColor shown_over;
  };
  const auto over = [](Color color) {
    return [color] {
      Stack(
          "", [color] { Tile(color, 5, 5); }, At(52, 62));
    };
  };
  const Case cases[] = {
      {"alone", [] { return Modifier(); }, Qt::green},
      {"faded", [] { return Modifier().Opacity(0.5); }, QColor(0, 128, 128)},
      {"under a translucent box", [] { return Modifier(); }, Qt::green, over(Color(0x80FFFFFF)),
       QColor(128, 255, 128)},
      {"under an opaque box", [] { return Modifier(); }, Qt::green, over(Color::Black()),
       Qt::black},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    BlockView* box = nullptr;
    Show([&] {
      Tile(Color::Blue(), 400, 300);
      Stack(
          "", [&] { box = &Tile(Color::Red(), 20, 10, test.box()); }, At(50, 60));
      if (test.over) test.over();
    });
    TakeRepainted();
    box->Recolor(Color::Green());
    EXPECT_EQ(TakeRepainted(), QRegion(50, 60, 20, 10));
    for (const QPoint inside : {QPoint(50, 60), QPoint(69, 69), QPoint(51, 66), QPoint(57, 62)}) {
      EXPECT_THAT(Pixel(inside), LooksLike(test.shown)) << testing::PrintToString(inside);
    }
    for (const QPoint beside : {QPoint(49, 60), QPoint(70, 69), QPoint(50, 59), QPoint(69, 70)}) {
      EXPECT_EQ(Pixel(beside), Qt::blue) << testing::PrintToString(beside);
    }
    if (test.over) {
      EXPECT_THAT(Pixel({52, 62}), LooksLike(test.shown_over));
      EXPECT_THAT(Pixel({56, 66}), LooksLike(test.shown_over));
    }
    EXPECT_TRUE(EqualsFullRepaint());
  }
}

// A border is filled within the bounds of its box, on whole pixels or not, so a framed box that
// changes repaints no pixel beside it, as a check box of a form does.
TEST_F(PaintingTest, AFramedBoxTakesItsOwnPixelsAndNoOthers) {
  BlockView* box = nullptr;
  Show([&] {
    Tile(Color::Blue(), 400, 300);
    Stack(
        "",
        [&] {
          box = &Tile(Color::Red(), 20, 10, Modifier().Border(Color::Black().WithAlpha(0x80), 2));
        },
        At(50, 60));
  });
  TakeRepainted();
  box->Recolor(Color::Green());
  EXPECT_EQ(TakeRepainted(), QRegion(50, 60, 20, 10));
  EXPECT_THAT(Pixel({50, 60}), LooksLike(QColor(0, 0x7F, 0)));
  EXPECT_THAT(Pixel({55, 65}), LooksLike(Qt::green));
  EXPECT_EQ(Pixel({49, 60}), Qt::blue);
  EXPECT_EQ(Pixel({70, 69}), Qt::blue);
  EXPECT_TRUE(EqualsFullRepaint());
}

// A border wider than its box is high crosses over and strokes beyond the box, which is then no
// layer that waits to be recorded within its bounds: a wider box shows its stroke where it grew.
// The tile inside gives the box a layer of its own.
TEST_F(PaintingTest, ABorderWiderThanItsBoxIsRepaintedWhereTheBoxGrows) {
  const ZXMutableValue<Dp> width(40);
  Show([&] {
    Stack(
        "",
        [&] {
          ZXBox(BoxModifier().Size(width, Dp(0)).Border(Color::Black(), 6),
                [&] { Tile(Color::Red(), 4, 4); });
        },
        At(20, 20));
  });
  ASSERT_EQ(Pixel({40, 21}), Qt::black);
  // The first resize tells the layer that its empty bounds are out of sight.
  for (const double wider : {60, 80}) {
    width.Set(Dp(wider));
    TakeRepainted();
    EXPECT_EQ(Pixel({static_cast<int>(wider) + 10, 21}), Qt::black) << wider;
    EXPECT_TRUE(EqualsFullRepaint()) << wider;
  }
}

// Inside a clip, a box's fill and frame on whole pixels are drawn together without smoothing,
// which must leave the same pixels as outside one: the line over the fill, its sides apart.
TEST_F(PaintingTest, AFramedBoxInAClipLooksAsItDoesOutsideOne) {
  const QRect box(50, 60, 20, 10);
  std::vector<QImage> pictures;
  for (const bool clipped : {false, true}) {
    SCOPED_TRACE(clipped ? "clipped" : "unclipped");
    BlockView* tile = nullptr;
    const auto framed_tile = [&] {
      Stack(
          "",
          [&] {
            tile = &Tile(Color::Red(), box.width(), box.height(),
                         Modifier().Border(Color::Black().WithAlpha(0x80), 2));
          },
          At(box.left(), box.top()));
    };
    Show([&] {
      Tile(Color::Blue(), 400, 300);
      if (clipped) {
        Stack("", framed_tile, Modifier().ClipToBounds());
      } else {
        framed_tile();
      }
    });
    TakeRepainted();
    tile->Recolor(Color::Green());
    EXPECT_EQ(TakeRepainted(), QRegion(box));
    EXPECT_THAT(Pixel(box.topLeft()), LooksLike(QColor(0, 0x7F, 0)));
    EXPECT_THAT(Pixel(box.bottomRight()), LooksLike(QColor(0, 0x7F, 0)));
    EXPECT_THAT(Pixel(box.center()), LooksLike(Qt::green));
    EXPECT_EQ(Pixel(box.topLeft() - QPoint(1, 0)), Qt::blue);
    EXPECT_TRUE(EqualsFullRepaint());
    pictures.push_back(Screen().copy(box.adjusted(-2, -2, 2, 2)));
  }
  EXPECT_EQ(pictures[0], pictures[1]);
}

// A repaint that only fills and frames rectangles on whole device pixels, with opaque colours, is
// written without a painter. It must leave what a painter draws: the frame over the fill, what
// lies over both on top, and nothing of them past a clip or through a colour that lets the rest
// show. The whole root's repaint meets a rounded fill, which it leaves to the painter.
TEST_F(PaintingTest, ARepaintOfOpaqueFillsAndFramesShowsWhatAPainterDraws) {
  const Color frame = Color::Black();
  const auto framed = [&](double width) {
    return [&frame, width] { return Modifier().Border(frame, width); };
  };
  const auto plain = [](const std::function<void()>& tile) { tile(); };
  const auto rounded = [](Canvas& canvas, Rect bounds) {
    canvas.DrawRoundRect(Paint().SetFillColor(Color::Black()).SetAntiAlias(true),
                         RoundRect::FromRectAndRadius(bounds, 6));
  };
  struct Case {
    const char* name;
    std::function<Modifier()> tile;
    // Around the tile, which lies at (50, 60) and takes 20 x 10.
    std::function<void(const std::function<void()>&)> around;
    // Drawn after the tile, over (52, 62) to (57, 67) of it.
    std::function<void()> over;
  };
  const auto over = [](Color color) {
    return [color] {
      Stack(
          "", [color] { Tile(color, 5, 5); }, At(52, 62));
    };
  };
  const auto clipped = [](std::function<Modifier()> clip) {
    return [clip](const std::function<void()>& tile) { Stack("", tile, clip()); };
  };
  const Case cases[] = {
      {"framed", framed(1), plain},
      {"framed thickly", framed(3), plain},
      {"framed translucently", [&] { return Modifier().Border(frame.WithAlpha(0x80), 2); }, plain},
      {"framed between pixels", [&] { return At(0.5, 0.25).Border(frame, 1); }, plain},
      {"faded", [&] { return Modifier().Opacity(0.5).Border(frame, 1); }, plain},
      {"under an opaque box", framed(1), plain, over(Color::Green())},
      {"under a translucent box", framed(1), plain, over(Color(0x80FFFFFF))},
      {"in a clip around it", framed(1), clipped([] { return Modifier().ClipToBounds(); })},
      {"in a clip across it", framed(1),
       clipped([] { return Modifier().Size(65, 66).ClipToBounds(); })},
      {"in a rounded clip across it", framed(1),
       clipped([] { return Modifier().Size(66, 68).Clip(Shape::RoundedRectShape(Dp(12))); })},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    BlockView* box = nullptr;
    Show([&] {
      Tile(Color::Blue(), 400, 300);
      test.around([&] {
        Stack(
            "", [&] { box = &Tile(Color::Red(), 20, 10, test.tile()); }, At(50, 60));
      });
      if (test.over) test.over();
      Stack(
          "", [&] { Tile(Color::Transparent(), 20, 20, Modifier().DrawBehind(rounded)); },
          At(300, 200));
    });
    TakeRepainted();
    for (const Color color : {Color::Yellow(), Color::Red(), Color::Yellow()}) {
      box->Recolor(color);
      EXPECT_FALSE(TakeRepainted().isEmpty());
      EXPECT_TRUE(EqualsFullRepaint());
    }
    EXPECT_EQ(Pixel({49, 60}), Qt::blue);
  }
}

TEST_F(PaintingTest, AChangeIsPaintedInTheSameTurnOfTheEventLoopAsItsLayout) {
  BlockView* tile = nullptr;
  Show([&] { tile = &Tile(Color::Red(), 20, 10); });
  TakeRepainted();
  tile->Recolor(Color::Green());
  QCoreApplication::sendPostedEvents(&root(), QEvent::LayoutRequest);
  EXPECT_EQ(RepaintedSoFar(), QRegion(0, 0, 20, 10));
  EXPECT_EQ(Pixel({5, 5}), Qt::green);
}

// A neighbour on whole pixels keeps its pixels; a smoothed edge takes its own with it.
TEST_F(PaintingTest, AChangeRepaintsBeyondWhatIsDrawnOnlyWhereEdgesAreSoft) {
  struct Case {
    const char* name;
    std::function<Modifier()> tile;
    QRegion repainted;
  };
  const auto outline = [](Canvas& canvas, Rect) {
    const Paint pen = Paint().SetStyle(Paint::Style::kStroke).SetStrokeColor(Color::Black());
    canvas.DrawCircle(pen, 10, 10, 10);
  };
  // A smoothed fill shades only pixels inside its bounds, as a button's rounded background does.
  const auto rounded = [](Canvas& canvas, Rect bounds) {
    canvas.DrawRoundRect(Paint().SetFillColor(Color::Black()).SetAntiAlias(true),
                         RoundRect::FromRectAndRadius(bounds, 6));
  };
  const Case cases[] = {
      {"on whole pixels", [] { return Modifier(); }, QRegion(50, 60, 20, 20)},
      {"between pixels", [] { return At(0.5, 0.25); }, QRegion(50, 60, 21, 21)},
      {"with a smoothed outline", [&] { return Modifier().DrawBehind(outline); },
       QRegion(48, 58, 24, 24)},
      {"with a smoothed fill", [&] { return Modifier().DrawBehind(rounded); },
       QRegion(50, 60, 20, 20)},
      {"with a smoothed fill between pixels", [&] { return At(0.5, 0.25).DrawBehind(rounded); },
       QRegion(50, 60, 21, 21)},
      {"rotated", [] { return Modifier().Rotate(45); }, QRegion(44, 54, 32, 32)},
  };
  for (const Case& test : cases) {
    BlockView* tile = nullptr;
    Show([&] {
      Tile(Color::Blue(), 400, 300);
      Stack(
          "", [&] { tile = &Tile(Color::Red(), 20, 20, test.tile()); }, At(50, 60));
    });
    TakeRepainted();
    tile->Recolor(Color::Green());
    EXPECT_EQ(TakeRepainted(), test.repainted) << test.name;
    EXPECT_TRUE(EqualsFullRepaint()) << test.name;
  }
}

// A rounded background that a hover recolours again and again, as a grid of buttons has, takes its
// own pixels and spares its neighbours'.
TEST_F(PaintingTest, ARecolouredRoundedBackgroundRepaintsOnlyItsOwnPixels) {
  const ZXMutableValue<Color> color(Color::Red());
  const auto button = [](const ZXValue<Color>& color) {
    ZXBox(BoxModifier().Size(40, 20).Background(color, Shape::RoundedRectShape(Dp(6))));
  };
  Show([&] {
    Tile(Color::Blue(), 400, 300);
    Stack(
        "",
        [&] {
          ZXRow(RowModifier(), [&] {
            button(Color::Black());
            button(color);
            button(Color::Black());
          });
        },
        At(50, 60));
  });
  TakeRepainted();
  for (const Color next : {Color::Green(), Color::Red(), Color::Green()}) {
    color.Set(next);
    EXPECT_EQ(TakeRepainted(), QRegion(90, 60, 40, 20));
    EXPECT_TRUE(EqualsFullRepaint());
  }
}

// A bound background that takes its new colour in place paints it, whatever else changes in the
// same frame or in the frames between: its own layer's properties, its size or place, a neighbour's
// colour. Each case runs a frame of the change with a new colour, one of the change alone, and one
// of a new colour alone.
TEST_F(PaintingTest, ARecolouredBackgroundShowsItsColourWhateverChangesWithIt) {
  const ZXMutableValue<Color> color(Color::Red());
  const ZXMutableValue<Color> neighbour(Color::Black());
  const ZXMutableValue<double> alpha(1);
  const ZXMutableValue<Dp> width(40);
  const ZXMutableValue<Dp> x(0);
  struct Case {
    const char* name;
    std::function<void(int)> change;  // The change of frame 0, 1, ...
    bool rounded = true;
  };
  const Case cases[] = {
      {"nothing else", [](int) {}},
      {"faded", [&](int frame) { alpha.Set(frame % 2 == 0 ? 0.5 : 0.25); }},
      {"widened", [&](int frame) { width.Set(44 + 4 * frame); }},
      // A plain fill takes its new rectangle in place, and its layer its new bounds.
      {"widened, plain", [&](int frame) { width.Set(44 + 4 * frame); }, false},
      {"moved", [&](int frame) { x.Set(3 + 3 * frame); }},
      {"beside a recoloured neighbour",
       [&](int frame) { neighbour.Set(frame % 2 == 0 ? Color::Green() : Color::Black()); }},
      // The neighbour comes first and takes its colour in place; the batch takes the box.
      {"widened beside a recoloured neighbour",
       [&](int frame) {
         neighbour.Set(frame % 2 == 0 ? Color::Green() : Color::Black());
         width.Set(44 + 4 * frame);
       }},
  };
  // The box's colour over the white root, at its opacity, along its row from edge to edge, the
  // white beside it, and the neighbour's colour.
  const auto expect_shown = [&](QColor color, const char* step, int frame) {
    const QColor beside = QColor::fromRgba(neighbour.SnapshotValue().argb());
    EXPECT_THAT(Pixel({70, 70}), LooksLike(beside)) << step << ", frame " << frame;
    const double opacity = alpha.SnapshotValue();
    const auto mix = [opacity](int channel) {
      return static_cast<int>(std::lround(channel * opacity + 255 * (1 - opacity)));
    };
    const QColor shown(mix(color.red()), mix(color.green()), mix(color.blue()));
    const int right = 50 + 200 + static_cast<int>(x.SnapshotValue().value);
    const int left = right - static_cast<int>(width.SnapshotValue().value);
    for (const int at : {left + 2, (left + right) / 2, right - 3}) {
      EXPECT_THAT(Pixel({at, 70}), LooksLike(shown)) << step << ", frame " << frame << " at " << at;
    }
    EXPECT_THAT(Pixel({left - 2, 70}), LooksLike(Qt::white)) << step << ", frame " << frame;
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    color.Set(Color::Red());
    neighbour.Set(Color::Black());
    alpha.Set(1);
    width.Set(40);
    x.Set(0);
    Show([&] {
      Stack(
          "",
          [&] {
            // The box stands at the end of a place of a fixed size, so that its layer alone
            // changes with it, and a new width moves it.
            ZXRow(RowModifier().Size(200, 20), [&] {
              ZXBox(BoxModifier().Size(40, 20).Background(neighbour));
              ZXBox(Alignment::CenterEnd(), BoxModifier().Size(160, 20), [&] {
                ZXBox(BoxModifier()
                          .OffsetX(x)
                          .Opacity(alpha)
                          .Size(width, Dp(20))
                          .Background(color, test.rounded ? Shape::RoundedRectShape(Dp(6))
                                                          : Shape::Rectangle()));
              });
            });
          },
          At(50, 60));
    });
    // Colours alone, first: those that follow are written into the fill in place.
    for (const Color next : {Color::Green(), Color::Red()}) {
      color.Set(next);
      Settle();
    }
    const QColor colors[] = {Qt::blue, Qt::green, Qt::red};
    for (int frame = 0; frame < 3; ++frame) {
      const QColor now = colors[frame];
      const QColor next = colors[(frame + 1) % 3];
      color.Set(Color(now.rgba()));
      test.change(2 * frame);
      ASSERT_TRUE(EqualsFullRepaint()) << "new colour with a change, frame " << frame;
      expect_shown(now, "new colour with a change", frame);
      test.change(2 * frame + 1);
      ASSERT_TRUE(EqualsFullRepaint()) << "change alone, frame " << frame;
      expect_shown(now, "change alone", frame);
      color.Set(Color(next.rgba()));
      ASSERT_TRUE(EqualsFullRepaint()) << "new colour alone, frame " << frame;
      expect_shown(next, "new colour alone", frame);
    }
  }
}

// A fill or a frame on whole pixels needs no smoothing of its own, but a rounded clip around it
// still smooths its edge: along the clipped corners, pixels blend the blue into the white behind.
TEST_F(PaintingTest, ARoundedClipSmoothsTheCornersOfTheFillsAndFramesInIt) {
  constexpr int kSide = 40;
  for (const bool framed : {false, true}) {
    SCOPED_TRACE(framed ? "framed" : "filled");
    Show([&] {
      ZXBox(BoxModifier().Size(kSide, kSide).Clip(Shape::RoundedRectShape(Dp(kSide / 2))), [&] {
        BoxModifier inner = BoxModifier().FillMaxSize();
        if (framed) {
          ZXBox(std::move(inner).Border(Color::Blue(), kSide / 4));
        } else {
          ZXBox(std::move(inner).Background(Color::Blue()));
        }
      });
    });
    const QImage screen = Screen();
    const int corner = static_cast<int>(kSide / 4 * screen.devicePixelRatio());
    int blended = 0;
    for (int y = 0; y < corner; ++y) {
      for (int x = 0; x < corner; ++x) {
        const QRgb pixel = screen.pixel(x, y);
        blended += pixel != qRgb(255, 255, 255) && pixel != qRgb(0, 0, 255);
      }
    }
    EXPECT_GT(blended, corner / 2);
  }
}

// Painting looks children up along the axis on which they lie, which must not lose one that
// lies out of order or over another.
TEST_F(PaintingTest, ManyChildrenInAnyOrderArePaintedWhereverTheyLie) {
  constexpr int kTiles = 60;
  std::vector<BlockView*> tiles;
  std::vector<std::unique_ptr<ZXMutableValue<Dp>>> offsets;
  std::mt19937 random(11);
  Show([&] {
    Stack("", [&] {
      for (int i = 0; i < kTiles; ++i) {
        // Most go down in order, as in a column, and some go back up or across.
        const double y = i % 7 == 0 ? random() % 280 : i * 4.5;
        auto& offset = *offsets.emplace_back(std::make_unique<ZXMutableValue<Dp>>(random() % 360));
        tiles.push_back(&Tile(0xFF000000 | random() % 0xFFFFFF, 30, 12,
                              Modifier().OffsetX(offset).OffsetY(Dp(y))));
      }
    });
  });
  for (int step = 0; step < 60; ++step) {
    const size_t i = random() % kTiles;
    if (step % 3 == 0) {
      offsets[i]->Set(random() % 360);
    } else {
      tiles[i]->Recolor(0xFF000000 | random() % 0xFFFFFF);
    }
    ASSERT_TRUE(EqualsFullRepaint()) << "after step " << step;
  }
}

// Among hundreds of children, a move of a few is taken in without reading all the others again.
// Wherever they go, even far from their neighbours, the list paints as one built with them there.
TEST_F(PaintingTest, AFewChildrenMovedAmongHundredsPaintAsIfBuiltWhereTheyAre) {
  constexpr int kTiles = 400;
  std::mt19937 random(23);
  std::vector<QRgb> colors;
  std::vector<std::pair<int, int>> places;
  for (int i = 0; i < kTiles; ++i) {
    colors.push_back(0xFF000000 | random() % 0xFFFFFF);
    places.emplace_back(random() % 360, i * 2);
  }
  const auto show = [&](std::vector<std::unique_ptr<ZXMutableValue<Dp>>>* offsets) {
    Show([&] {
      Stack("", [&] {
        for (int i = 0; i < kTiles; ++i) {
          auto& x = *offsets->emplace_back(std::make_unique<ZXMutableValue<Dp>>(places[i].first));
          auto& y = *offsets->emplace_back(std::make_unique<ZXMutableValue<Dp>>(places[i].second));
          // Each on a layer of its own, as a text is.
          Tile(colors[i], 30, 12,
               Modifier().OffsetX(x).OffsetY(y).Layer(RenderLayerProperties(),
                                                      LayerProperty::kAlpha));
        }
      });
    });
  };
  std::vector<std::unique_ptr<ZXMutableValue<Dp>>> offsets;
  show(&offsets);
  std::vector<size_t> moved;
  for (int step = 0; step < 12; ++step) {
    // One or two tiles at a time, from anywhere in the list to anywhere on the screen or off it.
    for (int count = 0; count <= step % 2; ++count) {
      const size_t i = moved.emplace_back(random() % kTiles);
      places[i] = {static_cast<int>(random() % 400) - 20, static_cast<int>(random() % 900) - 20};
      offsets[2 * i]->Set(places[i].first);
      offsets[2 * i + 1]->Set(places[i].second);
    }
    Settle();
  }
  const QImage shown = Screen();
  // Where a tile that moved lies on the screen, the last of the tiles there shows.
  for (const size_t i : moved) {
    const QPoint middle(places[i].first + 15, places[i].second + 6);
    if (!QRect(QPoint(), kRootSize).contains(middle)) continue;
    int topmost = kTiles - 1;
    while (!QRect(places[topmost].first, places[topmost].second, 30, 12).contains(middle)) {
      --topmost;
    }
    EXPECT_EQ(Pixel(middle), QColor(colors[topmost])) << "tile " << i;
  }

  std::vector<std::unique_ptr<ZXMutableValue<Dp>>> fresh_offsets;
  show(&fresh_offsets);
  EXPECT_EQ(Screen(), shown);
}

// Among many children, the paint and the search for what covers its area look up those near it
// once for both. A later repaint of the same area must find the child that has come into it since,
// from out of sight, where its old place asked for no repaint.
TEST_F(PaintingTest, ARepaintOfTheSameAreaFindsAChildThatHasComeIntoIt) {
  constexpr int kTiles = 10;
  constexpr double kSpacing = 20;
  const ZXMutableValue<Dp> last_top(1000);
  BlockView* first = nullptr;
  Show([&] {
    Stack("", [&] {
      first = &Tile(Color::Red(), 30, 12);
      for (int i = 1; i < kTiles - 1; ++i) {
        Tile(Color::Blue(), 30, 12, Modifier().OffsetY(Dp(kSpacing * i)));
      }
      Tile(Color::Green(), 30, 12, Modifier().OffsetY(last_top));
    });
  });
  TakeRepainted();
  first->Recolor(Color::Black());
  ASSERT_EQ(TakeRepainted(), QRegion(0, 0, 30, 12));

  last_top.Set(0);
  ASSERT_EQ(TakeRepainted(), QRegion(0, 0, 30, 12));
  EXPECT_EQ(Pixel({5, 5}), Qt::green);
  EXPECT_TRUE(EqualsFullRepaint());
}

constexpr int kItemHeight = 20;
constexpr int kListWidth = 120;
constexpr int kListHeight = 200;

// However far and whichever way it goes, and whatever comes into sight, it ends like a full
// repaint.
// A box that only fills its bounds with constants draws into its parent's layer, between the
// siblings that have layers of their own as the tree orders them.
TEST_F(PaintingTest, PlainBoxesShareTheirParentsLayerAndKeepTheirPlaceInTheOrder) {
  const ZXMutableValue<Color> color(Color::Green());
  const ZXMutableValue<Dp> x(40);
  std::vector<View*> boxes;
  Show([&] {
    Stack("", [&] {
      boxes.push_back(&ZXBox(BoxModifier().Size(Dp(40)).Background(Color::Red())));
      boxes.push_back(&ZXBox(BoxModifier().Size(Dp(40)).OffsetX(Dp(20)).Background(color)));
      boxes.push_back(&ZXBox(BoxModifier().Size(Dp(40)).OffsetX(x).Background(Color::Blue())));
    });
  });
  const auto has_own_layer = [](const View* box) {
    return box->GetInspectorInfo().Get("render_node").GetBoolean("is_native_layer_constructed");
  };
  EXPECT_FALSE(has_own_layer(boxes[0]));
  EXPECT_TRUE(has_own_layer(boxes[1]));  // Its colour may change.
  EXPECT_TRUE(has_own_layer(boxes[2]));  // It comes after one with a layer.
  EXPECT_EQ(Pixel({10, 10}), Qt::red);
  EXPECT_EQ(Pixel({30, 10}), Qt::green);
  EXPECT_EQ(Pixel({70, 10}), Qt::blue);

  TakeRepainted();
  color.Set(Color::Yellow());
  EXPECT_EQ(TakeRepainted(), QRegion(20, 0, 40, 40));
  x.Set(Dp(10));
  EXPECT_EQ(Pixel({5, 10}), Qt::red);
  EXPECT_EQ(Pixel({15, 10}), Qt::blue);
  EXPECT_EQ(Pixel({55, 10}), Qt::yellow);
  EXPECT_TRUE(EqualsFullRepaint());

  ResizeRoot({300, 200});
  EXPECT_EQ(Pixel({5, 10}), Qt::red);
  EXPECT_TRUE(EqualsFullRepaint());
}

// A resize moves and stretches the boxes of a row, which draw into the row's layer; each is
// repainted where it was and where it is.
TEST_F(PaintingTest, PlainBoxesThatAResizeMovesLeaveNothingBehind) {
  Show([&] {
    ZXRow(RowModifier().Height(Dp(20)).FillMaxWidth(), [&] {
      for (const Color color : {Color::Red(), Color::Green(), Color::Blue()}) {
        ZXBox(BoxModifier().Then(ZXRowWeight(1.0)).FillMaxHeight().Background(color));
      }
      ZXBox(BoxModifier().Width(Dp(30)).FillMaxHeight().Background(Color::Yellow()));
    });
  });
  for (const int width : {270, 390, 150}) {
    TakeRepainted();
    ResizeRoot({width, 100});
    const int box = (width - 30) / 3;
    EXPECT_TRUE(TakeRepainted().contains(QRect(0, 0, width, 20))) << width;
    EXPECT_EQ(Pixel({box - 1, 10}), Qt::red) << width;
    EXPECT_EQ(Pixel({box, 10}), Qt::green) << width;
    EXPECT_EQ(Pixel({3 * box, 10}), Qt::yellow) << width;
    EXPECT_TRUE(EqualsFullRepaint()) << width;
  }
}

// A field's own widgets follow its resize, and would have Qt paint their place again after the
// layers have painted it.
TEST_F(PaintingTest, AResizeOfTextFieldsPaintsOnce) {
  Show([&] {
    ZXColumn(ColumnModifier().FillMaxWidth(), [&] {
      for (int row = 0; row < 8; ++row) {
        ZXRow(RowModifier().FillMaxWidth().Height(Dp(20)), [&] {
          ZXText("label", TextModifier().Width(60).Height(20));
          ZXTextField(TextFieldState::Create("text"),
                      TextFieldModifier().Then(ZXRowWeight(1.0)).Height(20));
        });
      }
    });
  });
  struct PaintCounter final : QObject {
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Paint) ++paints;
      return false;
    }
    int paints = 0;
  } counter;
  root().installEventFilter(&counter);
  for (const int width : {270, 390, 270}) {
    Settle();
    counter.paints = 0;
    ResizeRoot({width, 200});
    Settle();
    EXPECT_EQ(counter.paints, 1) << width;
    EXPECT_TRUE(EqualsFullRepaint()) << width;
  }
}

// Sixty rows of ten weighted boxes in a scroll view that fills the root, which shows fifteen of
// them. A row that has not been painted since a resize records its boxes only once it is.
class ScrolledGridTest : public PaintingTest {
 protected:
  static constexpr int kRows = 60;
  static constexpr int kRowHeight = 20;
  static constexpr int kBoxesPerRow = 10;
  static constexpr int kWheelStep = 120;

  static QRgb ColorAt(int row, int column) { return qRgb(row * 4, column * 24, 128); }

  // From `first_row` on. The first box of `reaching_row` is taller than the row by `reach`, and
  // stands on the row's bottom edge.
  void ShowGrid(int first_row = 0, int reaching_row = -1, double reach = 0) {
    rows_.clear();
    Show([&] {
      ZXVerticalScrollView(ScrollViewModifier().FillMaxSize().ScrollbarMode(ScrollbarMode::kNever),
                           [&] {
                             ZXColumn(ColumnModifier().FillMaxWidth(), [&] {
                               for (int row = first_row; row < kRows; ++row) {
                                 AddRow(row, row == reaching_row ? reach : 0);
                               }
                             });
                           });
    });
  }

  void AddRow(int row, double reach) {
    rows_.push_back(&ZXRow(RowModifier().Height(Dp(kRowHeight)).FillMaxWidth(), [&] {
      for (int column = 0; column < kBoxesPerRow; ++column) {
        BoxModifier box = BoxModifier().Then(ZXRowWeight(1.0)).FillMaxHeight();
        if (reach != 0 && column == 0) {
          box = std::move(box)
                    .WrapContentHeight(Alignment::Bottom(), /*unbounded=*/true)
                    .Height(Dp(kRowHeight + reach));
        }
        ZXBox(std::move(box).Background(Color(ColorAt(row, column))));
      }
    }));
  }

  // Rows of texts of many lengths from `first_row` on, every other one aligned by `odd_rows`.
  void ShowTexts(int first_row, TextAlign odd_rows = TextAlign::Left) {
    Show([&] {
      ZXVerticalScrollView(ScrollViewModifier().FillMaxSize().ScrollbarMode(ScrollbarMode::kNever),
                           [&] {
                             ZXColumn(ColumnModifier().FillMaxWidth(), [&] {
                               for (int row = first_row; row < kRows; ++row) {
                                 ZXText("Row " + std::to_string(row) + std::string(row % 7, 'W'),
                                        TextModifier()
                                            .FillMaxWidth()
                                            .Height(Dp(kRowHeight))
                                            .Padding(3, 0)
                                            .FontSize(TextUnit(14))
                                            .TextAlign(row % 2 == 1 ? odd_rows : TextAlign::Left));
                               }
                             });
                           });
    });
  }

  // Framed fields from `first_row` on, one to a row, as a form has them.
  void ShowFields(int first_row) {
    Show([&] {
      ZXVerticalScrollView(ScrollViewModifier().FillMaxSize().ScrollbarMode(ScrollbarMode::kNever),
                           [&] {
                             ZXColumn(ColumnModifier().FillMaxWidth(), [&] {
                               for (int row = first_row; row < kRows; ++row) {
                                 ZXTextField(TextFieldState::Create("Field " + std::to_string(row)),
                                             TextFieldModifier()
                                                 .FillMaxWidth()
                                                 .Height(Dp(kRowHeight))
                                                 .Border(Color(0xFF808080), 1)
                                                 .Padding(4, 2)
                                                 .FontSize(TextUnit(14)));
                               }
                             });
                           });
    });
  }

  // Rows from `first_row` on of a weighted box, a text and a box around a text, which a change of
  // width moves along x.
  void ShowMovingTexts(int first_row) {
    Show([&] {
      ZXVerticalScrollView(
          ScrollViewModifier().FillMaxSize().ScrollbarMode(ScrollbarMode::kNever), [&] {
            ZXColumn(ColumnModifier().FillMaxWidth(), [&] {
              for (int row = first_row; row < kRows; ++row) {
                ZXRow(RowModifier().Height(Dp(kRowHeight)).FillMaxWidth(), [&] {
                  ZXBox(BoxModifier()
                            .Then(ZXRowWeight(1.0))
                            .FillMaxHeight()
                            .Background(Color(ColorAt(row, 0))));
                  ZXText("Row " + std::to_string(row),
                         TextModifier().Width(Dp(60)).FillMaxHeight().FontSize(TextUnit(14)));
                  ZXBox(BoxModifier().Width(Dp(30)).FillMaxHeight().Background(Color::Red()), [&] {
                    ZXText(std::to_string(row % 10), TextModifier().FontSize(TextUnit(14)));
                  });
                });
              }
            });
          });
    });
  }

  // The display list of a row's layer, as the inspector shows it.
  static Variant DisplayListOf(const View& row) {
    return row.GetInspectorInfo().Get("render_node").Get("layers").At(0).Get("layer_info");
  }

  std::vector<View*> rows_;
};

// Rows that a resize leaves out of sight come into it as they would have been painted at once: as
// in a tree that shows them from the start.
TEST_F(ScrolledGridTest, RowsThatComeIntoSightAfterAResizePaintAsIfTheyHadBeenShownAtOnce) {
  // A notch of the wheel towards the user scrolls down by 120, six rows.
  constexpr int kNotches = 5;
  constexpr int kScrolledRows = kNotches * kWheelStep / kRowHeight;
  for (const int width : {316, 260}) {
    ShowGrid();
    ResizeRoot({width, kRootSize.height()});
    for (int step = 0; step < kNotches; ++step) {
      Wheel({width / 2, 100}, {0, -kWheelStep});
      ASSERT_TRUE(EqualsFullRepaint()) << width << " " << step;
    }
    const QImage scrolled = Screen();
    EXPECT_EQ(Pixel({width - 2, 5}), QColor(ColorAt(kScrolledRows, kBoxesPerRow - 1))) << width;

    ShowGrid(kScrolledRows);
    ResizeRoot({width, kRootSize.height()});
    EXPECT_EQ(scrolled, Screen()) << width;
  }
}

// A row out of sight takes new colours, comes into sight with the last of them, and takes the next
// one there.
TEST_F(ScrolledGridTest, ARowRecolouredOutOfSightComesIntoSightInItsLastColour) {
  // Below the root until the wheel turns twice, which brings it to 160.
  constexpr int kRecoloured = 20;
  const ZXMutableValue<Color> color(Color::Red());
  Show([&] {
    ZXVerticalScrollView(
        ScrollViewModifier().FillMaxSize().ScrollbarMode(ScrollbarMode::kNever), [&] {
          ZXColumn(ColumnModifier().FillMaxWidth(), [&] {
            for (int row = 0; row < kRows; ++row) {
              const ZXValue<Color> fill =
                  row == kRecoloured ? ZXValue<Color>(color) : ZXValue<Color>(ColorAt(row, 0));
              ZXBox(BoxModifier()
                        .FillMaxWidth()
                        .Height(Dp(kRowHeight))
                        .Background(fill, Shape::RoundedRectShape(Dp(4))));
            }
          });
        });
  });
  for (const Color next : {Color::Green(), Color::Blue()}) {
    color.Set(next);
    ASSERT_TRUE(EqualsFullRepaint());
  }
  for (int notch = 0; notch < 2; ++notch) {
    Wheel({200, 100}, {0, -kWheelStep});
    ASSERT_TRUE(EqualsFullRepaint()) << notch;
  }
  EXPECT_EQ(Pixel({200, 170}), Qt::blue);
  color.Set(Color::Red());
  ASSERT_TRUE(EqualsFullRepaint());
  EXPECT_EQ(Pixel({200, 170}), Qt::red);
}

// Texts that a resize leaves out of sight, which wait to be recorded while their glyphs lie within
// their layers, come into sight as a tree that shows them from the start paints them, at a wide
// and at a narrow width.
TEST_F(ScrolledGridTest, TextsThatComeIntoSightAfterAResizePaintAsIfTheyHadBeenShownAtOnce) {
  constexpr int kNotches = 5;
  constexpr int kScrolledRows = kNotches * kWheelStep / kRowHeight;
  for (const int width : {316, 120}) {
    ShowTexts(0);
    ResizeRoot({width, kRootSize.height()});
    for (int step = 0; step < kNotches; ++step) {
      Wheel({width / 2, 100}, {0, -kWheelStep});
      ASSERT_TRUE(EqualsFullRepaint()) << width << " " << step;
    }
    const QImage scrolled = Screen();

    ShowTexts(kScrolledRows);
    ResizeRoot({width, kRootSize.height()});
    EXPECT_EQ(scrolled, Screen()) << width;
  }
}

// Texts that lie out of sight from the first frame on let what they draw wait until a paint needs
// it, where the glyphs of each reach past its layer, which a line's height takes. They come into
// sight, repainted piece by piece as the wheel scrolls them in, as texts that a resize recorded and
// handed over again while they lay there.
TEST_F(ScrolledGridTest, TextsOutOfSightFromTheFirstFrameComeIntoSightAsTextsRecordedThere) {
  constexpr int kNotches = 4;
  const auto show = [&] {
    Show([&] {
      ZXVerticalScrollView(
          ScrollViewModifier().FillMaxSize().ScrollbarMode(ScrollbarMode::kNever), [&] {
            ZXColumn(ColumnModifier().FillMaxWidth(), [&] {
              for (int row = 0; row < kRows; ++row) {
                ZXText("Row " + std::to_string(row) + " gjpqy" + std::string(row % 5, 'W'),
                       TextModifier().FontSize(TextUnit(13 + row % 3)));
              }
            });
          });
    });
  };
  const auto scroll = [&] {
    for (int step = 0; step < kNotches; ++step) {
      Wheel({200, 100}, {0, -kWheelStep});
      EXPECT_TRUE(EqualsFullRepaint()) << step;
    }
    return Screen();
  };
  show();
  ResizeRoot({kRootSize.width() - 40, kRootSize.height()});
  ResizeRoot(kRootSize);
  const QImage recorded = scroll();
  // The texts that came last into sight show, at the bottom of the root.
  const QImage bottom =
      recorded.copy(0, recorded.height() * 3 / 4, recorded.width() / 2, recorded.height() / 4);
  bool one_colour = true;
  for (int y = 0; y < bottom.height() && one_colour; ++y) {
    for (int x = 0; x < bottom.width() && one_colour; ++x) {
      one_colour = bottom.pixel(x, y) == bottom.pixel(0, 0);
    }
  }
  EXPECT_FALSE(one_colour);

  show();
  EXPECT_EQ(scroll(), recorded);
}

// A text that a resize leaves waiting out of sight is not handed to the platform again by the next
// resize, and one that has come into sight since is: either paints where its glyphs go at the
// width of the last resize, centred or not, and a centred one now far beyond its former width.
TEST_F(ScrolledGridTest, TextsThatWaitedThroughResizesPaintAtTheLastWidth) {
  constexpr int kNotches = 3;
  constexpr int kScrolledRows = kNotches * kWheelStep / kRowHeight;
  constexpr int kLastWidth = 380;
  ShowTexts(0, TextAlign::Center);
  ResizeRoot({160, kRootSize.height()});
  ResizeRoot({120, kRootSize.height()});
  for (int step = 0; step < kNotches; ++step) {
    Wheel({100, 100}, {0, -kWheelStep});
    ASSERT_TRUE(EqualsFullRepaint()) << step;
  }
  ResizeRoot({kLastWidth, kRootSize.height()});
  const QImage resized = Screen();
  for (int step = 0; step < kNotches; ++step) {
    Wheel({100, 100}, {0, -kWheelStep});
    ASSERT_TRUE(EqualsFullRepaint()) << step;
  }
  const QImage scrolled = Screen();

  for (const auto& [first_row, picture] :
       {std::pair{kScrolledRows, resized}, std::pair{2 * kScrolledRows, scrolled}}) {
    ShowTexts(first_row, TextAlign::Center);
    ResizeRoot({kLastWidth, kRootSize.height()});
    EXPECT_EQ(picture, Screen()) << first_row;
  }
}

// Texts that changes of width alone leave out of sight come into it, without being placed anew,
// as the clip above them grows, as the column is moved up over them, or as a sibling above them
// shrinks. They are painted at the width that they have now, as a tree that was shown at that
// width and in that state from the start paints them, also where a paint that Qt starts covers
// only what lies beyond an earlier, narrower width.
TEST_F(ScrolledGridTest, TextsThatWidthsLeftOutOfSightPaintAtTheLastWhenAnAncestorBringsThemIn) {
  constexpr int kWidth = 360;
  constexpr int kLowRoot = 200;
  constexpr double kAbove = 180;
  struct State {
    int root_height = kRootSize.height();
    double column_offset = 0;
    double above = 0;  // The height of a box above the texts.
  };
  struct Case {
    const char* name;
    State before;  // With the texts out of sight that come into it after.
    State after;
  };
  const Case cases[] = {
      {"the root grows taller", {.root_height = kLowRoot}, {}},
      {"the column moves up", {}, {.column_offset = -kAbove}},
      {"a sibling above shrinks", {.above = kAbove}, {}},
  };
  const ZXMutableValue<Dp> column_offset(0);
  const ZXMutableValue<Dp> above(0);
  const auto show = [&](const State& state) {
    column_offset.Set(state.column_offset);
    above.Set(state.above);
    Show([&] {
      ZXVerticalScrollView(
          ScrollViewModifier().FillMaxSize().ScrollbarMode(ScrollbarMode::kNever), [&] {
            ZXColumn(ColumnModifier().FillMaxWidth().OffsetY(column_offset), [&] {
              ZXBox(BoxModifier().FillMaxWidth().Height(above));
              for (int row = 0; row < kRows; ++row) {
                ZXText("Row " + std::to_string(row) + std::string(row % 7, 'W'),
                       TextModifier()
                           .FillMaxWidth()
                           .Height(Dp(kRowHeight))
                           .Padding(3, 0)
                           .FontSize(TextUnit(14))
                           .TextAlign(row % 2 == 1 ? TextAlign::Right : TextAlign::Center));
              }
            });
          });
    });
  };
  const QRect beyond_narrow(kWidth / 2, 0, kWidth / 2, kRootSize.height());
  for (const Case& test : cases) {
    show(test.after);
    ResizeRoot({kWidth, test.after.root_height});
    const QImage expected = Screen();

    show(test.before);
    // The first change of width tells which texts lie out of sight, which the later ones leave
    // there, each wider than the last.
    for (const int width : {kRootSize.width(), 160, 220, 300, kWidth}) {
      ResizeRoot({width, test.before.root_height});
      ASSERT_TRUE(EqualsFullRepaint()) << test.name << " " << width;
    }
    if (test.after.root_height != test.before.root_height) {
      ResizeRoot({kWidth, test.after.root_height});
    }
    column_offset.Set(test.after.column_offset);
    above.Set(test.after.above);
    EXPECT_EQ(Screen(), expected) << test.name;
    root().update(beyond_narrow);
    EXPECT_EQ(Screen(), expected) << test.name << ", painted again beyond the narrowest width";
  }
}

// Framed fields that a resize leaves out of sight, which wait to be recorded while what they paint
// lies within their layers, come into sight as a tree that shows them from the start paints them.
TEST_F(ScrolledGridTest, FramedFieldsOutOfSightWaitThroughAResizeAndComeIntoSightAsIfShownAtOnce) {
  constexpr int kNotches = 3;
  constexpr int kScrolledRows = kNotches * kWheelStep / kRowHeight;
  constexpr int kWidth = 240;
  const LogCapture log;
  ShowFields(0);
  ResizeRoot({kWidth, kRootSize.height()});
  for (int step = 0; step < kNotches; ++step) {
    Wheel({kWidth / 2, 100}, {0, -kWheelStep});
    ASSERT_TRUE(EqualsFullRepaint()) << step;
  }
  const QImage scrolled = Screen();
  // Recorded as they come into sight, outside any pass, in the tree's density.
  EXPECT_THAT(log.Errors(), testing::IsEmpty());

  ShowFields(kScrolledRows);
  ResizeRoot({kWidth, kRootSize.height()});
  EXPECT_EQ(scrolled, Screen());
}

// Texts that changes of width move along x while they lie out of sight, alone or inside a box,
// come into sight where a tree shown at the last width from the start paints them.
TEST_F(ScrolledGridTest, TextsMovedAlongXOutOfSightComeIntoSightWhereTheyNowLie) {
  constexpr int kNotches = 3;
  constexpr int kScrolledRows = kNotches * kWheelStep / kRowHeight;
  constexpr int kLastWidth = 280;
  ShowMovingTexts(0);
  for (const int width : {300, 240, kLastWidth}) {
    ResizeRoot({width, kRootSize.height()});
    ASSERT_TRUE(EqualsFullRepaint()) << width;
  }
  for (int step = 0; step < kNotches; ++step) {
    Wheel({kLastWidth / 2, 100}, {0, -kWheelStep});
    ASSERT_TRUE(EqualsFullRepaint()) << step;
  }
  const QImage scrolled = Screen();

  ShowMovingTexts(kScrolledRows);
  ResizeRoot({kLastWidth, kRootSize.height()});
  EXPECT_EQ(scrolled, Screen());
}

// A reader of a layer that has not been painted since it changed sees all that it draws.
TEST_F(ScrolledGridTest, TheDisplayListOfARowOutOfSightHoldsAllOfItsBoxesWhereTheyAre) {
  ShowGrid();
  constexpr int kWidth = 300;
  ResizeRoot({kWidth, kRootSize.height()});
  const Variant info = DisplayListOf(*rows_[kRows - 1]);
  EXPECT_FALSE(info.GetBoolean("dirty"));
  const Variant list = info.Get("display_list");
  ASSERT_EQ(list.Size(), kBoxesPerRow + 1u);
  for (int column = 0; column < kBoxesPerRow; ++column) {
    const Variant op = list.At(column);
    EXPECT_EQ(op.GetString("op_type"), "DrawRect") << column;
    EXPECT_EQ(Rect::From(op.Get("op_params").Get("rect")),
              Rect(column * 30.0, 0, (column + 1) * 30.0, kRowHeight))
        << column;
  }
  EXPECT_EQ(list.At(kBoxesPerRow).GetString("op_type"), "DrawChildren");
}

// A row whose box reaches above it comes into sight before its bounds do, and is painted there.
TEST_F(ScrolledGridTest, ARowThatDrawsBeyondItsBoundsIsPaintedWhereItDraws) {
  // After a notch of the wheel, the row lies 20 below the bottom edge, and its box 20 above it.
  constexpr int kReachingRow = (kWheelStep + kRootSize.height() + 20) / kRowHeight;
  constexpr int kReach = 60;
  ShowGrid(0, kReachingRow, kReach);
  ResizeRoot({300, kRootSize.height()});
  Wheel({150, 100}, {0, -kWheelStep});
  EXPECT_EQ(Pixel({10, kRootSize.height() - 30}), QColor(ColorAt(kReachingRow, 0)));
  EXPECT_EQ(Pixel({40, kRootSize.height() - 30}), QColor(ColorAt(kReachingRow - 3, 1)));
  EXPECT_TRUE(EqualsFullRepaint());
}

// A list of 300 differently coloured items, in a root that Qt takes to be opaque.
class ScrolledListTest : public PaintingTest {
 protected:
  // Of coloured boxes, or of texts.
  void ShowList(bool texts = false) {
    VariantArray items;
    for (int i = 0; i < 300; ++i) items.push_back(VariantMap{{"id", i}});
    Show([&] {
      const auto box = [](int, LazyItem* item) {
        const auto color = item->ItemVariantValue().Map([](const Variant& data) {
          return Color(0xFF000000 | static_cast<uint32_t>(data.GetInteger("id")) * 0x2F1B07);
        });
        ZXBox(BoxModifier().Height(kItemHeight).FillMaxWidth().Background(color));
      };
      const auto text = [](int, LazyItem* item) {
        ZXText(item->ItemVariantValue().Map([](const Variant& data) {
          return "Item " + std::to_string(data.GetInteger("id"));
        }),
               TextModifier().Height(kItemHeight).Padding(3, 0).FontSize(TextUnit(14)));
      };
      ZXLazyColumn(Variant(items), LazyViewModifier().Size(kListWidth, kListHeight),
                   texts ? LazyItemContent(text) : LazyItemContent(box), nullptr, state_);
    });
    // Qt moves the pixels only of an opaque widget.
    root().setAutoFillBackground(true);
  }

  // The rows of the list that a scroll by `distance` repaints.
  int RowsRepaintedByScroll(int distance) {
    TakeRepainted();
    state_->ScrollBy(distance);
    std::set<int> rows;
    for (const QRect& rect : TakeRepainted()) {
      for (int y = rect.top(); y <= rect.bottom(); ++y) rows.insert(y);
    }
    return static_cast<int>(rows.size());
  }

  const std::shared_ptr<LazyViewState> state_ = std::make_shared<LazyViewState>();
};

TEST_F(ScrolledListTest, MovesItsPixelsAndRepaintsOnlyWhatItUncovers) {
  ShowList();
  for (const int distance : {40, 40, -20, 7, 130, -60, -3}) {
    const int repainted_rows = RowsRepaintedByScroll(distance);
    // The strip that comes into sight, and where the items that went out of it were, before and
    // after the move.
    EXPECT_LE(repainted_rows, 3 * std::abs(distance) + 2 * kItemHeight) << distance;
    ASSERT_TRUE(EqualsFullRepaint()) << distance;
  }
}

// The items that leave at one end are taken for those that come in at the other, and neither their
// old places, which the move has carried out of sight, nor their hiding are repainted. A text
// paints its glyphs where they lie, not on its widget's pixels, so it repaints no row beside its
// own.
TEST_F(ScrolledListTest, ScrollingOnRepaintsOnlyTheStripThatComesIntoSight) {
  for (const bool texts : {false, true}) {
    ShowList(texts);
    RowsRepaintedByScroll(kItemHeight);  // Takes the first of the items kept beyond the end.
    for (int step = 0; step < 5; ++step) {
      EXPECT_EQ(RowsRepaintedByScroll(2 * kItemHeight), 2 * kItemHeight) << texts << step;
      ASSERT_TRUE(EqualsFullRepaint()) << texts << step;
    }
  }
}

// Qt paints nothing beneath a root that claims to paint every pixel itself, so whatever the
// window showed there before would show through where the root's own pixels are not opaque.
TEST_F(PaintingTest, ARootIsOpaqueToQtOnlyWhileAnOpaqueFillCoversAllOfIt) {
  const Color half_blue(0x800000FF);
  const auto cover = [](
                         Color color,
                         std::function<Modifier()> modifier = [] { return Modifier(); }) {
    return [=] { ZXBox(BoxModifier().Then(modifier()).FillMaxSize().Background(color)); };
  };
  struct Case {
    const char* name;
    std::function<void()> content;
    bool opaque;
  };
  const Case cases[] = {
      {"covered", cover(Color::Blue()), true},
      {"covered beneath its children",
       [&] {
         ZXBox(BoxModifier().FillMaxSize().Background(Color::Blue()),
               [&] { Tile(half_blue, 20, 10); });
       },
       true},
      {"translucent", cover(half_blue), false},
      {"faded", cover(Color::Blue(), [] { return Modifier().Opacity(0.5); }), false},
      {"moved", cover(Color::Blue(), [] { return Modifier().OffsetX(1); }), false},
      {"smaller", [] { Tile(Color::Blue(), 400, 299); }, false},
      {"empty", [] {}, false},
  };
  for (const Case& test : cases) {
    Show(test.content);
    EXPECT_EQ(root().testAttribute(Qt::WA_OpaquePaintEvent), test.opaque) << test.name;
  }

  // An opaque cover turns translucent, and the window must show again beneath it.
  const ZXMutableValue<Color> color(Color::Red());
  Show([&] { ZXBox(BoxModifier().FillMaxSize().Background(color.AsValue())); });
  ASSERT_TRUE(root().testAttribute(Qt::WA_OpaquePaintEvent));
  color.Set(half_blue);
  EXPECT_THAT(Pixel({200, 150}), LooksLike(QColor(127, 127, 255)));
  EXPECT_FALSE(root().testAttribute(Qt::WA_OpaquePaintEvent));
  EXPECT_TRUE(EqualsFullRepaint());
}

// A window root paints its own background, as Qt would have, where its content does not.
TEST_F(PaintingTest, AWindowRootPaintsItsBackgroundWhereverItsContentLeavesIt) {
  const ZXMutableValue<Dp> x(0);
  ZXQtViewRoot window_root;
  window_root.SetViewRoot(&ZXViewRoot({.native_view_root = &window_root},
                                      [&] { Tile(Color::Red(), 20, 10, Modifier().OffsetX(x)); }));
  ASSERT_TRUE(ShowOnGreen(window_root));
  EXPECT_TRUE(window_root.testAttribute(Qt::WA_OpaquePaintEvent));
  const auto pixel = [&](QPoint position) {
    Settle();
    const double ratio = window_root.devicePixelRatio();
    return window_root.screen()
        ->grabWindow(window_root.winId())
        .toImage()
        .pixelColor(position * ratio);
  };
  EXPECT_EQ(pixel({5, 5}), Qt::red);
  EXPECT_EQ(pixel({50, 50}), Qt::green);

  // Where the tile was, only the root can paint the background now.
  x.Set(100);
  EXPECT_EQ(pixel({5, 5}), Qt::green);
  EXPECT_EQ(pixel({105, 5}), Qt::red);

  // A window brush of more than one colour is Qt's to paint, once the palette has one.
  QPixmap yellow(8, 8);
  yellow.fill(Qt::yellow);
  QPalette textured = window_root.palette();
  textured.setBrush(QPalette::Window, QBrush(yellow));
  window_root.setPalette(textured);
  x.Set(50);
  EXPECT_EQ(pixel({105, 5}), Qt::yellow);

  // A styled background is Qt's to paint.
  window_root.setAttribute(Qt::WA_StyledBackground);
  window_root.setStyleSheet("background-color: blue");
  x.Set(0);
  EXPECT_EQ(pixel({105, 5}), Qt::blue);
  EXPECT_FALSE(window_root.testAttribute(Qt::WA_OpaquePaintEvent));
}

// A window root leaves its background out only under an opaque fill that covers every pixel of the
// repaint; anywhere else a change must still blend with the background, not with what it showed.
// An opaque fill that the repaint draws first hides the background only if it covers all of it.
TEST_F(PaintingTest, AWindowRootLeavesItsBackgroundOutOnlyWhereAFillHidesIt) {
  const Color half_blue(0x800000FF);
  struct Case {
    const char* name;
    std::function<Modifier()> modifier;
    Color first;
    Color second;
    std::function<void()> before;  // Drawn first, under the changing box.
  };
  const Case cases[] = {
      {"opaque", [] { return Modifier(); }, Color::Red(), Color::Blue()},
      {"translucent", [] { return Modifier(); }, half_blue, Color(0x80FF0000)},
      {"faded", [] { return Modifier().Opacity(0.5); }, Color::Red(), Color::Blue()},
      {"between pixels", [] { return At(0.5, 0.25); }, Color::Red(), Color::Blue()},
      {"rotated", [] { return Modifier().Rotate(30); }, Color::Red(), Color::Blue()},
      {"over an opaque fill of its own", [] { return Modifier().Background(Color::White()); },
       half_blue, Color(0x80FF0000)},
      {"over a smaller opaque fill", [] { return Modifier(); }, half_blue, Color(0x80FF0000),
       [] { ZXBox(BoxModifier().Size(30, 20).Background(Color::White())); }},
      {"over an opaque fill beside it", [] { return Modifier(); }, half_blue, Color(0x80FF0000),
       [] { ZXBox(BoxModifier().Size(20, 20).Background(Color::White()).OffsetX(Dp(40))); }},
  };
  for (const Case& test : cases) {
    const ZXMutableValue<Color> color(test.first);
    ExpectRecolouringRepaintsAsAWhole(test.name, color, test.first, test.second, [&] {
      if (test.before) test.before();
      ZXBox(BoxModifier().Then(test.modifier()).Size(40, 20).Background(color.AsValue()));
    });
  }
}

// Fills that lie side by side hide the background together only where they meet on whole device
// pixels: a pixel that two edges halve shows some of what lay beneath each. The fills are larger
// than a repaint beneath which the background is painted without asking.
TEST_F(PaintingTest, AWindowRootLeavesItsBackgroundOutUnderFillsSideBySideThatMeetOnWholePixels) {
  struct Case {
    const char* name;
    double first_width;
    Color first;
    Color second;
  };
  const Case cases[] = {
      {"meeting on a pixel", 100, Color::Red(), Color::Blue()},
      {"meeting between pixels", 100.5, Color::Red(), Color::Blue()},
      {"translucent", 100, Color(0x800000FF), Color(0x80FF0000)},
  };
  for (const Case& test : cases) {
    const ZXMutableValue<Color> color(test.first);
    ExpectRecolouringRepaintsAsAWhole(
        test.name, color, test.first, test.second,
        [&] {
          ZXRow(RowModifier(), [&] {
            ZXBox(BoxModifier().Size(test.first_width, 100).Background(color.AsValue()));
            ZXBox(BoxModifier().Size(200 - test.first_width, 100).Background(color.AsValue()));
            ZXBox(BoxModifier().Size(10, 100).Background(Color::White()));
          });
        },
        {300, 150});
  }
}

TEST_F(PaintingTest, RemovedReorderedAndHiddenChildrenLeaveNothingBehind) {
  BlockView* red = nullptr;
  BlockView* blue = nullptr;
  View* box = nullptr;
  Show([&] {
    box = &Stack(
        "",
        [&] {
          red = &Tile(Color::Red(), 50, 50);
          blue = &Tile(Color::Blue(), 50, 50);
        },
        Modifier().Size(50));
  });
  EXPECT_EQ(Pixel({5, 5}), Qt::blue);
  red->MoveTo(1);
  EXPECT_EQ(Pixel({5, 5}), Qt::red);
  red->MarkHidden(true);
  EXPECT_EQ(Pixel({5, 5}), Qt::blue);
  ZXFree(blue);
  EXPECT_EQ(Pixel({5, 5}), Qt::white);

  red->Detach(/*discard=*/false);
  red->MarkHidden(false);
  red->Attach(box);
  EXPECT_EQ(Pixel({5, 5}), Qt::red);
}

// Off whole device pixels an edge on a whole logical pixel may halve a device pixel, which a
// smoothed fill covers in part. Which edges do so depends on where the root lies in its window.
TEST_F(PaintingTest, ATileThatMovesAwayLeavesNothingInTheDevicePixelsThatItsEdgesHalve) {
  struct Case {
    int margin;
    double x, y;
  };
  const Case cases[] = {{kMargin, 51, 61}, {kMargin + 1, 50, 60}, {kMargin + 1, 51, 61}};
  for (const Case& test : cases) {
    window().layout()->setContentsMargins(test.margin, test.margin, test.margin, test.margin);
    const ZXMutableValue<Dp> x(test.x);
    const ZXMutableValue<Dp> y(test.y);
    Show([&] { Tile(Color::Black(), 21, 21, Modifier().Offset(x, y)); });
    TakeRepainted();
    x.Set(300);
    y.Set(200);
    EXPECT_TRUE(EqualsFullRepaint())
        << "at " << test.x << ", " << test.y << " in a margin of " << test.margin;
  }
}

// And the device pixel that a repaint's right edge halves is repainted whole, so that the part of
// it that lies beyond the edge is painted too.
TEST_F(PaintingTest, ARepaintPaintsTheNeighbourInTheDevicePixelThatItsEdgeHalves) {
  struct Case {
    int margin;
    double width;
  };
  for (const Case& test : {Case{kMargin, 21}, Case{kMargin + 1, 20}}) {
    window().layout()->setContentsMargins(test.margin, test.margin, test.margin, test.margin);
    BlockView* tile = nullptr;
    Show([&] {
      Stack("", [&] {
        tile = &Tile(Color::Red(), test.width, 20, Modifier().OffsetX(50));
        Tile(Color::Blue(), 20, 20, Modifier().OffsetX(50 + test.width));
      });
    });
    tile->Recolor(Color::Green());
    EXPECT_TRUE(EqualsFullRepaint()) << test.width << " wide in a margin of " << test.margin;
  }
}

// Rounding may leave a clip that ends where a widget begins a hair's breadth over it, on one route
// to the clip and not on another: a repaint of only the device pixel that the edge halves meets
// the clip in other numbers than a full one. The widget shows nothing there either way.
TEST(LayerInstructionTest, AWidgetThatAClipMeetsEdgeToEdgeShowsNothingBeyondTheClip) {
  constexpr double kEdge = 212 + 1.0 / 3;
  constexpr int kRatio = 3;
  ProbeWidget widget;
  widget.resize(widget.sizeHint());
  const LayerNativeInstruction instruction(widget, QRectF(QPointF(), widget.size()));
  for (const double over : {0.0, 1e-13}) {
    QImage image(QSize(300, 40) * kRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(kRatio);
    image.fill(Qt::white);
    {
      QPainter painter(&image);
      painter.setClipRect(QRectF(90, 0, kEdge + over - 90, 40));
      instruction.Invoke(&painter, QRegion(212, 0, 1, 40), QPointF(kEdge, 0));
    }
    EXPECT_EQ(image.pixelColor(212 * kRatio, 20), QColor(Qt::white)) << "over by " << over;
  }
}

TEST_F(PaintingTest, AChildsAlphaReplacesItsParentsUnlessTheParentBlendsAsAGroup) {
  Show([] {
    const auto child = [] { Tile(Color::Black(), 50, 50, Modifier().Opacity(0.5)); };
    Stack("", child, Modifier().Opacity(0.5));
    Stack("", child, At(100, 30).Opacity(0.5, true));
  });
  EXPECT_THAT(Pixel({10, 10}), LooksLike(QColor(128, 128, 128)));
  EXPECT_THAT(Pixel({101, 31}), LooksLike(QColor(191, 191, 191)));
  EXPECT_EQ(Pixel({99, 31}), Qt::white);
}

TEST_F(PaintingTest, ALayerUnderAScaledParentIsRepaintedWhereItIsPainted) {
  BlockView* child = nullptr;
  Show([&] {
    Stack(
        "", [&] { child = &Tile(Color::Red(), 100, 100); }, At(100, 100).Scale(2.0));
  });
  TakeRepainted();
  child->Recolor(Color::Blue());
  EXPECT_EQ(TakeRepainted(), QRegion(49, 49, 202, 202));
  EXPECT_EQ(Pixel({52, 52}), Qt::blue);
  EXPECT_EQ(Pixel({247, 247}), Qt::blue);
}

TEST_F(PaintingTest, ClippingFollowsItsPropertyAndSparesTheShadow) {
  const ZXMutableValue<bool> clip(true);
  Show([&] {
    Stack(
        "", [] { Tile(Color::Red(), 50, 50, Modifier().OffsetX(40)); },
        At(50, 50).Shadow(4, Shape::Rectangle(), clip));
  });
  EXPECT_EQ(Pixel({95, 60}), Qt::red);
  EXPECT_EQ(Pixel({135, 60}), Qt::white);
  EXPECT_LT(Pixel({70, 103}).lightness(), 220);
  clip.Set(false);
  EXPECT_EQ(Pixel({135, 60}), Qt::red);
}

TEST_F(PaintingTest, AnySeriesOfChangesEndsLikeAFullRepaint) {
  struct Knobs {
    ZXMutableValue<Dp> x{0};
    ZXMutableValue<Dp> padding{10};
    ZXMutableValue<double> angle{0};
    ZXMutableValue<double> alpha{1};
    ZXMutableValue<Dp> elevation{0};
    ZXMutableValue<bool> clip{false};
    View* view = nullptr;
  };
  std::array<Knobs, 4> knobs;
  const std::function<void(size_t)> nest = [&](size_t level) {
    if (level == knobs.size()) return;
    Knobs& k = knobs[level];
    k.view = &Stack(
        "",
        [&] {
          Tile(0xFF000000 | 0xC03060u >> level * 3, 120.0 - 20 * level, 90.0 - 15 * level);
          nest(level + 1);
        },
        Modifier()
            .Padding(k.padding)
            .OffsetX(k.x)
            .Rotate(k.angle)
            .Opacity(k.alpha, level % 2 == 0)
            .Shadow(k.elevation, Shape::Rectangle(), k.clip)
            .DrawBehind([](Canvas& canvas, Rect) {
              canvas.DrawRect(Fill(Color::Green()), {-8, -8, 4, 4});
            }));
  };
  Show([&] { nest(0); });

  std::mt19937 random(7);
  for (int step = 0; step < 80; ++step) {
    Knobs& k = knobs[random() % knobs.size()];
    const unsigned amount = random() % 40;
    switch (random() % 7) {
      case 0:
        k.x.Set(amount);
        break;
      case 1:
        k.padding.Set(amount);
        break;
      case 2:
        k.angle.Set(amount % 4 * 90.0);
        break;
      case 3:
        k.alpha.Set(std::min(1.0, 0.4 + amount / 40.0));
        break;
      case 4:
        k.elevation.Set(amount % 4);
        break;
      case 5:
        k.clip.Set(amount % 2 == 0);
        break;
      default:
        k.view->MarkHidden(amount % 4 == 0);
    }
    ASSERT_TRUE(EqualsFullRepaint()) << "after step " << step;
  }
}

TEST_F(PaintingTest, CanvasOperationsLandWhereTheySay) {
  struct Case {
    const char* name;
    std::function<void(Canvas&)> draw;
    QPoint red;
    QPoint white;
  };
  const Paint red = Fill(Color::Red());
  const Rect all(0, 0, 100, 100);
  const Case cases[] = {
      {"slice, clockwise",
       [&](Canvas& c) { c.DrawArc(red, all, 0, 90, true); },
       {70, 70},
       {70, 30}},
      {"circle", [&](Canvas& c) { c.DrawCircle(red, 30, 30, 20); }, {30, 45}, {13, 13}},
      {"huge radii",
       [&](Canvas& c) { c.DrawRoundRect(red, RoundRect::FromRectRadius(all, 500, 0, 0, 0)); },
       {98, 2},
       {10, 10}},
      {"dashes in pixels, whatever the width",
       [&](Canvas& c) {
         c.DrawLine(Paint()
                        .SetStyle(Paint::Style::kStroke)
                        .SetStrokeColor(Color::Red())
                        .SetStrokeWidth(4)
                        .SetPathEffect(std::make_shared<DashPathEffect>(std::vector{9.0, 9.0}, 4)),
                    {0, 50}, {100, 50});
       },
       {15, 50},
       {7, 50}},
      {"even-odd path",
       [&](Canvas& c) {
         Path path;
         path.SetPathFillType(Path::FillType::kEvenOdd);
         path.AddRect(all);
         path.AddRect(all.Deflate(20));
         c.DrawPath(red, all, std::move(path));
       },
       {10, 10},
       {50, 50}},
      {"translated, then subtracted path",
       [&](Canvas& c) {
         Path path;
         Path hole;
         path.AddRect({0, 0, 50, 50});
         path.Translate({50, 0});
         hole.AddRect({50, 0, 70, 50});
         path.Subtract(std::move(hole));
         c.DrawPath(red, all, std::move(path));
       },
       {80, 10},
       {60, 10}},
      {"clip out",
       [&](Canvas& c) {
         c.ClipOut(Shape::Rectangle(), all.Deflate(20));
         c.DrawRect(red, all);
       },
       {10, 10},
       {50, 50}},
      {"rotation about a pivot",
       [&](Canvas& c) {
         c.Rotate(90, 50, 50);
         c.DrawRect(red, {0, 0, 20, 20});
       },
       {90, 10},
       {10, 10}},
      {"restore of nested saves",
       [&](Canvas& c) {
         const int outer = c.Save();
         c.Translate(30, 0);
         c.Save();
         c.Translate(30, 0);
         c.RestoreToCount(outer);
         c.DrawRect(red, {0, 0, 20, 20});
       },
       {10, 10},
       {40, 10}},
      {"sweep, clockwise",
       [&](Canvas& c) {
         const std::vector<Shader::ColorStop> stops{{0.2, Color::Red()}, {0.3, Color::White()}};
         c.DrawRect(
             Fill(Color::Blue()).SetShader(std::make_shared<SweepGradientShader>(50, 50, stops)),
             all);
       },
       {80, 70},
       {80, 30}},
      {"multiply",
       [&](Canvas& c) {
         c.DrawRect(Fill(Color::Yellow()), {0, 0, 50, 50});
         c.DrawRect(Fill(Color::Magenta()).SetBlendMode(BlendMode::kMultiply), {0, 0, 50, 50});
       },
       {10, 10},
       {70, 70}},
  };
  for (const Case& test : cases) {
    ShowDrawing(test.draw);
    EXPECT_THAT(Pixel(test.red), LooksLike(Qt::red)) << test.name;
    EXPECT_THAT(Pixel(test.white), LooksLike(Qt::white)) << test.name;
  }
}

// A line around a rectangle, as a border draws it, is as strong in its corners as along its sides,
// whether it shows what is beneath or not, and leaves the inside to the fill.
TEST_F(PaintingTest, ALineAroundARectangleIsEvenIntoItsCorners) {
  struct Case {
    const char* name;
    Paint paint;
    QColor line;
    QColor inside;
  };
  const Paint line = Paint().SetStyle(Paint::Style::kStroke).SetStrokeWidth(1);
  const Case cases[] = {
      {"opaque", Paint(line).SetStrokeColor(Color::Blue()), Qt::blue, Qt::white},
      {"translucent", Paint(line).SetStrokeColor(Color::Blue().WithAlpha(0x80)),
       QColor(0x7F, 0x7F, 0xFF), Qt::white},
      {"filled",
       Paint(line)
           .SetStyle(Paint::Style::kFillAndStroke)
           .SetFillColor(Color::Red())
           .SetStrokeColor(Color::Blue()),
       Qt::blue, Qt::red},
  };
  // The line's middle runs through the middle of the pixels at 10 and at 89.
  const Rect middle(10.5, 10.5, 89.5, 89.5);
  for (const Case& test : cases) {
    ShowDrawing([&](Canvas& canvas) { canvas.DrawRect(test.paint, middle); });
    for (const QPoint on_line : {QPoint(50, 10), QPoint(10, 50), QPoint(10, 10), QPoint(89, 10),
                                 QPoint(10, 89), QPoint(89, 89)}) {
      EXPECT_THAT(Pixel(on_line), LooksLike(test.line))
          << test.name << " at " << testing::PrintToString(on_line);
    }
    EXPECT_THAT(Pixel({50, 50}), LooksLike(test.inside)) << test.name;
    EXPECT_THAT(Pixel({9, 9}), LooksLike(Qt::white)) << test.name;
    EXPECT_THAT(Pixel({11, 11}), LooksLike(test.inside)) << test.name;
  }
}

// A paint is clipped to its region, and whatever it draws first looks as it does under that clip:
// it smooths a fill off whole pixels, turns smoothing on for a shape, and intersects a box's clip
// with it. Painting the root into a painter that clips already, to all of the picture, takes the
// clip at once, and serves as the picture to compare with.
TEST_F(PaintingTest, WhatAPaintDrawsFirstLooksAsItDoesUnderTheClipOfItsRegion) {
  const Paint red = Fill(Color::Red());
  const auto circle = [red](Canvas& canvas, Rect) { canvas.DrawCircle(red, 40, 40, 30); };
  struct Case {
    const char* name;
    std::function<void()> content;
  };
  const Case cases[] = {
      {"a fill off whole pixels",
       [&] {
         Tile(Color::Transparent(), 100, 100, Modifier().DrawBehind([red](Canvas& canvas, Rect) {
           canvas.DrawRect(red, {10.25, 10.5, 30.5, 20.25});
         }));
       }},
      {"a shape", [&] { Tile(Color::Transparent(), 100, 100, Modifier().DrawBehind(circle)); }},
      {"a shape in a clipped box",
       [&] {
         Stack(
             "", [&] { Tile(Color::Transparent(), 100, 100, Modifier().DrawBehind(circle)); },
             At(20, 20).Width(30).Height(30).ClipToBounds());
       }},
  };
  for (const Case& test : cases) {
    Show([&] {
      Tile(Color::Blue(), 10, 10, At(300, 200));
      test.content();
    });
    const auto render = [&](bool clipped_before) {
      QImage picture(kRootSize, QImage::Format_ARGB32_Premultiplied);
      picture.fill(Qt::white);
      QPainter painter(&picture);
      if (clipped_before) painter.setClipRect(picture.rect());
      root().render(&painter);
      return picture;
    };
    const QImage unclipped = render(false);
    EXPECT_EQ(unclipped.pixel(305, 205), qRgb(0, 0, 255)) << test.name;
    EXPECT_TRUE(unclipped == render(true)) << test.name;
  }
}

TEST_F(PaintingTest, AnUnbalancedSaveIsReportedAndStaysInItsLayer) {
  const LogCapture log;
  Show([] {
    Tile(Color::Blue(), 10, 10, Modifier().DrawBehind([](Canvas& canvas, Rect) {
      canvas.Translate(100, 0);
      canvas.Save();
    }));
    Tile(Color::Red(), 10, 10);
  });
  EXPECT_EQ(Pixel({5, 5}), Qt::red);
  EXPECT_TRUE(log.Contains("Canvas::Save() & Canvas::Restore() calls do not match"));
}

// Qt smooths the edges of a turned clip, and forgets the smoothing when the clipped spans make a
// rectangle, as they do when nothing else clips across them. Repainting two areas side by side
// clips across, and repainting all of the window does not.
TEST_F(PaintingTest, AClipTurnedByAQuarterEndsAlikeWhateverElseClips) {
  QPainterPath bar;
  bar.addRect(20.375, 10, 19.25, 200);
  const LayerClipInstruction clip(bar, ClipOp::kIntersect);
  for (const int quarters : {1, 3}) {
    const QTransform turn =
        quarters == 1 ? QTransform(0, 1, -1, 0, 210, 0) : QTransform(0, -1, 1, 0, 0, 60);
    const auto paint = [&](const QRegion& region) {
      return PaintRegion(QSize(220, 100), 1, region, [&](QPainter* painter) {
        painter->setTransform(turn);
        clip.Invoke(painter, region, {});
        painter->fillRect(QRectF(0, 0, 60, 220), Qt::red);
      });
    };
    const QImage whole = paint(QRegion(0, 0, 220, 100));
    const QImage split = paint(QRegion(0, 0, 100, 100) + QRegion(120, 0, 100, 100));
    ASSERT_EQ(whole.pixel(50, 30), qRgb(255, 0, 0));
    for (int y = 0; y < whole.height(); ++y) {
      ASSERT_EQ(whole.pixel(50, y), split.pixel(50, y))
          << "row " << y << " turned by " << quarters << " quarters";
    }
  }
}

// And a rectangle clipped inside a rounded clip, by a clip of its own or as a layer clips its
// children: a repaint that the rounded clip's straight sides cover leaves Qt a rectangle to clip
// across, and a repaint of all of it does not. A fill that begins where the rectangle's edge
// halves a device pixel looks alike in both.
TEST_F(PaintingTest, ARectangleClipInARoundedOneEndsAlikeWhereverTheRepaintLies) {
  constexpr double kRatio = 1.5;
  QPainterPath rounded;
  rounded.addRoundedRect(0, 0, 200, 100, 10, 10);
  const LayerClipInstruction rounded_clip(rounded, ClipOp::kIntersect);
  const QRectF box(15, 15, 32, 24);
  QPainterPath box_path;
  box_path.addRect(box);
  const LayerClipInstruction box_clip(box_path, ClipOp::kIntersect);
  struct Case {
    const char* name;
    std::function<void(QPainter*, const QRegion&)> clip_box;
  };
  const Case cases[] = {
      {"a clip",
       [&](QPainter* painter, const QRegion& region) { box_clip.Invoke(painter, region, {}); }},
      {"a layer's clip of its children",
       [&](QPainter* painter, const QRegion&) { ClipToRectOnDevicePixels(painter, box); }},
  };
  for (const Case& test : cases) {
    const auto paint = [&](const QRegion& region) {
      return PaintRegion(QSize(200, 100), kRatio, region, [&](QPainter* painter) {
        rounded_clip.Invoke(painter, region, {});
        test.clip_box(painter, region);
        painter->fillRect(QRectF(box.right(), box.top(), 4, box.height()), Qt::black);
      });
    };
    const QImage whole = paint(QRegion(0, 0, 200, 100));
    const QImage part = paint(QRegion(14, 14, 34, 26));
    constexpr int kHalvedColumn = 70;  // 47 logical pixels at one and a half device pixels a pixel
    for (int y = 30; y < 55; ++y) {
      ASSERT_EQ(whole.pixel(kHalvedColumn, y), part.pixel(kHalvedColumn, y))
          << "row " << y << " under " << test.name;
    }
  }
}

// And a rounded clip on its own: a repaint that only its top or its bottom side crosses leaves Qt
// one span of the clip in each row, a rectangle, and a repaint of all of it does not. Where the
// side halves a device pixel, what the clip lets through of that pixel is the same in both.
TEST_F(PaintingTest, ARoundedClipEndsAlikeWhereverTheRepaintLies) {
  const QRectF box(10.5, 10.1, 100, 80);
  QPainterPath rounded;
  rounded.addRoundedRect(box, 6, 6);
  const LayerClipInstruction clip(rounded, ClipOp::kIntersect);
  struct Side {
    const char* name;
    QRect repainted;  // Across that side alone, away from the corners.
  };
  const Side sides[] = {{"bottom", QRect(30, 70, 50, 30)}, {"top", QRect(30, 0, 50, 30)}};
  for (const double ratio : {1.0, 1.25, 1.5}) {
    const auto paint = [&](const QRegion& region) {
      return PaintRegion(QSize(120, 100), ratio, region, [&](QPainter* painter) {
        clip.Invoke(painter, region, {});
        painter->fillRect(box, Qt::blue);
      });
    };
    const QImage whole = paint(QRegion(0, 0, 120, 100));
    for (const Side& side : sides) {
      const QImage part = paint(side.repainted);
      // The device pixels that the repaint's own edges may halve are left out.
      const QRect inside =
          QRectF(QRectF(side.repainted).topLeft() * ratio, QSizeF(side.repainted.size()) * ratio)
              .toAlignedRect()
              .adjusted(1, 1, -1, -1);
      for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
          ASSERT_EQ(QColor(whole.pixel(x, y)), QColor(part.pixel(x, y)))
              << "device pixel (" << x << ", " << y << ") by the " << side.name << " side at "
              << ratio;
        }
      }
    }
  }
}

TEST_F(PaintingTest, ANativeWidgetIsClippedFadedAndCoveredLikeAnyDrawing) {
  const ZXMutableValue<double> alpha(1);
  const ZXMutableValue<Dp> left(100);
  NativeLeaf* leaf = nullptr;
  Show([&] {
    Tile(Color::Blue(), 400, 300);
    Stack(
        "", [&] { leaf = &ZXMake<NativeLeaf>(Modifier().OffsetY(10)); },
        Modifier().Padding(left, 50, 0, 0).ClipToBounds().Opacity(alpha));
    Tile(Color::Red(), 10, 100, At(110, 0));
  });
  EXPECT_EQ(Pixel({105, 65}), Qt::green);
  EXPECT_EQ(Pixel({105, 55}), Qt::blue);
  EXPECT_EQ(Pixel({115, 65}), Qt::red) << "covered";
  EXPECT_EQ(Pixel({105, 95}), Qt::blue) << "clipped";
  EXPECT_EQ(Pixel({145, 65}), Qt::blue) << "transparent where it paints nothing";

  leaf->probe().color = Qt::yellow;
  leaf->widget().update();
  EXPECT_EQ(Pixel({105, 65}), Qt::yellow);
  EXPECT_EQ(Pixel({115, 65}), Qt::red);

  alpha.Set(0.5);
  left.Set(200);
  EXPECT_THAT(Pixel({205, 65}), LooksLike(QColor(128, 128, 128)));
  EXPECT_EQ(leaf->widget().geometry(), QRect(200, 60, 60, 40));
  EXPECT_TRUE(EqualsFullRepaint());
}

// A quarter turn about the clipped box carries the middle of a long widget far below the clip, so
// the mouse may not reach it, while its start still shows in the box. A measure leaves the widget
// at the size that it asks for, and painting it at that size would show something else there.
TEST_F(PaintingTest, AWidgetOutOfTheMousesReachPaintsAtTheSizeItIsPlacedAt) {
  NativeLeaf* leaf = nullptr;
  Show([&] {
    Stack(
        "",
        [&] {
          Stack(
              "", [&] { leaf = &ZXMake<NativeLeaf>(Modifier().Size(1000, 40)); },
              Modifier().Rotate(90).Size(100, 100).WrapContentSize(Alignment::TopStart(),
                                                                   /*unbounded=*/true));
        },
        Modifier().Size(100, 100).ClipToBounds());
  });
  ASSERT_EQ(Pixel({80, 60}), Qt::green) << "the start of the widget's green half";
  ASSERT_EQ(leaf->widget().size(), QSize(1000, 40));

  double width = 0;
  double height = 0;
  leaf->GetNativeView()->MeasureWithin(Constraints(0, 2000, 0, 2000), width, height);
  ASSERT_EQ(QSizeF(width, height), QSizeF(60, 40)) << "the size that the widget asks for";
  EXPECT_TRUE(EqualsFullRepaint());
  EXPECT_EQ(Pixel({80, 60}), Qt::green);
}

// Painting places a widget only where its layer shows. One that a change of layout carries out of
// a clip goes out of sight, whether the clip hides its layer or the layer has no room left for it,
// and stays neither where it was nor below the clip, inside the root, where it would still take
// the mouse.
TEST_F(PaintingTest, TextsThatALayoutCarriesOutOfAClipDoNotStayInIt) {
  const QRect clip(30, 20, 120, 100);
  const std::optional<QRect> out_of_sight;
  struct Case {
    const char* name;
    bool keeps_its_height;  // The column may grow past the box, and its texts keep their size.
    double top;
    std::vector<std::optional<QRect>> placed;
  };
  const Case cases[] = {
      {"squeezed to nothing below the clip",
       false,
       150,
       {out_of_sight, out_of_sight, out_of_sight}},
      {"squeezed in part", false, 90, {QRect(30, 110, 120, 10), out_of_sight, out_of_sight}},
      {"carried below the clip", true, 150, {out_of_sight, out_of_sight, out_of_sight}},
  };
  for (const Case& test : cases) {
    const ZXMutableValue<Dp> top(0);
    Show([&] {
      ZXBox(BoxModifier()
                .Padding(clip.x(), clip.y(), 0, 0)
                .Size(clip.width(), clip.height())
                .ClipToBounds(),
            [&] {
              ColumnModifier column = ColumnModifier().Padding(0, top, 0, 0);
              if (test.keeps_its_height) {
                column = std::move(column).WrapContentHeight(Alignment::Top(), true);
              }
              ZXColumn(std::move(column), [] {
                for (const char* text : {"one", "two", "three"}) {
                  ZXText(text, TextModifier().Width(120).Height(20));
                }
              });
            });
    });
    const auto placed = [&] {
      Screen();
      std::vector<QRect> rects;
      for (const QWidget* widget : WidgetsOf("system.text")) rects.push_back(widget->geometry());
      return rects;
    };
    const std::vector<QRect> shown = placed();
    ASSERT_THAT(shown,
                ElementsAre(QRect(30, 20, 120, 20), QRect(30, 40, 120, 20), QRect(30, 60, 120, 20)))
        << test.name;

    top.Set(Dp(test.top));
    const std::vector<QRect> moved = placed();
    ASSERT_EQ(moved.size(), test.placed.size()) << test.name;
    for (size_t i = 0; i < moved.size(); ++i) {
      if (test.placed[i]) {
        EXPECT_EQ(moved[i], *test.placed[i]) << test.name << " " << i;
      } else {
        // With the size that it had, far from any root.
        EXPECT_EQ(moved[i].size(), shown[i].size()) << test.name << " " << i;
        EXPECT_LT(moved[i].right(), -kRootSize.width()) << test.name << " " << i;
      }
    }
    EXPECT_TRUE(EqualsFullRepaint()) << test.name;

    top.Set(0);
    EXPECT_EQ(placed(), shown) << test.name << " back";
  }
}

// A text laid out at another width keeps its layer and is drawn again at its new place there, with
// its glyphs wherever that width and its alignment take them.
TEST_F(PaintingTest, ATextResizedInItsLayerIsRepaintedWhereverItsGlyphsGo) {
  struct Case {
    const char* name;
    TextAlign align;
    double from;
    double to;
  };
  const Case cases[] = {
      {"wider, on the left", TextAlign::Left, 30, 150},
      {"narrower, on the left", TextAlign::Left, 150, 30},
      {"wider, on the right", TextAlign::Right, 60, 160},
      {"narrower, in the middle", TextAlign::Center, 160, 60},
  };
  for (const Case& test : cases) {
    const ZXMutableValue<Dp> width(test.from);
    Show([&] {
      ZXText("███ ███", TextModifier().Padding(10, 10, 0, 0).Width(width).TextAlign(test.align));
    });
    Screen();
    width.Set(Dp(test.to));
    EXPECT_TRUE(EqualsFullRepaint()) << test.name;
  }
}

// On a finer device half a pixel of the window is a row of its own, which a repaint that ends
// half a pixel past a clip's edge still has to paint. Left out once, the row stays out even of the
// next full repaint, so it is looked at itself.
TEST_F(PaintingTest, ANativeWidgetIsPaintedInASliverOfAClipThatIsFinerThanAPixel) {
  const ZXMutableValue<double> cover(1);
  Show([&] {
    Tile(Color::Blue(), 400, 300);
    Stack(
        "", [] { ZXMake<NativeLeaf>(Modifier().OffsetY(-10)); },
        Modifier().Padding(100, 50.5, 0, 0).ClipToBounds());
    Tile(Color::Red(), 60, 6, At(100, 45).Opacity(cover));
  });
  ASSERT_EQ(Pixel({105, 55}), Qt::green);
  TakeRepainted();
  cover.Set(0);
  ASSERT_EQ(TakeRepainted(), QRegion(100, 45, 60, 6));
  const double ratio = window().devicePixelRatioF();
  if (ratio >= 2) {
    const QPoint sliver(static_cast<int>(105 * ratio), static_cast<int>(50.75 * ratio));
    EXPECT_EQ(Screen().pixelColor(sliver), QColor(Qt::green));
  }
  EXPECT_TRUE(EqualsFullRepaint());
}

// A transform that doubles a field's height makes its pixels twice as tall as the window's. Under a
// clip that keeps its first three rows, and so leaves it nowhere to take the mouse, the focused
// field shows the third with its caret, which inverts the line beneath it. A repaint of the line
// alone, one pixel high, holds half of that row and none of the field's pixels whole: the field
// still shows there what a repaint of all shows.
TEST_F(PaintingTest, AFocusedFieldThatATransformMagnifiesLooksTheSameInARepaintOfOneRow) {
  // A caret that never blinks, for this test alone.
  struct SteadyCaret {
    SteadyCaret() { QApplication::setCursorFlashTime(0); }
    ~SteadyCaret() { QApplication::setCursorFlashTime(flash_time); }
    const int flash_time = QApplication::cursorFlashTime();
  } steady_caret;
  BlockView* line = nullptr;
  const ZXMutableValue<Dp> clip_height(60);
  Show([&] {
    Tile(Color::Blue(), 400, 300);
    Stack(
        "",
        [&] {
          Stack(
              "",
              [&] {
                Stack(
                    "", [&] { line = &Tile(Color::Red(), 200, 1); }, At(0, 5));
                Stack(
                    "",
                    [] {
                      Stack(
                          "",
                          [] {
                            ZXTextField(TextFieldState::Create("HHHHHHHH"),
                                        TextFieldModifier().Size(120, 12).Color(Color::Black()));
                          },
                          Modifier().Scale(1.0, 2.0));
                    },
                    At(0, 6));
              },
              Modifier()
                  .Width(200)
                  .Height(clip_height)
                  .ClipToBounds()
                  .WrapContentSize(Alignment::TopStart(), /*unbounded=*/true));
        },
        At(100, 10));
  });
  // Focused while it still takes the mouse.
  Click({110, 22});
  ASSERT_TRUE(root().findChild<QLineEdit*>()->hasFocus());
  clip_height.Set(6);  // The field's first three rows, drawn over 10 to 16.
  ASSERT_TRUE(EqualsFullRepaint());
  for (const Color color : {Color::Green(), Color::Red()}) {
    line->Recolor(color);
    EXPECT_TRUE(EqualsFullRepaint()) << testing::PrintToString(color);
  }
}

TEST_F(PaintingTest, ThePlainChildrenOfANativeWidgetArePaintedWithIt) {
  NativeLeaf* leaf = nullptr;
  Show([&] {
    leaf = &ZXMake<NativeLeaf>(At(100, 50));
    Tile(Color::Red(), 10, 100, At(110, 0));
  });
  auto* edit = new QLineEdit(&leaf->widget());
  QPalette palette;
  palette.setColor(QPalette::Base, Qt::yellow);
  edit->setPalette(palette);
  edit->setGeometry(0, 0, 60, 40);
  edit->show();
  EXPECT_EQ(Pixel({95, 55}), Qt::white);
  EXPECT_EQ(Pixel({140, 70}), Qt::yellow);
  EXPECT_EQ(Pixel({115, 70}), Qt::red);
}

TEST_F(PaintingTest, ACompositorLayerIsPaintedOnlyByItsView) {
  NativeLeaf* leaf = nullptr;
  Show([&] {
    Stack(
        "",
        [&] {
          leaf = &ZXMake<NativeLeaf>(Modifier().Background(Color::Red()));
          leaf->probe().compositor = true;
        },
        Modifier().Offset(100, 50));
  });
  EXPECT_EQ(Pixel({145, 60}), Qt::white);

  QImage image(60, 40, QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter painter(&image);
  leaf->probe().RenderInCompositor(&painter, image.rect());
  painter.end();
  EXPECT_EQ(image.pixelColor(45, 10), Qt::red);
}

TEST_F(PaintingTest, ACaptureShowsTheLayerFromItsOwnCorner) {
  const LayerGlobalKey key;
  RenderLayerProperties properties;
  properties.global_key = key.value;
  View* view = nullptr;
  Show([&] {
    Stack(
        "",
        [&] {
          view = &Stack(
              "", [] { Tile(Color::Red(), 10, 5); },
              Modifier()
                  .Layer(properties, LayerProperty::kGlobalKey)
                  .Size(10, 20)
                  .WrapContentSize(Alignment::TopStart()));
        },
        At(70, 90));
  });

  const auto [result, image] = Capture(key, "png");
  ASSERT_EQ(result, CaptureResult::kSuccess);
  ASSERT_EQ(image.size(), QSize(10, 20));
  EXPECT_EQ(image.pixelColor(0, 0), Qt::red);
  EXPECT_EQ(image.pixelColor(9, 4), Qt::red);
  EXPECT_EQ(image.pixelColor(5, 5).alpha(), 0);

  EXPECT_EQ(Capture(key, "PNG").first, CaptureResult::kUnsupportedFormat);
  EXPECT_EQ(Capture(LayerGlobalKey(), "png").first, CaptureResult::kUnknownKey);
  view->Detach(/*discard=*/false);
  EXPECT_EQ(Capture(key, "png").first, CaptureResult::kUnknownKey);
  ZXFree(view);
}

// The clip around the captured layer hides the lower half of the widget on the screen, which
// keeps the mouse from that half; a capture of the layer alone still shows all of it.
TEST_F(PaintingTest, ACaptureShowsAllOfAWidgetThatAClipAroundTheLayerCuts) {
  const LayerGlobalKey key;
  RenderLayerProperties properties;
  properties.global_key = key.value;
  Show([&] {
    Stack(
        "",
        [&] {
          Stack(
              "", [] { ZXMake<NativeLeaf>(); },
              Modifier()
                  .WrapContentSize(Alignment::TopStart(), /*unbounded=*/true)
                  .Layer(properties, LayerProperty::kGlobalKey));
        },
        Modifier().Size(100, 20).ClipToBounds());
  });
  ASSERT_EQ(Pixel({5, 15}), Qt::green);
  ASSERT_EQ(Pixel({5, 25}), Qt::white);

  const auto [result, image] = Capture(key, "png");
  ASSERT_EQ(result, CaptureResult::kSuccess);
  ASSERT_EQ(image.size(), QSize(60, 40));
  EXPECT_EQ(image.pixelColor(5, 15), Qt::green);
  EXPECT_EQ(image.pixelColor(5, 35), Qt::green);
}

TEST_F(PaintingTest, TheOverlayMarksARepaintAndADumpHoldsTheContent) {
  BlockView* block = nullptr;
  Build([&] { block = &Tile(Color::Red(), 40, 30); });
  EXPECT_EQ(root().DumpFrame("PNG"), nullptr);
  ShowWindow();
  const auto bytes = root().DumpFrame("PNG");
  ASSERT_NE(bytes, nullptr);
  const QImage dump = QImage::fromData(bytes->data(), static_cast<int>(bytes->size()));
  EXPECT_EQ(dump.size(), QSize(40, 30) * root().devicePixelRatio());
  EXPECT_EQ(dump.pixelColor(5, 5), Qt::red);

  root().SetRepaintOverlay(true);
  block->Recolor(Color::Blue());
  EXPECT_THAT(Pixel({20, 0}), Not(LooksLike(Qt::blue)));
  root().SetRepaintOverlay(false);
  EXPECT_EQ(Pixel({20, 0}), Qt::blue);
}

TEST(LayerTreeTest, BadOperationsAreSkippedAndADestroyedSubtreeLeavesNoRecords) {
  using Op = RenderLayerOperation;
  const LogCapture log;
  ZXQtLayerRoot layers;
  layers.ConstructLayerTree({1, 0, {{2, 0, {{3}, {4}}}}});
  layers.Apply(Op::Insert{99, {5}, 0});
  layers.Apply(Op::Move{2, 3, 1, 0});
  layers.Apply(Op::Destroy{2});
  EXPECT_THAT(log.Errors(), ElementsAre("cannot find layer: 99", "cannot move sub layer: 3",
                                        "cannot destroy sub layer: 2"));

  layers.Apply(Op::Remove{1, 2, /*discard=*/false});
  EXPECT_EQ(layers.FindSubLayerById(4), nullptr);
  layers.Apply(Op::Insert{1, {2, RenderLayerSkeletonNode::kAlreadyConstructed}, -1});
  EXPECT_NE(layers.FindSubLayerById(4), nullptr);

  layers.Apply(Op::Remove{1, 2, /*discard=*/false});
  layers.Apply(Op::Destroy{2});
  EXPECT_EQ(layers.layer_count(), 1u);
}

// After a move the root asks of every layer with widgets in sight whether it still is, walking the
// ancestors that layers share once. It answers as each layer's own walk to the root would, through
// clips, places, transforms and hidden ancestors, in whatever order it is asked.
TEST(LayerTreeTest, AProbeOfManyLayersFindsWhatEachOneFindsOnTheScreen) {
  constexpr int kLayers = 60;
  std::mt19937 random(5);
  const auto chance = [&](int percent) { return static_cast<int>(random() % 100) < percent; };
  const auto between = [&](int low, int high) {
    return low + static_cast<int>(random() % static_cast<unsigned>(high - low + 1));
  };
  for (int tree = 0; tree < 20; ++tree) {
    // Each layer hangs under one made before it; layer 1 lies under the root.
    std::vector<int> parents(kLayers + 1, 0);
    for (int id = 2; id <= kLayers; ++id) parents[id] = between(std::max(1, id - 8), id - 1);
    const std::function<RenderLayerSkeletonNode(int)> skeleton = [&](int id) {
      RenderLayerSkeletonNode node{id};
      for (int child = id + 1; child <= kLayers; ++child) {
        if (parents[child] == id) node.children.push_back(skeleton(child));
      }
      return node;
    };
    ZXQtLayerRoot layers;
    layers.ConstructLayerTree(skeleton(1));

    std::vector<ScalarizedLayerProperties> properties(kLayers + 1);
    std::vector<LayerPropertiesUpdate> updates;
    for (int id = 1; id <= kLayers; ++id) {
      ScalarizedLayerProperties& layer = properties[id];
      layer.bounds = Rect::FromLTWH(between(-60, 160), between(-60, 160), between(0, 120),
                                    chance(5) ? 0 : between(1, 120));
      layer.clip = chance(40);
      if (chance(15)) layer.translation_x = between(-150, 150);
      if (chance(10)) layer.alpha = 0.5;  // Effects that neither move nor clip.
      updates.push_back({id, &layer});
    }
    layers.UpdateLayerPropertiesInBatches(updates);
    for (int id = 2; id <= kLayers; ++id) {
      if (chance(8)) layers.Apply(RenderLayerOperation::Hidden{id, true});
    }

    std::vector<int> order(kLayers);
    std::iota(order.begin(), order.end(), 1);
    if (tree % 2 == 1) std::ranges::shuffle(order, random);
    for (const QRect area :
         {QRect(0, 0, 400, 300), QRect(20, 30, 40, 25), QRect(-90, 150, 100, 9)}) {
      ZXQtLayerScreenProbe probe(area);
      for (const int id : order) {
        ZXQtLayer& layer = *layers.FindSubLayerById(id);
        ASSERT_EQ(probe.Meets(layer), layer.ScreenRect().intersects(area))
            << "tree " << tree << ", layer " << id << ", area " << area.x() << " " << area.y();
      }
    }
  }
}

// Whether the layers cover the root is found along first sub layers, so a change anywhere else
// leaves the answer as it was.
TEST(LayerTreeTest, OnlyAChangeAlongFirstSubLayersMayChangeWhatCoversTheRoot) {
  ZXQtLayerRoot layers;
  layers.ConstructLayerTree({1, 0, {{2, 0, {{3}, {4}}}, {5}}});
  EXPECT_TRUE(layers.TakeCoverMayHaveChanged());
  EXPECT_FALSE(layers.TakeCoverMayHaveChanged());

  ScalarizedLayerProperties properties;
  properties.bounds = {0, 0, 10, 10};
  const auto update = [&](int64_t id) {
    const LayerPropertiesUpdate change{id, &properties};
    layers.UpdateLayerPropertiesInBatches(std::span(&change, 1));
    return layers.TakeCoverMayHaveChanged();
  };
  EXPECT_FALSE(update(4));
  EXPECT_FALSE(update(5));
  EXPECT_TRUE(update(3));
  EXPECT_TRUE(update(1));

  layers.Apply(RenderLayerOperation::Move{2, 4, 1, 0});
  EXPECT_TRUE(layers.TakeCoverMayHaveChanged());
  EXPECT_TRUE(update(4));
  EXPECT_FALSE(update(3));
}

// A changed layer is marked where it was and where it is, and where it is includes the sub layers
// that the same update moves, whichever comes first in it.
TEST(LayerTreeTest, AChangeMarksWhereTheSubLayersOfTheSameUpdateHaveGone) {
  ZXQtLayerRoot layers;
  layers.ConstructLayerTree({1, 0, {{2, 0, {{3}}}}});
  ScalarizedLayerProperties still;
  still.bounds = Rect::FromLTWH(10, 0, 10, 10);
  ScalarizedLayerProperties moved = still;
  moved.bounds = Rect::FromLTWH(50, 0, 10, 10);
  const auto apply = [&](std::vector<LayerPropertiesUpdate> updates) {
    layers.ClearDirtyRects();
    layers.UpdateLayerPropertiesInBatches(updates);
    QRegion dirty;
    for (const QRectF& rect : layers.dirty_rects()) dirty += rect.toAlignedRect();
    return dirty;
  };
  apply({{2, &still}, {3, &still}});

  EXPECT_TRUE(apply({{2, &still}, {3, &moved}}).contains(QRect(60, 0, 10, 10)));
  EXPECT_TRUE(apply({{2, &still}, {3, &still}}).contains(QRect(60, 0, 10, 10)));
}

// However little a layer moves, the extent of its parent follows it.
TEST(LayerTreeTest, AParentsExtentFollowsTheSmallestMoveOfASubLayer) {
  ZXQtLayerRoot layers;
  layers.ConstructLayerTree({1, 0, {{2, 0, {{3}}}}});
  ScalarizedLayerProperties parent;
  parent.bounds = Rect::FromLTWH(0, 0, 10, 10);
  ScalarizedLayerProperties child;
  child.bounds = Rect::FromLTWH(1000, 0, 10, 10);
  const auto apply = [&](int64_t id, const ScalarizedLayerProperties& properties) {
    const LayerPropertiesUpdate update{id, &properties};
    layers.UpdateLayerPropertiesInBatches(std::span(&update, 1));
  };
  apply(2, parent);
  apply(3, child);
  ASSERT_EQ(layers.FindSubLayerById(2)->ScreenRect().right(), 1010);

  // Less than QRectF's comparison takes for a difference.
  for (const double shift : {1e-10, 2e-10}) {
    child.bounds = Rect::FromLTWH(1000 + shift, 0, 10, 10);
    apply(3, child);
    EXPECT_DOUBLE_EQ(layers.FindSubLayerById(2)->ScreenRect().right(), 1010 + shift);
  }
}

// A layer whose sub layers have all left covers only its own bounds, and covers them again once
// they are back, as few or as many as a list indexes.
TEST(LayerTreeTest, AParentsExtentLetsGoOfSubLayersThatLeaveAndTakesInThoseThatComeBack) {
  using Op = RenderLayerOperation;
  for (const int count : {1, 100}) {
    SCOPED_TRACE(count);
    ZXQtLayerRoot layers;
    RenderLayerSkeletonNode parent_node{2};
    for (int i = 0; i < count; ++i) parent_node.children.push_back({10 + i});
    layers.ConstructLayerTree({1, 0, {parent_node}});
    ScalarizedLayerProperties parent;
    parent.bounds = Rect::FromLTWH(0, 0, 10, 10);
    std::vector<ScalarizedLayerProperties> children(count);
    std::vector<LayerPropertiesUpdate> updates{{2, &parent}};
    for (int i = 0; i < count; ++i) {
      children[i].bounds = Rect::FromLTWH(100, 20 * i, 10, 10);
      updates.push_back({10 + i, &children[i]});
    }
    layers.UpdateLayerPropertiesInBatches(updates);
    ZXQtLayer& layer = *layers.FindSubLayerById(2);
    const QRectF all(0, 0, 110, 20 * (count - 1) + 10);
    EXPECT_EQ(layer.ScreenRect(), all);

    for (int i = 0; i < count; ++i) layers.Apply(Op::Remove{2, 10 + i, /*discard=*/false});
    EXPECT_EQ(layer.ScreenRect(), QRectF(0, 0, 10, 10));
    for (int i = 0; i < count; ++i) {
      layers.Apply(Op::Insert{2, {10 + i, RenderLayerSkeletonNode::kAlreadyConstructed}, -1});
    }
    EXPECT_EQ(layer.ScreenRect(), all);
  }
}

// A content takes new colours and rectangles in place only where a fresh conversion would make as
// many plain fills, in the same order around the sub layers, and new colours only for fills of the
// same rounded rectangles; anything else is left for one.
TEST(LayerTreeTest, AContentIsRefilledOnlyWithTheSameKindsOfFills) {
  using Op = DisplayListOp;
  const Op children{Op::DrawChildren{}};
  const auto fill = [](Color color, Rect rect, bool smooth = false) {
    return Op{Op::DrawRect{Fill(color).SetAntiAlias(smooth), rect}};
  };
  const auto rounded = [](Paint paint, Rect rect, double radius = 3) {
    return Op{
        Op::DrawRoundedRect{paint.SetAntiAlias(true), RoundRect::FromRectAndRadius(rect, radius)}};
  };
  const Rect left = Rect::FromLTWH(2, 2, 10, 8);
  const Rect right = Rect::FromLTWH(14.5, 2, 10, 8);
  const Op outline{
      Op::DrawRect{Paint().SetStyle(Paint::Style::kStroke).SetStrokeColor(Color::Blue()), left}};
  const Paint stroke = Paint().SetStyle(Paint::Style::kStroke).SetStrokeColor(Color::Blue());
  const Op moved{Op::Translate{1, 0}};
  // A line around a rectangle, as a border draws it.
  const auto line = [](Color color, Rect rect, double width = 1) {
    return Op{Op::DrawRect{
        Paint().SetStyle(Paint::Style::kStroke).SetStrokeWidth(width).SetStrokeColor(color), rect}};
  };
  struct Case {
    const char* name;
    DisplayList before;
    DisplayList after;
    bool refills;
  };
  const Case cases[] = {
      {"recoloured",
       {fill(Color::Red(), left), fill(Color::Blue(), right), children},
       {fill(Color::Green(), left), fill(0x80FF0000, right), children},
       true},
      {"smoothed", {fill(Color::Red(), right)}, {fill(Color::Blue(), right, true)}, true},
      {"moved", {fill(Color::Red(), left)}, {fill(Color::Red(), right)}, true},
      {"resized and recoloured",
       {fill(Color::Red(), left), children, fill(Color::Blue(), right)},
       {fill(Color::Red(), Rect::FromLTWH(1, 0, 20, 4)), children,
        fill(Color::Green(), Rect::FromLTWH(3.5, 6, 6, 6))},
       true},
      {"flipped and emptied",
       {fill(Color::Red(), left), fill(Color::Blue(), right)},
       {fill(Color::Red(), Rect::FromLTRB(28, 10, 20, 1)),
        fill(Color::Blue(), Rect::FromLTWH(14, 2, 0, 8))},
       true},
      {"one fewer",
       {fill(Color::Red(), left), fill(Color::Blue(), right)},
       {fill(Color::Red(), left)},
       false},
      {"one more",
       {fill(Color::Red(), left)},
       {fill(Color::Red(), left), fill(Color::Blue(), right)},
       false},
      {"children first",
       {fill(Color::Red(), left), children},
       {children, fill(Color::Blue(), left)},
       false},
      {"outlined", {fill(Color::Red(), left)}, {outline}, false},
      {"moved by the canvas",
       {moved, fill(Color::Red(), left)},
       {moved, fill(Color::Blue(), left)},
       false},
      {"rounded and recoloured",
       {rounded(Fill(Color::Red()), left), children, fill(Color::Blue(), right)},
       {rounded(Fill(0x8000FF00).SetBlendMode(BlendMode::kMultiply), left), children,
        fill(Color::Green(), Rect::FromLTWH(16, 3, 8, 6))},
       true},
      {"rounded and moved",
       {rounded(Fill(Color::Red()), left)},
       {rounded(Fill(Color::Blue()), right)},
       false},
      {"rounded otherwise",
       {rounded(Fill(Color::Red()), left)},
       {rounded(Fill(Color::Blue()), left, 4)},
       false},
      {"rounded and outlined", {rounded(Fill(Color::Red()), left)}, {rounded(stroke, left)}, false},
      {"rounded in place of plain",
       {fill(Color::Red(), left)},
       {rounded(Fill(Color::Red()), left)},
       false},
      {"plain in place of rounded",
       {rounded(Fill(Color::Red()), left)},
       {fill(Color::Red(), left)},
       false},
      {"rounded among others",
       {rounded(Fill(Color::Red()), left), outline},
       {rounded(Fill(Color::Blue()), left), outline},
       false},
      {"framed, resized and recoloured",
       {fill(Color::Red(), left), line(Color::Blue(), left), children},
       {fill(Color::Green(), right), line(0x800000FF, right, 3), children},
       true},
      {"framed, and filled inside the frame",
       {line(Color::Blue(), left)},
       {Op{Op::DrawRect{Paint()
                            .SetStyle(Paint::Style::kFillAndStroke)
                            .SetStrokeWidth(2)
                            .SetFillColor(Color::Red())
                            .SetStrokeColor(Color::Blue()),
                        right}}},
       true},
      {"a line in place of a fill", {fill(Color::Red(), left)}, {line(Color::Red(), left)}, false},
      {"a fill in place of a line", {line(Color::Red(), left)}, {fill(Color::Red(), left)}, false},
      {"a line that becomes a hairline", {line(Color::Red(), left)}, {outline}, false},
      {"a line that loses its inside",
       {line(Color::Red(), left)},
       {line(Color::Red(), Rect::FromLTWH(2, 2, 0, 8))},
       false},
      {"a line moved by the canvas",
       {moved, line(Color::Red(), left)},
       {moved, line(Color::Blue(), right)},
       false},
  };
  const auto picture = [](const ZXQtLayerContent& content) {
    QImage image(30, 12, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (const ZXQtLayerInstruction& instruction : content.instructions) {
      instruction->Invoke(&painter, image.rect(), {});
    }
    return image;
  };
  for (const Case& test : cases) {
    ZXQtLayerContent kept = ZXQtLayerContent::From(test.before, 1);
    EXPECT_EQ(kept.Refill(test.after, 1), test.refills) << test.name;
    const ZXQtLayerContent expected =
        ZXQtLayerContent::From(test.refills ? test.after : test.before, 1);
    EXPECT_TRUE(picture(kept) == picture(expected)) << test.name;
    EXPECT_EQ(kept.drawn_rect, expected.drawn_rect) << test.name;
    EXPECT_EQ(kept.children_index, expected.children_index) << test.name;
  }
}

TEST(LayerTreeTest, AnInsertThatReplacesItsOwnParentIsRefused) {
  const LogCapture log;
  ZXQtLayerRoot layers;
  layers.ConstructLayerTree({1, 0, {{2, 0, {{3}}}}});
  layers.Apply(RenderLayerOperation::Insert{3, {2}, 0});
  EXPECT_THAT(log.Errors(), ElementsAre("cannot find layer: 3"));
  EXPECT_EQ(layers.layer_count(), 1u);
}

TEST(LayerTreeTest, PropertyInstructionsBeginWithTheLayersTransformEvenWhenItChangesNothing) {
  using enum LayerInstructionType;
  struct Case {
    const char* what;
    std::function<void(ScalarizedLayerProperties&)> set;
    std::vector<LayerInstructionType> instructions;
  };
  const Case cases[] = {
      {"translucent", [](auto& p) { p.alpha = 0.5; }, {kTransform, kOpacity}},
      {"clipped", [](auto& p) { p.clip = true; }, {kTransform, kClip}},
      {"shadowed", [](auto& p) { p.shadow_elevation = 2; }, {kTransform, kShadow}},
      {"scaled", [](auto& p) { p.scale_x = 2; }, {kTransform}},
      {"scaled and translucent",
       [](auto& p) { p.scale_x = 2, p.alpha = 0.5; },
       {kTransform, kOpacity}},
  };
  for (const Case& c : cases) {
    ScalarizedLayerProperties properties;
    properties.bounds = {10, 10, 30, 30};
    properties.outline = OutlineData(properties.bounds);
    c.set(properties);
    ZXQtLayerInfo info;
    info.UpdateProperties(properties);
    ASSERT_TRUE(info.effects) << c.what;
    std::vector<LayerInstructionType> types;
    for (const ZXQtLayerInstruction& instruction : info.effects->instructions) {
      types.push_back(instruction->type());
    }
    EXPECT_EQ(types, c.instructions) << c.what;
    EXPECT_EQ(info.effects->transform.isIdentity(), properties.scale_x == 1) << c.what;
  }
}

TEST(LayerTreeTest, AShadowIsBlurredAgainOnlyWhenItsLookChanges) {
  ScalarizedLayerProperties properties;
  properties.bounds = {0, 0, 20, 20};
  properties.outline = OutlineData(properties.bounds);
  properties.shadow_elevation = 2;
  ZXQtLayerInfo info;
  info.UpdateProperties(properties);
  const auto shadow = info.effects->shadow;

  properties.bounds = properties.bounds.Translate(30, 30);
  info.UpdateProperties(properties);
  EXPECT_EQ(info.effects->shadow, shadow);
  properties.shadow_elevation = 3;
  info.UpdateProperties(properties);
  EXPECT_NE(info.effects->shadow, shadow);
}

}  // namespace
}  // namespace kelmar::test
