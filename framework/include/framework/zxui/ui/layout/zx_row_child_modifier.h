#pragma once

#include "framework/zxui/foundation/graphics/geometry/zx_alignment.h"
#include "framework/zxui/ui/builder/zx_modifier.h"

namespace zxui {

// What a child says to its row. The child adds it to its own modifier with `CopyWith`.
class RowChildModifier : public ModifierT<RowChildModifier> {
 public:
  KELMAR_MODIFIER_HOST(RowChildModifier);

  // In place of the row's alignment.
  RowChildModifier Alignment(const ZXValue<zxui::Alignment::Vertical>& alignment) &&;
  // Children with a positive weight share, in proportion, the width that the others leave.
  RowChildModifier Weight(const ZXValue<double>& weight) &&;
  // The lower the number, the sooner the child takes its width; the default is 0.
  RowChildModifier MeasurePriority(const ZXValue<int>& priority) &&;
};

}  // namespace zxui
