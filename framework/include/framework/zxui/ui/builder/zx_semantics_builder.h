#pragma once

#include <string>
#include <utility>

#include "framework/zxui/foundation/modifier/zx_semantics_properties.h"
#include "framework/zxui/foundation/reactive/zx_value.h"
#include "framework/zxui/ui/builder/zx_modifier_base_t.h"

namespace zxui {

namespace internal {
ElementPtr MakeSemantics(const char* key, ZXObservableObject&& value,
                         SemanticsPropertyMergePolicy policy);
ModifierObject MakeSemanticsBounds();
}  // namespace internal

// Describes a view to accessibility tools. Of several values for one property the last holds,
// except that the first role does.
template <typename Host>
class SemanticsModifierT : public virtual ModifierBaseT<Host> {
 public:
  Host SemanticsProperty(
      const char* key, ZXObservableObject&& value,
      SemanticsPropertyMergePolicy policy = SemanticsPropertyMergePolicy::kOverwrite) {
    return this->Then(internal::MakeSemantics(key, std::move(value), policy));
  }

  Host ContentDescription(const ZXValue<std::string>& description) && {
    return SemanticsProperty(semantics_key::kContentDescription, description);
  }
  Host SemanticsText(const ZXValue<std::string>& text) && {
    return SemanticsProperty(semantics_key::kText, text);
  }
  Host SemanticsRole(const ZXValue<zxui::SemanticsRole>& role) && {
    return SemanticsProperty(semantics_key::kRole, role, SemanticsPropertyMergePolicy::kKeepFirst);
  }
  Host SemanticsCheckable(const ZXValue<bool>& checkable = true) && {
    return SemanticsProperty(semantics_key::kCheckable, checkable);
  }
  Host SemanticsChecked(const ZXValue<bool>& checked = true) && {
    return SemanticsProperty(semantics_key::kChecked, checked);
  }
  Host SemanticsClickable(const ZXValue<bool>& clickable = true) && {
    return SemanticsProperty(semantics_key::kClickable, clickable);
  }
  Host SemanticsEnabled(const ZXValue<bool>& enabled = true) && {
    return SemanticsProperty(semantics_key::kEnabled, enabled);
  }
  Host SemanticsFocused(const ZXValue<bool>& focused = true) && {
    return SemanticsProperty(semantics_key::kFocused, focused);
  }
  Host SemanticsScrollable(const ZXValue<bool>& scrollable = true) && {
    return SemanticsProperty(semantics_key::kScrollable, scrollable);
  }
  Host SemanticsVisible(const ZXValue<bool>& visible = true) && {
    return SemanticsProperty(semantics_key::kVisible, visible);
  }
  // The node's id, in place of a generated one. Call it after the other semantics builders.
  Host SemanticsId(int id) && { return SemanticsProperty(semantics_key::kId, Variant(id)); }
  // Gives the node the bounds that the view has at this place in its chain.
  Host SemanticsBounds() && { return std::move(*this).Then(internal::MakeSemanticsBounds()); }

  // The view reads these two once, as it is created.
  Host SemanticsName(std::string name) && {
    return this->ThenProperty("name", Variant(std::move(name)));
  }
  Host TagName(const ZXValue<std::string>& tag_name) && {
    return this->ThenProperty("tag_name", tag_name);
  }
  // Whether the view's native widget presents itself to accessibility tools.
  Host NativeSemanticsNode(bool native) {
    return this->ThenProperty("native_semantics_node", Variant(native));
  }
};

}  // namespace zxui
