#pragma once

#include <cstdint>

#include "framework/zxui/foundation/modifier/zx_modifier_element.h"

namespace zxui {

// Carries one named property to the view, which takes it out of the chain when it is constructed.
// Of several elements with one name the last wins. Every view is given a few, each made and dropped
// while the view is built, so an element holds its context: one allocation rather than two.
class PropertyModifierElement : private ZXEmbeddedContext<DefaultModifierElementContext>,
                                public ModifierElement {
 public:
  // `flags` may hold kPropertyAffectsMeasure and kPropertyAffectsDraw.
  PropertyModifierElement(const char* name, ZXObservableObject&& value, uint64_t flags = kNoFlags);

 protected:
  friend class ModifierElement;

  // A copy's own context, which it owns; its embedded one goes unused.
  explicit PropertyModifierElement(ModifierElementContext* context);
};

}  // namespace zxui
