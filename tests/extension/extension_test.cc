#include "framework/extension/extension_contributes_impl.h"
#include "framework/extension/extension_impl.h"
#include "framework/extension/extension_interceptor.h"
#include "framework/extension/extension_service.h"
#include "framework/extension/extension_view_service.h"
#include "framework/utility/observable.h"
#include "module/sample/module_fixture.h"

namespace kelmar::test {
namespace {

using namespace framework;
using namespace framework::extension;
using namespace testing;
using Journal = std::vector<std::string>;

// Offers an item with a title, and notes when it starts and ends.
class Button : public ExtensionImpl {
 public:
  explicit Button(Journal& journal) : journal_(journal) {
    RegisterEventHandler(kGetItemInfoEvent, [this](const Variant* param, Variant*) {
      request = *param;
      Send(kOnGetItemInfoCommand,
           VariantMap{{"contributes_id", GetContributesId()}, {"title", "first"}});
    });
  }

  void OnActivate(int64_t, const Variant*) override {
    journal_.push_back(std::string("start ") + GetExtensionId());
  }
  void OnUnActivate() override { journal_.push_back(std::string("end ") + GetExtensionId()); }

  void Send(const std::string& command, Variant values = {}) {
    values.Set("extension_id", GetExtensionId());
    ExecuteCommand(command, &values);
  }

  Variant request;

 private:
  Journal& journal_;
};

// Notes the hooks that concern one item, and keeps the item of the latest.
class Toolbar : public ExtensionContributesImpl {
 public:
  static constexpr int64_t kHostView = 77;

  Toolbar(std::string id, Journal& journal)
      : ExtensionContributesImpl(std::move(id)), journal_(journal) {}
  ~Toolbar() override { UnActivateExtensions(); }

  void Show() {
    ActivateExtensions();
    UpdateContributesDataSource();
  }
  std::vector<std::string> Values(const char* key = "extension_id") const {
    std::vector<std::string> values;
    for (const Variant& item : data_source().AsArray()) values.push_back(item.GetString(key));
    return values;
  }

  std::vector<std::string> order;
  Variant last_item;

 private:
  int64_t GetHostView() override { return kHostView; }
  void SortContributesDataSource() override { SortByExtensionsId(order); }
  void OnAddItemView(const Variant* item) override { Note("add ", *item); }
  void OnUpdateItem(const Variant* item) override { Note("update ", *item); }
  void OnTakeItem(const Variant* item) override { Note("take ", *item); }
  void OnRemoveItem(const Variant* item) override { Note("remove ", *item); }
  void OnDestroyTakenItem(const Variant* item) override { Note("destroy ", *item); }

  void Note(const char* hook, const Variant& item) {
    journal_.push_back(hook + item.GetString("extension_id"));
    last_item = item;
    last_item.Remove("extension_instance");
    EXPECT_EQ(item.Has("extension_instance"), hook == std::string("destroy "));
  }

  Journal& journal_;
};

class ExtensionTest : public ModuleTest {
 protected:
  ExtensionTest() {
    AddModule("chat", R"("contributes": {"toolbar": [
      {"extension": "mute"}, {"extension": "share"}, {"extension": "dock", "platform": ["OS_MACOSX"]}]})");
    world.create_extension = [this](const ExtensionBuilderParam& param) {
      auto button = std::make_shared<Button>(journal);
      buttons[param.extension_id] = button;
      return button;
    };
    Start();
  }

  void ShowToolbar() {
    toolbar.Show();
    journal.clear();
  }
  Button& Live(const std::string& id) { return *std::shared_ptr(buttons.at(id)); }

  Journal journal;
  std::map<std::string, std::weak_ptr<Button>> buttons;
  Toolbar toolbar{"toolbar", journal};
};

TEST_F(ExtensionTest, APointLoadsItsContributorsAndCollectsTheirItems) {
  GetExtensionService()->RegisterExtension("toolbar", {"orphan", "no such module"});
  EXPECT_THAT(world.constructed, IsEmpty());
  toolbar.order = {"share"};
  toolbar.Show();

  EXPECT_THAT(world.activated, ElementsAre("chat"));
  EXPECT_THAT(journal, ElementsAre("start mute", "start share"));
  EXPECT_THAT(toolbar.Values(), ElementsAre("share", "mute"));
  EXPECT_EQ(Live("mute").request.GetInteger("parent_view"), Toolbar::kHostView);

  journal.clear();
  toolbar.UnActivateExtensions();
  EXPECT_THAT(journal, ElementsAre("end mute", "end share"));
  EXPECT_THAT(toolbar.Values(), IsEmpty());
  EXPECT_TRUE(buttons["mute"].expired());
}

