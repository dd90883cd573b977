// Rounded buttons with a text, recoloured by the program and by the pointer: as views, as widgets
// that paint themselves, as stock push buttons, and as the bare widgets that the views stand for.
#include <array>
#include <cmath>
#include <deque>
#include <memory>
#include <vector>

#include <QGridLayout>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QtTest/QTest>

#include "bare.h"
#include "framework/zxui/ui/input/zx_button.h"
#include "framework/zxui/ui/layout/zx_box.h"
#include "framework/zxui/ui/layout/zx_column.h"
#include "framework/zxui/ui/layout/zx_row.h"
#include "framework/zxui/ui/text/zx_text.h"
#include "stage.h"
#include "workload.h"

namespace kelmar::bench {
namespace {

using namespace zxui;

constexpr int kButtonWidth = 120;
constexpr int kButtonHeight = 40;
constexpr double kCornerRadius = 8;
constexpr int kFontSize = 14;
constexpr char kLabel[] = "Save";
constexpr QRgb kLabelColor = 0xFFFFFFFF;
constexpr QRgb kButtonColor = 0xFF3B6FE0;
constexpr QRgb kRecolors[] = {0xFF2A9D5C, 0xFFC0392B};
constexpr QRgb kHoveredColor = 0xFF1D4FB8;
// The grid of buttons that the pointer crosses.
constexpr int kHoverColumns = 10;
constexpr int kHoverRows = 10;
constexpr QSize kOneButtonWindow(2 * kButtonWidth, 3 * kButtonHeight);
// The buttons fill the window but for a strip at the bottom, where the pointer rests at first.
constexpr QSize kHoverWindow(kHoverColumns* kButtonWidth, (kHoverRows + 1) * kButtonHeight);
constexpr QPoint kRestingPoint(kButtonWidth / 2, kHoverRows* kButtonHeight + kButtonHeight / 2);

QFont LabelFont() {
  QFont font;
  font.setPixelSize(kFontSize);
  return font;
}

// Where button `index` of a grid of `columns` lies.
QRect CellOf(int index, int columns) {
  return {index % columns * kButtonWidth, index / columns * kButtonHeight, kButtonWidth,
          kButtonHeight};
}

// The middle of the button that the pointer is over after `step` moves.
QPoint PointerAt(size_t step) {
  return CellOf(static_cast<int>(step % (kHoverColumns * kHoverRows)), kHoverColumns).center();
}

void MovePointer(QWidget& window, QPoint to) { QTest::mouseMove(window.windowHandle(), to); }

// Has the pointer rest where it is over no button. Widgets take the pointer to be where it last
// was when they show, which a move off them does not undo until a move has reached them.
void RestPointer(QWidget& window) {
  MovePointer(window, PointerAt(0));
  MovePointer(window, kRestingPoint);
  Settle();
}

// The view that each side's button is: a rounded fill, and its label in the middle.
void ViewButton(const ZXValue<Color>& color) {
  ZXBox(Alignment::Center(),
        BoxModifier()
            .Size(kButtonWidth, kButtonHeight)
            .Background(color, Shape::RoundedRectShape(kCornerRadius)),
        [] {
          ZXText(kLabel, TextModifier().FontSize(TextUnit(kFontSize)).Color(Color(kLabelColor)));
        });
}

void FillButton(QPainter& painter, const QRect& rect, QRgb color) {
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  QPainterPath path;
  path.addRoundedRect(rect, kCornerRadius, kCornerRadius);
  painter.fillPath(path, QColor::fromRgba(color));
}

// Paints a rounded fill and its label in the middle, as the view does.
void PaintButton(QPainter& painter, const QRect& rect, QRgb color) {
  FillButton(painter, rect, color);
  painter.setFont(LabelFont());
  painter.setPen(QColor::fromRgba(kLabelColor));
  // Centred as the view centres its text: the width of its layout is rounded up.
  const QFontMetricsF metrics(painter.font());
  const QPointF origin(rect.x() + (rect.width() - std::ceil(metrics.horizontalAdvance(kLabel))) / 2,
                       rect.y() + (rect.height() - metrics.height()) / 2);
  painter.drawText(origin + QPointF(0, metrics.ascent()), kLabel);
}

class ViewButtons {
 public:
  explicit ViewButtons(int count) {
    const QSize size = count == 1 ? kOneButtonWindow : kHoverWindow;
    window_ = OpenViews(size, [&] {
      if (count == 1) {
        ZXBox(Alignment::Center(), BoxModifier().FillMaxSize(), [&] {
          ZXButton(
              ButtonModifier(), [&](const ZXValue<ButtonState>& /*state*/) { ViewButton(color_); },
              nullptr);
        });
        return;
      }
      ZXColumn(ColumnModifier().FillMaxSize(), [&] {
        for (int row = 0; row < kHoverRows; ++row) {
          ZXRow(RowModifier().Height(kButtonHeight), [&] {
            for (int column = 0; column < kHoverColumns; ++column) {
              ZXButton(
                  ButtonModifier(),
                  [](const ZXValue<ButtonState>& state) {
                    ViewButton(state.Map([](ButtonState state) {
                      return Color(state == ButtonState::Hovered ? kHoveredColor : kButtonColor);
                    }));
                  },
                  nullptr);
            }
          });
        }
      });
    });
    if (count > 1) RestPointer(*window_);
  }

