#pragma once

#include <memory>

#include "framework/zxui/foundation/modifier/zx_modifier_element.h"
#include "framework/zxui/foundation/reactive/zx_value.h"

namespace zxui {

// Carries a value to the parent's layout, which finds it under `name` in the child's parent data.
class ParentDataModifierElement : public ModifierElement {
 public:
  ParentDataModifierElement(const char* name, ZXObservableObject&& value,
                            ModifierElementContext* context = nullptr);
  // With a name that the caller keeps for all the data of that name.
  ParentDataModifierElement(ModifierElementName name, ZXObservableObject&& value,
                            ModifierElementContext* context = nullptr);
};

// A child's share of the space that its row or column has left.
class WeightModifierElement : public ParentDataModifierElement {
 public:
  WeightModifierElement(const char* name, ZXValue<double>&& weight);
};

// A child's rank in the order in which its row or column measures.
class MeasurePriorityModifierElement : public ParentDataModifierElement {
 public:
  MeasurePriorityModifierElement(const char* name, ZXValue<int>&& priority);
};

namespace internal {

// As ZXParentData, for a view function that keeps the name of its data once.
std::unique_ptr<ModifierElement> MakeParentData(ModifierElementName name,
                                                ZXObservableObject&& value);

}  // namespace internal
}  // namespace zxui

// A new ParentDataModifierElement.
std::unique_ptr<zxui::ModifierElement> ZXParentData(const char* name, ZXObservableObject&& value);
