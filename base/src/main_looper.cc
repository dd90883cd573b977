#include <atomic>
#include <mutex>
#include <thread>

#include <QCoreApplication>
#include <QTimer>

#include "base/looper.h"
#include "queued_call.h"

namespace base {
namespace {

std::atomic<std::thread::id> g_main_thread = std::this_thread::get_id();

// Runs its tasks from a timer that lives as long as the Qt application.
class EventLoopLooper : public threading::LooperThread {
 public:
  static EventLoopLooper& Get() {
    static auto* looper = new EventLoopLooper;
    return *looper;
  }

  bool IsCurrent() const override { return IsMainThread(); }

  void Attach() {
    g_main_thread = std::this_thread::get_id();
    auto timer = std::make_unique<QTimer>();
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    // Queued, because Qt holds a timer back while its own slot runs a nested event loop.
    QObject::connect(
        timer.get(), &QTimer::timeout, timer.get(), [this] { Pump(); }, Qt::QueuedConnection);
    SetTimer(std::move(timer));
    Wake();
  }

  void Detach() { SetTimer(nullptr); }

 private:
  void SetTimer(std::unique_ptr<QTimer> timer) {
    const std::lock_guard lock(mutex_);
    timer_ = std::move(timer);
  }

  void Wake() override {
    const std::lock_guard lock(mutex_);
    if (!timer_) return;
    PostQueuedCall(timer_.get(), [this] { Pump(); });
  }

  void Pump() {
    // A task may open a modal dialog; those behind it then run from that dialog's event loop.
    ArmTimer();
    RunDueTasks();
    ArmTimer();
  }

  void ArmTimer() {
    if (!timer_) return;
    const auto delay = NextDelayMsec();
    delay ? timer_->start(std::chrono::milliseconds(*delay)) : timer_->stop();
  }

  std::mutex mutex_;  // Only the main thread writes the timer, so it may read it unlocked.
  std::unique_ptr<QTimer> timer_;
};

void AttachMainLooper() {
  EventLoopLooper::Get().Attach();
  qAddPostRoutine([] { EventLoopLooper::Get().Detach(); });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(AttachMainLooper)

bool IsMainThread() {
  return std::this_thread::get_id() == g_main_thread.load(std::memory_order_relaxed);
}

threading::LooperThread* threading::LooperThread::MainLooper() { return &EventLoopLooper::Get(); }

}  // namespace base
