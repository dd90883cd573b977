// Rows of coloured boxes that share the window's width, as views and as widgets.
#include <QBoxLayout>
#include <QPainter>
#include <QScrollArea>

#include "framework/zxui/ui/layout/scroll/zx_scroll_view.h"
#include "framework/zxui/ui/layout/zx_box.h"
#include "framework/zxui/ui/layout/zx_column.h"
#include "framework/zxui/ui/layout/zx_row.h"
#include "stage.h"
#include "workload.h"

namespace kelmar::bench {
namespace {

using namespace zxui;

constexpr QSize kWindowSize(1000, 800);
constexpr int kNarrowWidth = 900;
constexpr int kRowHeight = 8;
constexpr int kBoxesPerRow = 20;
constexpr int kChangingRow = 3;
constexpr int kChangingColumn = 10;
constexpr QRgb kChangingColors[] = {0xFFFF0000, 0xFF0000FF};

// A window full, except in a smoke run.
int RowCount() { return IsSmokeRun() ? 5 : kWindowSize.height() / kRowHeight; }

// Rows of that many boxes in all, which a window shows the first of as it scrolls.
template <int kBoxes>
int ScrolledRowCount() {
  return IsSmokeRun() ? 2 * RowCount() : kBoxes / kBoxesPerRow;
}

QRgb ColorAt(int row, int column) { return qRgb(2 * row, 12 * column, 128); }

class ViewGrid {
 public:
  explicit ViewGrid(int rows, bool scrolls = false) {
    window_ = OpenViews(kWindowSize, [&] {
      const auto column = [&] {
        ZXColumn(ColumnModifier().WrapContentHeight(Alignment::Top(), /*unbounded=*/true), [&] {
          for (int row = 0; row < rows; ++row) AddRow(row);
        });
      };
      if (scrolls) {
        ZXVerticalScrollView(ScrollViewModifier().ScrollbarMode(ScrollbarMode::kNever), column);
      } else {
        column();
      }
    });
  }

  QWidget& window() { return *window_; }
  void Recolor(QRgb color) { changing_color_.Set(Color(color)); }

 private:
  void AddRow(int row) {
    ZXRow(RowModifier().Height(kRowHeight), [&] {
      for (int column = 0; column < kBoxesPerRow; ++column) {
        const bool changes = row == kChangingRow && column == kChangingColumn;
        AddBox(changes ? changing_color_.AsValue() : Color(ColorAt(row, column)));
      }
    });
  }

  static void AddBox(const ZXValue<Color>& color) {
    ZXBox(BoxModifier().Then(ZXRowWeight(1.0)).FillMaxHeight().Background(color));
  }

  const ZXMutableValue<Color> changing_color_{Color(ColorAt(kChangingRow, kChangingColumn))};
  std::unique_ptr<QWidget> window_;
};

// A box as a widget that Qt fills with its palette's colour.
class PaletteBox final : public QWidget {
 public:
  PaletteBox(QWidget* parent, QRgb color) : QWidget(parent) {
    setAutoFillBackground(true);
    Recolor(color);
  }

  void Recolor(QRgb color) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, color);
    setPalette(palette);
  }
};

// A box as a widget that paints its colour itself, the cheapest way to have a widget show one.
class PaintedBox final : public QWidget {
 public:
  PaintedBox(QWidget* parent, QRgb color) : QWidget(parent), color_(color) {}

  void Recolor(QRgb color) {
    color_ = color;
    update();
  }

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter(this).fillRect(rect(), QColor::fromRgb(color_));
  }

 private:
  QRgb color_;
};

template <typename Box>
class WidgetGrid {
 public:
  explicit WidgetGrid(int rows, bool scrolls = false) {
    QWidget* grid = &window_;
    if (scrolls) {
      auto* area = new QScrollArea(&window_);
      area->setFrameShape(QFrame::NoFrame);
      area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      area->setWidgetResizable(true);
      grid = new QWidget;
      area->setWidget(grid);
      MakeLayout<QVBoxLayout>(window_)->addWidget(area);
    }
    auto* column = MakeLayout<QVBoxLayout>(*grid);
    for (int row = 0; row < rows; ++row) column->addWidget(MakeRow(*grid, row));
    column->addStretch();
    Open(window_, kWindowSize);
  }

  QWidget& window() { return window_; }
  void Recolor(QRgb color) { changing_box_->Recolor(color); }

 private:
  template <typename Layout>
  static Layout* MakeLayout(QWidget& widget) {
    auto* layout = new Layout(&widget);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    return layout;
  }

  QWidget* MakeRow(QWidget& grid, int row) {
    auto* widget = new QWidget(&grid);
    widget->setFixedHeight(kRowHeight);
    auto* layout = MakeLayout<QHBoxLayout>(*widget);
    for (int column = 0; column < kBoxesPerRow; ++column) {
      auto* box = new Box(widget, ColorAt(row, column));
      layout->addWidget(box, /*stretch=*/1);
      if (row == kChangingRow && column == kChangingColumn) changing_box_ = box;
    }
    return widget;
  }

  QWidget window_;
  Box* changing_box_ = nullptr;
};

