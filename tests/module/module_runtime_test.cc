/*
 * Starts one module and drives it through its named API channel, checking that strings lead to the
 * model calls and events registered for them. The constructor fills the table of names before each
 * test body runs, so the tests share the same starting state. Results are compared with what the
 * model returns or fires directly, and the last test takes the runtime down and up again to see
 * which state survives.
 */
#include "framework/module/api_channel.h"
#include "framework/mvvm/model/model_provider.h"
#include "module/sample/module_fixture.h"

namespace kelmar::test {
namespace {

using namespace framework;
using namespace framework::module;
using namespace testing;

class ModuleRuntimeTest : public ModuleTest {
 protected:
  static constexpr uint64_t kToken = 42;
  static constexpr uint32_t kChanged = 1;
  static constexpr uint32_t kClosing = 2;

  ModuleRuntimeTest() {
    AddModule("chat");
    Start();
    channel = service.GetApiChannel("chat");
    channel->RegisterCall("echo", SampleModel::kType, SampleModel::kEchoCall);
    channel->RegisterEvent("changed", SampleModel::kType, kChanged);
    channel->RegisterEvent("closing", SampleModel::kType, kClosing);
    // Has the same event id as "changed" but another model type, which turns down the priority
    // subscription tried below.
    channel->RegisterEvent("plain", SampleModel::kPlainType, kChanged);
  }

  IApiChannel* channel;
};

TEST_F(ModuleRuntimeTest, CallsReachTheModelByName) {
  // The name is already taken, so this fails and leaves the first registration in force for the
  // echo calls below.
  EXPECT_FALSE(channel->RegisterCall("echo", SampleModel::kPlainType, 0));
  channel->RegisterCall("refused", SampleModel::kType, 0);
  channel->RegisterCall("no model", 99, 0);

  Variant result;
  EXPECT_TRUE(channel->Call("echo", "hello", &result));
  EXPECT_EQ(result, Variant("hello"));
  // With empty input the echo answers with the token, which shows that P2PCall hands kToken on to
  // the model.
  EXPECT_TRUE(channel->P2PCall("echo", {}, &result, kToken));
  EXPECT_EQ(result, Variant(kToken));
  for (const char* name : {"refused", "no model", "unknown"}) {
    EXPECT_FALSE(channel->Call(name, {}, &result)) << name;
    EXPECT_FALSE(channel->P2PCall(name, {}, &result, kToken)) << name;
  }
}

TEST_F(ModuleRuntimeTest, SubscriptionsByNameLiveInTheModel) {
  int changes = 0;
  const auto count = [&] {
    return std::make_unique<EventCallback>([&](const Variant*) { ++changes; });
  };
  const auto consume = [] {
    return std::make_unique<PriorityEventCallback>(
        [](const Variant*, bool& pass_on) { pass_on = false; });
  };
  auto* model = static_cast<SampleModel*>(channel->GetModelByEvent("changed"));

  EXPECT_FALSE(channel->SubscribeEvent("unknown", kToken, count()));
  EXPECT_FALSE(channel->SubscribePriorityEvent("plain", 0, kToken, consume()));
  ASSERT_TRUE(channel->SubscribeEvent("changed", kToken, count()));
  ASSERT_TRUE(channel->SubscribePriorityEvent("closing", 0, kToken, consume()));
  model->FireEvent(kChanged);
  EXPECT_TRUE(model->FirePriorityEvent(kClosing));

  // Drops one event only; the priority subscription to "closing" stays, so UnsubscribeAllEvents
  // still has a model to report.
  channel->UnsubscribeEvent("changed", kToken);
  model->FireEvent(kChanged);
  EXPECT_EQ(changes, 1);
  EXPECT_THAT(channel->UnsubscribeAllEvents(kToken), ElementsAre(model));
  EXPECT_FALSE(model->FirePriorityEvent(kClosing));
}

TEST_F(ModuleRuntimeTest, AnUnactivatedRuntimeHidesItsProvidersAndForgetsItsApi) {
  SampleRuntime* runtime = Runtime("chat");
  // Fetched while the runtime is active, because the getters return null after deactivation.
  IModelProvider* models = runtime->GetModelProvider();
  Model* model = models->ModelOf(SampleModel::kType);

  service.UnactivateAllModules();
  EXPECT_EQ(runtime->GetModelProvider(), nullptr);
  EXPECT_EQ(runtime->GetServiceProvider(), nullptr);
  EXPECT_EQ(service.GetApiChannel("chat"), nullptr);

  runtime->Activate();
  ASSERT_EQ(runtime->GetModelProvider(), models);
  EXPECT_EQ(models->ModelOf(SampleModel::kType), model);
  ASSERT_EQ(runtime->GetApiChannel(), channel);
  Variant result;
  // Provider, model and channel are the same objects as before, yet the registered names are gone
  // and have to be registered again.
  EXPECT_FALSE(channel->Call("echo", {}, &result));
}

}  // namespace
}  // namespace kelmar::test