TEST_F(ExtensionTest, OnlyAStatusThatIsNewOrDiffersUpdatesAnItem) {
  ShowToolbar();
  Live("mute").Send(kOnGetItemInfoCommand, VariantMap{{"title", "ignored"}, {"icon", "bell"}});
  Live("mute").Send(kUpdateItemStatusCommand, VariantMap{{"title", "first"}, {"icon", "bell"}});
  EXPECT_THAT(journal, IsEmpty());

  Live("mute").Send(kUpdateItemStatusCommand, VariantMap{{"title", "second"}});
  Live("share").Send(kUpdateItemStatusCommand, VariantMap{{"badge", 1}});
  EXPECT_THAT(journal, ElementsAre("update mute", "update share"));
  EXPECT_THAT(toolbar.Values("title"), ElementsAre("second", "first"));
}

TEST_F(ExtensionTest, OneExtensionLoadsAndUnloadsByItself) {
  Variant params = VariantMap{{"extra_data", 5}};
  toolbar.LoadExtension("share", &params);
  EXPECT_EQ(Live("share").request.GetInteger("extra_data"), 5);
  EXPECT_EQ(params.GetString("contributes_id"), "toolbar");
  EXPECT_EQ(toolbar.last_item.Get("load_params"), params);

  toolbar.LoadExtension("unknown");
  toolbar.UnLoadExtension("share", /*unactivate=*/true);
  EXPECT_THAT(journal, ElementsAre("start share", "add share", "end share", "remove share"));
  EXPECT_TRUE(buttons["share"].expired());
}

TEST_F(ExtensionTest, AnItemMovesToAnotherPointWithItsLiveExtension) {
  ShowToolbar();
  Toolbar overflow("overflow", journal);
  overflow.Show();
  overflow.AddExtensionItem(toolbar.RemoveExtensionItem("share", /*discard=*/false));

  EXPECT_STREQ(Live("share").GetContributesId(), "overflow");
  EXPECT_EQ(overflow.last_item.Get("Index"), Variant(0));
  Live("share").Send(kUpdateItemStatusCommand, VariantMap{{"title", "moved"}});
  EXPECT_THAT(overflow.Values("title"), ElementsAre("moved"));
  EXPECT_THAT(toolbar.Values(), ElementsAre("mute"));
  EXPECT_THAT(journal, ElementsAre("take share", "add share", "update share"));
}

TEST_F(ExtensionTest, AnItemThatIsDiscardedOrDestroyedTakesItsExtensionAlong) {
  ShowToolbar();
  EXPECT_TRUE(toolbar.RemoveExtensionItem("mute", /*discard=*/true).IsNull());
  toolbar.DestroyExtensionItem(toolbar.RemoveExtensionItem("share", /*discard=*/false));

  EXPECT_THAT(journal, ElementsAre("remove mute", "take share", "destroy share"));
  EXPECT_TRUE(buttons["mute"].expired() && buttons["share"].expired());
}

TEST_F(ExtensionTest, AnItemWithoutItsExtensionCannotBeAdded) {
  ShowToolbar();
  const Variant item = VariantMap{{"extension_id", "ghost"}};
  toolbar.OnExtensionCommand(kOnGetItemInfoCommand, &item);
  toolbar.AddExtensionItem(toolbar.RemoveExtensionItem("ghost", /*discard=*/false));

  EXPECT_TRUE(log.Contains("has no extension_instance:"));
  EXPECT_THAT(toolbar.Values(), ElementsAre("mute", "share"));
}

TEST_F(ExtensionTest, ACopyOfAPointHandlesCommandsForItself) {
  toolbar.RegisterCommandHandler("ping", [&](const Variant*) { journal.push_back("pong"); });
  Toolbar copy = toolbar;
  const Variant item = VariantMap{{"extension_id", "new"}};
  copy.OnExtensionCommand(kOnGetItemInfoCommand, &item);
  copy.OnExtensionCommand("ping", nullptr);

  EXPECT_THAT(copy.Values(), ElementsAre("new"));
  EXPECT_THAT(toolbar.Values(), IsEmpty());
  EXPECT_THAT(journal, ElementsAre("pong"));
}

