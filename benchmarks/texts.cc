// Many lines of text: all built at once, as a lazy list beside a QListView, in a grid and in a
// scroll view that is resized, beside widgets that paint them in `paintEvent`, `QLabel`s and the
// bare widgets that the texts stand for.
#include <deque>
#include <string>

#include <QAbstractListModel>
#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QListView>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include "bare.h"
#include "framework/zxui/ui/layout/lazy_view/zx_lazy_list.h"
#include "framework/zxui/ui/layout/scroll/zx_scroll_view.h"
#include "framework/zxui/ui/layout/zx_column.h"
#include "framework/zxui/ui/layout/zx_row.h"
#include "framework/zxui/ui/text/zx_text.h"
#include "stage.h"
#include "workload.h"

namespace kelmar::bench {
namespace {

using namespace zxui;

constexpr QSize kWindowSize(400, 800);
constexpr int kItemCount = 100'000;
constexpr int kItemHeight = 20;
constexpr int kFontSize = 14;
constexpr int kTextMargin = 3;  // That of a QListView's items.
constexpr int kScrollStep = 40;
// Steps taken in one direction before turning round, which keeps clear of any list's ends.
constexpr int kStepsPerSweep = 200;

// All of one length, so that a long list has no more glyphs to show than a short one.
std::string TextOf(int64_t index) {
  constexpr int64_t kFirstNumber = 1'000'000;
  return "Item " + std::to_string(kFirstNumber + index);
}

template <int kCount>
void BuildTexts(benchmark::State& state) {
  const int count = IsSmokeRun() ? kCount / 100 : kCount;
  TimeOpening(state, [count] {
    return OpenViews(kWindowSize, [count] {
      ZXColumn(ColumnModifier().WrapContentHeight(Alignment::Top(), /*unbounded=*/true), [count] {
        for (int index = 0; index < count; ++index) ZXText(TextOf(index));
      });
    });
  });
}

class TextSource final : public LazyDataSource {
 public:
  explicit TextSource(int count) : count_(count) {}

  unsigned GetItemCount() override { return count_; }
  const Variant& GetItemAt(unsigned index) override { return item_ = TextOf(index); }

 private:
  const int count_;
  Variant item_;
};

class LazyList {
 public:
  explicit LazyList(int count) {
    window_ = OpenViews(kWindowSize, [&] {
      ZXLazyColumn(CreateZXLazyDataSource(std::make_shared<TextSource>(count)),
                   LazyViewModifier().FillMaxSize().ScrollbarEnabled(false), Item, nullptr, state_);
    });
  }

  QWidget& window() { return *window_; }
  void ScrollToItem(int index) { state_->ScrollTo(index); }
  void ScrollBy(int distance) { state_->ScrollBy(distance); }

 private:
  static void Item(int /*type*/, LazyItem* item) {
    ZXText(item->ItemVariantValue().Map([](const Variant& text) { return text.AsStr(); }),
           TextModifier()
               .Height(kItemHeight)
               .Padding(kTextMargin, 0)
               .FontSize(TextUnit(kFontSize))
               .Color(Color::Black()));
  }

  const std::shared_ptr<LazyViewState> state_ = std::make_shared<LazyViewState>();
  std::unique_ptr<QWidget> window_;
};

class TextModel final : public QAbstractListModel {
 public:
  explicit TextModel(int count) : count_(count) {}

  int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : count_; }
  QVariant data(const QModelIndex& index, int role) const override {
    if (role == Qt::DisplayRole) return QString::fromStdString(TextOf(index.row()));
    if (role == Qt::SizeHintRole) return QSize(kWindowSize.width(), kItemHeight);
    return {};
  }

 private:
  const int count_;
};

class WidgetList {
 public:
  explicit WidgetList(int count) : model_(count) {
    QFont font;
    font.setPixelSize(kFontSize);
    view_.setFont(font);
    view_.setFrameShape(QFrame::NoFrame);
    view_.setFocusPolicy(Qt::NoFocus);
    view_.setUniformItemSizes(true);
    view_.setVerticalScrollMode(QListView::ScrollPerPixel);
    view_.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_.setModel(&model_);
    Open(view_, kWindowSize);
  }

  QWidget& window() { return view_; }
  void ScrollToItem(int index) { view_.verticalScrollBar()->setValue(index * kItemHeight); }
  void ScrollBy(int distance) {
    view_.verticalScrollBar()->setValue(view_.verticalScrollBar()->value() + distance);
  }