using PaletteGrid = WidgetGrid<PaletteBox>;
using PaintedGrid = WidgetGrid<PaintedBox>;

// A step is never inlined, nor merged with another side's step that compiles alike, so that a
// profile can collect it alone:
//   valgrind --tool=callgrind --toggle-collect='*ToggleWidth<*ViewGrid>*' ...
template <typename Grid>
[[gnu::noinline, gnu::no_icf]] void ToggleWidth(Grid& grid) {
  QWidget& window = grid.window();
  SkipFrameInterval();
  window.resize(window.width() == kNarrowWidth ? kWindowSize.width() : kNarrowWidth,
                window.height());
  Settle();
}

template <typename Grid>
[[gnu::noinline, gnu::no_icf]] void Recolor(Grid& grid, size_t step) {
  SkipFrameInterval();
  grid.Recolor(kChangingColors[step % std::size(kChangingColors)]);
  Settle();
}

template <typename Grid>
void FirstFrame(benchmark::State& state) {
  TimeOpening(state, [] { return std::make_unique<Grid>(RowCount()); });
}

template <typename Grid>
void Resize(benchmark::State& state) {
  Grid grid(RowCount());
  for (auto _ : state) ToggleWidth(grid);
}

template <typename Grid, int kBoxes>
void ScrolledResize(benchmark::State& state) {
  Grid grid(ScrolledRowCount<kBoxes>(), /*scrolls=*/true);
  for (auto _ : state) ToggleWidth(grid);
}

template <typename Grid, int kWindowsFull = 1>
void OneChange(benchmark::State& state) {
  Grid grid(kWindowsFull * RowCount());
  size_t step = 0;
  for (auto _ : state) Recolor(grid, step++);
}

// Against widgets that paint themselves, one step of theirs between two of ours.
template <typename Mine, typename Other>
void InterleavedChange(benchmark::State& state) {
  TimeInterleaved<Mine, Other>(
      state, [](auto& grid, size_t step) { Recolor(grid, step); }, [](auto&, size_t) {},
      RowCount());
}

// The window when it has opened, and after each kind of step.
template <typename Grid>
std::vector<QImage> Pictures(int rows, bool scrolls) {
  Grid grid(rows, scrolls);
  std::vector<QImage> pictures{Screenshot(grid.window())};
  Recolor(grid, 0);
  pictures.push_back(Screenshot(grid.window()));
  ToggleWidth(grid);
  pictures.push_back(Screenshot(grid.window()));
  return pictures;
}

}  // namespace

std::vector<Workload> BoxWorkloads() {
  return {
      {"first_frame", 0.5, {"kelmar", FirstFrame<ViewGrid>}, {"widgets", FirstFrame<PaletteGrid>}},
      {"resize", 1.5, {"kelmar", Resize<ViewGrid>}, {"widgets", Resize<PaletteGrid>}},
      {"resize_100k",
       1,
       {"kelmar", ScrolledResize<ViewGrid, 100'000>},
       {"widgets", ScrolledResize<PaletteGrid, 100'000>},
       /*repetitions=*/5},
      {"resize_1m",
       1,
       {"kelmar", ScrolledResize<ViewGrid, 1'000'000>},
       {"widgets", ScrolledResize<PaletteGrid, 1'000'000>},
       /*repetitions=*/3},
      {"one_change", 3, {"kelmar", OneChange<ViewGrid>}, {"widgets", OneChange<PaletteGrid>}},
      {"one_change_painted",
       0.8,
       {"kelmar", InterleavedChange<ViewGrid, PaintedGrid>},
       {"paintEvent", InterleavedChange<PaintedGrid, ViewGrid>}},
      {"one_change_growth",
       1.5,
       {"1000_rows", OneChange<ViewGrid, 10>},
       {"100_rows", OneChange<ViewGrid>}},
  };
}

bool BoxesLookAlike() {
  const auto look_alike = [](int rows, bool scrolls) {
    const std::vector<QImage> pictures = Pictures<ViewGrid>(rows, scrolls);
    return ShowsEveryStep(pictures) && pictures == Pictures<PaletteGrid>(rows, scrolls) &&
           pictures == Pictures<PaintedGrid>(rows, scrolls);
  };
  return look_alike(RowCount(), /*scrolls=*/false) &&
         look_alike(ScrolledRowCount<100'000>(), /*scrolls=*/true);
}

namespace {

// The difference between two grids leaves out what a window costs, but not the boxes' rows. Even
// a smoke run measures a window full: what the toolkit itself allocates now and then, a few
// hundred bytes, would be spread over only a hundred boxes and could pass the limit.
template <typename Grid>
double HeapPerBoxOf() {
  const auto heap_of = [](int rows) {
    const double before = HeapInUse();
    const Grid grid(rows);
    return HeapInUse() - before;
  };
  const int rows = kWindowSize.height() / kRowHeight;
  heap_of(rows);  // Fills the caches.
  return (heap_of(2 * rows) - heap_of(rows)) / (rows * kBoxesPerRow);
}

}  // namespace

double HeapPerBox() { return HeapPerBoxOf<ViewGrid>(); }
double HeapPerWidgetBox() { return HeapPerBoxOf<PaletteGrid>(); }

}  // namespace kelmar::bench
