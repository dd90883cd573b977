#include "framework/zxui/foundation/modifier/sizing/zx_parent_data_elements.h"

#include <utility>

namespace zxui {

ParentDataModifierElement::ParentDataModifierElement(const char* name, ZXObservableObject&& value,
                                                     ModifierElementContext* context)
    : ModifierElement(kParentDataElement, name, std::move(value), context) {}

WeightModifierElement::WeightModifierElement(const char* name, ZXValue<double>&& weight)
    : ParentDataModifierElement(name, std::move(weight)) {}

MeasurePriorityModifierElement::MeasurePriorityModifierElement(const char* name,
                                                               ZXValue<int>&& priority)
    : ParentDataModifierElement(name, std::move(priority)) {}

}  // namespace zxui

std::unique_ptr<zxui::ModifierElement> ZXParentData(const char* name, ZXObservableObject&& value) {
  return std::make_unique<zxui::ParentDataModifierElement>(name, std::move(value));
}
