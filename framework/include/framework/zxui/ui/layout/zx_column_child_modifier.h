#pragma once

#include "framework/zxui/foundation/graphics/geometry/zx_alignment.h"
#include "framework/zxui/ui/builder/zx_modifier.h"

namespace zxui {

// What a child says to its column. The child adds it to its own modifier with `CopyWith`.
class ColumnChildModifier : public ModifierT<ColumnChildModifier> {
 public:
  KELMAR_MODIFIER_HOST(ColumnChildModifier);

  // In place of the column's alignment.
  ColumnChildModifier Alignment(const ZXValue<zxui::Alignment::Horizontal>& alignment) &&;
  // Children with a positive weight share, in proportion, the height that the others leave.
  ColumnChildModifier Weight(const ZXValue<double>& weight) &&;
  // The lower the number, the sooner the child takes its height; the default is 0.
  ColumnChildModifier MeasurePriority(const ZXValue<int>& priority) &&;
};

}  // namespace zxui
