#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/zxui/foundation/reactive/zx_context_object.h"
#include "framework/zxui/foundation/view/zx_frame_scheduler.h"

namespace zxui {

class Animatable;

enum class TransitionState : int32_t { kIdle = 0, kRunning = 1 };
using TransitionStateListener = std::function<void(TransitionState)>;

// The state of a `Transition`; a derived transition extends it.
struct TransitionContext : ZXContext {
  struct Driven {
    std::shared_ptr<Animatable> animatable;
    // The frame time that it counts from. A value under way keeps it when a new run begins.
    uint64_t origin = 0;
  };

  // The frame time at which the run began; 0 makes the next frame begin a new one.
  uint64_t start_time = 0;
  std::string label;
  std::vector<std::shared_ptr<Animatable>> animatables;
  // Those that the frames of this run drive.
  std::vector<Driven> animating;
  FrameScheduler* frame_scheduler = nullptr;
  std::map<uint64_t, TransitionStateListener> listeners;
  TransitionState state = TransitionState::kIdle;
};

// Animated values that advance together on the frames of one view tree. Hand a transition to a
// view with `View::AnimateWith`: the view keeps it, and binds it while mounted and shown. It must
// be held by a shared pointer before it is bound. GUI thread only.
class Transition : public ZXContextObject,
                   private FrameScheduler::Callback,
                   public std::enable_shared_from_this<Transition> {
 public:
  // Takes ownership of `context`.
  Transition(TransitionContext* context, std::string_view label);
  Transition(Transition&&) = delete;
  ~Transition() override;

  void BindFrameScheduler(FrameScheduler* scheduler);
  // Ends the run. With `snap` the moving values jump to their targets; without, they stay put.
  void UnBindFrameScheduler(bool snap);
  bool IsFrameSchedulerBound() const;

  TransitionState state() const;
  // Listeners hear the start and the end of each run, in the order of their ids. One added under
  // an id in use replaces the earlier one.
  void AddTransitionStateListener(uint64_t id, TransitionStateListener listener);
  // The listener of id 0.
  void SetTransitionStateListener(TransitionStateListener listener);
  void RemoveTransitionStateListener(uint64_t id);

 protected:
  virtual void OnFrameSchedulerBound() {}
  virtual void OnFrameSchedulerUnbound() {}
  void OnFrame(int64_t frame_time_ms) override;

  // Has the coming frames drive the value. It asks for no frame.
  void MarkAnimating(std::shared_ptr<Animatable> animatable);
  // Does nothing while unbound.
  void RequestAnimateFrame(uint64_t delay_ms = 0);
  // Report the two states; `clear` also stops driving the values.
  void OnTransitionBegin();
  void OnTransitionEnd(bool clear);

  // Puts every value at its target.
  void SnapAll();
  TransitionContext& context() const { return *GetContext<TransitionContext>(); }

 private:
  void Unbind();
  void AdvanceValues(uint64_t frame_time_ms);
  void SetState(TransitionState state);
};

}  // namespace zxui
