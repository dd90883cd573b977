/*
 * Shows a greeting that follows a text field, and sets the application's light and dark colours.
 * Typing sets one value, from which both the greeting and its visibility are derived.
 */
#include "framework/zxui/foundation/theme/zx_theme.h"
#include "framework/zxui/ui/animation/zx_conditional_view.h"
#include "framework/zxui/ui/layout/zx_column.h"
#include "framework/zxui/ui/text/zx_text.h"
#include "framework/zxui/ui/text/zx_text_field.h"
#include "guide/guide.h"

using namespace zxui;

void Greeting() {
  const ZXMutableValue<std::string> name("Ada");
  const ZXValue<std::string> greeting =
      name.Map([](const std::string& it) { return "Hello, " + it; });
  // The comparison yields a value that follows `name`, not a plain bool, so clearing the field
  // hides the greeting.
  const ZXValue<bool> has_name = name != "";

  ZXColumn(Arrangement::SpacedBy(8), ColumnModifier().Padding(20, 8), [&] {
    ZXTextField(name, [name](std::string typed) { name.Set(typed); });
    ZXIf(has_name, [greeting] { ZXText(greeting); });
  });
}

void InstallTheme() {
  ColorScheme light;
  light.SetPrimary(0xFF3B6FE0);
  light.SetOutlineSecondary(0x334E5461);  // The scrollbar of lazy lists.
  ColorScheme dark;
  dark.SetPrimary(0xFF8AB0FF);
  dark.SetOutlineSecondary(0x55FFFFFF);
  Theme::CreateApplicationThemeData(light, dark);
}
