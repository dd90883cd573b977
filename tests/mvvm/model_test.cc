/*
 * Checks how models and services deliver events and how their providers create, cache and release
 * them. A typed fixture runs the same subscription tests against a model and a service, so both
 * sources must keep the same delivery rules. The later fixtures work on a single model, a model
 * provider and a service provider. Callbacks write into the journal of the base fixture, so the
 * order of its entries is the order in which subscribers, factories and interceptors ran.
 */
#include <thread>

#include "framework/mvvm/model/model_provider.h"
#include "framework/mvvm/model/priority_model.h"
#include "framework/mvvm/service/base_service_impl.h"
#include "mvvm/mvvm_test.h"
#include "support/analytics_capture.h"

namespace kelmar::test {
namespace {

using namespace framework;

// Opens the inherited firing and state calls to the tests. The count tells a model that was merely
// looked up again from one that was initialised again.
struct OpenModel : EmptyModel {
  using EmptyModel::CreateState;
  using EmptyModel::FireEvent;
  using EmptyModel::FireP2PEvent;
  using EmptyModel::FirePriorityEvent;

  void Init() override { ++init_count; }
  int init_count = 0;
};

struct OpenService : BaseServiceImpl {
  using BaseServiceImpl::FireEvent;
  using BaseServiceImpl::FireP2PEvent;
  using BaseServiceImpl::FirePriorityEvent;

  bool Call(int, const Variant*, Variant*) override { return false; }
  void Initialize() override { ++init_count; }
  int init_count = 0;
};

// The tests reach fixture members through `this->` because the base class depends on the type
// parameter.
template <typename Source>
class SubscriptionTest : public MvvmTest {
 protected:
  static constexpr uint32_t kEvent = 1;

  // Returns the source's own answer, which is false when the token is already subscribed to the
  // event.
  bool Subscribe(
      uint64_t token, std::function<void()> then = [] {}) {
    return source_->Subscribe(kEvent, token, OnEvent([=, this](const Variant*) {
                                // Runs before the note, so whatever `then` changes about the
                                // subscriptions happens while the event is still being delivered.
                                then();
                                journal_.Note(std::to_string(token));
                              }));
  }
  // `then` tells whether to pass the event on.
  bool SubscribePriority(
      uint32_t priority, uint64_t token, std::function<bool()> then = [] { return true; }) {
    return source_->SubscribePriority(
        kEvent, priority, token,
        std::make_unique<PriorityEventCallback>([=, this](auto, bool& pass_on) {
          // False consumes the event: subscribers with a larger priority number are no longer
          // asked.
          pass_on = then();
          journal_.Note(std::to_string(token));
        }));
  }

