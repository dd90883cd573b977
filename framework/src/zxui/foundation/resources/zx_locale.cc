/*
 * Builds locales from language tags and from variant maps, and turns them back into such maps. A
 * tag is parsed first and its many parts are then reduced to four strings, while From and
 * ToVariant share the same four map keys, so a key changed in one must change in the other.
 */
#include "framework/zxui/foundation/resources/zx_locale.h"

#include "framework/zxui/foundation/reactive/zx_value_conversion.h"
#include "zxui/foundation/resources/zx_language_tag.h"

namespace zxui {
namespace {

constexpr std::string_view kUndeterminedLanguage = "und";

// An extension language replaces the primary one: zh-yue gives "yue". The tag "und" gives an empty
// language, the same as a tag without one.
std::string LanguageOf(const LanguageTag& tag) {
  if (!tag.extension_languages.empty()) return tag.extension_languages.front();
  return tag.language == kUndeterminedLanguage ? std::string() : tag.language;
}

// Joins the variants in tag order, so sl-rozaj-biske gives "rozaj_biske".
std::string VariantOf(const LanguageTag& tag) {
  std::string joined;
  for (const std::string& variant : tag.variants) joined += (joined.empty() ? "" : "_") + variant;
  return joined;
}

}  // namespace

Locale::Locale(std::string language, std::string script, std::string region, std::string variant)
    : language_(std::move(language)),
      script_(std::move(script)),
      region_(std::move(region)),
      variant_(std::move(variant)) {}

Locale::Locale(std::string language, std::string region)
    : Locale(std::move(language), {}, std::move(region), {}) {}

Locale Locale::ForLanguageTag(const std::string& tag) {
  // Nothing reads the status: a malformed tail is dropped and the parts before it still count.
  ParseStatus ignored;
  const LanguageTag parsed = LanguageTag::Parse(tag, ignored);
  return {LanguageOf(parsed), parsed.script, parsed.region, VariantOf(parsed)};
}

Locale Locale::From(const Variant& variant) {
  return {variant.GetString("language"), variant.GetString("script"), variant.GetString("region"),
          variant.GetString("variant")};
}

Variant Locale::ToVariant() const {
  return VariantMap{
      {"language", language_}, {"script", script_}, {"region", region_}, {"variant", variant_}};
}

LocaleList LocaleList::From(const Variant& variant) {
  return LocaleList(ZXFromVariant<std::vector<Locale>>(variant));
}

Variant LocaleList::ToVariant() const { return ZXToVariant(locales_); }

}  // namespace zxui
