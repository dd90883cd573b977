#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "framework/zxui/foundation/animation/zx_update_transition.h"
#include "framework/zxui/ui/animation/zx_conditional_view.h"

namespace zxui {

// The modifier of `ZXAnimatedIf` and `ZXAnimatedWhen`.
class AnimatedConditionalViewModifier : public ModifierT<AnimatedConditionalViewModifier> {
 public:
  KELMAR_MODIFIER_HOST(AnimatedConditionalViewModifier);

  // While false, contents are swapped at once. It is read at each change; the default is true.
  AnimatedConditionalViewModifier AnimationEnabled(const ZXValue<bool>& enabled) &&;
};

// The view of `ZXAnimatedIf` and `ZXAnimatedWhen`. It cannot be mounted a second time.
class AnimatedConditionalView : public ConditionalView {
 public:
  AnimatedConditionalView(AnimatedConditionalViewModifier modifier,
                          ZXObservableObject animation_enabled, ZXObservableObject condition,
                          std::vector<ZXConditionalContent> contents,
                          ZXEnvironmentObject environment = {});

 protected:
  void OnMount() override;
  void OnUnmount() override;
  void OnHiddenAggregated(bool hidden) override;
  void ConstructContentView() override;
  void OnConditionalPropertyChanged(const Variant& value) override;

 private:
  enum class SwitchState { kSteady, kDisappearing, kAppearing };

  void AnimateToContent(int index);
  void OnTransitionStateChanged(int index, TransitionState state);
  void FinishExit();
  void Enter(int index);
  void Settle();
  void SwitchToContentWithoutAnimationIfNeeded(int index);

  // These run client code, and answer whether the view outlived it.
  bool ConstructConditionalContent(int index);
  bool RemoveCurrentContent();
  bool SetTransitionState(int index, bool shown);

  // Whether frames drive the current content's transition, so that it will report its end.
  bool IsContentAnimated() const;
  // Whether the content of this view, or of a view inside it, is being built at this moment.
  bool IsBuildingInside() const;
  void Dump(std::string_view prefix) const;

  std::vector<ZXMutableValue<bool>> states_;    // Whether each content is meant to be shown.
  std::weak_ptr<UpdateTransition> transition_;  // Of the current content, whose last view owns it.
  SwitchState state_ = SwitchState::kSteady;
  int current_ = kNoContent;
  int disappearing_ = kNoContent;
  int appearing_ = kNoContent;
  bool retargeting_ = false;
  bool was_unmounted_ = false;
};

}  // namespace zxui

// The transition of the animated branch that is being built. Its state is true while the branch is
// meant to be shown; derive the branch's animated values from it. Anywhere else this logs an error
// and gives a transition that never moves.
zxui::UpdateTransition* ZXAnimatedConditionalViewTransition();

// Like `ZXWhen`, but the old branch stays until its transition has played out, and the new one then
// animates in. The first branch, and any chosen while the view is hidden, is simply there. A value
// that selects the branch on show changes nothing.
//
//   ZXAnimatedIf(saved, [] {
//     ZXValue<double> opacity = ZXAnimatedConditionalViewTransition()->AnimateDoubleAsObservable(
//         [](const Variant& shown) { return shown.AsBoolean() ? 1.0 : 0.0; }, 150);
//     ZXText("Saved", TextModifier().Opacity(opacity));
//   });
zxui::View& ZXAnimatedWhen(ZXObservableObject condition, std::vector<ZXConditionalContent> contents,
                           ZXEnvironmentObject environment = {});
zxui::View& ZXAnimatedWhen(zxui::AnimatedConditionalViewModifier modifier,
                           ZXObservableObject condition, std::vector<ZXConditionalContent> contents,
                           ZXEnvironmentObject environment = {});

// The same for a flag.
zxui::View& ZXAnimatedIf(const ZXValue<bool>& condition, std::function<void()> then_content,
                         ZXEnvironmentObject environment = {});
zxui::View& ZXAnimatedIf(const ZXValue<bool>& condition, std::function<void()> then_content,
                         std::function<void()> else_content, ZXEnvironmentObject environment = {});
zxui::View& ZXAnimatedIf(zxui::AnimatedConditionalViewModifier modifier,
                         const ZXValue<bool>& condition, std::function<void()> then_content,
                         ZXEnvironmentObject environment = {});
zxui::View& ZXAnimatedIf(zxui::AnimatedConditionalViewModifier modifier,
                         const ZXValue<bool>& condition, std::function<void()> then_content,
                         std::function<void()> else_content, ZXEnvironmentObject environment = {});
