#pragma once

#include <cstdint>

namespace util::time {

// The one monotonic clock of the library: frames, input events, time-outs and loopers all read it.
int64_t GetTickTimestampUsec();
inline int64_t GetTickTimestampMsec() { return GetTickTimestampUsec() / 1000; }
inline int64_t GetSystemUptimeMsec() { return GetTickTimestampMsec(); }

// A stand-in for the system's clock, for tests and benchmarks. It is read from any thread, and
// must not read the library's clock itself.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual int64_t NowUsec() const = 0;
};

// Installs `clock`, or the system's for null, and returns the one installed before. Once this has
// returned, no thread reads the clock that it replaced, so its owner may free it.
Clock* SetClock(Clock* clock);

}  // namespace util::time
