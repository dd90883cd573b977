#include "framework/zxui/foundation/interaction/zx_hoverable_modifier.h"

#include <utility>

#include "framework/zxui/foundation/interaction/zx_interaction_source.h"

namespace zxui {
namespace {

struct HoverHandler {
  void operator()(PointerEvent& event, PointerEventPass pass, const ZXPSize& /*size*/) {
    if (event.BeginsHover(pass) && !std::exchange(hovered, true)) {
      Report(HoverInteraction::Enter(), on_enter);
    } else if (event.EndsHover(pass) && std::exchange(hovered, false)) {
      Report(HoverInteraction::Exit(), on_exit);
    }
  }

  void Report(const HoverInteraction& interaction, const std::function<void()>& callback) const {
    if (interaction_source) interaction_source->Emit(interaction);
    if (callback) callback();
  }

  std::function<void()> on_enter;
  std::function<void()> on_exit;
  std::shared_ptr<MutableInteractionSource> interaction_source;
  bool hovered = false;
};

}  // namespace

HoverableModifierElement::HoverableModifierElement(
    ZXValue<bool> enabled, std::function<void()> on_enter, std::function<void()> on_exit,
    std::shared_ptr<MutableInteractionSource> interaction_source)
    : PointerInputModifierElement(kNoFlags, "hoverable", Variant()) {
  HoverHandler handler{std::move(on_enter), std::move(on_exit), std::move(interaction_source)};
  SetFilter("hoverable", PointerInputFilter::Of(std::move(handler), std::move(enabled)));
}

}  // namespace zxui
