/*
 * Builds the content that matches a condition and rebuilds it when the condition changes. The
 * observer only marks a change as pending; ApplyPendingConditionChange carries it out when the
 * view has an owner and its children are not already being changed. ChangeChildren guards such
 * work and afterwards applies whatever came in meanwhile. Derived views replace the switch itself
 * by overriding OnConditionalPropertyChanged.
 */
#include "framework/zxui/ui/animation/zx_conditional_view.h"

#include <algorithm>
#include <utility>

#include "zxui/ui/animation/zx_if_branches.h"

namespace zxui {
namespace {

constexpr char kConditionProperty[] = "condition";

}  // namespace

KELMAR_DEFINE_MODIFIER_HOST(ConditionalViewModifier);

ConditionalView::ConditionalView(ModifierObject&& modifier, ZXObservableObject condition,
                                 std::vector<ZXConditionalContent> contents,
                                 ZXEnvironmentObject environment)
    : VirtualView(std::move(modifier), nullptr, std::move(environment)),
      contents_(std::move(contents)) {
  SetPropertyWithObserver(
      kConditionProperty, std::move(condition),
      [this](const Variant& /*value*/) {
        // The value is not kept: the condition is read again when the change is applied, so
        // several changes that pile up lead to one switch to the latest value.
        pending_condition_change_ = true;
        ApplyPendingConditionChange();
      },
      PropertyFlags::kDeliverWhilePaused);
}

void ConditionalView::ConstructContentView() {
  // The build reads the current condition, so an earlier pending change is covered by it.
  pending_condition_change_ = false;
  ConstructConditionalContent();
}

// Picks up a change that came too early to be applied.
void ConditionalView::OnChildrenMounted() { ApplyPendingConditionChange(); }

void ConditionalView::ApplyPendingConditionChange() {
  if (!pending_condition_change_ || !owner() || changing_children_) return;
  // Cleared before the switch, so a change made during it is marked anew and not lost.
  pending_condition_change_ = false;
  ChangeChildren([this] { OnConditionalPropertyChanged(condition()); });
}

void ConditionalView::ChangeChildren(const std::function<void()>& change) {
  const auto alive = AsWeak();
  // Calls may nest. An inner call restores true, so its own ApplyPendingConditionChange returns
  // early and the outermost call applies the change.
  const bool was_changing = std::exchange(changing_children_, true);
  change();
  // The change may have ended the view's life, and then no member may be touched.
  if (!alive) return;
  changing_children_ = was_changing;
  ApplyPendingConditionChange();
}

void ConditionalView::OnConditionalPropertyChanged(const Variant& /*value*/) {
  const auto alive = AsWeak();
  DetachAndAsyncDestroyAllChildren();
  if (!alive) return;
  // The build reads the condition itself, so it covers what the leaving views did to it.
  ConditionalView::ConstructContentView();
}

void ConditionalView::ConstructConditionalContent() {
  const int index = ConditionalContentIndexOf(condition());
  if (index != kNoContent) ConstructBranch(index);
}

// The first match wins, so the order of contents matters. A null value looks for a default content
// instead. For an "if" without an else-content, false matches nothing and gives kNoContent, which
// builds no views.
int ConditionalView::ConditionalContentIndexOf(const Variant& value) const {
  const auto chosen = std::ranges::find_if(contents_, [&](const ZXConditionalContent& content) {
    return value.IsNull() ? content.IsDefault() : content.Matches(value);
  });
  return chosen == contents_.end() ? kNoContent : static_cast<int>(chosen - contents_.begin());
}

Variant ConditionalView::condition() const { return GetProperty(kConditionProperty).Value(); }

void ConditionalView::ConstructBranch(int index) {
  // Expects a valid index; callers filter out kNoContent first.
  ConstructContent([&] { contents_[index].Construct(condition()); });
}

}  // namespace zxui

using zxui::ConditionalViewModifier;
using zxui::View;

View& ZXWhen(ZXObservableObject condition, std::vector<ZXConditionalContent> contents,
             ZXEnvironmentObject environment) {
  return ZXWhen(ConditionalViewModifier(), std::move(condition), std::move(contents),
                std::move(environment));
}

View& ZXWhen(ConditionalViewModifier modifier, ZXObservableObject condition,
             std::vector<ZXConditionalContent> contents, ZXEnvironmentObject environment) {
  return ZXMake<zxui::ConditionalView>(std::move(modifier).SemanticsName("ZXWhen"),
                                       std::move(condition), std::move(contents),
                                       std::move(environment));
}

View& ZXIf(const ZXValue<bool>& condition, std::function<void()> then_content,
           ZXEnvironmentObject environment) {
  return ZXIf(condition, std::move(then_content), nullptr, std::move(environment));
}

View& ZXIf(const ZXValue<bool>& condition, std::function<void()> then_content,
           std::function<void()> else_content, ZXEnvironmentObject environment) {
  return ZXIf(ConditionalViewModifier().SemanticsName("ZXIf"), condition, std::move(then_content),
              std::move(else_content), std::move(environment));
}

View& ZXIf(ConditionalViewModifier modifier, const ZXValue<bool>& condition,
           std::function<void()> then_content, ZXEnvironmentObject environment) {
  return ZXIf(std::move(modifier).SemanticsName("ZXIf"), condition, std::move(then_content),
              nullptr, std::move(environment));
}

View& ZXIf(ConditionalViewModifier modifier, const ZXValue<bool>& condition,
           std::function<void()> then_content, std::function<void()> else_content,
           ZXEnvironmentObject environment) {
  // An "if" is a "when" with a true branch and, if given, a false one.
  return ZXWhen(std::move(modifier), condition,
                zxui::IfBranches(std::move(then_content), std::move(else_content)),
                std::move(environment));
}