 private:
  TextModel model_;
  QListView view_;
};

// Never inlined, nor merged with another side's step that compiles alike, so that a profile can
// collect it alone.
template <typename List>
[[gnu::noinline, gnu::no_icf]] void Scroll(List& list, int distance) {
  SkipFrameInterval();
  list.ScrollBy(distance);
  Settle();
}

template <typename List, int kCount = kItemCount>
void ScrollMidList(benchmark::State& state) {
  List list(kCount);
  list.ScrollToItem(kCount / 2);
  Settle();
  int step = 0;
  for (auto _ : state) Scroll(list, step++ / kStepsPerSweep % 2 == 0 ? kScrollStep : -kScrollStep);
}

// The window when it has opened, in the middle of the list, and a step further.
template <typename List>
std::vector<QImage> Pictures() {
  List list(kItemCount);
  std::vector<QImage> pictures{Screenshot(list.window())};
  list.ScrollToItem(kItemCount / 2);
  Settle();
  pictures.push_back(Screenshot(list.window()));
  Scroll(list, kScrollStep);
  pictures.push_back(Screenshot(list.window()));
  return pictures;
}

// A grid of 2,000 short texts, 40 to a row, that fills a 1000 x 800 window.
constexpr QSize kGridSize(1000, 800);
constexpr int kGridColumns = 40;
constexpr int kGridRows = 50;
constexpr int kCellWidth = kGridSize.width() / kGridColumns;
constexpr int kCellHeight = kGridSize.height() / kGridRows;
constexpr int kCellFontSize = 10;
constexpr int kCellMargin = 2;

// A column of texts that share the window's width, which changes between these two.
constexpr int kNarrowWidth = 360;

std::string CellText(int row, int column) {
  constexpr int kDistinctTexts = 1000;
  return std::to_string((row * kGridColumns + column) % kDistinctTexts);
}

QFont FontOfSize(int pixels) {
  QFont font;
  font.setPixelSize(pixels);
  return font;
}

// The cheapest widget that shows a line: it paints it, left-aligned and centred between its top
// and bottom, as a list view paints its items.
class PaintedText final : public QWidget {
 public:
  PaintedText(const std::string& text, int margin, QWidget* parent)
      : QWidget(parent), text_(QString::fromStdString(text)), margin_(margin) {}

 private:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.drawText(rect().adjusted(margin_, 0, -margin_, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     text_);
  }

  const QString text_;
  const int margin_;
};

class StockText final : public QLabel {
 public:
  StockText(const std::string& text, int margin, QWidget* parent)
      : QLabel(QString::fromStdString(text), parent) {
    setContentsMargins(margin, 0, margin, 0);
  }
};

class ViewTextGrid {
 public:
  ViewTextGrid() {
    window_ = OpenViews(kGridSize, [] {
      ZXColumn(ColumnModifier().WrapContentHeight(Alignment::Top(), /*unbounded=*/true), [] {
        for (int row = 0; row < GridRows(); ++row) {
          ZXRow(RowModifier().Height(kCellHeight), [row] {
            for (int column = 0; column < kGridColumns; ++column) {
              ZXText(CellText(row, column), TextModifier()
                                                .Width(kCellWidth)
                                                .FillMaxHeight()
                                                .Padding(kCellMargin, 0)
                                                .FontSize(TextUnit(kCellFontSize))
                                                .Color(Color::Black()));
            }
          });
        }
      });
    });
  }

  static int GridRows() { return IsSmokeRun() ? 5 : kGridRows; }
  QWidget& window() { return *window_; }

 private:
  std::unique_ptr<QWidget> window_;
};

// Painted texts are placed by hand; labels by a grid layout, as a Qt developer would.
template <typename Text>
class WidgetTextGrid {
 public:
  WidgetTextGrid() {
    window_.setFont(FontOfSize(kCellFontSize));
    QGridLayout* grid = nullptr;
    if constexpr (std::is_same_v<Text, StockText>) grid = MakeLayout<QGridLayout>(window_);
    for (int row = 0; row < ViewTextGrid::GridRows(); ++row) {
      for (int column = 0; column < kGridColumns; ++column) {
        auto* text = new Text(CellText(row, column), kCellMargin, &window_);
        if (grid) {
          text->setFixedSize(kCellWidth, kCellHeight);
          grid->addWidget(text, row, column);
        } else {
          text->setGeometry(column * kCellWidth, row * kCellHeight, kCellWidth, kCellHeight);
        }
      }
    }
    if (grid) grid->setRowStretch(ViewTextGrid::GridRows(), 1);
    Open(window_, kGridSize);
  }

