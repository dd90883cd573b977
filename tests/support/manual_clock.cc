#include "support/manual_clock.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "base/looper.h"

namespace kelmar::test {
namespace {

using base::threading::LooperThread;

// Tasks that keep posting each other without a delay would otherwise hang the test.
constexpr int kMaxRounds = 10000;

}  // namespace

// Starts on a whole second ahead of the clock it replaces, so that time never runs backwards.
ManualClock::ManualClock()
    : now_usec_((util::time::GetTickTimestampMsec() / 1000 + 1) * 1000 * 1000),
      previous_(util::time::SetClock(this)) {}

ManualClock::~ManualClock() {
  if (!previous_) LooperThread::MainLooper()->CancelAll();
  util::time::SetClock(previous_);
}

void ManualClock::RunUntilIdle() {
  for (int round = 0; round < kMaxRounds; ++round) {
    if (!LooperThread::MainLooper()->RunDueTasks()) return;
  }
  ADD_FAILURE() << "The main looper never becomes idle";
}

void ManualClock::Advance(int64_t msec) {
  const int64_t end = NowMsec() + msec;
  RunUntilIdle();
  while (NowMsec() < end) {
    const int64_t left = end - NowMsec();
    Skip(std::clamp<int64_t>(LooperThread::MainLooper()->NextDelayMsec().value_or(left), 1, left));
    RunUntilIdle();
  }
}

void ManualClock::FinishBackgroundWork() {
  do {
    WaitForFileLooper();
  } while (LooperThread::MainLooper()->RunDueTasks());
}

void WaitForFileLooper() {
  LooperThread::FileLooper();
  LooperThread::FinishFileWork();
}

}  // namespace kelmar::test
