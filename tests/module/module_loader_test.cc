#include <filesystem>

#include "base/mzr.h"
#include "framework/module/loader/native_library.h"
#include "module/sample/module_fixture.h"

namespace kelmar::test {
namespace {

using namespace framework::module;
using namespace testing;

constexpr int kReportDelayMs = 10000;

class ModuleLoaderTest : public ModuleTest {
 protected:
  // Writes an entry of a group package, with the group's library beside it.
  std::string WriteGroupEntry(const std::string& package, const std::string& name,
                              const std::string& group) {
    files.Write(package + "/" + name + "/config.json", R"({"module_relative_path": "/"})");
    WriteManifest(package + "/" + name, name, R"("version": "2.0", "group": ")" + group + '"');
    WriteLibrary(package + "/" + group + "_group.so", Library::kGroup);
    return files.PathOf(package);
  }

  // Installs the modules "a" and "b" of the group "tools" and returns the path of their library.
  std::string AddToolsGroup() {
    options = {.enable_group_pkg = true, .force_disable_group = false};
    WriteManifest("modules/tools/a", "a", R"("group": "tools")");
    WriteManifest("modules/tools/b", "b", R"("group": "tools")");
    return WriteLibrary("modules/tools/tools_group.so", Library::kGroup);
  }
};

TEST_F(ModuleLoaderTest, TheTimerLoadsFourModulesEveryHalfSecond) {
  for (char name = 'a'; name <= 'k'; ++name) AddModule({name});
  AddModule("at_once", R"("auto_load": 1)");
  AddModule("by_request", R"("auto_load": 2)");
  Start();
  EXPECT_THAT(std::exchange(world.activated, {}), ElementsAre("at_once"));

  service.TimerLoadUnloadedModules(3000);
  const std::pair<int, std::vector<std::string>> batches[] = {
      {3000, {"a", "b", "c", "d"}}, {500, {"e", "f", "g", "h"}}, {500, {"i", "j", "k"}}, {500, {}}};
  for (const auto& [delay_ms, batch] : batches) {
    clock.Advance(delay_ms - 1);
    EXPECT_THAT(world.activated, IsEmpty());
    clock.Advance(1);
    EXPECT_EQ(std::exchange(world.activated, {}), batch);
  }
}

TEST_F(ModuleLoaderTest, UnactivatingAllModulesStopsTheTimer) {
  AddModule("a");
  Start();
  service.TimerLoadUnloadedModules(100);
  service.TimerLoadUnloadedModules(200);
  service.UnactivateAllModules();
  clock.Advance(1000);
  EXPECT_THAT(world.activated, IsEmpty());
}

TEST_F(ModuleLoaderTest, ABrokenLibraryCostsOnlyItsModuleAndIsTriedOnce) {
  std::filesystem::remove(AddModule("absent"));
  const std::string cut = AddModule("cut");
  std::filesystem::resize_file(cut, 2048);
  AddModule("good");
  AddModule("mute");
  WriteLibrary("modules/mute/mute.so", Library::kWithoutExports);
  AddModule("namesake", R"("path": "good")");
  WriteLibrary("modules/namesake/good.so");
  std::vector<uint32_t> errors;
  service.SetNativeLibraryLoadDelegate(
      [&](const NativeLibraryLoadOutcome* outcome, const std::string&) {
        errors.push_back(outcome->error->code);
      });
  Start();

  for (const char* name : {"absent", "cut", "good", "mute", "namesake", "absent"}) {
    EXPECT_EQ(Runtime(name) != nullptr, name == std::string("good")) << name;
  }
  EXPECT_THAT(world.activated, ElementsAre("good"));
  EXPECT_THAT(errors, ElementsAre(ENOENT, ENOEXEC, 0, 0));
  EXPECT_THAT(std::set(failed.begin(), failed.end()), ElementsAre("absent", "cut"));
  EXPECT_EQ(log.Count(Refusal("absent", "1.0", files.PathOf("modules/absent/absent.so"),
                              "No such file or directory")),
            1);
  EXPECT_EQ(log.Count(Refusal("cut", "1.0", cut, "truncated")), 1);

  clock.Advance(kReportDelayMs);
  EXPECT_THAT(Reported("loadmodule_external", "module_load_code"),
              ElementsAre("2", "2", "0", "3", "2", "2"));
  EXPECT_THAT(Reported("loadmodule_external", "module_load_msg"),
              Contains("load module repetitive name"));
}

TEST_F(ModuleLoaderTest, LoadsOfBuiltInModulesAreReportedOnlyWhenTheHostAsks) {
  struct Store : base::mzr::MZR {
    bool GetBool(const std::string& key, bool) const override {
      return key == "load_module_log_event_switch";
    }
  } store;
  AddBuiltInModule("quiet");
  AddBuiltInModule("loud");
  Start();
  Runtime("quiet");
  service.SetContinueCrashDelegate(files.path().c_str(), &store, nullptr);
  Runtime("loud");

  EXPECT_THAT(Reported("loadmodule", "module_name"), ElementsAre("loud"));
  clock.FinishBackgroundWork();
  EXPECT_TRUE(std::filesystem::is_empty(files.PathOf("ModuleCrash")));
}

TEST_F(ModuleLoaderTest, AProhibitedModuleIsKnownButNeverLoaded) {
  manifests.SetProhibitedModules({{"banned", ""}, {"late", ""}});
  AddModule("banned", R"("auto_load": 1)");
  Start();
  // An empty product version would match the prohibition as a version and hide the package.
  manifests.SetProductVersion("5.0");
  service.ParseExternalModule(WritePackage("package", "late", R"("auto_load": 1)").c_str());

  EXPECT_EQ(Runtime("banned"), nullptr);
  EXPECT_EQ(Runtime("late"), nullptr);
  EXPECT_THAT(world.constructed, IsEmpty());
  EXPECT_EQ(log.Count("module is prohibited"), 2);
  EXPECT_EQ(RegisteredVersion("banned"), "1.0");
}

TEST_F(ModuleLoaderTest, TheModulesOfAGroupShareOneLibrary) {
  const std::string library = AddToolsGroup();
  Start();

  EXPECT_NE(Runtime("b"), nullptr);
  EXPECT_NE(Runtime("a"), nullptr);
  EXPECT_THAT(world.constructed, ElementsAre(library));
  EXPECT_THAT(world.activated, ElementsAre("b", "a"));
  service.UnregisterModule("a");
  EXPECT_THAT(world.deactivated, ElementsAre("a"));
}

TEST_F(ModuleLoaderTest, AGroupPackageIsTakenWholeOrNotAtAll) {
  AddToolsGroup();
  WriteGroupEntry("partial", "a", "tools");
  WriteGroupEntry("mixed", "a", "tools");
  WriteGroupEntry("mixed", "b", "tools");
  WriteGroupEntry("whole", "a", "tools");
  packages = {WriteGroupEntry("partial", "c", "tools"), WriteGroupEntry("mixed", "d", "games"),
              WriteGroupEntry("new", "e", "games")};
  Start();
  EXPECT_THAT(manifests.GetAllModuleManifests(), ElementsAre(Key("a"), Key("b"), Key("e")));
  EXPECT_EQ(RegisteredVersion("a"), "1.0");

  service.ParseExternalModule(WriteGroupEntry("whole", "b", "tools").c_str());
  EXPECT_NE(Runtime("a"), nullptr);
  EXPECT_THAT(world.constructed, ElementsAre(files.PathOf("whole/tools_group.so")));
}

TEST_F(ModuleLoaderTest, OnlyANewerPackageReplacesTheBuiltInModule) {
  AddBuiltInModule("chat", "1.9");
  const std::string mail = AddBuiltInModule("mail", "1.9");
  packages = {WritePackage("p1", "chat", R"("version": "1.10")"),
              WritePackage("p2", "mail", R"("version": "1.9")")};
  Start();
  Runtime("chat");
  Runtime("mail");
  EXPECT_THAT(world.constructed, ElementsAre(files.PathOf("p1/module/chat.so"), mail));
}

TEST_F(ModuleLoaderTest, TheBuiltInModuleStandsInForAnUpdateThatDoesNotLoad) {
  const std::string built_in = AddBuiltInModule("chat", "1.9");
  packages = {WritePackage("package", "chat", R"("version": "1.10")")};
  files.Write("package/module/chat.so", "not a library");
  Start();

  EXPECT_NE(Runtime("chat"), nullptr);
  EXPECT_THAT(world.constructed, ElementsAre(built_in));
  EXPECT_THAT(failed, ElementsAre("chat"));
  EXPECT_EQ(RegisteredVersion("chat"), "1.9");

  clock.Advance(kReportDelayMs - 1);
  EXPECT_THAT(analytics.Events("loadmodule_external"), IsEmpty());
  clock.Advance(1);
  EXPECT_THAT(
      analytics.Events("loadmodule_external"),
      ElementsAre(IsSupersetOf({Pair("module_version", "1.10"), Pair("module_load_code", "0")})));
}

TEST_F(ModuleLoaderTest, APackageForALoadedLibraryYieldsOneRestartNotice) {
  std::vector<std::vector<ExternalModuleConfig>> notices;
  service.SetNeedRestartDelegate([&](const auto& modules) { notices.push_back(modules); });
  AddModule("chat", R"("auto_load": 1)");
  Start();
  service.ParseExternalModule(WritePackage("p1", "mail", R"("auto_load": 1)").c_str());
  service.ParseExternalModuleComplete();
  service.ParseExternalModule(WritePackage("p2", "chat", R"("version": "2.0")").c_str());
  EXPECT_THAT(notices, IsEmpty());

  service.ParseExternalModuleComplete();
  service.ParseExternalModuleComplete();
  EXPECT_THAT(notices,
              ElementsAre(ElementsAre(FieldsAre("chat", files.PathOf("p2/module"), Variant(7)))));
  EXPECT_THAT(world.activated, ElementsAre("chat", "mail"));
  EXPECT_EQ(RegisteredVersion("chat"), "1.0");
}

}  // namespace
}  // namespace kelmar::test
