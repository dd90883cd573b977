#pragma once

#include <memory>
#include <utility>

#include "framework/zxui/ui/builder/zx_modifier_base_t.h"

namespace zxui {

class Indication;
class InteractionSource;

namespace internal {
ElementPtr MakeIndication(std::shared_ptr<InteractionSource> source, Indication& indication);
}  // namespace internal

// Shows feedback for presses, hovering and focus.
template <typename Host>
class IndicationModifierT : public virtual ModifierBaseT<Host> {
 public:
  // `indication` is used only during the call; see Indication::Current().
  Host Indication(std::shared_ptr<InteractionSource> source, zxui::Indication& indication) && {
    return this->Then(internal::MakeIndication(std::move(source), indication));
  }
};

}  // namespace zxui
