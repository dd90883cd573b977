/*
 * Moves wrapped content by the offset that a lazy view publishes. WrapContent puts the content in
 * a box whose modifier carries both the offset and an element that looks up the published state.
 * That element hands the state to the controller, which observes it and copies its values into
 * offset_. CollectOffset maps offset_ to a shift along the orientation, so the box follows.
 */
#include "framework/zxui/ui/layout/lazy_view/zx_over_scroll_controller.h"

#include <utility>

#include "framework/zxui/foundation/view/zx_owner.h"
#include "framework/zxui/ui/layout/lazy_view/zx_lazy_view_offset_element.h"
#include "framework/zxui/ui/layout/zx_box.h"

namespace zxui {
namespace {

class OverScrollModifierElement final : public ModifierElement, public ModifierLocalConsumer {
 public:
  explicit OverScrollModifierElement(std::weak_ptr<OverScrollController> controller)
      : ModifierElement(kPlainElement, kModifierLocalConsumer, "over_scroll"),
        controller_(std::move(controller)) {}

  void OnModifierLocalsUpdated(ModifierLocalScope& scope) override {
    if (const auto controller = controller_.lock()) {
      controller->SetLazyViewOffsetState(
          scope.Get(LazyViewOffsetModifierElement::lazy_view_offset_state_key));
    }
  }

 private:
  // Weak, so the element does not keep the controller alive; once it is gone, updates are ignored.
  const std::weak_ptr<OverScrollController> controller_;
};

}  // namespace

KELMAR_DEFINE_MODIFIER_HOST(OverScrollModifier);

OverScrollModifier OverScrollModifier::OverScroll(std::weak_ptr<OverScrollController> controller,
                                                  ScrollOrientation) && {
  return Then(std::make_unique<OverScrollModifierElement>(std::move(controller)));
}

void OverScrollController::SetLazyViewOffsetState(std::shared_ptr<LazyViewOffsetState> state) {
  // Getting the same state again returns here, which keeps the present observer instead of adding
  // another.
  if (std::exchange(lazy_view_offset_state_, state) == state || !state) return;
  offset_state_value_ = state->offset.Clone();
  // Captures offset_ and not this, so the observer does not depend on the controller being alive.
  offset_state_value_.AsObserver([offset = offset_](double value) { offset.Set(value); }, true);
}

ZXValue<DOffset> OverScrollController::CollectOffset() const {
  View* current = Scope<View>::Current();
  return offset_.Map([orientation = orientation_,
                      view = current ? current->AsWeak() : base::WeakRef<View>()](double pixels) {
    if (pixels == 0) return DOffset::Zero();
    const Scope<Density> density(view ? view->owner() : nullptr);
    return DOffset::FromOffset(OffsetAlong(orientation, pixels));
  });
}

void OverScrollController::WrapContent(std::function<void()> content) {
  // A controller that no shared_ptr owns builds nothing, not even the content, since the element
  // needs a weak pointer to it.
  if (weak_from_this().expired()) return;
  ZXBox(
      BoxModifier().CopyWith(
          OverScrollModifier().Offset(CollectOffset()).OverScroll(weak_from_this(), orientation_)),
      std::move(content));
}

}  // namespace zxui
