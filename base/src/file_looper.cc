#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <future>
#include <mutex>
#include <thread>
#include <utility>

#include "base/looper.h"

namespace base::threading {
namespace {

thread_local LooperThread* t_current = nullptr;

class BackgroundLooper : public LooperThread {
 public:
  BackgroundLooper() : thread_([this] { Run(); }) {}

  bool IsCurrent() const override { return t_current == this; }

  // Lets the tasks that are due finish, so that no file is left half written.
  void Stop() {
    Signal(stopping_);
    if (!IsCurrent()) thread_.join();
  }

  void Finish() {
    if (IsCurrent() || Stopping()) return;
    std::promise<void> done;
    Post([&done] { done.set_value(); });
    done.get_future().wait();
  }

 private:
  void Wake() override { Signal(woken_); }

  bool Stopping() {
    const std::lock_guard lock(mutex_);
    return stopping_;
  }

  void Signal(bool& flag) {
    const std::lock_guard lock(mutex_);
    flag = true;
    signal_.notify_one();
  }

  void Run() {
    t_current = this;
    while (WaitForWork()) RunDueTasks();
    RunDueTasks();
  }

  // Returns false when it is time to stop.
  bool WaitForWork() {
    std::unique_lock lock(mutex_);
    const auto signalled = [this] { return std::exchange(woken_, false) || stopping_; };
    if (const auto delay = NextDelayMsec()) {
      signal_.wait_for(lock, std::chrono::milliseconds(*delay), signalled);
    } else {
      signal_.wait(lock, signalled);
    }
    return !stopping_;
  }

  std::mutex mutex_;
  std::condition_variable signal_;
  bool woken_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

std::atomic<BackgroundLooper*> g_file_looper = nullptr;

}  // namespace

LooperThread* LooperThread::FileLooper() {
  static BackgroundLooper* const looper = [] {
    std::atexit([] { static_cast<BackgroundLooper*>(FileLooper())->Stop(); });
    auto* looper = new BackgroundLooper;
    g_file_looper.store(looper);
    return looper;
  }();
  return looper;
}

void LooperThread::FinishFileWork() {
  if (BackgroundLooper* looper = g_file_looper.load()) looper->Finish();
}

LooperThread* LooperThread::CurrentLooper() { return t_current ? t_current : MainLooper(); }

}  // namespace base::threading