TEST_F(ExtensionTest, AnExtensionMayHaveItsPointDestroyedDuringAnEvent) {
  auto point = std::make_unique<Toolbar>("toolbar", journal);
  point->RegisterCommandHandler("close", [&](const Variant*) { point.reset(); });
  point->Show();
  Live("mute").RegisterEventHandler("click",
                                    [&](const Variant*, Variant*) { Live("mute").Send("close"); });
  Live("share").RegisterEventHandler("click",
                                     [](const Variant*, Variant*) { FAIL() << "it has ended"; });

  point->FireExtensionEvent("click", nullptr, nullptr);
  EXPECT_THAT(journal, ElementsAre("start mute", "start share", "end mute", "end share"));
}

TEST_F(ExtensionTest, TheInterceptorWatchesAndStopsDeliveries) {
  struct Gate : IExtensionInterceptor {
    bool IsIntercepted() override { return closed; }
    void OnContributesEventBefore(IExtensionInterface* extension, const char*, const Variant*,
                                  Variant*) override {
      seen.push_back(extension->GetExtensionId());
    }
    void OnExtensionCommandAfter(IExtensionContributes*, const char* command,
                                 const Variant*) override {
      seen.push_back(command);
    }
    void OnFireP2PExtensionEventAfter(const char* point_id, const char*, const char*,
                                      const Variant*, Variant*, IExtensionContributes*) override {
      seen.push_back(point_id);
    }

    bool closed = false;
    Journal seen;
  };
  ShowToolbar();
  const auto gate = std::make_shared<Gate>();
  GetExtensionService()->SetExtensionInterceptor(gate);
  const Variant request;
  toolbar.FireP2PExtensionEvent("share", kGetItemInfoEvent, &request, nullptr);
  EXPECT_THAT(std::exchange(gate->seen, {}), ElementsAre("share", "OnGetItemInfo", "toolbar"));

  gate->closed = true;
  toolbar.FireP2PExtensionEvent("share", kGetItemInfoEvent, &request, nullptr);
  toolbar.FireExtensionEvent(kGetItemInfoEvent, &request, nullptr);
  Live("mute").Send(kUpdateItemStatusCommand, VariantMap{{"title", "second"}});
  EXPECT_THAT(gate->seen, IsEmpty());
  EXPECT_THAT(journal, IsEmpty());
}

TEST_F(ExtensionTest, ADyingExtensionCancelsTheSubscriptionsItForgot) {
  SampleModel model;
  model.Init();
  ShowToolbar();
  model.Subscribe(1, 9, std::make_unique<EventCallback>([](const Variant*) {}));
  model.SubscribePriority(1, 0, 9,
                          std::make_unique<PriorityEventCallback>([](const Variant*, bool&) {}));
  Live("mute").RecordSubscribe(ObserverIdOf(&model), 9);
  Live("mute").RecordPrioritySubscribe(ObserverIdOf(&model), 9);
  Live("share").RecordSubscribe(ObserverIdOf(&model), 10);
  auto released = std::make_shared<SampleModel>();
  Live("share").RecordSubscribe(ObserverIdOf(released.get()), 10);
  released.reset();

  toolbar.UnActivateExtensions();
  EXPECT_EQ(log.Count("forget unsubscribe model type"), 2);
  EXPECT_FALSE(model.Unsubscribe(9) || model.UnsubscribePriority(9));
}

TEST_F(ExtensionTest, APrioritySubscriberCanKeepARequestForAnItemViewToItself) {
  using Views = ExtensionViewService;
  Views views;
  views.Initialize();
  bool consume = true;
  views.SubscribePriority(Views::kEventGetItemView, 0, 1,
                          std::make_unique<PriorityEventCallback>(
                              [&](const Variant*, bool& pass_on) { pass_on = !consume; }));
  views.Subscribe(Views::kEventGetItemView, 1, std::make_unique<EventCallback>([&](const Variant*) {
                    journal.push_back("get");
                  }));
  views.Subscribe(Views::kEventSetItemView, 1, std::make_unique<EventCallback>([&](const Variant*) {
                    journal.push_back("set");
                  }));

  EXPECT_TRUE(views.Call(Views::kCallGetItemView, nullptr, nullptr));
  EXPECT_TRUE(views.Call(Views::kCallSetItemView, nullptr, nullptr));
  consume = false;
  EXPECT_TRUE(views.Call(Views::kCallGetItemView, nullptr, nullptr));
  EXPECT_FALSE(views.Call(2, nullptr, nullptr));
  EXPECT_THAT(journal, ElementsAre("set", "get"));
}

}  // namespace
}  // namespace kelmar::test
