/*
 * Covers lookups in a binary pack of strings and colours, theme colours with a dark mode, and the
 * formatter that fills placeholders. A helper builds a small FlatBuffers pack in memory, and the
 * fixture writes it to a temporary directory and loads a provider from there. Tests vary the
 * bytes, the digest or the indices inside the pack and compare what lookups return.
 */
#include <filesystem>

#include "base/crypto.h"
#include "framework/mvvm/resource/resource_provider_impl.h"
#include "framework/mvvm/resource/resource_theme_color_manager.h"
#include "module_res_generated.h"
#include "mvvm/mvvm_test.h"
#include "support/damage.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace kelmar::test {
namespace {

using namespace framework;
using namespace KelMar::Resource;

constexpr int kGreeting = 1, kGermanOnly = 2, kAccent = 3;

// `german` is the German greeting; the default greeting is value 0.
std::string MakePack(LanguageValue german = {1, 1}, uint32_t default_color = 0) {
  flatbuffers::FlatBufferBuilder builder;
  // A LanguageValue is a value index followed by a language index: {1, 1} means text 1, "Hallo
  // {name}", in language 1, "de".
  const std::vector<LanguageValue> in_german{german};
  const std::vector<LanguageValue> german_color{{1, 1}};
  const std::vector texts{builder.CreateString("Hello {name}"),
                          builder.CreateString("Hallo {name}")};
  const std::vector<uint32_t> colors{0xFF112233, 0x445566};
  const std::vector languages{CreateLanguageDirect(builder), CreateLanguageDirect(builder, "de")};
  // The greeting is listed twice with different defaults, and lookups must use the first, "Hello
  // {name}". The German-only text has no default, so other languages get nothing.
  const std::vector strings{
      CreateStringItemDirect(builder, kGreeting, 0u, &in_german),
      CreateStringItemDirect(builder, kGermanOnly, flatbuffers::nullopt, &in_german),
      CreateStringItemDirect(builder, kGreeting, 1u),
  };
  const std::vector color_items{
      CreateColorItemDirect(builder, kAccent, default_color, &german_color)};
  // Puts the length in front of the data, which gives the damage cases a prefix to cut into.
  builder.FinishSizePrefixed(
      CreateKelMarResDirect(builder, &texts, &colors, &languages, &strings, &color_items));
  return {reinterpret_cast<const char*>(builder.GetBufferPointer()), builder.GetSize()};
}

class ResourceTest : public MvvmTest {
 protected:
  // Writes the same file name each time, so a later pack replaces an earlier one. The provider
  // answers with the defaults until a test changes the language.
  ResourceProviderImpl Load(const std::string& pack, const std::string& md5 = {}) {
    dir_.Write("module.res", pack);
    return {dir_.path(), "DE", md5, true};
  }

