#include "base/file.h"
#include "base/file_signature.h"
#include "module/sample/module_fixture.h"

namespace kelmar::test {
namespace {

using namespace framework::module;
using namespace testing;
using namespace util::crypto;

class ModuleSignatureTest : public ModuleTest {
 protected:
  ModuleSignatureTest() {
    check_signature = true;
    EXPECT_TRUE(TrustMakerKey(PublicKeyOf(maker_key)));
  }

  static void ChangeLastByte(const std::string& path) {
    std::string content = util::file::ReadFileContent(path).value();
    content.back() ^= 1;
    ASSERT_TRUE(util::file::WriteFileContent(path, content));
  }

  const std::string maker_key = MakeKey("maker");
};

TEST_F(ModuleSignatureTest, ALibraryChangedAfterSigningNeverRuns) {
  const std::string intact = AddModule("intact", R"("auto_load": 1)");
  const std::string changed = AddModule("changed", R"("auto_load": 1)");
  Sign(intact, maker_key);
  Sign(changed, maker_key);
  ChangeLastByte(changed);
  Start();

  EXPECT_THAT(failed, ElementsAre("changed"));
  const auto outcome = [](const std::string& path, const std::string& value) {
    return AllOf(Contains(Pair("file_path", path)), Contains(Pair("win_private_sign", value)));
  };
  EXPECT_THAT(analytics.Events("private_sign"),
              UnorderedElementsAre(outcome(intact, "3"), outcome(changed, "4")));

  service.LoadAndActivateModule("changed");
  EXPECT_THAT(world.constructed, ElementsAre(intact));
}

TEST_F(ModuleSignatureTest, AThirdPartyPassesOnlyWithItsOwnKeyAndTheHostsLeave) {
  const std::string partner_key = MakeKey("partner");
  const std::string rival_key = MakeKey("rival");
  TrustSignerKey("Partner", PublicKeyOf(partner_key));
  TrustSignerKey("Rival", PublicKeyOf(rival_key));
  allowed_signers = {"Partner", "rival", ""};
  Start();

  for (const std::string name : {"partner", "rival", "stranger", "unsigned"}) {
    service.ParseExternalModule(WritePackage(name, name).c_str());
  }
  Sign(files.PathOf("partner/module/partner.so"), partner_key);
  Sign(files.PathOf("rival/module/rival.so"), rival_key);
  Sign(files.PathOf("stranger/module/stranger.so"), MakeKey("stranger"));
  for (const char* name : {"partner", "rival", "stranger", "unsigned"}) Runtime(name);

  EXPECT_THAT(world.constructed, ElementsAre(EndsWith("partner.so")));
  EXPECT_THAT(failed, ElementsAre("rival", "stranger", "unsigned"));
}

TEST_F(ModuleSignatureTest, AGroupLibraryIsCheckedOnceWhenItLoads) {
  options = {.enable_group_pkg = true, .force_disable_group = false};
  WriteManifest("modules/miscx/a", "a");
  WriteManifest("modules/miscx/b", "b");
  Sign(WriteLibrary("modules/miscx/miscx_group.so", Library::kGroup), maker_key);
  WriteManifest("modules/games/c", "c", R"("group": "games")");
  WriteLibrary("modules/games/games_group.so", Library::kGroup);
  Start();
  for (const char* name : {"a", "b", "c"}) Runtime(name);

  EXPECT_THAT(world.activated, ElementsAre("a", "b"));
  EXPECT_THAT(Reported("private_sign", "win_private_sign"), ElementsAre("3", "4"));
}

TEST_F(ModuleSignatureTest, TheApplicationNeedsNoSignatureButAPackageOfItsNameDoes) {
  manifests.SetCompiledManifest("app", [](ModuleManifest& manifest) {
    manifest.name = "app";
    manifest.version = "1.0";
  });
  Init();
  ASSERT_TRUE(service.RegisterAppManifest("", ""));
  world.Register("app");
  service.LoadModules();
  EXPECT_THAT(failed, IsEmpty());

  packages = {WritePackage("package", "app", R"("version": "2.0")")};
  Start();
  EXPECT_THAT(failed, ElementsAre("app"));
}

TEST_F(ModuleSignatureTest, NothingVerifiesWithoutAPublicEd25519Key) {
  const std::string file = files.Write("file", "content");
  EXPECT_EQ(VerifyFile(file), kSignatureMissing);
  Sign(file, maker_key);
  EXPECT_EQ(VerifyFile(file), kSignatureVerified);

  ClearTrustedKeys();
  EXPECT_FALSE(TrustMakerKey("garbage"));
  EXPECT_FALSE(TrustMakerKey(PublicKeyOf(MakeKey("other", "ed448"))));
  EXPECT_FALSE(TrustSignerKey("", PublicKeyOf(maker_key)));
  EXPECT_EQ(VerifyFile(file), kNoTrustedKey);
}

TEST_F(ModuleSignatureTest, AModuleThatTheBuildSignedLoadsAsItIs) {
  TrustMakerKey(PublicKeyOf(BuildKey()));
  service.Init("", SignedByBuildRoot().c_str(), {}, {}, true, "en");
  service.LoadModules();
  EXPECT_THAT(world.activated, ElementsAre("sample"));
}

}  // namespace
}  // namespace kelmar::test
