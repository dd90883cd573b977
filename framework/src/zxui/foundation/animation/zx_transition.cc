/*
 * Drives a set of animated values from the frames of a scheduler and tells listeners when a run
 * begins and ends. Values are marked and a frame is requested; OnFrame then advances the
 * unfinished ones and asks for another frame, or ends the run when none is left. The state lives
 * in the context. Observers and listeners may call back into the transition in the middle of this,
 * which is why several methods hold a reference to it and loop over copies or by index.
 */
#include "framework/zxui/foundation/animation/zx_transition.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "base/log.h"
#include "framework/zxui/foundation/animation/zx_animatable.h"

namespace zxui {
namespace {

using Driven = TransitionContext::Driven;

// How much of its delay a value has yet to wait out.
uint64_t RemainingDelay(const Animatable& animatable, uint64_t elapsed_ms) {
  // Only an idle value still waits. The min keeps the unsigned difference from wrapping: a delay
  // of 300 leaves 200 after 100 ms and 0 after 400.
  if (animatable.state() != AnimationState::kIdle) return 0;
  return animatable.delay_millis() - std::min(animatable.delay_millis(), elapsed_ms);
}

// Empty when all values are finished.
std::optional<uint64_t> DelayOfNextFrame(const std::vector<Driven>& values, uint64_t elapsed_ms) {
  std::optional<uint64_t> next;
  for (const Driven& value : values) {
    if (value.animatable->IsFinished()) continue;
    const uint64_t delay = RemainingDelay(*value.animatable, elapsed_ms);
    // The most urgent value sets the pace: idle values with delays of 300 and 120 give 20 after
    // 100 ms, while a running one gives 0.
    next = std::min(next.value_or(delay), delay);
  }
  return next;
}

}  // namespace

Transition::Transition(TransitionContext* context, std::string_view label)
    : ZXContextObject(context ? context : new TransitionContext) {
  // The parameter hides the accessor of the same name and may be null, hence the explicit this.
  this->context().label = label;
}

Transition::~Transition() {
  // The scheduler was given a plain pointer to this object, which must not outlast it.
  if (IsFrameSchedulerBound()) context().frame_scheduler->RemoveCallback(this);
}

void Transition::BindFrameScheduler(FrameScheduler* scheduler) {
  // Null passes here in silence when nothing is bound. Otherwise it unbinds the current scheduler
  // and is then logged.
  if (scheduler == context().frame_scheduler) return;
  const auto self = weak_from_this().lock();
  Unbind();
  if (!scheduler) {
    KLOG(kError) << "null frame scheduler";
    return;
  }
  // Kept as a plain pointer, so the scheduler has to live until it is unbound or this transition
  // is destroyed.
  context().frame_scheduler = scheduler;
  OnFrameSchedulerBound();
}

void Transition::UnBindFrameScheduler(bool snap) {
  const auto self = weak_from_this().lock();
  Unbind();
  if (snap) {
    // Loops over a copy, since observers of a snapped value may mark others.
    for (const Driven& value : std::vector(context().animating)) value.animatable->Snap();
  }
  if (state() == TransitionState::kRunning) OnTransitionEnd(true);
}

void Transition::Unbind() {
  if (!IsFrameSchedulerBound()) return;
  // The pointer is cleared before the calls, so whatever they trigger finds no scheduler and
  // cannot request a frame from it.
  std::exchange(context().frame_scheduler, nullptr)->RemoveCallback(this);
  OnFrameSchedulerUnbound();
}

bool Transition::IsFrameSchedulerBound() const {
  return !IsContextNull() && context().frame_scheduler != nullptr;
}

TransitionState Transition::state() const { return context().state; }

void Transition::AddTransitionStateListener(uint64_t id, TransitionStateListener listener) {
  context().listeners[id] = std::move(listener);
}

void Transition::SetTransitionStateListener(TransitionStateListener listener) {
  // Shares its ids with AddTransitionStateListener, so adding a listener there with id 0 replaces
  // this one.
  AddTransitionStateListener(0, std::move(listener));
}

void Transition::RemoveTransitionStateListener(uint64_t id) { context().listeners.erase(id); }

void Transition::OnFrame(int64_t frame_time_ms) {
  const auto self = weak_from_this().lock();
  TransitionContext& run = context();
  // A start time of 0 means that no run has begun.
  const uint64_t now = std::max<int64_t>(frame_time_ms, 1);
  if (run.start_time == 0) {
    run.start_time = now;
    OnTransitionBegin();
  }
  AdvanceValues(now);
  // A client has ended this run, or replaced it by one that has asked for its own frame.
  if (!IsFrameSchedulerBound() || run.start_time == 0) return;
  // While all unfinished values wait out their delays, the next frame comes only when the shortest
  // one is over.
  if (const auto delay = DelayOfNextFrame(run.animating, now - run.start_time)) {
    RequestAnimateFrame(*delay);
  } else {
    OnTransitionEnd(true);
  }
}

void Transition::AdvanceValues(uint64_t frame_time_ms) {
  TransitionContext& run = context();
  // The observers of a value may change the list, end the run or ask for a new one.
  for (size_t i = 0; i < run.animating.size() && run.frame_scheduler && run.start_time != 0; ++i) {
    Driven& value = run.animating[i];
    // Holds its own reference, since the frame below may change the list and leave value dangling.
    const std::shared_ptr<Animatable> animatable = value.animatable;
    if (animatable->IsFinished()) continue;
    // A waiting value is timed from the start of the current run. Once running it keeps its
    // origin, so a new run with another start time does not make it jump.
    if (!animatable->IsRunning() || value.origin == 0) value.origin = run.start_time;
    // The difference is unsigned, so frame times must not run backwards. It includes the delay,
    // also when it is handed to DoAnimateFrame.
    const uint64_t elapsed_ms = frame_time_ms - value.origin;
    if (RemainingDelay(*animatable, elapsed_ms) == 0) animatable->DoAnimateFrame(elapsed_ms);
  }
}

void Transition::MarkAnimating(std::shared_ptr<Animatable> animatable) {
  std::vector<Driven>& animating = context().animating;
  if (animatable &&
      std::ranges::find(animating, animatable, &Driven::animatable) == animating.end()) {
    animating.push_back({std::move(animatable)});
  }
}

void Transition::RequestAnimateFrame(uint64_t delay_ms) {
  if (IsFrameSchedulerBound()) context().frame_scheduler->AddCallback(this, delay_ms);
}

void Transition::OnTransitionBegin() { SetState(TransitionState::kRunning); }

void Transition::OnTransitionEnd(bool clear) {
  // Cleared before the listeners hear of the end, so the values of a run that they start at once
  // are not wiped.
  if (clear) context().animating.clear();
  SetState(TransitionState::kIdle);
}

void Transition::SnapAll() {
  // Covers the full list of animatables, not just those in the current run.
  for (const auto& animatable : std::vector(context().animatables)) animatable->Snap();
}

void Transition::SetState(TransitionState state) {
  const auto self = weak_from_this().lock();
  // Stored before the calls, so a listener that asks for the state gets the new one.
  context().state = state;
  // Each step searches anew, since a listener may add and remove others.
  const auto& listeners = context().listeners;
  for (auto next = listeners.begin(); next != listeners.end();) {
    // Copied, since the listener may remove itself. With ids 0, 3 and 7, upper_bound(3) finds 7
    // even when 3 is gone, and a 5 added meanwhile gets its call too.
    const auto [id, listener] = *next;
    if (listener) listener(state);
    next = listeners.upper_bound(id);
  }
}

}  // namespace zxui