  TempDir dir_;
};

TEST_F(ResourceTest, PackGivesTheLanguagesValueOrElseTheDefault) {
  // Builds the pack twice, which relies on equal input giving equal bytes; otherwise the digest
  // would not match.
  auto provider = Load(MakePack(), util::crypto::Md5(MakePack()));
  EXPECT_EQ(provider.GetString(kGreeting), "Hello {name}");
  EXPECT_EQ(provider.GetString(kGermanOnly), "");
  // The value has its top bit set, so as a signed colour it is negative.
  EXPECT_EQ(provider.GetColor(kAccent), static_cast<int32_t>(0xFF112233));

  // Null is refused rather than taken as a wish for the default language.
  EXPECT_FALSE(provider.ChangeLanguage(nullptr));
  EXPECT_TRUE(provider.ChangeLanguage("de"));
  EXPECT_EQ(provider.GetString(kGermanOnly), "Hallo {name}");
  EXPECT_EQ(provider.GetColor(kAccent), 0x445566);
}

TEST_F(ResourceTest, DamagedPackLoadsNothing) {
  const std::string pack = MakePack();
  // There are two texts, two colours and two languages, so index 2 is the first one out of range.
  // The length prefix has four bytes, and three of them leave it incomplete.
  const std::tuple<const char*, std::string, std::string> cases[] = {
      {"wrong digest", pack, util::crypto::Md5("other")},
      {"cut in half", pack.substr(0, pack.size() / 2), ""},
      {"cut in the prefix", pack.substr(0, 3), ""},
      {"value index", MakePack({2, 1}), ""},
      {"language index", MakePack({1, 2}), ""},
      {"default index", MakePack({1, 1}, 2), ""},
  };
  for (const auto& [fault, bytes, md5] : cases) {
    SCOPED_TRACE(fault);
    auto provider = Load(bytes, md5);
    // One bad index rejects the pack as a whole: a wrong string index also costs the colour, and
    // the other way round.
    EXPECT_EQ(provider.GetString(kGreeting), "");
    EXPECT_EQ(provider.GetColor(kAccent), 0);
    EXPECT_FALSE(provider.ChangeLanguage("de"));
  }
}

TEST_F(ResourceTest, APackLargerThanAnyPackCanBeIsLeftUnread) {
  const LogCapture log;
  auto provider = Load("");
  // Makes the file huge on disk without the test having to build a buffer of that size.
  std::filesystem::resize_file(dir_.PathOf("module.res"), FLATBUFFERS_MAX_BUFFER_SIZE);
  EXPECT_FALSE(provider.ChangeLanguage("de"));
  EXPECT_THAT(log.Errors(), testing::IsEmpty()) << "it was read to find it malformed";
}

TEST_F(ResourceTest, NoDamageToAPackCrashesALookup) {
  int readable = 0;
  for (const std::string& pack : DamagedCopies(MakePack())) {
    auto provider = Load(pack);
    // One language the pack has, one without a name and one it lacks.
    for (const char* language : {"de", "", "fr"}) {
      provider.ChangeLanguage(language);
      provider.GetColor(kAccent);
      const std::string greeting = provider.GetString(kGreeting);
      // Text that is not among the bytes of the pack would mean that a lookup read outside it. An
      // empty greeting passes here, so readable ones are counted separately.
      EXPECT_THAT(pack, testing::HasSubstr(greeting));
      readable += !greeting.empty();
    }
  }
  EXPECT_GT(readable, 0) << "some damage must get past the verifier";
}

TEST_F(ResourceTest, InterceptorsRewriteStringsInTurn) {
  struct Rewriter : module::IResourceInterceptor {
    const std::string& OnGetString(const std::string& text) override {
      // Keeps the text in a member because the hook returns a reference, which must stay valid
      // after the call.
      return result = suffix.empty() ? "" : text + suffix;
    }
    std::string suffix, result;
  };
  const auto first = std::make_shared<Rewriter>(), second = std::make_shared<Rewriter>();
  first->suffix = "1";
  second->suffix = "2";
  Interceptors().AddResourceInterceptor(first);
  Interceptors().AddResourceInterceptor(second);
  const auto provider = Load(MakePack());

  EXPECT_EQ(provider.GetString(kGreeting), "Hello {name}12");
  // A missing string isn't passed through the rewriters, or it would come back as "12".
  EXPECT_EQ(provider.GetString(99), "");
  // An empty answer discards the rewriting altogether: the pack's own text returns, without the
  // "1" of the first interceptor.
  second->suffix.clear();
  EXPECT_EQ(provider.GetString(kGreeting), "Hello {name}");
}

TEST_F(ResourceTest, ViewModelReadsItsModulesResourcesAndDoesWithoutAProvider) {
  auto provider = Load(MakePack());
  EXPECT_EQ(GetLocationString(kGreeting), "");
  BareModule app("app", {}, &provider);
  const auto page = std::make_shared<OpenViewModel>();
  // The module exists by now, but the page has not been told that it belongs to it.
  EXPECT_EQ(page->GetLocalizedString(kGreeting), "");

  page->SetModuleParams(&app);
  EXPECT_EQ(page->FormatString(kGreeting).Arg("name", "Ann").Str(), "Hello Ann");
  EXPECT_EQ(GetLocationString(kGreeting), "Hello {name}");
  // Drops earlier messages, so the two errors counted below come from the two asset lookups, which
  // have no provider.
  log_.Clear();
  EXPECT_EQ(page->FormatAssetString(kGreeting).Str(), "");
  EXPECT_EQ(page->GetAssetColor(kAccent), 0);
  EXPECT_EQ(log_.Errors().size(), 2u);
}

TEST_F(ResourceTest, DarkModeFallsBackToTheLightColour) {
  auto& theme = *ResourceThemeColorManager::GetInstance();
  // "zero" has a dark entry without a value and "light only" has no dark entry, the two ways in
  // which a dark colour can be missing.
  theme.SetThemeColors({
      {"light", {{"both", {1, "#1"}}, {"zero", {2, "#2"}}, {"light only", {3, "#3"}}}},
      {"dark", {{"both", {9, "#9"}}, {"zero", {}}}},
  });
  const auto provider = Load(MakePack());
  EXPECT_EQ(provider.GetThemeColor("both"), 1u);
  EXPECT_EQ(theme.GetDarkThemeColor("both"), 9u);
  // Asking for the dark colour directly gives 0, without the fallback that the provider applies.
  EXPECT_EQ(theme.GetDarkThemeColor("light only"), 0u);

  theme.SetDarkMode(true);
  for (const auto& [name, color] : {std::pair("both", 9u), {"zero", 2u}, {"light only", 3u}}) {
    EXPECT_EQ(provider.GetThemeColor(name), color);
    EXPECT_EQ(provider.GetThemeColorStr(name), "#" + std::to_string(color));
  }
}

TEST_F(ResourceTest, FormatterReplacesOnlyWholeBoundPlaceholders) {
  // An inserted value is not expanded again, so `{b}` becomes a literal `{a}`. A backslash makes a
  // brace plain text and disappears. In `{x{a}` the inner brace starts the placeholder, and
  // unbound names stay as written.
  const std::pair<const char*, const char*> cases[] = {
      {"{b}-{b}!", "{a}-{a}!"}, {"{missing} {a}", "{missing} A"},
      {R"(\{a\})", "{a}"},      {R"({a\}})", "{a}}"},
      {"{x{a}", "{xA"},         {"a}b{c", "a}b{c"},
      {"{}{ a}", "{}{ a}"},
  };
  for (const auto& [format, expected] : cases) {
    // Binding a name twice keeps the later value: "A" appears, "old" doesn't.
    EXPECT_EQ(StringFormatter(format).Arg("a", "old").Arg("a", "A").Arg("b", "{a}").Str(),
              expected);
  }
}

TEST_F(ResourceTest, FormatterPrintsScalarsAndLogsOtherKindsMasked) {
  // Doubles are printed with six significant digits, and the largest unsigned value must not turn
  // negative. A map has no text form, so it gives an empty string and a log entry.
  const std::pair<Variant, const char*> cases[] = {
      {nullptr, "null"},
      {true, "1"},
      {-5, "-5"},
      {UINT64_MAX, "18446744073709551615"},
      {3.14159265, "3.14159"},
      {VariantMap{{"password", "hunter2"}}, ""},
  };
  for (const auto& [value, expected] : cases) {
    EXPECT_EQ(StringFormatter("{v}").Arg("v", value).Str(), expected);
  }
  EXPECT_TRUE(log_.Contains("unsupported type: variant = "));
  // The unsupported value is logged, but what is stored under "password" must not appear there.
  EXPECT_FALSE(log_.Contains("hunter2"));
}

}  // namespace
}  // namespace kelmar::test
