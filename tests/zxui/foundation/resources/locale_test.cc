/*
 * Checks with tables of cases how a language tag becomes a locale, how scripts and regions are
 * ranked for a request, and how a configuration takes in reports that name only some settings. The
 * parser works from left to right and stops at the first subtag that it cannot accept, and a
 * locale is built from what came before. The ranking tests take single language, script and region
 * codes, while the configuration tests compare whole objects after a series of updates.
 */
#include <gmock/gmock.h>

#include "framework/zxui/foundation/resources/zx_configuration.h"
#include "zxui/foundation/resources/zx_language_tag.h"
#include "zxui/foundation/resources/zx_locale_data.h"

namespace zxui {
namespace {

TEST(LocaleTest, ATagGivesTheLocaleOfItsWellFormedBeginning) {
  // Letter case is kept as given, "yue" after "zh" takes the place of the language, and variants
  // are joined by an underscore. A subtag of nine letters is too long and ends the reading, so the
  // 1901 after it is lost. An underscore does not separate subtags, so "en_US" gives nothing.
  const std::pair<const char*, Locale> cases[] = {
      {"zh-Hant-TW", {"zh", "Hant", "TW", ""}},
      {"EN-latn-us", {"EN", "latn", "us", ""}},
      {"zh-yue-HK", {"yue", "HK"}},
      {"und-Latn", {"", "Latn", "", ""}},
      {"de-CH-1901-1996", {"de", "", "CH", "1901_1996"}},
      {"es-419", {"es", "419"}},
      {"en-US-u-ca-gregory", {"en", "US"}},
      {"-en--US-", {"en", "US"}},
      {"en-US-ABCDEFGHI-1901", {"en", "US"}},
      {"I-KLINGON", {"tlh", ""}},
      {"en-GB-oed", {"en", "GB"}},
      {"en_US", {"", ""}},
      {"", {"", ""}},
  };
  for (const auto& [tag, expected] : cases) {
    EXPECT_EQ(Locale::ForLanguageTag(tag), expected) << tag;
  }
}

TEST(LocaleTest, TheParserTellsWhereAndWhyItStopped) {
  const struct {
    const char* tag;
    uint64_t parse_length;
    int64_t error_index;
    const char* message;
  } cases[] = {
      {"en-a-bcd-x-efg", 14, -1, ""},
      {"x-private", 9, -1, ""},
      {"en-a-x-efg", 2, 3, "Incomplete extension 'a'"},
      {"en-x", 2, 3, "Incomplete privateuse"},
      {"ab-cde-fgh-ijk-lmn", 14, 15, "Invalid subtag: lmn"},
      {"i-klingon-x", 0, 0, "Invalid subtag: i"},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.tag);
    ParseStatus status;
    LanguageTag::Parse(expected.tag, status);
    EXPECT_EQ(status.parse_length, expected.parse_length);
    EXPECT_EQ(status.error_index, expected.error_index);
    EXPECT_EQ(status.error_message, expected.message);
  }
}

TEST(LocaleTest, TheLikelyScriptOfARegionBeatsThatOfItsLanguage) {
  // A region in small letters is not recognized, so "sr" with "me" falls back to the script of the
  // language, Cyrl, where "ME" gives Latn. A language that is not known gives an empty script.
  const std::array<const char*, 3> cases[] = {
      {"sr", "RS", "Cyrl"}, {"sr", "ME", "Latn"}, {"sr", "me", "Cyrl"}, {"zh", "", "Hans"},
      {"zh", "TW", "Hant"}, {"yue", "", "Hant"},  {"en", "XA", "~~~A"}, {"xx", "US", ""},
  };
  for (const auto& [language, region, script] : cases) {
    EXPECT_EQ(ComputeLikelyScript(language, region), script) << language << "-" << region;
  }
  EXPECT_EQ(PackLocaleKey("yue", "419"), 0x9298A424);
}

TEST(LocaleTest, TheCloserRegionServesARequestBetter) {
  const std::array<const char*, 3> cases[] = {
      // The request, the better region and the worse one.
      {"en-Latn-AU", "GB", "US"},  {"en-Latn-AT", "150", "001"}, {"en-Latn-AT", "001", "GB"},
      {"es-Latn-419", "MX", "ES"}, {"es-Latn-MX", "419", "US"},  {"es-MX", "US", "419"},
      {"zh-Hant-MO", "HK", "TW"},  {"fr-Latn-CH", "FR", "BE"},   {"fr-Latn-CH", "BE", "CA"},
  };
  for (const auto& [tag, better, worse] : cases) {
    const Locale to = Locale::ForLanguageTag(tag);
    // A positive result means that the first region is the better one. Both orders are compared,
    // so a function that favoured its first argument would fail.
    EXPECT_GT(CompareLocaleRegions(better, worse, to.language(), to.script(), to.region()), 0)
        << tag;
    EXPECT_LT(CompareLocaleRegions(worse, better, to.language(), to.script(), to.region()), 0)
        << tag;
  }
}

TEST(ConfigurationTest, APlatformReportChangesOnlyWhatItNames) {
  Configuration configuration;
  configuration.SetFontScale(1.5);
  configuration.UpdatePartially(VariantMap{{"density", VariantMap{{"density", 2.0}}},
                                           {"locales", VariantArray{"zh-Hant-TW", "en"}},
                                           {"brightness", 1}});
  // The plain number given for the density here leaves the scale at the 2 from the first report,
  // and the locales, the brightness and the font scale, which are not named, stay as well.
  configuration.UpdatePartially(VariantMap{{"density", 3.0}, {"orientation", 2}});

  EXPECT_EQ(configuration.resource_screen_scale(), 2);
  EXPECT_EQ(configuration.font_scale(), 1.5);
  EXPECT_EQ(configuration.locales(), LocaleList({{"zh", "Hant", "TW", ""}, {"en", ""}}));
  EXPECT_EQ(configuration.orientation(), Orientation::kLandscape);
  EXPECT_EQ(configuration.brightness(), Brightness::Light);
  EXPECT_EQ(Configuration::From(configuration.ToVariant()), configuration);
}

TEST(ConfigurationTest, TheDensityMattersToResourcesOnlyWithoutAScaleOfTheirOwn) {
  Configuration a;
  Configuration b;
  b.SetDensity(2);
  EXPECT_TRUE(Configuration::ChangedForResources(a, b));
  b.SetResourceScreenScale(1);
  // Once `b` has a resource scale of 1 its density of 2 no longer counts, and the default `a`
  // comes to the same scale.
  EXPECT_FALSE(Configuration::ChangedForResources(a, b));
}

}  // namespace
}  // namespace zxui
