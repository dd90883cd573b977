#include "base/file.h"
#include "base/json.h"
#include "module/manifest/module_manifest_provider_impl.h"
#include "module/sample/module_fixture.h"
#include "support/damage.h"

namespace kelmar::test {
namespace {

using namespace framework::module;
using namespace testing;
using Conditions = ModuleManifest::ContributeExtensionInfo::ExtensionInfo;

class ManifestTest : public ModuleTest {
 protected:
  ModuleManifest Get(const std::string& name) { return manifests.GetAllModuleManifests().at(name); }
};

TEST_F(ManifestTest, ReadsEveryFieldAndSkipsMalformedElements) {
  const std::string library = AddModule("chat", R"(
    "description": "Talk", "group": "", "auto_load": 2, "commands": ["b", "a"],
    "activation_events": ["login", {"event": "mac", "platform": ["OS_MACOSX", "!OS_WIN"]},
                          {"event": "both", "platform": ["OS_MACOSX", "OS_LINUX"]}, {"event": "any"}],
    "activation_app_model_events": [{"model_type": 3, "event_id": [1, 2]}, {"model_type": 9},
                                    {"model_type": 3, "event_id": [2]}],
    "schemes": [{"name": "x://a", "exported": true}, {"exported": true}, {"name": "x://b"},
                {"name": "x://win", "platform": ["OS_WIN"]}],
    "contributes": {"": [{"extension": "lost"}], "bar": [{"extension": "e", "support": ["A"]}],
                    "menu": [{"extension": ""}]})");
  Init();

  const ModuleManifest chat = Get("chat");
  EXPECT_EQ(chat.module_path, library);
  EXPECT_EQ(chat.res_dir, files.PathOf("modules/chat"));
  EXPECT_THAT(std::tie(chat.description, chat.group, chat.auto_load, chat.internal),
              FieldsAre("Talk", "miscx", 2, false));
  EXPECT_THAT(chat.commands, ElementsAre("b", "a"));
  EXPECT_THAT(chat.activation_events, ElementsAre("login", "both", "any"));
  EXPECT_THAT(chat.activation_app_model_events, ElementsAre(Pair(3, ElementsAre(1, 2, 2))));
  EXPECT_THAT(chat.schemes, ElementsAre(FieldsAre("x://a", true), FieldsAre("x://b", false)));
  EXPECT_THAT(
      chat.contributes,
      ElementsAre(FieldsAre("bar", ElementsAre(FieldsAre("e", IsEmpty(), ElementsAre("A")))),
                  FieldsAre("menu", IsEmpty())));
  EXPECT_THAT(log.Errors(), SizeIs(4));

  base::json::JsonValue text;
  text.ParseFromJson(chat.manifest);
  EXPECT_EQ(text["language"].AsString(), "en");
  EXPECT_EQ(text["asset_dir"].AsString(), chat.module_dir);
}

TEST_F(ManifestTest, VersionsCompareByNumber) {
  const std::tuple<const char*, const char*, int> cases[] = {
      {"1.10", "1.9", 1}, {"01.2", "1.2", 0},    {"1.2", "1.2.0", -1}, {"1.2.x", "1.2", 1},
      {"1.a", "1.2", -2}, {"1..2", "1.0.2", -2}, {"-1.0", "0.0", -1},  {"99999999999", "1", -2}};
  for (const auto& [a, b, order] : cases)
    EXPECT_EQ(ModuleManifestProvider::CompareVersion(a, b), order) << a << " " << b;
}

TEST_F(ManifestTest, AnExtensionAppliesWhenEitherListOfConditionsHolds) {
  Conditions::SetProductMarcoSupportMap({{"PRO", true}, {"LITE", false}});
  Conditions::SetProductMarcoSupportMap({{"PRO", false}});

  const Conditions hold[] = {{"none"},
                             {"any entry", {"OS_WIN", "OS_LINUX"}},
                             {"negation", {" ! OS_MACOSX "}},
                             {"conjunction", {}, {"OS_DESKTOP && PRO && !LITE"}},
                             {"other list", {"OS_IOS"}, {"LITE", "PRO"}}};
  const Conditions fail[] = {{"platform", {"OS_WIN"}},
                             {"unknown", {"OS_ALL", "!OS_ALL"}},
                             {"malformed", {"!", " "}},
                             {"conjunction", {}, {"OS_LINUX&&OS_IOS"}}};
  for (const Conditions& conditions : hold)
    EXPECT_TRUE(conditions.IsSupport()) << conditions.extension;
  for (const Conditions& conditions : fail)
    EXPECT_FALSE(conditions.IsSupport()) << conditions.extension;
}

TEST_F(ManifestTest, ABrokenOrForeignModuleCostsOnlyItself) {
  const std::string for_this_product = R"("dependencies": {"runtime": "5.0"})";
  manifests.SetProductVersion("5.0");
  manifests.SetProhibitedModules({{"frozen", "5.0"}});
  AddModule("good", for_this_product);
  AddModule("old", R"("dependencies": {"runtime": "4.0"})");
  files.Write("modules/garbled/manifest.json", "{\"name\": ");
  files.Write("modules/bare/readme", "");
  files.Write("garbled/config.json", "[");
  packages = {files.PathOf("garbled"), files.PathOf("missing"),
              WritePackage("p1", "frozen", for_this_product),
              WritePackage("p2", "extra", for_this_product)};
  Init();

  EXPECT_THAT(manifests.GetAllModuleManifests(), ElementsAre(Key("extra"), Key("good")));
  EXPECT_THAT(Reported("module_check_dependency", "module_name"), ElementsAre("old"));
}

TEST_F(ManifestTest, NoDamageToAManifestHarmsAnotherModule) {
  const std::string manifest = R"({"name":"chat","path":"chat","version":"1.2","group":"g",
"auto_load":1,"commands":["a"],"dependencies":{"runtime":""},"schemes":[{"name":"x://a"}],
"activation_events":["login",{"event":"e","platform":["!OS_WIN"]}],
"activation_app_model_events":[{"model_type":3,"event_id":[1]}],
"contributes":{"bar":[{"extension":"e","support":["A&&B"]}]}})";
  AddModule("good");
  AddModule("chat");
  packages = {WritePackage("update", "chat")};
  int accepted = 0;
  for (const std::string& damaged : DamagedJsonCopies(manifest)) {
    files.Write("update/module/manifest.json", damaged);
    const auto found = ModuleManifestProvider::GetInstance()->ParseMatchModule(
        files.PathOf("built_in"), files.PathOf("modules"), packages, "en");
    ASSERT_THAT(found, IsSupersetOf({Key("good"), Key("chat")})) << damaged;
    accepted += found.at("chat").version != "1.0";
  }
  EXPECT_GT(accepted, 0) << "some damage must get past the parser";
}