  // Held by pointer so that a subscriber can destroy the source in the middle of a fire.
  std::unique_ptr<Source> source_ = std::make_unique<Source>();
};
using Sources = ::testing::Types<OpenModel, OpenService>;
TYPED_TEST_SUITE(SubscriptionTest, Sources);

TYPED_TEST(SubscriptionTest, FireSkipsWhoLeftAndLeavesOutWhoJoined) {
  auto& source = *this->source_;
  // During the first fire subscriber 1 drops itself by token, drops 2 before its turn and adds 4.
  // That fire therefore reaches 1 and 3: whoever left is skipped, and whoever joined waits for the
  // next one.
  this->Subscribe(1, [&] {
    source.Unsubscribe(1);
    source.Unsubscribe(this->kEvent, 2);
    this->Subscribe(4);
  });
  this->Subscribe(2);
  EXPECT_TRUE(this->Subscribe(3));
  // The token identifies a subscriber within an event, so the repeat is refused and 3 is still
  // heard once per fire.
  EXPECT_FALSE(this->Subscribe(3));

  source.FireEvent(this->kEvent);
  EXPECT_THAT(this->journal_.Take(), ElementsAre("1", "3"));
  source.FireEvent(this->kEvent);
  // Addresses token 4 alone. The fire before it gives "3" and "4", this one the last "4".
  source.FireP2PEvent(this->kEvent, 4);
  EXPECT_THAT(this->journal_.Take(), ElementsAre("3", "4", "4"));
}

TYPED_TEST(SubscriptionTest, SubscriberMayDestroyTheSource) {
  // After the reset the callback still reads its captured token and writes to the journal, so the
  // fire must keep the running callback alive although the source is gone. Subscriber 2 is then
  // not called.
  this->Subscribe(1, [&] { this->source_.reset(); });
  this->Subscribe(2);
  this->source_->FireEvent(this->kEvent);
  EXPECT_THAT(this->journal_.Take(), ElementsAre("1"));
}

TYPED_TEST(SubscriptionTest, SmallestPriorityIsAskedFirstUntilOneConsumes) {
  auto& source = *this->source_;
  // The subscriptions are made roughly from largest to smallest, so the expected order can't come
  // from the order of subscribing. Between equals it does: 52 joined before 51 at priority 5 and
  // is asked first.
  this->SubscribePriority(UINT32_MAX, 99);
  this->SubscribePriority(10, 10);
  this->SubscribePriority(5, 52);
  this->SubscribePriority(5, 51);
  this->SubscribePriority(1, 1, [&] {
    source.UnsubscribePriority(10);
    source.UnsubscribePriority(this->kEvent, 1);
    // Subscribing succeeds, so this returns true and the event moves on. Token 7 joined during the
    // fire and is first asked in the next one, where it consumes the event before 99 gets it.
    return this->SubscribePriority(7, 7, [] { return false; });
  });
  // Token 51 is taken at priority 5, and another priority doesn't make it a new subscriber.
  EXPECT_FALSE(this->SubscribePriority(0, 51));

  EXPECT_FALSE(source.FirePriorityEvent(this->kEvent));
  EXPECT_THAT(this->journal_.Take(), ElementsAre("1", "52", "51", "99"));
  EXPECT_TRUE(source.FirePriorityEvent(this->kEvent));
  EXPECT_THAT(this->journal_.Take(), ElementsAre("52", "51", "7"));
}

class ModelTest : public MvvmTest {
 protected:
  struct Models : ModelProviderBaseImpl {
    Model* CreateModel(int type) override {
      // Asks for the type that is just being created, which the provider has to notice instead of
      // recursing without end.
      if (type == kRecursive) return ModelOf(type);
      return type == kUnknown ? nullptr : new OpenModel();
    }
  };
  static constexpr int kRecursive = 8, kUnknown = 9;

