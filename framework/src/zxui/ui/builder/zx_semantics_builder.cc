#include "framework/zxui/ui/builder/zx_semantics_builder.h"

#include "framework/zxui/foundation/modifier/zx_semantics_element.h"
#include "framework/zxui/ui/builder/zx_on_placed_builder.h"

namespace zxui::internal {

ElementPtr MakeSemantics(const char* key, ZXObservableObject&& value,
                         SemanticsPropertyMergePolicy policy) {
  if (!key) return nullptr;
  return std::make_unique<SemanticsModifierElement>(key, std::move(value), policy);
}

ModifierObject MakeSemanticsBounds() {
  const ZXMutableValue<Rect> bounds;
  ModifierObject elements;
  elements.Then(
      MakeSemantics(semantics_key::kBounds, bounds, SemanticsPropertyMergePolicy::kOverwrite));
  elements.Then(MakeOnPlaced([bounds](const Rect& placed) { bounds.SetIfNotEqual(placed); }, true));
  return elements;
}

}  // namespace zxui::internal
