#pragma once

#include <atomic>
#include <cstdint>

#include "base/time.h"

namespace kelmar::test {

// Stands in for the library's clock for as long as it lives, and drives the main looper: time
// passes only when the test says so. What is still queued at the end is dropped.
class ManualClock : public util::time::Clock {
 public:
  ManualClock();
  ~ManualClock() override;

  int64_t NowUsec() const override { return now_usec_; }
  int64_t NowMsec() const { return now_usec_ / 1000; }

  // Runs the tasks that are due now, and those that they post without a delay.
  void RunUntilIdle();
  // Moves forward, stopping at each task's due time to run it.
  void Advance(int64_t msec);
  // Moves forward without running anything, as a long task would.
  void Skip(int64_t msec) { now_usec_ += msec * 1000; }

  // Like `RunUntilIdle`, and also waits for background file work and its replies.
  void FinishBackgroundWork();

 private:
  std::atomic<int64_t> now_usec_;
  Clock* previous_;
};

// Returns when the file looper has run everything posted to it so far.
void WaitForFileLooper();

}  // namespace kelmar::test
