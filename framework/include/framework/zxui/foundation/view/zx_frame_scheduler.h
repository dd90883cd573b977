#pragma once

#include <cstdint>

namespace zxui {

// Calls back once on a coming frame, or once after the next paint. Callbacks are not owned: one
// removes itself before it dies. GUI thread only.
class FrameScheduler {
 public:
  class Callback {
   public:
    virtual ~Callback() = default;
    // `frame_time_ms` is the monotonic clock. Register again to get another frame.
    virtual void OnFrame(int64_t frame_time_ms) = 0;
  };

  class PostFrameCallback {
   public:
    virtual ~PostFrameCallback() = default;
    virtual void OnPostFrame() = 0;
  };

  virtual ~FrameScheduler() = default;

  // Schedules the callback for the first frame at least `delay_ms` from now, in place of an
  // earlier registration.
  virtual void AddCallback(Callback* callback, uint64_t delay_ms = 0) = 0;
  // Also takes effect within a frame that is under way.
  virtual void RemoveCallback(Callback* callback) = 0;

  // Schedules the callback for after the next paint. Adding it twice calls it once.
  virtual void AddPostFrameCallback(PostFrameCallback* callback) = 0;
  virtual void RemovePostFrameCallback(PostFrameCallback* callback) = 0;
};

}  // namespace zxui
