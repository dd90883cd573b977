#include "framework/zxui/foundation/interaction/zx_clickable_modifier.h"

#include <utility>

#include "framework/zxui/foundation/interaction/zx_interaction_source.h"
#include "framework/zxui/foundation/interaction/zx_tap_gesture_detector.h"

namespace zxui {
namespace {

void ReportInteractions(TapGestureDetector& detector,
                        const std::shared_ptr<MutableInteractionSource>& source) {
  detector.OnPressDown([source](const Point& at) { source->Emit(PressInteraction::Press(at)); })
      .OnPressRelease([source] { source->Emit(PressInteraction::Release()); })
      .OnPressCancel([source] { source->Emit(PressInteraction::Cancel()); })
      .OnHoverEnter([source] { source->Emit(HoverInteraction::Enter()); })
      .OnHoverExit([source] { source->Emit(HoverInteraction::Exit()); });
}

}  // namespace

ClickableModifierElement::ClickableModifierElement(
    ZXValue<bool> enabled, std::function<void()> on_click,
    std::shared_ptr<MutableInteractionSource> interaction_source)
    : PointerInputModifierElement(kNoFlags, "clickable", Variant()) {
  auto detector = TapGestureDetector::Create({.consume_press = true});
  detector->SetEnabled(enabled);
  if (interaction_source) ReportInteractions(*detector, interaction_source);
  detector->OnTap([enabled = std::move(enabled), on_click = std::move(on_click)] {
    if (on_click && enabled.SnapshotValue()) on_click();
  });
  SetFilter("clickable", std::move(detector));
}

}  // namespace zxui
