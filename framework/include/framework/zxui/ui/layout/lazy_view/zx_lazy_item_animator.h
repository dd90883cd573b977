#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "framework/zxui/foundation/graphics/geometry/zx_offset.h"
#include "framework/zxui/foundation/reactive/zx_value.h"

namespace zxui {

class LazyItem;

// Fades and moves one item of a lazy view when the data changes. An item builder hands one out for
// each item that is to be animated.
class LazyItemAnimator {
 public:
  static constexpr uint64_t kDefaultDurationMs = 200;

  struct Config {
    uint64_t duration_ms = kDefaultDurationMs;
  };

  enum class Type : int32_t { kNone = 0, kFadeIn = 1, kFadeOut = 2, kMove = 3 };
  using enum Type;

  // The ends of a move, in pixels.
  struct Params {
    Offset from = Offset::Unspecified();
    Offset to = Offset::Unspecified();
    // Whether the item is laid out where it arrives, or where it leaves from.
    bool placed_at_to = true;
  };

  struct Task {
    Type type = kNone;
    Params params;
    std::function<void()> done;
  };

  LazyItemAnimator() = default;
  explicit LazyItemAnimator(Config&& config) : config_(config) {}
  static std::unique_ptr<LazyItemAnimator> Default();

 private:
  friend class LazyItem;
  struct Playback;

  void Bind(LazyItem* item);
  // Ends a running animation as if it had finished.
  void Unbind();
  bool HasBoundToOwner() const;
  // Takes the place of a running task, whose `done` is dropped.
  void Execute(Task&& task);
  // Back to full opacity and no offset.
  void Reset();

  ZXValue<DOffset> offset();
  ZXValue<double> opacity();
  Playback& EnsureAnimationCreated();

  Config config_;
  std::shared_ptr<Playback> playback_;
};

}  // namespace zxui
