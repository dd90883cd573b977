/*
 * Follows navigation requests from a Navigator through the interceptors to the services of the
 * module that owns the scheme, and results back from a popped page to whoever pushed it. The
 * fixture listens to the navigate and router services of two modules and keeps the data of the
 * latest event in `record_`. A test imitates the page that a push would open by making a context
 * from that record, then pops from it. The fixture can also act as navigator delegate and route
 * observer, once a test signs it up.
 */
#include "framework/module/navigator/navigator.h"

#include "framework/module/navigator/navigator_delegate.h"
#include "framework/mvvm/service/navigate_service.h"
#include "framework/mvvm/service/router_service.h"
#include "mvvm/mvvm_test.h"

namespace kelmar::test {
namespace {

using namespace framework;
using namespace framework::module;

constexpr char kInbox[] = "app://inbox";
constexpr char kShell[] = "app://shell";

// Notes its name with an opening mark before a request and a closing mark after it, so the journal
// shows how interceptors nest. The pre-push and pre-pop hooks apply `edit` first and let the base
// hook decide on the edited event.
struct Interceptor : INavigateInterceptor {
  Interceptor(Journal& journal, std::string name) : journal(journal), name(std::move(name)) {}

  bool IfInterceptNavigate() override { return stops; }
  int OnNavigatorRouteCreate(const std::string&) override { return route_to_reuse; }
  void OnSchemeNavigateBefore(const char*, Mode) override { journal.Note(name + "<"); }
  void OnSchemeNavigateAfter(const char*, const Variant*, Mode) override {
    journal.Note(name + ">");
  }
  bool OnNavigatorPrePush(PendingEvent* event) override {
    edit(*event);
    return INavigateInterceptor::OnNavigatorPrePush(event);
  }
  bool OnNavigatorPrePop(PendingEvent* event) override {
    edit(*event);
    return INavigateInterceptor::OnNavigatorPrePop(event);
  }

  Journal& journal;
  std::string name;
  bool stops = false;
  // Zero names no route, so a push opens a new one.
  int route_to_reuse = 0;
  // Set to a lambda that does nothing because the hooks call it unchecked, and calling an empty
  // std::function throws. Tests that end an edit assign such a lambda again.
  std::function<void(PendingEvent&)> edit = [](PendingEvent&) {};
};

class NavigatorTest : public MvvmTest, public NavigatorDelegate, public RouteObserver {
 protected:
  // The modules are members and so exist before this body runs. Notes name module and event, for
  // example "mail pushes" or "shell routes 2".
  NavigatorTest() {
    for (BareModule* module : {&mail_, &shell_}) {
      IServiceProvider& services = *module->GetServiceProvider();
      const std::string name = module->GetModuleName();
      Listen(*services.GetNavigateService(), NavigateService::kEventPush, name + " pushes");
      Listen(*services.GetNavigateService(), NavigateService::kEventPop, name + " pops");
      for (uint32_t event = 0; event <= RouterService::kEventOpenFile; ++event) {
        Listen(*services.GetRouterService(), event, name + " routes " + std::to_string(event));
      }
    }
  }

  void Listen(Service& service, uint32_t event, const std::string& note) {
    // Token 1 can be used throughout, since each call is for a different service or event.
    service.Subscribe(event, 1, OnEvent([this, note](const Variant* data) {
                        journal_.Note(note);
                        // Copied, so tests can read it, or hand it back as a request, after the
                        // event has ended.
                        record_ = *data;
                      }));
  }
  // Returns the registered object itself, so a test can change its behaviour between requests.
  std::shared_ptr<Interceptor> Intercept(const std::string& name) {
    auto interceptor = std::make_shared<Interceptor>(journal_, name);
    Interceptors().AddNavigateInterceptor(interceptor);
    return interceptor;
  }
  // Builds the context a page would have if it had been opened with this record.
  static std::shared_ptr<Context> ContextOf(const Variant& record) {
    auto context = std::make_shared<Context>();
    context->Reset(record);
    return context;
  }
  int LastId() const { return record_.GetInt32("route_id"); }

