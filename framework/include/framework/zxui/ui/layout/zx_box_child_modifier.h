#pragma once

#include "framework/zxui/foundation/graphics/geometry/zx_alignment.h"
#include "framework/zxui/ui/builder/zx_modifier.h"

namespace zxui {

// What a child says to its box. The child adds it to its own modifier with `CopyWith`.
class BoxChildModifier : public ModifierT<BoxChildModifier> {
 public:
  KELMAR_MODIFIER_HOST(BoxChildModifier);

  // In place of the box's alignment.
  BoxChildModifier Alignment(const ZXValue<zxui::Alignment>& alignment) &&;
  // The child has no say in the size of the box, and is given exactly that size.
  BoxChildModifier MatchParentSize(const ZXValue<bool>& match = true) &&;
};

}  // namespace zxui
