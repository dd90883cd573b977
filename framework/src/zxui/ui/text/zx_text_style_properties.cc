/*
 * Looks up the text style that applies to the current view, and turns a style into modifier
 * elements. TextStyleToModifier lets ForEachTextStyleProperty walk the style and appends one
 * property for each attribute that is set; an unset one adds nothing. Without a current view, or a
 * style in its environment, the default style applies.
 */
#include "framework/zxui/ui/text/zx_text_style_properties.h"

#include "framework/zxui/foundation/modifier/zx_property_modifier_element.h"
#include "framework/zxui/foundation/reactive/zx_scope.h"
#include "framework/zxui/foundation/view/zx_view.h"

namespace zxui {

const TextStyle& CurrentTextStyle() {
  const View* view = Scope<View>::Current();
  const std::shared_ptr<TextStyle> provided = view ? view->EnvironmentGet<TextStyle>() : nullptr;
  return provided ? *provided : TextStyle::Default();
}

ModifierObject TextStyleToModifier(const TextStyle& style, ModifierObject modifier) {
  ForEachTextStyleProperty(style, [&](const char* key, ZXObservableObject&& value, uint64_t flags) {
    modifier.Then(std::make_unique<PropertyModifierElement>(key, std::move(value), flags));
  });
  return modifier;
}

void ForEachTextStyleProperty(
    const TextStyle& style,
    const std::function<void(const char* key, ZXObservableObject&& value, uint64_t flags)>& visit) {
  const auto add = [&](const char* key, const auto& attribute,
                       uint64_t flags = ModifierElement::kPropertyAffectsMeasure) {
    if (attribute) visit(key, *attribute, flags);
  };
  // A color cannot change the size of the text, so it alone is not marked as affecting the
  // measure.
  add("text_color", style.color(), ModifierElement::kNoFlags);
  add("font_size", style.font_size());
  add("font_weight", style.font_weight());
  add("font_style", style.font_style());
  add("letter_spacing", style.letter_spacing());
  add("text_align", style.text_align());
  add("line_height", style.line_height());
  add("font_family", style.font_family());
}

}  // namespace zxui
