/*
 * Shows one of several contents picked by a condition and animates the swap: the old content
 * leaves first, and the next is built once that exit has ended or been cut short. A condition
 * change enters through OnConditionalPropertyChanged, which starts an animation or swaps at once;
 * the end of an animation comes back through OnTransitionStateChanged. state_, current_,
 * disappearing_ and appearing_ record where the swap stands, and states_ holds one boolean per
 * content for its transition to follow. Steps that may end the view's life return false in that
 * case, and their callers must then stop touching members.
 */
#include "framework/zxui/ui/animation/zx_animated_conditional_view.h"

#include <string>
#include <utility>

#include "base/log.h"
#include "framework/utility/variant_printing.h"
#include "framework/zxui/foundation/reactive/zx_scope.h"
#include "zxui/ui/animation/zx_if_branches.h"

namespace zxui {
namespace {

constexpr char kAnimationEnabledProperty[] = "animation_enabled";

int Bit(bool flag) { return flag ? 1 : 0; }

}  // namespace

KELMAR_DEFINE_MODIFIER_HOST(AnimatedConditionalViewModifier);

// The flag travels as a modifier property until ZXAnimatedWhen takes it out again.
AnimatedConditionalViewModifier AnimatedConditionalViewModifier::AnimationEnabled(
    const ZXValue<bool>& enabled) && {
  return ThenProperty(kAnimationEnabledProperty, enabled);
}

AnimatedConditionalView::AnimatedConditionalView(AnimatedConditionalViewModifier modifier,
                                                 ZXObservableObject animation_enabled,
                                                 ZXObservableObject condition,
                                                 std::vector<ZXConditionalContent> contents,
                                                 ZXEnvironmentObject environment)
    : ConditionalView(std::move(modifier), std::move(condition), std::move(contents),
                      std::move(environment)) {
  // No observer is attached here: the flag is read when the condition changes, so flipping it
  // alone does not start a swap.
  SetPropertyWithFlags(kAnimationEnabledProperty, std::move(animation_enabled),
                       PropertyFlags::kNone);
}

void AnimatedConditionalView::OnMount() {
  ConditionalView::OnMount();
  // The flag is never reset, so each mount after an unmount logs this error, although the base
  // class has mounted the view by then.
  if (was_unmounted_) {
    KLOG(kError) << "ZXAnimatedIf/ZXAnimatedWhen doest not support re-attach for now";
  }
}

void AnimatedConditionalView::OnUnmount() {
  ConditionalView::OnUnmount();
  was_unmounted_ = true;
}

void AnimatedConditionalView::OnHiddenAggregated(bool hidden) {
  ConditionalView::OnHiddenAggregated(hidden);
  if (!hidden) return;
  Dump("OnHiddenAggregated");
  // Only an exit has work waiting behind it. With content 0 leaving for content 1, hiding removes
  // 0 and builds 1 at once; an entering content is already built and is left alone.
  if (state_ != SwitchState::kDisappearing) return;
  ChangeChildren([this] { SwitchToContentWithoutAnimationIfNeeded(appearing_); });
}

// The first content appears without an entry animation. The loop adds only missing states, so a
// repeated call keeps the existing ones, and it must run before the switch, which indexes states_.
void AnimatedConditionalView::ConstructContentView() {
  KLOG(kTrace) << "conditional_contents = " << content_count();
  while (std::ssize(states_) < content_count()) states_.emplace_back(true);
  SwitchToContentWithoutAnimationIfNeeded(ConditionalContentIndexOf(condition()));
}

void AnimatedConditionalView::OnConditionalPropertyChanged(const Variant& value) {
  const int index = ConditionalContentIndexOf(value);
  const bool enabled = GetProperty(kAnimationEnabledProperty).Value().AsBoolean();
  KLOG(kTrace) << "i = " << index << ", enabled = " << Bit(enabled)
               << ", value = " << framework::VariantToString(value);
  Dump("PropertyChanged");
  // A switch runs builders and removes views, and this view may be gone afterwards, so the closing
  // Dump needs the check.
  const auto alive = AsWeak();
  // A hidden view gets no frames, so it would wait for the exit for ever.
  if (enabled && !HasViewTraits(ViewTraits::kHiddenAggregated)) {
    AnimateToContent(index);
  } else {
    SwitchToContentWithoutAnimationIfNeeded(index);
  }
  if (alive) Dump("[End] PropertyChanged");
}

// If content 0 is leaving for 1 and the condition now picks 2, only appearing_ changes, and 1 is
// not built. If it picks 0 again, the exit is reversed. With nothing shown and nothing chosen,
// both indexes are kNoContent and the first branch returns, so Enter gets a real index.
void AnimatedConditionalView::AnimateToContent(int index) {
  if (index == current_) {
    if (state_ != SwitchState::kDisappearing) return;
    // The leaving content turns back.
    state_ = SwitchState::kAppearing;
    disappearing_ = kNoContent;
    appearing_ = index;
    SetTransitionState(index, true);
  } else if (current_ == kNoContent) {
    Enter(index);
  } else {
    state_ = SwitchState::kDisappearing;
    disappearing_ = current_;
    appearing_ = index;
    // Without a bound frame scheduler there is no animation whose end could finish the exit, so it
    // is finished here.
    if (SetTransitionState(disappearing_, false) && !IsContentAnimated()) FinishExit();
  }
}

// The index names the content the transition was made for. An idle report counts only if that
// content is the one now leaving or entering, so a late report from another content changes
// nothing.
void AnimatedConditionalView::OnTransitionStateChanged(int index, TransitionState state) {
  KLOG(kTrace) << "i = " << index << ", state = " << state
               << ", unmounting = " << Bit(IsUnmounting());
  Dump("TransitionStateChanged");
  // A running transition also reports idle when it is given a new target, which ends nothing: on
  // purpose, an interrupted entry or exit goes on towards its new target.
  if (state != TransitionState::kIdle || IsUnmounting() || retargeting_) return;
  const auto alive = AsWeak();
  if (state_ == SwitchState::kDisappearing && index == disappearing_) {
    // Finishing an exit changes the children, so it runs under ChangeChildren, which holds back
    // further condition changes meanwhile. The end of an entry only resets the bookkeeping.
    ChangeChildren([this] { FinishExit(); });
  } else if (state_ == SwitchState::kAppearing && index == appearing_) {
    Settle();
  }
  if (alive) Dump("[End] TransitionStateChanged");
}

void AnimatedConditionalView::FinishExit() {
  // Saved first, because Settle clears appearing_.
  const int next = appearing_;
  Settle();
  if (RemoveCurrentContent() && next != kNoContent) Enter(next);
}

void AnimatedConditionalView::Enter(int index) {
  state_ = SwitchState::kAppearing;
  appearing_ = index;
  // The state is false during the build and true after it, so the new transition starts out hidden
  // and then has a change to animate. The chain stops at the first step that the view does not
  // survive.
  const bool alive = SetTransitionState(index, false) && ConstructConditionalContent(index) &&
                     SetTransitionState(index, true);
  if (alive && !IsContentAnimated()) Settle();
}

void AnimatedConditionalView::Settle() {
  state_ = SwitchState::kSteady;
  disappearing_ = kNoContent;
  appearing_ = kNoContent;
}

void AnimatedConditionalView::SwitchToContentWithoutAnimationIfNeeded(int index) {
  KLOG(kTrace) << "i = " << index << ", current = " << current_;
  // Gives up any entry or exit in progress, so a later idle report finds the steady state and does
  // nothing.
  Settle();
  if (index != current_ && !RemoveCurrentContent()) return;
  if (index == kNoContent) return;
  if (index == current_) {
    // It may have been on its way out.
    UpdateTransition::UpdateStateWithoutTransition([&] { SetTransitionState(index, true); });
  } else if (SetTransitionState(index, true)) {
    // The state is already true here, so the transition is created at its target and no entry
    // plays.
    ConstructConditionalContent(index);
  }
}

bool AnimatedConditionalView::ConstructConditionalContent(int index) {
  KLOG(kTrace) << "[Begin] i = " << index << ", transiton = " << Bit(!transition_.expired());
  const auto alive = AsWeak();
  // transition_ is only a weak reference. The child that takes the transition below keeps it
  // alive; if the branch adds no child, it can expire on return and the content counts as not
  // animated.
  const std::shared_ptr<UpdateTransition> transition =
      UpdateTransition::Create(states_[index], "animated conditional view");
  // The listener tests alive before it uses this, since the transition may outlast the view.
  transition->AddTransitionStateListener(framework::ObserverIdOf(this),
                                         [this, alive, index](TransitionState state) {
                                           if (alive) OnTransitionStateChanged(index, state);
                                         });
  current_ = index;
  transition_ = transition;
  const uint32_t earlier_children = GetChildrenCount();
  {
    // While the branch is being built, ZXAnimatedConditionalViewTransition returns this
    // transition.
    const Scope<UpdateTransition> scope(transition.get());
    ConstructBranch(index);
  }
  if (!alive) return false;
  // The last child added takes the transition. With 2 children before the build and 4 after it,
  // that is the one at index 3.
  if (GetChildrenCount() > earlier_children) {
    GetChildAt(GetChildrenCount() - 1)->AnimateWithSharedTransition(transition);
  }
  KLOG(kTrace) << "[End]";
  return true;
}

bool AnimatedConditionalView::RemoveCurrentContent() {
  if (current_ == kNoContent) return true;
  KLOG(kTrace) << "[Being] index = " << current_ << ", children = " << GetChildrenCount();
  const auto alive = AsWeak();
  // Cleared before the views go, so code that runs during their removal already finds no current
  // content.
  current_ = kNoContent;
  // Held until all the views that read its values are gone.
  const auto transition = std::exchange(transition_, {}).lock();
  // A change that comes while a view of the content is being built must not free that view under
  // its builder, which goes on using it: the content then leaves at once and is freed after the
  // task, as a plain conditional view's is.
  if (IsBuildingInside()) {
    DetachAndAsyncDestroyAllChildren();
  } else {
    RemoveAllChildren();
  }
  KLOG(kTrace) << "[End]";
  return static_cast<bool>(alive);
}

// Idle reports that arrive during Set are ignored through retargeting_. If the view is gone after
// Set, the flag must not be written back, and the false result passes this on to the caller.
bool AnimatedConditionalView::SetTransitionState(int index, bool shown) {
  KLOG(kTrace) << "[Being] SetTransitionState: i = " << index
               << ", current = " << Bit(states_[index].SnapshotValue())
               << ", target = " << Bit(shown) << ", if_needed = 0";
  const auto alive = AsWeak();
  retargeting_ = true;
  states_[index].Set(shown);
  if (!alive) return false;
  retargeting_ = false;
  KLOG(kTrace) << "[End] SetTransitionState";
  return true;
}

// Walks up the parents from the view being built now, so it is true for this view itself and for
// builds at any depth below it.
bool AnimatedConditionalView::IsBuildingInside() const {
  for (const View* built = Scope<View>::Current(); built; built = built->GetParentView()) {
    if (built == this) return true;
  }
  return false;
}

// Also false once the transition has expired.
bool AnimatedConditionalView::IsContentAnimated() const {
  const auto transition = transition_.lock();
  return transition && transition->IsFrameSchedulerBound();
}

void AnimatedConditionalView::Dump(std::string_view prefix) const {
  // Spares the work of building the strings when tracing is off. Only the current content can show
  // a transition: with content 1 of 3 current, the first and last entries read null.
  if (!base::log::IsOn(base::log::Level::kTrace)) return;
  std::string states;
  std::string transitions;
  for (int i = 0; i < std::ssize(states_); ++i) {
    const auto transition = i == current_ ? transition_.lock() : nullptr;
    states += states_[i].SnapshotValue() ? "1," : "0,";
    transitions +=
        transition ? std::to_string(static_cast<int>(transition->state())) + "," : "null,";
  }
  KLOG(kTrace) << prefix << ": state = " << state_ << ", current = " << current_
               << ", disappearing = " << disappearing_ << ", appearing = " << appearing_
               << ", states = [" << states << "], transitions = [" << transitions << "]";
}

}  // namespace zxui

