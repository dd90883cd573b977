/*
 * Builds small asset indexes in a temporary folder or pack, opens them and checks which value a
 * configuration selects, what the reactive resources report and how input that cannot be used
 * ends. `Open` writes an index and loads it, `Lookup` asks it for the title, and the captured log
 * shows what was refused and why. Resources get a bare pointer to the fixture's assets, so the
 * assets stay in place until the reads are over. The last tests alter tags and index bytes one by
 * one and look values up in the result.
 */
#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>

#include "base/crypto.h"
#include "framework/zxui/foundation/resources/zx_resources.h"
#include "support/asset_index.h"
#include "support/damage.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"
#include "support/zip_pack.h"
#include "zx_asset_index_generated.h"

namespace zxui {
namespace {

using kelmar::test::IndexEntries;
using kelmar::test::IndexValue;
using kelmar::test::MakeAssetIndex;
using testing::ElementsAre;

constexpr uint32_t kTitle = 0x7F010002;
constexpr uint32_t kIcon = 0x7F020001;

// Sets a density but no resource scale of its own, so `scale` is what chooses among values of
// different densities. The brightness is always set, to light unless `dark` is given.
Configuration Request(const std::string& tag, double scale = 1, bool dark = false) {
  Configuration configuration;
  configuration.SetLocales(LocaleList({Locale::ForLanguageTag(tag)}));
  configuration.SetDensity(scale);
  configuration.SetBrightness(dark ? Brightness::Dark : Brightness::Light);
  return configuration;
}

class ResourcesTest : public testing::Test {
 protected:
  void Open(const std::string& index) {
    // Lets go of the previous index before the file that it came from is written again.
    assets_.reset();
    assets_ = Assets::Open(dir_.path(), AssetsFile::Of(dir_.Write("resources.fb", index)));
  }

  std::string Lookup(const Configuration& request) const {
    // "(none)" stands for a failed lookup, which keeps it apart from a value that was found with
    // an empty text.
    AssetValue value;
    return assets_->GetValue(kTitle, request, &value) ? value.text : "(none)";
  }