  QWidget& window() { return *window_; }
  void Recolor(QRgb color) { color_.Set(Color(color)); }

 private:
  const ZXMutableValue<Color> color_{Color(kButtonColor)};
  std::unique_ptr<QWidget> window_;
};

// The cheapest fair idiom: a widget that paints itself and repaints when it changes.
class PaintedButton final : public QWidget {
 public:
  explicit PaintedButton(QWidget* parent) : QWidget(parent) {
    setFixedSize(kButtonWidth, kButtonHeight);
    setFocusPolicy(Qt::NoFocus);
  }

  void Recolor(QRgb color) {
    color_ = color;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    PaintButton(painter, rect(), hovered_ ? kHoveredColor : color_);
  }
  void enterEvent(QEnterEvent*) override { SetHovered(true); }
  void leaveEvent(QEvent*) override { SetHovered(false); }

 private:
  void SetHovered(bool hovered) {
    hovered_ = hovered;
    update();
  }

  QRgb color_ = kButtonColor;
  bool hovered_ = false;
};

class StockButton final : public QPushButton {
 public:
  explicit StockButton(QWidget* parent) : QPushButton(kLabel, parent) {
    setFixedSize(kButtonWidth, kButtonHeight);
    setFont(LabelFont());
    setFocusPolicy(Qt::NoFocus);
  }

  void Recolor(QRgb color) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Button, color);
    setPalette(palette);
  }
};

template <typename Button>
class WidgetButtons {
 public:
  explicit WidgetButtons(int count) {
    auto* grid = new QGridLayout(&window_);
    grid->setContentsMargins({});
    grid->setSpacing(0);
    const int columns = count == 1 ? 1 : kHoverColumns;
    for (int index = 0; index < count; ++index) {
      buttons_[index] = new Button(&window_);
      grid->addWidget(buttons_[index], index / columns, index % columns, Qt::AlignCenter);
    }
    if (count > 1) grid->setRowStretch(count / columns, 1);
    Open(window_, count == 1 ? kOneButtonWindow : kHoverWindow);
    if (count > 1) RestPointer(window_);
  }

  QWidget& window() { return window_; }
  void Recolor(QRgb color) { buttons_[0]->Recolor(color); }

 private:
  QWidget window_;
  std::array<Button*, kHoverColumns * kHoverRows> buttons_{};
};

