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

namespace {

// Most parent data is given this way, one element to a value, and taken apart as soon as the view
// is made.
class ParentDataElement final : private ZXEmbeddedContext<DefaultModifierElementContext>,
                                public ParentDataModifierElement {
 public:
  ParentDataElement(const char* name, ZXObservableObject&& value)
      : ParentDataModifierElement(name, std::move(value), embedded_context()) {}
};

}  // namespace
}  // namespace zxui

std::unique_ptr<zxui::ModifierElement> ZXParentData(const char* name, ZXObservableObject&& value) {
  return std::make_unique<zxui::ParentDataElement>(name, std::move(value));
}