using zxui::AnimatedConditionalViewModifier;
using zxui::UpdateTransition;
using zxui::View;

// Meant to be called while a branch is being built. Elsewhere it logs an error and hands out one
// fallback, which all such callers share.
UpdateTransition* ZXAnimatedConditionalViewTransition() {
  if (UpdateTransition* current = zxui::Scope<UpdateTransition>::Current()) return current;
  KLOG(kError) << "should called in ZXAnimatedWhen/ZXAnimatedIf";
  // Never destroyed: it may hold functions of modules that are unloaded before the process ends.
  static UpdateTransition* const fallback =
      UpdateTransition::Create(Variant(false), "ZXAnimatedConditionalViewTransition empty")
          .release();
  return fallback;
}

View& ZXAnimatedWhen(ZXObservableObject condition, std::vector<ZXConditionalContent> contents,
                     ZXEnvironmentObject environment) {
  return ZXAnimatedWhen(AnimatedConditionalViewModifier(), std::move(condition),
                        std::move(contents), std::move(environment));
}

View& ZXAnimatedWhen(AnimatedConditionalViewModifier modifier, ZXObservableObject condition,
                     std::vector<ZXConditionalContent> contents, ZXEnvironmentObject environment) {
  // Taken out before the modifier is moved on; true stands in when AnimationEnabled was not used.
  ZXObservableObject enabled =
      modifier.RemovePropertyInternal(zxui::kAnimationEnabledProperty, Variant(true));
  return ZXMake<zxui::AnimatedConditionalView>(std::move(modifier).SemanticsName("ZXAnimatedWhen"),
                                               std::move(enabled), std::move(condition),
                                               std::move(contents), std::move(environment));
}

