#pragma once

#include <functional>
#include <vector>

#include "framework/zxui/foundation/reactive/zx_conditional_content.h"
#include "framework/zxui/foundation/reactive/zx_value.h"
#include "framework/zxui/foundation/view/zx_virtual_view.h"
#include "framework/zxui/ui/builder/zx_modifier.h"

namespace zxui {

// The modifier of `ZXIf` and `ZXWhen`; it stays when the branch changes.
class ConditionalViewModifier : public ModifierT<ConditionalViewModifier> {
 public:
  KELMAR_MODIFIER_HOST(ConditionalViewModifier);
};

// The view of `ZXIf` and `ZXWhen`: its children are those of the branch that the condition selects.
class ConditionalView : public VirtualView {
 public:
  ConditionalView(ModifierObject&& modifier, ZXObservableObject condition,
                  std::vector<ZXConditionalContent> contents, ZXEnvironmentObject environment = {});

 protected:
  static constexpr int kNoContent = -1;

  void ConstructContentView() override;
  void OnChildrenMounted() override;

  // Called only while the view is mounted, and never from within a change of its children.
  virtual void OnConditionalPropertyChanged(const Variant& value);

  int ConditionalContentIndexOf(const Variant& value) const;
  int content_count() const { return static_cast<int>(contents_.size()); }
  Variant condition() const;
  // Builds the views of one branch as children.
  void ConstructBranch(int index);

  // Runs `change`. What it does to the condition takes effect when it has returned.
  void ChangeChildren(const std::function<void()>& change);

 private:
  void ConstructConditionalContent();
  void ApplyPendingConditionChange();

  const std::vector<ZXConditionalContent> contents_;
  bool pending_condition_change_ = false;
  bool changing_children_ = false;
};

}  // namespace zxui

// Shows the first branch that matches the condition, or nothing. Every change of the condition
// builds the content anew, also within one branch; the old views are destroyed in a later task, so
// they may themselves cause the change.
//
//   ZXWhen(page, {ZXCase(kHome).Then(Home), ZXDefault().Then(NotFound)});
zxui::View& ZXWhen(ZXObservableObject condition, std::vector<ZXConditionalContent> contents,
                   ZXEnvironmentObject environment = {});
zxui::View& ZXWhen(zxui::ConditionalViewModifier modifier, ZXObservableObject condition,
                   std::vector<ZXConditionalContent> contents,
                   ZXEnvironmentObject environment = {});

// The same for a flag.
zxui::View& ZXIf(const ZXValue<bool>& condition, std::function<void()> then_content,
                 ZXEnvironmentObject environment = {});
zxui::View& ZXIf(const ZXValue<bool>& condition, std::function<void()> then_content,
                 std::function<void()> else_content, ZXEnvironmentObject environment = {});
zxui::View& ZXIf(zxui::ConditionalViewModifier modifier, const ZXValue<bool>& condition,
                 std::function<void()> then_content, ZXEnvironmentObject environment = {});
zxui::View& ZXIf(zxui::ConditionalViewModifier modifier, const ZXValue<bool>& condition,
                 std::function<void()> then_content, std::function<void()> else_content,
                 ZXEnvironmentObject environment = {});
