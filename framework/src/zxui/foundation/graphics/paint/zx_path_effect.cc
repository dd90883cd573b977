/*
 * Describes a dashed stroke: the constructor takes over the intervals and the phase, and
 * ToVariant() writes them out beside the type of the effect.
 */
#include "framework/zxui/foundation/graphics/paint/zx_path_effect.h"

namespace zxui {

DashPathEffect::DashPathEffect(std::vector<double> intervals, double phase)
    : PathEffect(Type::kDash), intervals_(std::move(intervals)), phase_(phase) {}

Variant DashPathEffect::ToVariant() const {
  return VariantMap{{"type", type()},
                    {"intervals", VariantArray(intervals_.begin(), intervals_.end())},
                    {"phase", phase_}};
}

}  // namespace zxui