  QWidget& window() { return window_; }

 private:
  QWidget window_;
};

// The floor under the views' grid. Each text's view must have its widget among the root's
// children, made, added, placed and drawn as a native view is, and its lines laid out with a
// `QTextLayout` and drawn by the root: so the grid can show with no less than these 2,000
// widgets and layouts, and the root's paint of their lines, which is all that this side does.
class BareTextGrid final : public BareRoot {
 public:
  BareTextGrid() {
    const QFont font = FontOfSize(kCellFontSize);
    for (int row = 0; row < ViewTextGrid::GridRows(); ++row) {
      for (int column = 0; column < kGridColumns; ++column) {
        texts_.emplace_back(*this, QString::fromStdString(CellText(row, column)), font);
      }
    }
    Open(*this, kGridSize);
  }

  QWidget& window() { return *this; }

 private:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    const QRect region = event->rect() & rect();
    const int last_row = std::min(region.bottom() / kCellHeight, ViewTextGrid::GridRows() - 1);
    for (int row = region.top() / kCellHeight; row <= last_row; ++row) {
      for (int column = region.left() / kCellWidth; column <= region.right() / kCellWidth;
           ++column) {
        texts_[row * kGridColumns + column].Draw(
            painter, QRect(column * kCellWidth + kCellMargin, row * kCellHeight,
                           kCellWidth - 2 * kCellMargin, kCellHeight));
      }
    }
  }

  std::deque<BareText> texts_;
};

template <typename Grid>
[[gnu::noinline, gnu::no_icf]] std::unique_ptr<Grid> OpenGrid() {
  return std::make_unique<Grid>();
}

std::vector<Turn> GridOpeningTurns() {
  return {OpeningTurn("kelmar", OpenGrid<ViewTextGrid>),
          OpeningTurn("painted", OpenGrid<WidgetTextGrid<PaintedText>>),
          OpeningTurn("widgets", OpenGrid<WidgetTextGrid<StockText>>),
          OpeningTurn(kFloorSide, OpenGrid<BareTextGrid>)};
}

class ViewTextColumn {
 public:
  explicit ViewTextColumn(int count) {
    window_ = OpenViews(kWindowSize, [count] {
      ZXVerticalScrollView(ScrollViewModifier().ScrollbarMode(ScrollbarMode::kNever), [count] {
        ZXColumn(ColumnModifier().WrapContentHeight(Alignment::Top(), /*unbounded=*/true), [count] {
          for (int index = 0; index < count; ++index) {
            ZXText(TextOf(index), TextModifier()
                                      .FillMaxWidth()
                                      .Height(kItemHeight)
                                      .Padding(kTextMargin, 0)
                                      .FontSize(TextUnit(kFontSize))
                                      .Color(Color::Black()));
          }
        });
      });
    });
  }

  QWidget& window() { return *window_; }

 private:
  std::unique_ptr<QWidget> window_;
};

template <typename Text>
class WidgetTextColumn {
 public:
  explicit WidgetTextColumn(int count) {
    QWidget& texts = ScrolledContent(window_);
    texts.setFont(FontOfSize(kFontSize));
    auto* column = MakeLayout<QVBoxLayout>(texts);
    for (int index = 0; index < count; ++index) {
      auto* text = new Text(TextOf(index), kTextMargin, &texts);
      text->setFixedHeight(kItemHeight);
      column->addWidget(text);
    }
    column->addStretch();
    Open(window_, kWindowSize);
  }

  QWidget& window() { return window_; }

 private:
  QWidget window_;
};

// The floor under the views' column: the root and a text's widget for each text, as in the grid.
// A resize places and paints again only the texts in sight, which the scroll view shows from its
// top, and lays none out again, as their lines still fit; the others keep their places until
// they come into sight. What it cannot avoid is Qt's walk over every text's widget, a child of the
// root, in each paint.
class BareTextColumn final : public BareRoot {
 public:
  explicit BareTextColumn(int count) {
    const QFont font = FontOfSize(kFontSize);
    for (int index = 0; index < count; ++index) {
      texts_.emplace_back(*this, QString::fromStdString(TextOf(index)), font);
    }
    Open(*this, kWindowSize);
  }

