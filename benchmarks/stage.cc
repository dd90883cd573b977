#include "stage.h"

#include <malloc.h>
#include <time.h>

#include <algorithm>
#include <atomic>
#include <chrono>

#include <QAbstractEventDispatcher>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QScreen>
#include <QScrollArea>

#include "base/slab_pool.h"
#include "base/time.h"
#include "framework/zxui/foundation/view/zx_view_root.h"
#include "framework/zxui/platform/Qt/zx_qt_view_root.h"

namespace kelmar::bench {
namespace {

using namespace std::chrono_literals;

constexpr std::chrono::microseconds kFrameInterval = 16ms;

// The system's clock plus what was skipped, so that reading it costs what it does in a program.
class SkippingClock final : public util::time::Clock {
 public:
  SkippingClock() { util::time::SetClock(this); }
  ~SkippingClock() override { util::time::SetClock(nullptr); }

  int64_t NowUsec() const override {
    return std::chrono::steady_clock::now().time_since_epoch() / 1us + skipped_usec_;
  }
  void Skip(std::chrono::microseconds time) { skipped_usec_ += time.count(); }

 private:
  std::atomic<int64_t> skipped_usec_ = 0;
};

SkippingClock g_clock;
bool g_smoke_run = false;

// The processor time of the process, which is what the sides that do not take turns are timed by.
double ProcessSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

QPalette WhitePalette() {
  QPalette palette;
  palette.setColor(QPalette::Window, Qt::white);
  return palette;
}

}  // namespace

void SetSmokeRun(bool smoke) { g_smoke_run = smoke; }

bool IsSmokeRun() { return g_smoke_run; }

void SkipFrameInterval() { g_clock.Skip(kFrameInterval); }

void Settle() {
  while (QCoreApplication::eventDispatcher()->processEvents(QEventLoop::AllEvents)) {
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Open(QWidget& window, QSize size) {
  window.setWindowFlag(Qt::FramelessWindowHint);
  window.setPalette(WhitePalette());
  window.setGeometry({QPoint(), size});
  window.show();
  Settle();
}

std::unique_ptr<QWidget> OpenViews(QSize size, std::function<void()> content) {
  auto root = std::make_unique<zxui::ZXQtViewRoot>();
  root->SetViewRoot(&ZXViewRoot({.native_view_root = root.get()}, std::move(content)));
  root->MarkCreated();
  Open(*root, size);
  return root;
}

void KeepFreeMemory() {
  constexpr int kLargestMmapThreshold = 32 << 20;
  mallopt(M_TRIM_THRESHOLD, -1);
  mallopt(M_MMAP_THRESHOLD, kLargestMmapThreshold);
}

QWidget& ScrolledContent(QWidget& window) {
  auto* area = new QScrollArea(&window);
  area->setFrameShape(QFrame::NoFrame);
  area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  area->setWidgetResizable(true);
  auto* content = new QWidget;
  area->setWidget(content);
  MakeLayout<QVBoxLayout>(window)->addWidget(area);
  return *content;
}

double Median(std::vector<double> values) {
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::ranges::nth_element(values, middle);
  return *middle;
}

std::string TurnCounter(const std::string& side) { return "turn:" + side; }

void TakeTurns(benchmark::State& state, const std::vector<Turn>& turns) {
  std::vector<std::vector<double>> seconds(turns.size());
  for (auto _ : state) {
    for (size_t side = 0; side < turns.size(); ++side) {
      if (turns[side].before) {
        state.PauseTiming();
        turns[side].before();
        state.ResumeTiming();
      }
      const double start = ProcessSeconds();
      turns[side].step();
      seconds[side].push_back(ProcessSeconds() - start);
      if (!turns[side].after) continue;
      state.PauseTiming();
      turns[side].after();
      state.ResumeTiming();
    }
  }
  for (size_t side = 0; side < turns.size() && !seconds[side].empty(); ++side) {
    state.counters[TurnCounter(turns[side].name)] = Median(seconds[side]);
  }
}

QImage Screenshot(QWidget& window) { return window.screen()->grabWindow(window.winId()).toImage(); }

bool ShowsEveryStep(const std::vector<QImage>& pictures) {
  return std::ranges::adjacent_find(pictures) == pictures.end();
}

// Pooled blocks count at their size, not their slabs: the untouched room of a kind's last slab
// is shared by all its objects, and a difference of a few hundred items would count it at random,
// as anything from none to 80 bytes an item for each kind. Slabs lie outside malloc's heap, so
// only the live blocks are added to it.
size_t HeapInUse() {
  const struct mallinfo2 heap = mallinfo2();
  return heap.uordblks + heap.hblkhd + base::SlabPool::TotalLiveBytes();
}

}  // namespace kelmar::bench
