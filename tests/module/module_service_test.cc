/*
 * Checks what makes the module service load, activate and take out modules: a pushed scheme, an
 * event, a direct request, a language change or an unload. Tests describe modules by manifest
 * fragments, call Start, trigger the service and compare the ordered lists kept by the sample
 * world. The world's hooks run in the middle of a load, which lets a test call back into the
 * service from there. AddModule comes before Start in each test.
 */
#include "framework/module/interceptor/module_interceptor_service.h"
#include "framework/module/navigator/navigator.h"
#include "framework/mvvm/service/navigate_service.h"
#include "framework/mvvm/service/service_provider.h"
#include "module/sample/module_fixture.h"

namespace kelmar::test {
namespace {

using namespace framework;
using namespace framework::module;
using namespace testing;

using ModuleServiceTest = ModuleTest;

TEST_F(ModuleServiceTest, APushLoadsTheModuleThatOwnsTheScheme) {
  AddModule("chat", R"("schemes": [{"name": "kelmar://page/chat"}])");
  AddModule("mail", R"("schemes": [{"name": "kelmar://page/mail"}])");
  int pushes = 0;
  // Runs while the module is being loaded, so the loader and its push subscription are in place
  // before the push that caused the load is delivered. The count of one below depends on that.
  world.after_registering = [&](const std::string& name) {
    const auto listen = [&](IModuleRuntime* runtime) {
      runtime->GetServiceProvider()->GetNavigateService()->Subscribe(
          NavigateService::kEventPush, 1,
          std::make_unique<EventCallback>([&](const Variant*) { ++pushes; }));
    };
    service.RegisterUIModuleLoader(name, listen, nullptr);
  };
  Start();
  EXPECT_THAT(world.constructed, IsEmpty());

  Navigator::Of(nullptr).Push("kelmar://page/chat?x=1");
  EXPECT_THAT(world.activated, ElementsAre("chat"));
  EXPECT_EQ(pushes, 1);
}

TEST_F(ModuleServiceTest, EventsLoadOnlyTheModulesThatWaitForThem) {
  AddModule("by_event", R"("activation_events": ["login"])");
  AddModule("by_model", R"("activation_app_model_events": [{"model_type": 3, "event_id": [7]}])");
  AddModule("by_point", R"("contributes": {"status_bar": []})");
  world.Register("app");
  Start();
  auto* model = static_cast<SampleModel*>(GetAppModuleModel(SampleModel::kType));

  // Near misses, one for each kind of trigger: another event name, id 8 where the manifest waits
  // for 7, and another contribution point.
  service.ActivateByEvent("logout");
  model->FireEvent(8);
  service.ActivateModulesOfEvent("side_bar");
  EXPECT_THAT(world.activated, IsEmpty());

  // The second round must add nothing, since the modules are active by then. The expected order is
  // that of the triggers in the first round.
  for (int repeat = 0; repeat < 2; ++repeat) {
    service.ActivateModulesOfEvent("status_bar");
    model->FireEvent(7);
    service.ActivateByEvent("login");
  }
  EXPECT_THAT(world.activated, ElementsAre("by_point", "by_model", "by_event"));
}

TEST_F(ModuleServiceTest, AModuleThatAsksForItselfIsLoadedAndBuiltOnce) {
  struct Case {
    const char* name;
    // A reference to the world's own hook, so assigning to it installs the hook for that case.
    SampleWorld::Hook& asks_in;
    bool gets_it;
  };
  const Case cases[] = {{"early", world.before_registering, false},
                        {"late", world.after_registering, true},
                        {"builder", world.while_building, false}};
  for (const Case& c : cases) AddModule(c.name);
  Start();

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const size_t built_before = world.runtimes.size();
    std::vector<SampleRuntime*> answers;
    // Asks for the module again from inside its own load. Only the "late" hook gets the runtime;
    // the other two get null, while the outer request succeeds in all three cases.
    c.asks_in = [&](const std::string& name) { answers.push_back(Runtime(name.c_str())); };
    SampleRuntime* runtime = Runtime(c.name);
    // Cleared because the hook refers to the answers of this round, which are gone when the next
    // module loads.
    c.asks_in = nullptr;

    ASSERT_NE(runtime, nullptr);
    EXPECT_THAT(answers, ElementsAre(c.gets_it ? runtime : nullptr));
    EXPECT_THAT(world.runtimes, SizeIs(built_before + 1));
  }
  EXPECT_THAT(world.activated, ElementsAre("early", "late", "builder"));
}

TEST_F(ModuleServiceTest, ABuilderMayLoadOtherModulesOrTakeItsOwnOut) {
  AddModule("outer");
  AddModule("inner");
  world.while_building = [&](const std::string& name) {
    // The hook also runs while "inner" is being built, and must do nothing then.
    if (name != "outer") return;
    EXPECT_NE(Runtime("inner"), nullptr);
    service.UnregisterModule("outer");
  };
  Start();
  EXPECT_EQ(Runtime("outer"), nullptr);
  // The builder's runtime is not handed out once its module is unregistered, but it is still
  // deactivated.
  EXPECT_THAT(world.deactivated, ElementsAre("outer"));
}

TEST_F(ModuleServiceTest, SignpostsSurroundTheLoad) {
  struct Signposts : ISignpostInterceptor {
    void OnSignpostBegin(const char* name) override {
      // Written to the list that also records activations, so that one comparison shows the order
      // of both.
      SampleWorld::Get().activated.push_back(std::string("begin ") + name);
    }
    void OnSignpostEnd(const char* name) override {
      SampleWorld::Get().activated.push_back(std::string("end ") + name);
    }
  } signposts;
  GetModuleInterceptorService()->AddSignpostInterceptor(&signposts);
  AddModule("chat");
  Start();
  Runtime("chat");
  // The module is already loaded, so this request adds no second pair of signposts.
  Runtime("chat");
  EXPECT_THAT(world.activated, ElementsAre("begin chat", "chat", "end chat"));
}

TEST_F(ModuleServiceTest, ANewLanguageReachesModulesOldAndNew) {
  AddModule("built", R"("auto_load": 1)");
  AddModule("waiting", R"("auto_load": 2)");
  Start();
  EXPECT_EQ(Runtime("built")->language, "en");

  service.ChangeLanguage("de");
  EXPECT_THAT(world.activated, ElementsAre("built", "waiting"));
  // Parsed after the change, so the service has to remember the language for modules it does not
  // know yet.
  service.ParseExternalModule(WritePackage("package", "later").c_str());
  for (const char* name : {"built", "waiting", "later"})
    EXPECT_EQ(Runtime(name)->language, "de") << name;
}

TEST_F(ModuleServiceTest, AGroupsRuntimeIsThatOfTheModuleNamedAfterIt) {
  AddModule("tools");
  AddModule("clock", R"("group": "tools")");
  Start();
  EXPECT_EQ(service.GetGroupModuleRuntime(Runtime("clock")), Runtime("tools"));
  // This module names no group in its manifest, so there is no group runtime to return.
  EXPECT_EQ(service.GetGroupModuleRuntime(Runtime("tools")), nullptr);
}

TEST_F(ModuleServiceTest, UnloadingTakesOutAllButTheApplication) {
  for (const char* name : {"built", "only_loaded", "untouched"}) AddModule(name);
  world.Register("app");
  Start();
  std::vector<std::string> unloaded;
  for (const char* name : {"app", "built"})
    service.RegisterUIModuleLoader(name, nullptr, [&unloaded, name] { unloaded.push_back(name); });
  SampleRuntime* built = Runtime("built");
  // Activated without its runtime being asked for, and still expected among the deactivated
  // modules. "untouched" is not loaded at all and so does not appear there.
  service.LoadAndActivateModule("only_loaded");

  service.UnloadAllModules();
  EXPECT_THAT(unloaded, ElementsAre("built"));
  EXPECT_THAT(world.deactivated, ElementsAre("built", "only_loaded"));
  EXPECT_FALSE(built->IsActivated());
  EXPECT_EQ(Runtime("built"), nullptr);
  EXPECT_NE(service.GetAppModuleRuntime(), nullptr);

  // The application survives UnloadAllModules, and its unload callback runs only on this explicit
  // request.
  service.UnregisterModule("app");
  EXPECT_THAT(unloaded, ElementsAre("built", "app"));
}

}  // namespace
}  // namespace kelmar::test