// The floor under the views' buttons: the root and the widget of each button's label, built as
// the views build them, and nothing else, as a button and its fill are no widgets. The root
// paints each button's fill and label's lines where the views lie, only where a step changes
// something, and follows the pointer itself, as a root does: the labels' widgets let the mouse
// through.
class BareButtons final : public BareRoot {
 public:
  explicit BareButtons(int count) : columns_(count == 1 ? 1 : kHoverColumns) {
    const QFont font = LabelFont();
    for (int index = 0; index < count; ++index) {
      labels_.emplace_back(*this, kLabel, font, QColor::fromRgba(kLabelColor));
    }
    label_width_ = labels_.front().NaturalWidth();
    line_height_ = QFontMetrics(font).lineSpacing();
    if (count == 1) {
      const QSize spare = kOneButtonWindow - QSize(kButtonWidth, kButtonHeight);
      origin_ = QPoint(spare.width() / 2, spare.height() / 2);
    }
    Open(*this, count == 1 ? kOneButtonWindow : kHoverWindow);
    if (count > 1) RestPointer(*this);
  }

  QWidget& window() { return *this; }
  void Recolor(QRgb color) {
    color_ = color;
    update(ButtonAt(0));
  }

 private:
  QRect ButtonAt(int index) const { return CellOf(index, columns_).translated(origin_); }

  void Hover(int index) {
    if (index == hovered_) return;
    if (hovered_ >= 0) update(ButtonAt(hovered_));
    hovered_ = index;
    if (hovered_ >= 0) update(ButtonAt(hovered_));
  }

  void mouseMoveEvent(QMouseEvent* event) override {
    const QPoint at = event->position().toPoint() - origin_;
    const bool over = QRect(QPoint(), Grid()).contains(at);
    Hover(over ? at.y() / kButtonHeight * columns_ + at.x() / kButtonWidth : -1);
  }
  void leaveEvent(QEvent* /*event*/) override { Hover(-1); }

  // Each button that the region reaches, once.
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    std::vector<bool> painted(labels_.size());
    for (const QRect& part : event->region()) {
      const QRect reach = part.translated(-origin_) & QRect(QPoint(), Grid());
      for (int row = reach.top() / kButtonHeight; row <= reach.bottom() / kButtonHeight; ++row) {
        for (int column = reach.left() / kButtonWidth; column <= reach.right() / kButtonWidth;
             ++column) {
          const size_t index = row * columns_ + column;
          if (index >= labels_.size() || painted[index]) continue;
          painted[index] = true;
          Paint(painter, static_cast<int>(index));
        }
      }
    }
  }

  void Paint(QPainter& painter, int index) {
    const QRect button = ButtonAt(index);
    FillButton(painter, button, index == hovered_ ? kHoveredColor : color_);
    labels_[index].Draw(painter, QRectF(button.x() + (button.width() - label_width_) / 2,
                                        button.y() + (button.height() - line_height_) / 2,
                                        label_width_, line_height_));
  }

  // Where the buttons lie, from the first one's corner.
  QSize Grid() const {
    const int count = static_cast<int>(labels_.size());
    return {columns_ * kButtonWidth, (count + columns_ - 1) / columns_ * kButtonHeight};
  }

  const int columns_;
  std::deque<BareText> labels_;
  double label_width_ = 0;
  double line_height_ = 0;
  QPoint origin_;
  QRgb color_ = kButtonColor;
  int hovered_ = -1;
};

// The steps. Never inlined, nor merged with another side's step that compiles to the same code, so
// that a profile can collect one side alone by its name:
//   valgrind --tool=callgrind --toggle-collect='*RecolorStep<*ViewButtons>*' ...
template <typename Scene>
[[gnu::noinline, gnu::no_icf]] void RecolorStep(Scene& scene, size_t step) {
  SkipFrameInterval();
  scene.Recolor(kRecolors[step % std::size(kRecolors)]);
  Settle();
}

template <typename Scene>
[[gnu::noinline, gnu::no_icf]] void HoverStep(Scene& scene, size_t step) {
  SkipFrameInterval();
  MovePointer(scene.window(), PointerAt(step));
  Settle();
}

// The pointer goes back to where the scene last had it, from the other side's window: a step of
// its own, but not one that is timed or profiled. It comes in over the strip where no button lies,
// as Qt drops a move to where the pointer already is, even into another window: the side that
// takes the first turn would find the pointer there, left by the side before it, and would cross
// into its window within its timed step.
template <typename Scene>
[[gnu::noinline, gnu::no_icf]] void ReturnPointer(Scene& scene, size_t step) {
  if (step == 0) return;
  MovePointer(scene.window(), kRestingPoint);
  MovePointer(scene.window(), PointerAt(step - 1));
  Settle();
}