  QWidget& window() { return *this; }

 private:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    const QRect region = event->rect() & rect();
    const int last = std::min(region.bottom() / kItemHeight, static_cast<int>(texts_.size()) - 1);
    for (int index = region.top() / kItemHeight; index <= last; ++index) {
      texts_[index].Draw(
          painter, QRect(kTextMargin, index * kItemHeight, width() - 2 * kTextMargin, kItemHeight));
    }
  }

  std::deque<BareText> texts_;
};

template <typename Column>
[[gnu::noinline, gnu::no_icf]] void ToggleColumnWidth(Column& column) {
  QWidget& window = column.window();
  SkipFrameInterval();
  window.resize(window.width() == kNarrowWidth ? kWindowSize.width() : kNarrowWidth,
                window.height());
  Settle();
}

template <typename Column, int kCount>
Turn ResizingOf(const std::string& name) {
  auto column = std::make_shared<Column>(IsSmokeRun() ? kCount / 100 : kCount);
  return {name, [column] { ToggleColumnWidth(*column); }};
}

template <int kCount>
std::vector<Turn> ResizeTurns() {
  return BuiltLastFirst(
      {[] { return ResizingOf<ViewTextColumn, kCount>("kelmar"); },
       [] { return ResizingOf<WidgetTextColumn<PaintedText>, kCount>("painted"); },
       [] { return ResizingOf<WidgetTextColumn<StockText>, kCount>("widgets"); },
       [] { return ResizingOf<BareTextColumn, kCount>(kFloorSide); }});
}

}  // namespace

std::vector<Workload> TextWorkloads() {
  return {
      {"build_growth", 12, {"10000_texts", BuildTexts<10'000>}, {"1000_texts", BuildTexts<1'000>}},
      {"list_scroll",
       1.5,
       {"kelmar", ScrollMidList<LazyList>},
       {"QListView", ScrollMidList<WidgetList>}},
      {"list_growth",
       1.2,
       {"1000000_items", ScrollMidList<LazyList, 1'000'000>},
       {"1000_items", ScrollMidList<LazyList, 1'000>}},
      TakingTurns("text_grid", 0.8, GridOpeningTurns, /*repetitions=*/5),
      TakingTurns("texts_resize_1k", 0.8, ResizeTurns<1'000>),
      TakingTurns("texts_resize_10k", 0.8, ResizeTurns<10'000>, /*repetitions=*/5),
      TakingTurns("texts_resize_100k", 0.8, ResizeTurns<100'000>, /*repetitions=*/3,
                  /*iterations=*/5),
  };
}

bool TextGridsLookAlike() {
  const auto pictures = [](auto grid) { return Screenshot(grid->window()); };
  const auto resized = [](auto column) {
    std::vector<QImage> pictures{Screenshot(column->window())};
    ToggleColumnWidth(*column);
    pictures.push_back(Screenshot(column->window()));
    return pictures;
  };
  constexpr int kColumnTexts = 100;
  const QImage painted_grid = pictures(OpenGrid<WidgetTextGrid<PaintedText>>());
  const std::vector<QImage> painted_column =
      resized(std::make_unique<WidgetTextColumn<PaintedText>>(kColumnTexts));
  return pictures(OpenGrid<ViewTextGrid>()) == painted_grid &&
         pictures(OpenGrid<BareTextGrid>()) == painted_grid &&
         resized(std::make_unique<ViewTextColumn>(kColumnTexts)) == painted_column &&
         resized(std::make_unique<BareTextColumn>(kColumnTexts)) == painted_column;
}

bool ListsLookAlike() {
  const std::vector<QImage> pictures = Pictures<LazyList>();
  return ShowsEveryStep(pictures) && pictures == Pictures<WidgetList>();
}

double HeapGrowthOfSecondScroll() {
  const int count = IsSmokeRun() ? 100 : kItemCount;
  LazyList list(count);
  const auto heap_after_scroll = [&] {
    list.ScrollToItem(0);
    for (int offset = 0; offset < count * kItemHeight; offset += kWindowSize.height()) {
      Scroll(list, kWindowSize.height());
    }
    return static_cast<double>(HeapInUse());
  };
  const double after_first = heap_after_scroll();
  return heap_after_scroll() - after_first;
}

}  // namespace kelmar::bench