  // Declared before the assets and so destroyed after them: the folder is there for as long as
  // they are.
  const kelmar::test::TempDir dir_;
  kelmar::test::LogCapture log_;
  std::unique_ptr<Assets> assets_;
};

TEST_F(ResourcesTest, TheBestValueWinsInWhateverOrderTheIndexListsThem) {
  const auto dpi = [](uint32_t density) {
    return IndexValue{.text = std::to_string(density), .density = density};
  };
  const std::vector<IndexValue> english = {{"any"}, {"en", "en"}, {"gb", "en-GB"}};
  const std::vector<IndexValue> modes = {{"any"}, {"night", "", 1}};
  // Densities count 160 to a scale of 1: a scale of 2 asks for 320 and finds it, while 2.5 asks
  // for 400 and gets the denser 480. The zh-TW text does not serve a request for zh-Hans-CN, so
  // nothing is found even though it is the only value.
  const struct {
    std::vector<IndexValue> values;
    Configuration request;
    const char* expected;
  } cases[] = {
      {english, Request("en-GB"), "gb"},
      {english, Request("en-US"), "en"},
      {english, Request("fr"), "any"},
      {{{"tw", "zh-TW"}, {"cn", "zh-CN"}}, Request("zh-Hans-CN"), "cn"},
      {{{"tw", "zh-TW"}}, Request("zh-Hans-CN"), "(none)"},
      {{{"new", "de-1996"}, {"old", "de-1901"}}, Request("de-1901"), "old"},
      {modes, Request("en", 1, true), "night"},
      {modes, Request("en", 1, false), "any"},
      {{{"any"}, {"day", "", 2}}, Request("en"), "day"},
      {{dpi(160), dpi(320), dpi(480)}, Request("en", 2), "320"},
      {{dpi(160), dpi(320), dpi(480)}, Request("en", 2.5), "480"},
      {{dpi(160), dpi(320), dpi(480)}, Request("en", 0), "160"},
  };
  // The values are copied out of the constant table because the loop below reverses them.
  for (auto [values, request, expected] : cases) {
    // The second pass lists the same values backwards, so a choice that depended on which comes
    // first would fail in one of the two.
    for (int pass = 0; pass < 2; ++pass, std::ranges::reverse(values)) {
      Open(MakeAssetIndex({{kTitle, values}}));
      EXPECT_EQ(Lookup(request), expected);
    }
  }
}

TEST_F(ResourcesTest, ValuesFollowTheConfigurationAndTellOnlyOfRealChanges) {
  Open(MakeAssetIndex({{kTitle, {{"Hello"}, {"Bonjour", "fr"}}},
                       {kIcon,
                        {{.text = "day.png", .is_file = true},
                         {.text = "night.png", .night_mode = 1, .is_file = true}}}}));
  const ZXMutableValue<Configuration> configuration(Request("en"));
  auto resources = Resources::CreateResources(assets_.get());
  resources->SetConfiguration(configuration);
  ZXValue<std::string> title = resources->GetString({kTitle});
  // A clone made with `true` goes on following the configuration, while one made with `false`
  // stays with the day image after the change to dark.
  const ZXValue<Drawable> icon = resources->Clone(true)->GetDrawable({kIcon});
  const ZXValue<Drawable> unbound_icon = resources->Clone(false)->GetDrawable({kIcon});
  // The values taken from the resources must keep working, and keep following the configuration,
  // without the object that gave them.
  resources.reset();
  std::vector<std::string> titles;
  title.AsObserver([&](const std::string& text) { titles.push_back(text); }, true);

  configuration.Set(Request("de", 1, true));
  configuration.Set(Request("fr", 1, true));
  // The request for "de" falls back to "Hello" again, so the observer is not told; only "fr"
  // brings a new text.
  EXPECT_THAT(titles, ElementsAre("Hello", "Bonjour"));
  EXPECT_EQ(icon.SnapshotValue(), Drawable::AssetImage(dir_.PathOf("night.png")));
  EXPECT_EQ(unbound_icon.SnapshotValue(), Drawable::AssetImage(dir_.PathOf("day.png")));
  EXPECT_THAT(log_.Errors(), ElementsAre());
}

TEST_F(ResourcesTest, MissingResourcesAreLoggedAndEmpty) {
  // Without assets each getter still returns a value. Reading it gives the empty result of its
  // type, and the log names the kind and the id.
  const auto resources = Resources::CreateResources(nullptr);
  EXPECT_EQ(resources->GetString({1}).SnapshotValue(), "");
  EXPECT_EQ(resources->GetDrawable({2}).SnapshotValue(), Drawable::Empty());
  EXPECT_EQ(resources->GetAnimResource({3}).SnapshotValue(), AnimResource::Empty());
  EXPECT_THAT(log_.Errors(), ElementsAre("string not found: 1", "drawable not found: 2",
                                         "anim file not found: 3"));
}

TEST_F(ResourcesTest, AFileResourceCannotLeadOutOfItsFolder) {
  const kelmar::test::TempDir elsewhere;
  const std::string secret = elsewhere.Write("secret.png", "secret");
  std::filesystem::create_symlink(secret, dir_.PathOf("linked_out.png"));
  // Writing this file also makes the `icons` folder, which the names with ".." below pass through.
  // The link to it stays inside the folder and is accepted, unlike the link to the other folder.
  std::filesystem::create_symlink(dir_.Write("icons/in.png", "icon"), dir_.PathOf("linked_in.png"));
  const struct {
    const char* name;
    bool refused;
  } cases[] = {
      {"../../../../../../../../etc/hostname", true},
      {"linked_out.png", true},
      {"icons/../../elsewhere.png", true},
      {"icons/../icons/in.png", false},
      {"linked_in.png", false},
  };
  for (const auto& [name, refused] : cases) {
    SCOPED_TRACE(name);
    Open(MakeAssetIndex({{kIcon, {{.text = name, .is_file = true}}}}));
    const auto resources = Resources::CreateResources(assets_.get());
    // An accepted name is kept as it was written, with its ".." or link unresolved; only the check
    // looks at where it leads.
    const Drawable expected = refused ? Drawable::Empty() : Drawable::AssetImage(dir_.PathOf(name));
    EXPECT_EQ(resources->GetDrawable({kIcon}).SnapshotValue(), expected);
    EXPECT_EQ(resources->GetAnimResource({kIcon}).SnapshotValue(),
              refused ? AnimResource::Empty() : AnimResource::General(dir_.PathOf(name)));
    const std::string line = std::to_string(kIcon) + " outside its folder: " + name;
    const std::vector<std::string> refusals = {"drawable " + line, "anim file " + line};
    EXPECT_EQ(log_.Errors(), refused ? refusals : std::vector<std::string>());
    // The log belongs to the fixture and not to the case, so it is emptied before the next name.
    log_.Clear();
  }
}

TEST_F(ResourcesTest, AnIndexMayLieInAPack) {
  kelmar::test::WriteZipPack(dir_.PathOf("a.kres"),
                             {{"resources.fb", MakeAssetIndex({{kTitle, {{"packed"}}}})}});
  // The part before "!/" is the pack on the disk and the part after it is the entry inside.
  assets_ = Assets::Open("", AssetsFile::OfAppRes(dir_.PathOf("a.kres!/resources.fb")));
  EXPECT_EQ(Lookup({}), "packed");
}

TEST_F(ResourcesTest, AnIndexThatInflatesTooFarIsRefusedUnread) {
  // The entry unpacks to 1 GiB, and the lookup must end as for an absent index, with a logged
  // refusal.
  kelmar::test::WriteZipBomb(dir_.PathOf("a.kres"), "resources.fb", int64_t{1} << 30);
  const std::string path = dir_.PathOf("a.kres!/resources.fb");
  assets_ = Assets::Open("", AssetsFile::OfAppRes(path));
  EXPECT_EQ(Lookup({}), "(none)");
  EXPECT_THAT(log_.Errors(), testing::Contains(testing::StartsWith("refused packed file " + path)));
}

// The index is read for as long as its module lives: what the disk holds may change meanwhile.
TEST_F(ResourcesTest, AnIndexChangedOrCutShortOnTheDiskKeepsWhatWasVerified) {
  const std::string first = MakeAssetIndex({{kTitle, {{"first"}}}});
  const std::string other = MakeAssetIndex({{kTitle, {{"other"}}}});
  // Equal sizes let the second index replace the first byte for byte, so only the contents differ
  // on the disk.
  ASSERT_EQ(first.size(), other.size());
  Open(first);
  const std::string path = dir_.PathOf("resources.fb");
  // Opening for both reading and writing keeps the old contents from being cut off first, so the
  // file never changes its length here. The temporary stream is closed at the end of the
  // statement, before the lookup.
  std::ofstream(path, std::ios::in | std::ios::out | std::ios::binary) << other;
  EXPECT_EQ(Lookup({}), "first");
  // A lookup that still went to the file would now find no bytes at all.
  std::filesystem::resize_file(path, 0);
  EXPECT_EQ(Lookup({}), "first");
}

TEST_F(ResourcesTest, AnUnusableIndexIsLoggedAndHoldsNothing) {
  const std::string path = dir_.PathOf("resources.fb");
  for (const std::string& index : {std::string(), std::string("abcd")}) {
    Open(index);
    EXPECT_EQ(Lookup({}), "(none)");
  }
  // An empty file and one that fails verification are told apart in the log, and each is logged
  // once; the lookups that follow add nothing.
  EXPECT_THAT(log_.Errors(),
              ElementsAre("null buffer: " + path, "verify failed: path = " + path +
                                                      ", md5 = " + util::crypto::Md5("abcd")));
}

TEST_F(ResourcesTest, AnIndexLargerThanAnyIndexCanBeIsLeftUnread) {
  const std::string path = dir_.Write("resources.fb", "");
  // Gives the file its size without writing any data, so the test stays quick. It ends with the
  // same message as an empty file.
  std::filesystem::resize_file(path, FLATBUFFERS_MAX_BUFFER_SIZE);
  assets_ = Assets::Open(dir_.path(), AssetsFile::Of(path));
  EXPECT_EQ(Lookup({}), "(none)");
  EXPECT_THAT(log_.Errors(), ElementsAre("null buffer: " + path));
}

TEST_F(ResourcesTest, AValidIndexMayLackAnyField) {
  using namespace asset_index;
  flatbuffers::FlatBufferBuilder out;
  // A FlatBuffer is built from the inside out, so the file comes first and the index last. A zero
  // offset leaves its field out, and here even the name of the file is missing.
  const auto nameless_file = CreateResItem(out, 0, 0, 0, 0, CreateItemFile(out));
  const std::vector values = {
      CreateConfigValue(out),
      CreateConfigValue(out, 0, CreateResValue(out, 0, 0, 0, nameless_file))};
  const std::vector entries = {
      CreateResEntry(out), CreateResEntryDirect(out, CreateEntryId(out, 1), "", 0, 0, 0, &values)};
  const std::vector types = {CreateResType(out), CreateResTypeDirect(out, 0, "", &entries)};
  const std::vector packages = {CreateResPackageDirect(out, 0, "", &types)};
  out.Finish(CreateResourceIndexDirect(out, 0, &packages));
  Open({reinterpret_cast<const char*>(out.GetBufferPointer()), out.GetSize()});

  // The old text shows whether a successful lookup really overwrites the field when the index has
  // no name to give.
  AssetValue value{.text = "stale"};
  EXPECT_FALSE(assets_->GetValue(0, {}, &value));
  // No package or type id is given, so the 1 of the entry is the whole id. The entry without an id
  // is not found under 0.
  EXPECT_TRUE(assets_->GetValue(1, {}, &value));
  EXPECT_EQ(value.text, "");
}

TEST_F(ResourcesTest, AnyDamagedLanguageTagStillFindsAValue) {
  Open(MakeAssetIndex({{kTitle, {{"any"}, {"gb", "en-GB"}, {"au", "en-AU"}, {"tw", "zh-TW"}}}}));
  for (const char* tag : {"en-Latn-NZ-1901-u-ca-gregory-x-own", "zh-yue-Hant-419", "i-klingon"}) {
    for (const std::string& damaged : kelmar::test::DamagedCopies(tag)) {
      // The value without a locale suits every request, so a lookup always has something to fall
      // back on and "(none)" would be an error. Which of the four wins depends on the damage.
      EXPECT_THAT(Lookup(Request(damaged)), testing::AnyOf("any", "gb", "au", "tw")) << damaged;
    }
  }
}

TEST_F(ResourcesTest, NoDamageToAnIndexCrashesALookup) {
  const std::string index = MakeAssetIndex(
      {{kTitle, {{"a", "en-GB", 1, 320}, {.text = "b.png", .locale = "en", .is_file = true}}}});
  // Every byte is replaced in turn by each of three values, and each result is opened and
  // searched. The request names a locale, a density and the dark mode, so the lookup compares all
  // that the values state.
  for (size_t i = 0; i < index.size(); ++i) {
    for (const char replacement : {'\x00', '\x04', '\xFF'}) {
      std::string damaged = index;
      damaged[i] = replacement;
      Open(damaged);
      // The result is not compared, since a changed byte can leave an index valid with another
      // value; the lookup only has to return.
      Lookup(Request("en-Latn-AU", 2, true));
    }
  }
  // Shows that at least some of the damage was noticed when the index was opened.
  EXPECT_TRUE(log_.Contains("verify failed"));
}

}  // namespace
}  // namespace zxui