const auto kRecolor = [](auto& scene, size_t step) { RecolorStep(scene, step); };
const auto kHover = [](auto& scene, size_t step) { HoverStep(scene, step); };
const auto kNothingToPrepare = [](auto& /*scene*/, size_t /*step*/) {};
const auto kPointerBack = [](auto& scene, size_t step) { ReturnPointer(scene, step); };

template <typename Mine, typename Other>
void RecolorButton(benchmark::State& state) {
  TimeInterleaved<Mine, Other>(state, kRecolor, kNothingToPrepare, /*count=*/1);
}

template <typename Mine, typename Other>
void Hover(benchmark::State& state) {
  TimeInterleaved<Mine, Other>(state, kHover, kPointerBack, kHoverColumns * kHoverRows);
}

// A side that keeps its scene of `count` buttons for all its steps, readied for each by
// `prepare`.
template <typename Scene>
Turn SceneTurn(const std::string& name, int count, auto step, auto prepare) {
  auto scene = std::make_shared<Scene>(count);
  auto steps = std::make_shared<size_t>(0);
  return {.name = name,
          .step = [scene, steps, step] { step(*scene, (*steps)++); },
          .before = [scene, steps, prepare] { prepare(*scene, *steps); }};
}

using PaintedButtons = WidgetButtons<PaintedButton>;

std::vector<Turn> RecolorTurns() {
  return BuiltLastFirst(
      {[] { return SceneTurn<ViewButtons>("kelmar", 1, kRecolor, kNothingToPrepare); },
       [] { return SceneTurn<PaintedButtons>("painted", 1, kRecolor, kNothingToPrepare); },
       [] { return SceneTurn<BareButtons>(kFloorSide, 1, kRecolor, kNothingToPrepare); }});
}

std::vector<Turn> HoverTurns() {
  constexpr int kButtons = kHoverColumns * kHoverRows;
  return BuiltLastFirst(
      {[] { return SceneTurn<ViewButtons>("kelmar", kButtons, kHover, kPointerBack); },
       [] { return SceneTurn<PaintedButtons>("painted", kButtons, kHover, kPointerBack); },
       [] { return SceneTurn<BareButtons>(kFloorSide, kButtons, kHover, kPointerBack); }});
}

// The window when it has opened, and after each kind of step.
template <typename Scene, typename... Arguments>
std::vector<QImage> Pictures(auto step, Arguments... arguments) {
  Scene scene(arguments...);
  std::vector<QImage> pictures{Screenshot(scene.window())};
  for (size_t index = 0; index < 2; ++index) {
    step(scene, index);
    pictures.push_back(Screenshot(scene.window()));
  }
  return pictures;
}

}  // namespace

std::vector<Workload> ButtonWorkloads() {
  using Stock = WidgetButtons<StockButton>;
  return {
      TakingTurns("button_recolor", 0.8, RecolorTurns),
      {"button_recolor_stock",
       1,
       {"kelmar", RecolorButton<ViewButtons, Stock>},
       {"QPushButton", RecolorButton<Stock, ViewButtons>}},
      TakingTurns("hover", 0.8, HoverTurns),
      {"hover_stock",
       1,
       {"kelmar", Hover<ViewButtons, Stock>},
       {"QPushButton", Hover<Stock, ViewButtons>}},
  };
}

bool ButtonsLookAlike() {
  constexpr int kButtons = kHoverColumns * kHoverRows;
  const auto look_alike = [](auto step, int count) {
    const std::vector<QImage> painted = Pictures<PaintedButtons>(step, count);
    return ShowsEveryStep(painted) && Pictures<ViewButtons>(step, count) == painted &&
           Pictures<BareButtons>(step, count) == painted;
  };
  return look_alike(kRecolor, 1) && look_alike(kHover, kButtons);
}

}  // namespace kelmar::bench
