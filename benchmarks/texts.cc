// Many lines of text: all built at once, and as a lazy list beside a QListView.
#include <string>

#include <QAbstractListModel>
#include <QListView>
#include <QScrollBar>

#include "framework/zxui/ui/layout/lazy_view/zx_lazy_list.h"
#include "framework/zxui/ui/layout/zx_column.h"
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

// Never inlined, so that a profile can collect it alone.
template <typename List>
[[gnu::noinline]] void Scroll(List& list, int distance) {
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
  };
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
