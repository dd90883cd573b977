#include <filesystem>

#include "base/file.h"
#include "base/scoped.h"
#include "module/loader/module_crash_counter.h"
#include "module/sample/module_fixture.h"

namespace kelmar::test {
namespace {

using namespace framework::module;
using namespace testing;

class CrashCounterTest : public ModuleTest {
 protected:
  // Switches counting on and waits for the earlier records. A host that is told of crashes starts
  // from inside the delegate.
  void ReadRecords() {
    service.SetContinueCrashDelegate(data_dir.c_str(), nullptr,
                                     [this](const std::vector<std::string>& dirs) {
                                       crashing = dirs;
                                       Start();
                                       return true;
                                     });
    clock.FinishBackgroundWork();
  }
  CrashRecords Records() const { return ReadModuleCrashCount(data_dir + "/ModuleCrash"); }
  static auto Count(int count) { return Field(&CrashRecord::count, count); }

  const std::string data_dir = files.PathOf("data");
  std::vector<std::string> crashing;
};

TEST_F(CrashCounterTest, ThreeCrashesInARowKeepThePackagesOutOfTheNextStart) {
  AddBuiltInModule("chat");
  packages = {WritePackage("package", "chat", R"("version": "2.0", "auto_load": 1)")};
  for (int run = 0; run < 3; ++run) ASSERT_TRUE(CrashWhileLoading(data_dir, packages[0]));
  files.Write("data/ModuleCrash/mail", R"({"count": 1, "module_path": "elsewhere"})");
  ReadRecords();

  EXPECT_THAT(crashing, ElementsAre(files.PathOf("package/module")));
  EXPECT_THAT(analytics.Events("module_crash"),
              ElementsAre(ElementsAre(Pair("count", "3"), Pair("name", "chat"))));
  EXPECT_TRUE(std::filesystem::is_empty(data_dir + "/ModuleCrash"));
  EXPECT_EQ(RegisteredVersion("chat"), "1.0");
}

TEST_F(CrashCounterTest, ACleanLoadEndsTheSeriesAndAFailedOneDoesNot) {
  AddModule("chat", R"("auto_load": 1)");
  std::filesystem::remove(AddModule("mail", R"("auto_load": 1)"));
  files.Write("data/ModuleCrash/chat", R"({"count": 2})");
  files.Write("data/ModuleCrash/mail", "damaged");
  world.before_registering = [&](const std::string&) { EXPECT_EQ(Records()["chat"].count, 3); };
  ReadRecords();
  Start();

  EXPECT_THAT(crashing, IsEmpty());
  EXPECT_THAT(Records(), ElementsAre(Pair("chat", Count(0)), Pair("mail", Count(1))));
}

TEST_F(CrashCounterTest, AFileTooLargeForARecordCountsAsDamaged) {
  constexpr size_t kLimit = 64 * 1024;
  const std::string record = R"({"count": 5, "module_path": ")";
  for (const auto& [name, size] : {std::pair{"largest", kLimit}, {"larger", kLimit + 1}}) {
    std::string text = record + name + "\"}";
    text.resize(size, ' ');
    files.Write(std::string("data/ModuleCrash/") + name, text);
  }
  EXPECT_THAT(Records(), ElementsAre(Pair("larger", Count(0)), Pair("largest", Count(5))));
  ReadRecords();
  EXPECT_THAT(crashing, ElementsAre("largest"));
}

TEST_F(CrashCounterTest, AModulesNameCannotLeadOutOfTheCrashDirectory) {
  const std::string victim = files.Write("x", "precious");
  packages = {WritePackage("package", "x", R"("name": "../../x", "auto_load": 1)")};
  ReadRecords();
  Start();

  EXPECT_THAT(world.activated, ElementsAre("x"));
  EXPECT_EQ(util::file::ReadFileContent(victim), "precious");
  EXPECT_THAT(Records(), IsEmpty());
}

TEST_F(CrashCounterTest, WithoutACrashDirectoryNothingIsWritten) {
  const base::ScopeExit go_back(
      [dir = std::filesystem::current_path()] { std::filesystem::current_path(dir); });
  std::filesystem::current_path(files.path());
  AddModule("chat", R"("auto_load": 1)");
  service.SetContinueCrashDelegate("", nullptr, nullptr);
  Start();

  EXPECT_THAT(world.activated, ElementsAre("chat"));
  EXPECT_FALSE(std::filesystem::exists("chat"));
  EXPECT_FALSE(std::filesystem::exists("ModuleCrash"));
}

}  // namespace
}  // namespace kelmar::test