  OpenModel model_;
  Models models_;
};

TEST_F(ModelTest, ListenersLearnHowLongEachSubscriberTook) {
  struct Listener : module::IModelFireEventListener {
    void OnModelFireEvent(int, int, uint64_t begin, uint64_t end,
                          const base::Location* at) override {
      calls.emplace_back(end - begin, at->line());
    }
    std::vector<std::pair<uint64_t, int>> calls;
  } listener;
  Interceptors().AddModelFireEventListener(&listener);
  // The manual clock moves while this subscriber runs and stands still for the next, so the spans
  // are 30 and 0. Each span comes with the line given at subscription, 11 and 22.
  model_.SubscribeWithLocation(1, 1, OnEvent([&](auto) { clock_.Skip(30); }), {"a.cc", 11});
  model_.SubscribeWithLocation(1, 2, OnEvent([](auto) {}), {"b.cc", 22});
  model_.FireEvent(1);
  EXPECT_THAT(listener.calls, ElementsAre(testing::Pair(30, 11), testing::Pair(0, 22)));
}

TEST_F(ModelTest, FireBuildsTheModulesThatWaitForItInTimeToSubscribe) {
  // The constructor already registers the name. The calls below register it again, with an
  // activation event and a factory that leaves a trace.
  BareModule sleeper("sleeper", {});
  auto* modules = module::ModuleServiceImpl::GetInstance();
  // Names event 1 of model type 3 as the trigger, hence SetType(3) below. Event 2 of the same
  // model leaves the module unbuilt.
  modules->RegisterManifest({.name = "sleeper", .activation_app_model_events = {{3, {1}}}});
  modules->RegisterModule("sleeper", [&] {
    // Subscribes from inside the factory. "heard" follows "built" in the same fire, so modules
    // must be built before the subscribers of the event are gathered.
    model_.Subscribe(1, 1, OnEvent([&](auto) { journal_.Note("heard"); }));
    journal_.Note("built");
    return &sleeper;
  });
  model_.SetType(3);
  model_.FireEvent(2);
  EXPECT_THAT(journal_.Take(), IsEmpty());
  model_.FireEvent(1);
  EXPECT_THAT(journal_.Take(), ElementsAre("built", "heard"));
}

TEST_F(ModelTest, FireFromAWorkerIsReportedAndStillDelivered) {
  const AnalyticsCapture analytics;
  model_.SetType(-2);
  model_.Subscribe(4, 1, OnEvent([&](auto) { journal_.Note("heard"); }));
  // Joined at once, so the journal and the captured analytics are read after the worker has
  // finished with them.
  std::thread([&] { model_.FireEvent(4); }).join();
  EXPECT_THAT(journal_.Take(), ElementsAre("heard"));
  EXPECT_THAT(analytics.Events("model_fireevent"),
              ElementsAre(base::analytics::Properties{{"checkthread_event_id", "4"},
                                                      {"checkthread_type", "-2"}}));
}

TEST_F(ModelTest, StateFollowsWhatTheModelSets) {
  // Asking for a state that was not created gives a null value, not a failure.
  EXPECT_TRUE(model_.GetStateOf(5).Value().IsNull());
  const auto text = model_.CreateState(5, "a");
  auto state = model_.GetStateOf(5);
  // The observer is told the current value "a" on joining, then "b" when the model's own handle
  // sets it.
  state.AsObserver([&](const Variant& value) { journal_.Note(value.AsStr()); }, true);
  text.Set("b");
  EXPECT_THAT(journal_.Take(), ElementsAre("a", "b"));
}

TEST_F(ModelTest, ProviderCreatesAModelOnceAndInitialisesItOncePerInit) {
  Model* empty = models_.ModelOf(3);
  // Before Init a placeholder is handed out. It is shared: a different provider asked for a
  // different type returns the same pointer.
  EXPECT_EQ(empty, Models().ModelOf(4));

  models_.Init();
  auto* model = dynamic_cast<OpenModel*>(models_.ModelOf(3));
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(models_.ModelOf(3), model);
  EXPECT_EQ(model->type(), 3);
  EXPECT_EQ(model->init_count, 1);
  // Leaves a subscription behind, so that the check after UnInit shows whether it was dropped.
  model->Subscribe(1, 1, nullptr);

  models_.UnInit();
  // UnInit brings the placeholder back but keeps the created model, without its subscribers. The
  // next Init returns the same object and runs its Init again, hence a count of 2.
  EXPECT_EQ(models_.ModelOf(3), empty);
  EXPECT_FALSE(model->Unsubscribe(1));
  models_.Init();
  EXPECT_EQ(models_.ModelOf(3), model);
  EXPECT_EQ(model->init_count, 2);

  EXPECT_EQ(models_.ModelOf(kUnknown), nullptr);
  EXPECT_TRUE(log_.Contains("cann't find model [9] in module [nullptr], interceptors.size=0"));
  EXPECT_EQ(models_.ModelOf(kRecursive), nullptr);
  EXPECT_TRUE(log_.Contains("get model is recursion:8"));
}

TEST_F(ModelTest, InterceptorsAnswerOrCreateFirstToLastAndWrapLastToFirst) {
  // Its three hooks stand for the stages of a lookup: answer in advance, create, and wrap what was
  // created.
  struct Interceptor : module::IModelCreateInterceptor {
    Interceptor(Journal& journal, std::string name) : journal(journal), name(std::move(name)) {}
    Model* OnBeforeCreateModel(int, const std::string&) override { return answer; }
    Model* OnCreateModel(int, const std::string&) override {
      journal.Note(name + " creates");
      return new OpenModel();
    }
    Model* OnModelCreated(int, Model* model, module::IModuleRuntime*) override {
      journal.Note(name + " wraps");
      return model;
    }
    Journal& journal;
    std::string name;
    Model* answer = nullptr;
  };
  const auto a = std::make_shared<Interceptor>(journal_, "a"),
             b = std::make_shared<Interceptor>(journal_, "b");
  Interceptors().AddModelCreateInterceptor(a);
  Interceptors().AddModelCreateInterceptor(b);
  models_.Init();

  // The provider's own factory gives null for this type, so a result proves that an interceptor
  // made the model. "a" creates it and "b" is no longer asked, while wrapping runs backwards from
  // "b" to "a".
  EXPECT_NE(models_.ModelOf(kUnknown), nullptr);
  EXPECT_THAT(journal_.Take(), ElementsAre("a creates", "b wraps", "a wraps"));
  // "a" has no answer in advance, so "b" is asked. Its model is returned although one was already
  // made for this type, and it is not initialised.
  b->answer = &model_;
  EXPECT_EQ(models_.ModelOf(kUnknown), &model_);
  EXPECT_EQ(model_.init_count, 0);
}

class ServiceProviderTest : public MvvmTest {
 protected:
  struct Services : ServiceProviderBaseImpl {
    Service* CreateService(int id) override {
      // Counts attempts, including those that give null.
      ++create_count;
      return id > 0 ? new OpenService() : nullptr;
    }
    int create_count = 0;
  } services_;
};

TEST_F(ServiceProviderTest, OwnServicesLastUntilUnInitAndBuiltInOnesBeyond) {
  Service* service = services_.ServiceOf(5);
  EXPECT_EQ(services_.ServiceOf(5), service);
  // Two lookups, one Initialize: the second returned the stored service.
  EXPECT_EQ(static_cast<OpenService*>(service)->init_count, 1);
  Service* router = services_.GetRouterService();
  router->Subscribe(0, 1, nullptr);

  services_.UnInit();
  // Needs a second creation, as UnInit released the first service 5. The built-in router stays the
  // same object but has lost its subscriber.
  services_.ServiceOf(5);
  EXPECT_EQ(services_.create_count, 2);
  EXPECT_EQ(services_.GetRouterService(), router);
  EXPECT_FALSE(router->Unsubscribe(0, 1));
  EXPECT_EQ(services_.ServiceOf(-1), nullptr);
  EXPECT_THAT(log_.Errors(), ElementsAre("create service failed:-1"));
}

TEST_F(ServiceProviderTest, LastInterceptorDecidesWhoCreates) {
  struct Interceptor : module::IServiceInterceptor {
    Service* OnBeforeGetService(int) override { return answer; }
    Service* OnCreateService(int id) override {
      return id <= last_id ? new OpenService() : nullptr;
    }
    Service* OnServiceCreated(int, Service* service) override { return service; }
    int last_id = 2;
    Service* answer = nullptr;
  } first, last;
  // For id 1 both interceptors could create a service. For id 2 the first could and the last gives
  // null, and then the provider creates it itself, so the count becomes 1.
  last.last_id = 1;
  Interceptors().AddServiceInterceptor(&first);
  Interceptors().AddServiceInterceptor(&last);

  EXPECT_NE(services_.ServiceOf(1), nullptr);
  EXPECT_EQ(services_.create_count, 0);
  services_.ServiceOf(2);
  EXPECT_EQ(services_.create_count, 1);
  OpenService lent;
  // An answer in advance from the first interceptor is enough although the last has none, and it
  // goes before the service 1 obtained above.
  first.answer = &lent;
  EXPECT_EQ(services_.ServiceOf(1), &lent);
}

}  // namespace
}  // namespace kelmar::test
