/*
 * Turns a stream of interactions into observable booleans for pressed, hovered and focused. A
 * subscriber registered on the source looks at what is emitted, picks out one kind by its dynamic
 * type, and writes whether its type is the active one into a value that the caller receives. The
 * press, hover and focus variants differ just in the kind and the active type they pass on.
 */
#include "framework/zxui/foundation/interaction/zx_interaction_source.h"

#include <utility>

#include "base/observer_list.h"

namespace zxui {
namespace {

class MutableInteractionSourceImpl final : public MutableInteractionSource {
 public:
  void Subscribe(std::function<void(const Interaction&)> subscriber) override {
    subscribers_.Add(std::move(subscriber));
  }
  void Emit(const Interaction& interaction) override { subscribers_.Notify(interaction); }

 private:
  base::ObserverList<std::function<void(const Interaction&)>> subscribers_;
};

// Whether the latest interaction of the kind `Kind` had the type `active`.
template <typename Kind>
ZXValue<bool> Collect(InteractionSource& source, typename Kind::Type active) {
  const ZXMutableValue<bool> value(false);
  source.Subscribe([value, active](const Interaction& interaction) {
    // Other kinds leave the value alone. For the pressed value, Press gives true, a hover Enter in
    // between changes nothing, and Release or Cancel gives false.
    if (const auto* kind = dynamic_cast<const Kind*>(&interaction)) {
      value.SetIfNotEqual(kind->type() == active);
    }
  });
  return value.AsValue();
}

}  // namespace

Interaction::~Interaction() = default;

PressInteraction PressInteraction::Press(const Point& position) { return {Type::Press, position}; }
// Release and Cancel carry a default point, not the place where the pointer was, so read the
// position from a Press.
PressInteraction PressInteraction::Release() { return {Type::Release, Point()}; }
PressInteraction PressInteraction::Cancel() { return {Type::Cancel, Point()}; }

HoverInteraction HoverInteraction::Enter() { return HoverInteraction(Type::Enter); }
HoverInteraction HoverInteraction::Exit() { return HoverInteraction(Type::Exit); }

FocusInteraction FocusInteraction::Focus() { return FocusInteraction(Type::Focus); }
FocusInteraction FocusInteraction::UnFocus() { return FocusInteraction(Type::UnFocus); }

InteractionSource::~InteractionSource() = default;

ZXValue<bool> InteractionSource::CollectIsPressed() {
  return Collect<PressInteraction>(*this, PressInteraction::Type::Press);
}

ZXValue<bool> InteractionSource::CollectIsHovered() {
  return Collect<HoverInteraction>(*this, HoverInteraction::Type::Enter);
}

ZXValue<bool> InteractionSource::CollectIsFocused() {
  return Collect<FocusInteraction>(*this, FocusInteraction::Type::Focus);
}

std::shared_ptr<MutableInteractionSource> MutableInteractionSource::Create() {
  return std::make_shared<MutableInteractionSourceImpl>();
}

}  // namespace zxui