View& ZXAnimatedIf(const ZXValue<bool>& condition, std::function<void()> then_content,
                   ZXEnvironmentObject environment) {
  return ZXAnimatedIf(condition, std::move(then_content), nullptr, std::move(environment));
}

View& ZXAnimatedIf(const ZXValue<bool>& condition, std::function<void()> then_content,
                   std::function<void()> else_content, ZXEnvironmentObject environment) {
  return ZXAnimatedIf(AnimatedConditionalViewModifier(), condition, std::move(then_content),
                      std::move(else_content), std::move(environment));
}

View& ZXAnimatedIf(AnimatedConditionalViewModifier modifier, const ZXValue<bool>& condition,
                   std::function<void()> then_content, ZXEnvironmentObject environment) {
  return ZXAnimatedIf(std::move(modifier), condition, std::move(then_content), nullptr,
                      std::move(environment));
}

View& ZXAnimatedIf(AnimatedConditionalViewModifier modifier, const ZXValue<bool>& condition,
                   std::function<void()> then_content, std::function<void()> else_content,
                   ZXEnvironmentObject environment) {
  // Without an else-content a false condition matches no branch, so the shown content leaves and
  // nothing follows it.
  return ZXAnimatedWhen(std::move(modifier).SemanticsName("ZXAnimatedIf"), condition,
                        zxui::IfBranches(std::move(then_content), std::move(else_content)),
                        std::move(environment));
}