  // True means handled: the module's navigate service is then not asked.
  bool HandlePush(IModuleRuntime*, std::shared_ptr<Route>) override {
    journal_.Note("delegate pushes");
    return true;
  }
  // The route may be null, and the note tells the two cases apart, because a pop that carries a
  // result has already completed its route.
  bool HandlePop(IModuleRuntime*, std::shared_ptr<Route> route, const Variant*) override {
    journal_.Note(route ? "delegate pops a route" : "delegate pops no route");
    return true;
  }
  void OnPush(const Route&) override { journal_.Note("OnPush"); }
  void OnUpdate(const Route&) override { journal_.Note("OnUpdate"); }
  void OnComplete(const Route&, const Variant&) override { journal_.Note("OnComplete"); }

  BareModule mail_{"mail", {kInbox}};
  // Also claims the navigation, browser and file path schemes, so requests of those kinds arrive
  // at this module.
  BareModule shell_{"shell", {kShell, kNavigationScheme, kBrowserScheme, kFilePathScheme}};
  Variant record_;
  // Stands for the page that pushes. Its ids and view context reappear as the source fields of the
  // record.
  std::shared_ptr<Context> home_ = ContextOf(VariantMap{
      {"scheme", "app://home"}, {"route_id", 900}, {"page_stack", 4}, {"view_context", 42}});
  // Declared after `home_`, which its initialiser reads.
  Navigator navigator_ = Navigator::Of(home_);
};

TEST_F(NavigatorTest, FirstRouteOfAProcessHasIdOne) {
  // This style runs the statement in a newly started process, where no earlier test has used up
  // route ids.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The comparison is the exit code: id 1 gives false and so 0, anything else gives 1.
  EXPECT_EXIT((navigator_.Push(kInbox), std::_Exit(LastId() != 1)), testing::ExitedWithCode(0), "");
}

TEST_F(NavigatorTest, PushReachesTheOwningModuleWithTheFullRecord) {
  // Without a context the application itself counts as the source.
  Navigator::Of(nullptr).Push(kInbox);
  EXPECT_EQ(record_.GetInt32("source_route_id"), Context::kPageIdApplication);
  // Ids rise by one from push to push, so the next one can be predicted.
  const int id = LastId() + 1;

  navigator_.Push(RouteSettings()
                      .WithUri(kInbox)
                      .WithParams(7)
                      .WithInstanceId("i")
                      .WithParentRoute(kShell)
                      .WithTransition(RouteTransitionSpec::Presets::FadeIn()),
                  ModalRoute::Create);
  EXPECT_THAT(journal_.Take(), ElementsAre("mail pushes", "mail pushes"));
  // Compares the whole map, so an extra key fails as well as a missing one. The parent was given
  // as a scheme, so it appears in `target_scheme` while `parent_route_id` stays 0. The source
  // fields and view context 42 come from `home_`.
  EXPECT_EQ(record_, (VariantMap{
                         {"page_id", id},
                         {"route_id", id},
                         {"scheme", kInbox},
                         {"target_scheme", kShell},
                         {"parent_route_id", 0},
                         {"flag", 1},
                         {"router_params", 7},
                         {"__is_navigator_context__", true},
                         {"host_uri", ""},
                         {"__instance_id__", "i"},
                         {"__target_instance_id__", ""},
                         {"navigation_style", nullptr},
                         {"action", 0},
                         {"page_stack", 4},
                         {"source_scheme", "app://home"},
                         {"source_page_id", 900},
                         {"source_route_id", 900},
                         {"view_context", 42},
                         {"raw_view_context", VariantMap{{"type", 1}, {"view_ref", 42}}},
                         {"transition_spec", VariantMap{{"type", 3}, {"extras", nullptr}}},
                     }));
}

TEST_F(NavigatorTest, PopWithAResultFulfilsThePushBeforeAnyDelegateIsAsked) {
  navigator_.Push(kInbox).Then([&](const Variant& result) { journal_.Note(result.AsStr()); });
  const auto page = ContextOf(record_);
  Route::Of(page)->AddObserver(this);
  AddNavigatorDelegate(this);

  Navigator::Of(page).Pop("chosen");
  // The result reaches the pusher and then the observer, and the route is removed. So the delegate
  // finds no route to pass, and as it reports the pop as handled, the module hears nothing.
  EXPECT_THAT(journal_.Take(),
              ElementsAre("mail pushes", "chosen", "OnComplete", "delegate pops no route"));
  EXPECT_EQ(Route::Of(page), nullptr);
}

TEST_F(NavigatorTest, ClosedViewCompletesWithNullUnlessThePusherClosedFirst) {
  NavigateService& service = *mail_.GetServiceProvider()->GetNavigateService();
  const auto awaited = navigator_.Push(kInbox);
  // Reports that the view has closed by itself, using the record of the push. The pusher's wait
  // then ends with null.
  service.Navigate(NavigateService::kCallViewDidPop, &record_);
  EXPECT_TRUE(awaited.IsReady());
  EXPECT_TRUE(awaited.Get().IsNull());

  const auto abandoned = navigator_.Push(kInbox);
  // With the pusher gone its result stays pending, but the report that follows still removes the
  // route: the final lookup finds none.
  home_->Dispose();
  service.Navigate(NavigateService::kCallViewDidPop, &record_);
  EXPECT_FALSE(abandoned.IsReady());
  EXPECT_EQ(Navigator::FindLastRouteOf(kInbox), nullptr);
}

TEST_F(NavigatorTest, InterceptorsEncloseTheRequestAndMayRedirectIt) {
  const auto one = Intercept("1"), two = Intercept("2"), three = Intercept("3");
  // Sends the request to another module: the scheme stays the inbox while the shell gets the push.
  two->edit = [](auto& event) { event.host_uri = kShell; };
  navigator_.Push(kInbox);
  EXPECT_THAT(journal_.Take(), ElementsAre("1<", "2<", "3<", "shell pushes", "3>", "2>", "1>"));
  EXPECT_EQ(record_.GetString("host_uri"), kShell);

  // The redirect has ended, yet the pop still goes to the shell, because the route remembers the
  // host it was pushed to.
  two->edit = [](auto&) {};
  navigator_.PopOther(kInbox);
  EXPECT_THAT(journal_.Take(), ElementsAre("1<", "2<", "3<", "shell pops", "3>", "2>", "1>"));
}

TEST_F(NavigatorTest, InterceptorMayStopRequests) {
  // Pushed before the guard is registered, so there is a real route to pop and a result to wait
  // for.
  const auto result = navigator_.Push(kInbox);
  Navigator page = Navigator::Of(ContextOf(record_));
  const auto guard = Intercept("guard");
  // Ends a request after its opening note: no module hears of it, no closing note follows, and the
  // pop leaves the result pending.
  guard->edit = [](auto& event) { event.go_on = false; };
  navigator_.Push(kInbox);
  page.Pop(1);
  EXPECT_THAT(journal_.Take(), ElementsAre("mail pushes", "guard<", "guard<"));
  EXPECT_FALSE(result.IsReady());

  guard->edit = [](auto&) {};
  // The other way to stop. Three requests begin, one closing note appears and no module is
  // reached, but the pop still delivers its 2 to the first push.
  guard->stops = true;
  navigator_.Push(kInbox);
  Navigator::Navigate(RouterService::kCallRouter, kInbox, &record_);
  page.Pop(2);
  EXPECT_THAT(journal_.Take(), ElementsAre("guard<", "guard<", "guard<", "guard>"));
  EXPECT_EQ(result.Get(), 2);
}

TEST_F(NavigatorTest, RouteThatAnInterceptorNamesIsUpdatedAndPushedAgain) {
  // No such route exists yet, and the journal shows no trace of this call.
  navigator_.BringToFront(kInbox);
  navigator_.Push(kInbox, "old");
  const auto route = Navigator::FindRouteById(LastId());
  route->AddObserver(this);
  const auto single = Intercept("");
  // Names the existing route, so the second push updates it instead of opening another.
  single->route_to_reuse = route->id();
  AddNavigatorDelegate(this);

  navigator_.Push(kInbox, "new");
  // The observer sees the update before the interceptors start and the push after they end. "mail
  // pushes" belongs to the first push; the second is handled by the delegate.
  EXPECT_THAT(journal_.Take(),
              ElementsAre("mail pushes", "OnUpdate", "<", "delegate pushes", ">", "OnPush"));
  EXPECT_EQ(Navigator::FindLastRouteOf(kInbox), route);
  EXPECT_EQ(Navigator::GetRouterParamsFromNavigatorContext(route->navigator_context()), "new");
}

TEST_F(NavigatorTest, PopsNameTheNewestRouteThatMatches) {
  navigator_.Push(RouteSettings().WithUri(kInbox).WithInstanceId("x").WithTransition(
      RouteTransitionSpec::Presets::NoAnim()));
  const int x = LastId();
  navigator_.PushWithInstanceId(kInbox, "y");
  const int y = LastId();
  // Action and route id of the latest request: 0 pops a single route, 1 pops until a route, 2 pops
  // all.
  const auto request = [&] { return std::pair(record_.GetInt32("action"), LastId()); };

  // The instance id selects x although y is newer. The request also carries the transition x was
  // pushed with, type 2.
  navigator_.PopOtherWithInstanceId(kInbox, "x");
  EXPECT_EQ(request(), std::pair(0, x));
  EXPECT_EQ(record_.Get("transition_spec").GetInt32("type"), 2);
  navigator_.PopUntil(kInbox);
  // Without an instance id the newest route of the scheme is meant, which is y.
  EXPECT_EQ(request(), std::pair(1, y));
  // x can still be found after the earlier request, since no view has reported itself closed.
  navigator_.Pop(Navigator::FindRouteById(x));
  EXPECT_EQ(request(), std::pair(0, x));
  // This context has a scheme but no route id, and popping everything needs no particular route,
  // so the id is 0.
  Navigator::Of(ContextOf(VariantMap{{"scheme", kInbox}})).PopAll();
  EXPECT_EQ(request(), std::pair(2, 0));
}

TEST_F(NavigatorTest, RequestsToAnUnactivatedModuleSkipOnlyItsServices) {
  const auto result = navigator_.Push(kInbox);
  Navigator page = Navigator::Of(ContextOf(record_));
  const auto watcher = Intercept("");
  // Leaves the modules registered, so the scheme still has an owner, but one without services.
  GetModuleService()->UnactivateAllModules();

  page.Pop(1);
  navigator_.Push(kInbox);
  Navigator::Navigate(RouterService::kCallRouter, kInbox, nullptr);
  // Interceptors still enclose the pop, the push and the router request, and the pop's result
  // still arrives. What is missing are the entries of the module itself.
  EXPECT_THAT(journal_.Take(), ElementsAre("mail pushes", "<", ">", "<", ">", "<", ">"));
  EXPECT_EQ(result.Get(), 1);
  EXPECT_EQ(log_.Count("no service provider in module mail"), 2);
  // With neither a delegate nor a navigate service the push has nobody to show it, and the warning
  // says so and names both.
  EXPECT_THAT(log_.Lines(base::log::Level::kWarning),
              testing::Contains("warning: nothing shows " + std::string(kInbox) +
                                ": the host has no navigator delegate (AddNavigatorDelegate), and "
                                "module mail has no navigate service"));
}

TEST_F(NavigatorTest, RouteIsRestoredFromItsRecord) {
  const auto route = ModalRoute::Create(RouteSettings()
                                            .WithUri(kInbox)
                                            .WithHostUri(kShell)
                                            .WithParams(7)
                                            .WithInstanceId("i")
                                            .WithParentRoute(3)
                                            .WithParentRoute("p")
                                            .WithParentRouteInstanceId("pi"));
  // Puts the route under an id chosen here; the next line removes it again, so that there is
  // something to restore.
  route->Install(5000);
  Navigator::OnRoutePop(5000);

  // A record with just a scheme is not enough and restores nothing.
  Navigator::RestoreRouteIfNeeded(5000, VariantMap{{"scheme", kInbox}});
  EXPECT_EQ(Navigator::FindRouteById(5000), nullptr);
  Navigator::RestoreRouteIfNeeded(5000, route->Build());
  const auto restored = Navigator::FindRouteById(5000);
  ASSERT_NE(restored, nullptr);
  // Building and restoring must round-trip: a field that one side forgets shows up as a difference
  // here.
  EXPECT_EQ(restored->Build(), route->Build());

  // An id that is taken keeps its first route.
  PageRoute::Create({})->Install(5000);
  EXPECT_EQ(Navigator::FindRouteById(5000), restored);
}

TEST_F(NavigatorTest, APushTakesNoIdThatARestoredRouteHolds) {
  navigator_.Push(kShell);
  journal_.Take();
  // The id the next push would take. Restoring a route under it forces the push to pick a larger
  // one.
  const int next_id = LastId() + 1;
  Navigator::RestoreRouteIfNeeded(next_id, VariantMap{{"scheme", kShell}, {"host_uri", kShell}});
  const auto restored = Navigator::FindRouteById(next_id);
  ASSERT_NE(restored, nullptr);

  navigator_.Push(kInbox).Then([&](const Variant& result) { journal_.Note(result.AsStr()); });
  EXPECT_GT(LastId(), next_id);
  EXPECT_EQ(Navigator::FindRouteById(next_id), restored);
  // The pop must complete the new push and leave the restored route without a result, which a
  // shared id would mix up.
  Navigator::Of(ContextOf(record_)).Pop("chosen");
  EXPECT_THAT(journal_.Take(), ElementsAre("mail pushes", "chosen", "mail pops"));
  EXPECT_EQ(restored->current_result(), nullptr);
  EXPECT_FALSE(log_.Contains("duplicate routes with id"));
}

TEST_F(NavigatorTest, ViewModelRequestsReachTheRouterOfTheSchemesOwner) {
  const auto page = std::make_shared<OpenViewModel>();
  // No module owns this scheme, so the request leaves no entry in the journal.
  page->Navigate("app://nobody");
  page->Navigate(kInbox);
  EXPECT_EQ(record_.GetString("router_navigation_scheme"), "navgitaion_none");
  // A request without parameters has no such key at all, rather than a null one.
  EXPECT_FALSE(record_.Has("router_param"));
  // Asks the shell's router with a record that names the inbox. The second "mail routes 0" shows
  // that it passes the request to the owner of the scheme.
  shell_.GetServiceProvider()->GetRouterService()->Call(RouterService::kCallFromView, &record_,
                                                        nullptr);
  page->NavigateNavigation("", {});
  page->NavigateToBrowser("https://example.org");
  page->NavigateToOpenFile("f");
  page->NavigateToFilePath("d", "f", true);
  // This is the record of the last request. In the journal below, opening a file gives event 4 and
  // showing a file path event 3, so the numbers don't rise with the order of calls.
  EXPECT_EQ(record_, (VariantMap{{"router_context", 0},
                                 {"router_folder_path", "d"},
                                 {"router_file_path", "f"},
                                 {"select_path", true}}));
  EXPECT_THAT(journal_.Take(), ElementsAre("mail routes 0", "mail routes 0", "shell routes 1",
                                           "shell routes 2", "shell routes 4", "shell routes 3"));
}

TEST_F(NavigatorTest, QueriesSucceedOnlyWhenASubscriberAnswers) {
  // Number of the call, number of the event it fires, and the key under which the answer is
  // stored.
  const std::tuple<int, uint32_t, const char*> queries[] = {
      {3, 2, "top_scheme"}, {4, 3, "scheme_view"}, {5, 4, "result"}, {6, 5, "is_exists"}};
  for (const auto& [call, event, key] : queries) {
    SCOPED_TRACE(key);
    // New for each query, so no subscriber of an earlier round can answer.
    NavigateService service;
    Variant params = VariantMap{{"scheme", kInbox}};
    Variant result;
    // Fails without parameters; the next call has them but still fails, as nobody is subscribed.
    EXPECT_FALSE(service.Call(call, nullptr, &result));
    EXPECT_FALSE(service.Call(call, &params, &result));

    // A subscriber answers by writing into the event's data. Callbacks receive that data as const,
    // hence the cast.
    service.Subscribe(
        event, 1, OnEvent([key = key](auto* data) { const_cast<Variant*>(data)->Set(key, true); }));
    EXPECT_TRUE(service.Call(call, &params, &result));
    // The query for the top scheme answers within its own parameters, the others in the separate
    // result.
    EXPECT_TRUE((call == NavigateService::kCallQueryTopScheme ? params : result).GetBoolean(key));
  }
}

}  // namespace
}  // namespace kelmar::test