TEST_F(ManifestTest, ADamagedConfigGivesThePackagesModuleOrALogLine) {
  packages = {WritePackage("update", "chat")};
  for (const std::string& damaged :
       DamagedJsonCopies(R"({"module_relative_path": "module", "module_option": {"a": [7]}})")) {
    files.Write("update/config.json", damaged);
    log.Clear();
    const auto found = ModuleManifestProvider::GetInstance()->GetExternalModules(packages, "en");
    EXPECT_TRUE(found.empty() ? log.Contains("") : found[0].manifest.name == "chat") << damaged;
  }
}

TEST_F(ManifestTest, AManifestOrConfigLargerThanTheApplicationsIsNotRead) {
  constexpr size_t kLimit = 1024 * 1024;
  // Spaces at the end leave the text as it parses.
  const auto pad = [&](const std::string& path, size_t size) {
    std::string text = util::file::ReadFileContent(files.PathOf(path)).value();
    text.resize(size, ' ');
    files.Write(path, text);
  };
  AddModule("largest");
  AddModule("larger");
  pad("modules/largest/manifest.json", kLimit);
  pad("modules/larger/manifest.json", kLimit + 1);
  packages = {WritePackage("p1", "p_largest"), WritePackage("p2", "p_manifest"),
              WritePackage("p3", "p_config")};
  pad("p1/config.json", kLimit);
  pad("p1/module/manifest.json", kLimit);
  pad("p2/module/manifest.json", kLimit + 1);
  pad("p3/config.json", kLimit + 1);
  Init();

  EXPECT_THAT(manifests.GetAllModuleManifests(), ElementsAre(Key("largest"), Key("p_largest")));
  for (const char* path :
       {"modules/larger/manifest.json", "p2/module/manifest.json", "p3/config.json"})
    EXPECT_TRUE(log.Contains("read manifest failed:" + files.PathOf(path))) << path;
}

TEST_F(ManifestTest, ABuiltInModuleTakesTheCompiledManifestOfItsDirectory) {
  options.force_disable_group = false;
  files.Write("built_in/tools/clock/clock.so", "");
  files.Write("built_in/tools/clockwork/clockwork.so", "");
  manifests.SetCompiledManifest("clock", [](ModuleManifest& manifest) {
    manifest.name = manifest.module_path = "clock";
    manifest.manifest = R"({"dependencies":{"runtime":""}})";
  });
  manifests.SetCompiledManifest("clock", [](ModuleManifest&) { FAIL() << "the first one stays"; });
  Init();

  ASSERT_THAT(manifests.GetAllModuleManifests(), ElementsAre(Key("clock")));
  const std::string dir = files.PathOf("built_in/tools/clock");
  EXPECT_TRUE(Get("clock").internal);
  EXPECT_EQ(Get("clock").module_path, dir + "/clock.so");
  EXPECT_EQ(Get("clock").manifest,
            R"({"dependencies":{"runtime":""},"language":"en","asset_dir":")" + dir + "\"}");
}

TEST_F(ManifestTest, TheApplicationsManifestNeedsItsFunctionAndASaneFile) {
  constexpr size_t kLimit = 1024 * 1024;
  const std::string largest = files.Write("largest.json", std::string(kLimit, ' '));
  const std::string too_large = files.Write("too_large.json", std::string(kLimit + 1, ' '));
  EXPECT_FALSE(service.RegisterAppManifest(largest.c_str(), "res"));

  manifests.SetCompiledManifest("app", [](ModuleManifest& manifest) { manifest.name = "app"; });
  EXPECT_FALSE(service.RegisterAppManifest(too_large.c_str(), "res"));
  ASSERT_TRUE(service.RegisterAppManifest(largest.c_str(), "res"));
  EXPECT_EQ(Get("app").res_dir, "res");
}

}  // namespace
}  // namespace kelmar::test
