/*
 * The tests drive a view model by hand through attach, properties, actions, detach, disposal and
 * destruction, and compare the calls it makes with an expected list. A page and a watcher write
 * short notes into one journal that belongs to the fixture, so the order of notes proves the order
 * of hooks across both. Taking the journal also empties it, which lets one test check a sequence
 * in stages. Property values go into a separate list through callbacks. Time and deferred work
 * move only when a test advances or runs the fixture's clock.
 */
#include <thread>

#include "framework/mvvm/model/priority_model.h"
#include "framework/mvvm/view_model/view_model_provider.h"
#include "framework/utility/custom_event_manager.h"
#include "mvvm/mvvm_test.h"
#include "support/analytics_capture.h"

namespace kelmar::test {
namespace {

using namespace framework;
using ::testing::HasSubstr;
using ::testing::Not;

class Page : public OpenViewModel {
 public:
  explicit Page(Journal& journal) : journal_(journal) {}

  Variant attach_params;
  std::function<void()> on_action;

 private:
  // Dereferences `params` unchecked: even `DidAttached(nullptr)` is expected to arrive here as a
  // map with two empty entries. The copy lets a test read the parameters after the call has ended.
  void OnViewAttached(const Variant* params) override {
    journal_.Note("OnViewAttached");
    attach_params = *params;
    OpenViewModel::OnViewAttached(params);
  }
  void OnViewDetached() override { journal_.Note("OnViewDetached"); }
  void OnViewDisposed() override { journal_.Note("OnViewDisposed"); }
  // The name is glued to the note, so {"name", "!"} gives "new params!", while a missing name adds
  // nothing and leaves plain "first params".
  void OnNewParams(const Variant* router_params, const Variant*, bool attaching) override {
    journal_.Note((attaching ? "first params" : "new params") + router_params->GetString("name"));
  }
  void HandleAction(int action, const Variant*) override {
    // An empty std::function throws when called, so tests that set no `on_action` depend on this
    // check.
    if (on_action) on_action();
    journal_.Note("action " + std::to_string(action));
  }
  // Counts before storing: the first attach puts 1 under "attach" and the second puts 2, which
  // shows whether the data was filled afresh.
  void InitStatelessData(Variant& data) override { data.Set("attach", ++attach_count_); }

  Journal& journal_;
  int attach_count_ = 0;
};

// One object plays all four observer roles. Notes ending in "<" and ">" bracket a step, so the
// journal shows which observer encloses the other as well as which hooks ran.
struct Watcher : module::IViewModelActionInterceptor,
                 module::IViewModelLifecycleListener,
                 ViewModel::IAttachDelegate,
                 ViewModel::IActionDelegate {
  using Runtime = module::IModuleRuntime;
  explicit Watcher(Journal& journal) : journal(journal) {}

  void OnViewModelActionBefore(Runtime*, int, int) override { journal.Note("interceptor<"); }
  void OnViewModelActionAfter(Runtime*, int, int) override { journal.Note("interceptor>"); }
  void OnViewModelAttachedBefore(Runtime*, int) override { journal.Note("interceptor<"); }
  void OnViewModelAttachedAfter(Runtime*, int) override { journal.Note("interceptor>"); }
  void OnViewModelDetachedBefore(Runtime*, int) override { journal.Note("interceptor<"); }
  void OnViewModelDetachedAfter(Runtime*, int) override { journal.Note("interceptor>"); }
  void OnAttachBefore(ViewModel*, const Variant*) override { journal.Note("delegate<"); }
  void OnAttachAfter(ViewModel*, const Variant*) override { journal.Note("delegate>"); }
  void OnDetachBefore(ViewModel*) override { journal.Note("delegate<"); }
  void OnDetachAfter(ViewModel*) override { journal.Note("delegate>"); }
  void OnViewModelDestroyed(ViewModel*) override { journal.Note("destroyed"); }
  void OnHandleActionBefore(ViewModel*, int, const Variant*, int) override {
    journal.Note("delegate<");
  }
  void OnHandleActionAfter(ViewModel*, int, const Variant*, int) override {
    journal.Note("delegate>");
  }
  // States are noted as raw numbers; 0 is detached, 5 is the state after an attach and 1 is
  // disposed.
  void OnLifecycleStateChanged(const Variant*, const Variant*, int from, int to) override {
    journal.Note(std::to_string(from) + " to " + std::to_string(to));
  }

  Journal& journal;
};

class ViewModelTest : public MvvmTest {
 protected:
  // Hands out plain pointers to `watcher_`. Tests that skip this call see only the page's own
  // notes, without state changes or brackets.
  void Watch() {
    Interceptors().AddViewModelActionInterceptor(&watcher_);
    Interceptors().AddViewModelLifecycleListener(&watcher_);
    page_->SetAttachDelegate(&watcher_);
    page_->SetActionDelegate(&watcher_);
  }
  // Throws away the notes of the attach, so that a test's next expectation starts from an empty
  // journal.
  void Attach() {
    page_->DidAttached(&GetEmptyVariant());
    journal_.Take();
  }
  ViewModel::PropCallback Receiver() {
    // Stores a copy of the value, because the pointer need not outlive the callback. The lambda
    // refers to the fixture through `this`.
    return [this](const Variant* value, const Variant*) { received_.push_back(*value); };
  }

  std::vector<Variant> received_;
  Watcher watcher_{journal_};
  // Declared last and therefore destroyed first: the watcher, the journal and `received_` still
  // exist if the page's destruction calls back into them.
  std::shared_ptr<Page> page_ = std::make_shared<Page>(journal_);
};

// The nesting differs by step. Interceptors enclose the delegate on attach and detach, but the
// delegate encloses the interceptors around an action. The state change is noted inside the
// brackets on attach and after them on detach.
TEST_F(ViewModelTest, HooksRunInOrderFromAttachToDestruction) {
  Watch();
  page_->DidAttached(nullptr);
  EXPECT_THAT(journal_.Take(), ElementsAre("interceptor<", "delegate<", "0 to 5", "OnViewAttached",
                                           "first params", "delegate>", "interceptor>"));
  EXPECT_EQ(page_->attach_params,
            (VariantMap{{"router_params", VariantMap()}, {"view_params", VariantMap()}}));

  page_->Handle(7);
  EXPECT_THAT(journal_.Take(),
              ElementsAre("delegate<", "interceptor<", "action 7", "interceptor>", "delegate>"));

  // The page is still attached here, so new router parameters reach it at once, with `attaching`
  // false.
  const Variant params = VariantMap{{"name", "!"}};
  page_->SetNewRouterParams(&params);
  page_->DidDetached();
  EXPECT_THAT(journal_.Take(),
              ElementsAre("new params!", "interceptor<", "delegate<", "OnViewDetached", "delegate>",
                          "interceptor>", "5 to 0"));

  page_->DidChangeLifecycleState(ViewLifecycle::kDisposed);
  // Disposal alone does not yield "destroyed"; that note needs the last owner to let go, and this
  // is the test's only pointer to the page.
  page_.reset();
  EXPECT_THAT(journal_.Take(), ElementsAre("0 to 1", "OnViewDisposed", "destroyed"));
  // The single error comes from the null passed to the first attach, which is logged but still
  // carried out.
  EXPECT_THAT(log_.Errors(), ElementsAre("params NULL!"));
}

// Pausing, detaching and handling an action leave no note on a page that was never attached. Once
// disposed, the page stays so through resume, attach and detach, and each closing hook is noted
// just once across all those calls.
TEST_F(ViewModelTest, DetachedOneCanOnlyBeAttachedOrDisposedAndDisposalIsFinal) {
  page_->DidChangeLifecycleState(ViewLifecycle::kPaused);
  page_->DidDetached();
  page_->Handle(7);
  EXPECT_THAT(journal_.Take(), IsEmpty());
  EXPECT_EQ(page_->LifecycleState(), ViewLifecycle::kDetached);

  Attach();
  page_->DidChangeLifecycleState(ViewLifecycle::kDisposed);
  page_->DidChangeLifecycleState(ViewLifecycle::kResumed);
  page_->DidAttached(nullptr);
  page_->DidDetached();
  EXPECT_THAT(journal_.Take(), ElementsAre("OnViewDisposed", "OnViewDetached"));
  EXPECT_EQ(page_->LifecycleState(), ViewLifecycle::kDisposed);
}

TEST_F(ViewModelTest, ContextHoldsThePagesRecordAndItsTagsUntilTheDetach) {
  // Both ids are given different values to show which one wins: the context reports the route's 7
  // as its "page_id", not 5.
  const Variant record = VariantMap{{"page_id", 5}, {"route_id", 7}, {"view_context", 42}};
  page_->DidAttached(&record);
  const auto context = page_->context();
  EXPECT_EQ(context->ToVariant().GetInt32("page_id"), 7);
  EXPECT_EQ(context->view_context().ToVariant(), (VariantMap{{"type", 1}, {"view_ref", 42}}));

  const auto tag = std::make_shared<int>();
  context->AddTag(tag);
  // One count belongs to the test and one to the context. The detach must bring it back to 1 while
  // the local `context` is still in scope.
  EXPECT_EQ(tag.use_count(), 2);
  page_->DidDetached();
  EXPECT_EQ(tag.use_count(), 1);
}

TEST_F(ViewModelTest, BindingDeliversEveryValueSetWhileAttached) {
  EXPECT_TRUE(page_->BindProp(7, Receiver()));
  // A property takes one binding at a time. Had the second been accepted, every later value would
  // appear twice in `received_`.
  EXPECT_FALSE(page_->BindProp(7, Receiver()));
  // Set before the attach, this value can be read back but is not in the delivered list.
  page_->SetPropValue(7, "stored");
  EXPECT_EQ(*page_->GetPropValue(7), "stored");

  Attach();
  page_->SetPropValue(7, 1);
  // Setting an equal value again is delivered again, hence 1, 1. The null set after it is
  // delivered too, and is expected to compare equal to true.
  page_->SetPropValue(7, 1);
  page_->SetPropValue(7, nullptr);
  EXPECT_THAT(received_, ElementsAre(1, 1, true));
}

TEST_F(ViewModelTest, UnbindingEndsDeliveryEvenWhileAStateHoldsTheProperty) {
  Attach();
  const auto title = page_->CreateState(1, "a");
  const auto count = page_->CreateState(2, 10);
  page_->BindProp(1, Receiver());
  // The last argument suppresses delivery of the current value: property 1 hands over "a" on
  // binding, whereas the 10 of property 2 never shows up.
  page_->BindProp(2, Receiver(), false);
  title.Set("b");

  EXPECT_TRUE(page_->UnbindProp(1));
  EXPECT_EQ(page_->GetPropValue(1), nullptr);
  title.Set("c");
  page_.reset();
  // The state outlives the view model that created it, and setting it then must neither fail nor
  // reach the receiver.
  count.Set(11);
  EXPECT_THAT(received_, ElementsAre("a", "b"));
}

// Trace: attaching `first` delivers 1, its change delivers 2, and switching to `second` delivers
// 20. The later 3 is absent because `first` no longer feeds the property.
TEST_F(ViewModelTest, PropertyFollowsItsLatestSource) {
  Attach();
  const ZXMutableValue<int> first(1), second(20);
  page_->BindProp(7, Receiver());
  page_->SetState(7, first);
  first.Set(2);
  page_->SetState(7, second);
  first.Set(3);
  EXPECT_THAT(received_, ElementsAre(1, 2, 20));
  EXPECT_EQ(page_->GetInspectorInfo().Get("properties").Get("7"), 20);
}

TEST_F(ViewModelTest, ViewAnswersARequestThroughItsSetResultHandler) {
  const Variant request = 21;
  const auto note = [&](const Variant* outcome) { received_.push_back(*outcome); };
  // With no handler bound, the request is only stored and `note` is not called. Binding a handler
  // later does not replay it: the one 42 comes from the second request, 21 doubled.
  page_->SetPropValueForResult(7, &request, note);
  EXPECT_EQ(*page_->GetPropResultValue(7), 21);

  page_->BindPropSetResult(7,
                           std::make_unique<ViewModel::SetResultHandler>(
                               [](const Variant* value, const ViewModel::ResultCallback& result) {
                                 const Variant doubled = value->AsInt32() * 2;
                                 result(&doubled);
                               }));
  EXPECT_FALSE(page_->BindPropSetResult(7, nullptr));
  page_->SetPropValueForResult(7, &request, note);
  EXPECT_THAT(received_, ElementsAre(42));
}

TEST_F(ViewModelTest, EachAttachRefillsStatelessDataAndReplaysWhatIsCollected) {
  const ZXMutableValue<int> source(1);
  page_->Collect(source, [&](const Variant& value) { received_.push_back(value); });
  // Attach counts are negated to tell them apart from source values. The first attach gives -1, 1
  // and then 2; the second gives -2 and 4, so stateless data comes before the replay and the 3 set
  // while detached is lost.
  page_->BindStateless(
      [&](const Variant* data, auto) { received_.push_back(-data->GetInt32("attach")); });
  Attach();
  source.Set(2);
  page_->DidDetached();
  source.Set(3);
  source.Set(4);
  Attach();
  EXPECT_THAT(received_, ElementsAre(-1, 1, 2, -2, 4));
}

TEST_F(ViewModelTest, StatefulDataIsAStateWithOptionalData) {
  EXPECT_EQ(page_->GetCurrentState(), StatefulViewModel::kNoState);
  const Variant data = "loaded";
  page_->SetStatefulData(3, &data);
  EXPECT_THAT(page_->GetStatefulData(), testing::FieldsAre(3, testing::Pointee(data)));
  // Setting a state without data drops the data of the previous one instead of keeping "loaded".
  page_->SetStatefulData(2);
  EXPECT_THAT(page_->GetStatefulData(), testing::FieldsAre(2, nullptr));
  page_->SetStatefulData(nullptr);
  EXPECT_EQ(page_->GetCurrentState(), StatefulViewModel::kNoState);
}

// The limit is exclusive: after 100 units a threshold of 101 is hit and one of 100 is not. Action
// 4 was never recorded, so even 500 misses.
TEST_F(ViewModelTest, ThresholdCatchesOnlyAQuickRepeatOfTheSameAction) {
  page_->RecordLastAction4Threshold(3);
  clock_.Advance(100);
  EXPECT_TRUE(page_->IsHitActionThreshold(3, nullptr, 101));
  EXPECT_FALSE(page_->IsHitActionThreshold(3, nullptr, 100));
  EXPECT_FALSE(page_->IsHitActionThreshold(4, nullptr, 500));
}

TEST_F(ViewModelTest, ActionFromAWorkerIsReportedMaskedAndRunsThere) {
  Attach();
  page_->SetType(9);
  const AnalyticsCapture analytics;
  SetCustomEventDelegate("MultiThread", [&](auto& name, auto&) { journal_.Note(name); });
  // Run on the test's own thread as a control: it must add neither a "MultiThread" note nor an
  // analytics event.
  page_->Handle(1);

  std::thread::id ran_on;
  page_->on_action = [&] { ran_on = std::this_thread::get_id(); };
  // Joining before the checks makes the worker's write to `ran_on` visible here without a lock.
  std::thread([&] {
    page_->Handle(7, VariantMap{{"password", "hunter2"}, {"city", "Oslo"}});
  }).join();
  SetCustomEventDelegate("MultiThread", nullptr);

  EXPECT_THAT(journal_.Take(), ElementsAre("action 1", "MultiThread", "action 7"));
  EXPECT_NE(ran_on, std::this_thread::get_id());
  auto events = analytics.Events("viewmodel_handle");
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0]["checkthread_type"], "9");
  EXPECT_EQ(events[0]["checkthread_action"], "7");
  EXPECT_THAT(events[0]["checkthread_desc"], AllOf(HasSubstr("Oslo"), Not(HasSubstr("hunter2"))));
}

// By default deferred work does not hold its view model, so "dropped" never runs; passing true
// keeps `kept` alive until its work is done. Two calls of `DeleteLater` still give a single
// "destroyed", and only once the clock runs.
TEST_F(ViewModelTest, DeferredWorkKeepsTheViewModelAliveOnlyWhenAsked) {
  page_->SafeExecuteModalFunc(journal_.Noting("dropped"));
  page_.reset();

  auto kept = std::make_shared<OpenViewModel>();
  auto deleted_later = std::make_shared<OpenViewModel>();
  kept->SafeExecuteModalFunc(journal_.Noting("ran"), true);
  deleted_later->SetAttachDelegate(&watcher_);
  deleted_later->DeleteLater();
  deleted_later->DeleteLater();
  kept.reset();
  deleted_later.reset();
  EXPECT_THAT(journal_.Take(), IsEmpty());

  clock_.RunUntilIdle();
  EXPECT_THAT(journal_.Take(), ElementsAre("ran", "destroyed"));
  EXPECT_FALSE(log_.Contains("ref_count is greater than 1"));
}

TEST_F(ViewModelTest, DestructionCancelsForgottenSubscriptionsOfModelsThatStillExist) {
  EmptyModel model;
  auto released = std::make_shared<EmptyModel>();
  model.Subscribe(1, 77, OnEvent({}));
  model.SubscribePriority(1, 0, 77, nullptr);
  released->Subscribe(1, 77, OnEvent({}));
  // Records name a model by its id, taken while the model exists. Of the three, the two for
  // `model` are logged and cancelled; the one for `released` is passed over, as that model is gone
  // by then.
  page_->RecordSubscribe(ObserverIdOf(&model), 77);
  page_->RecordPrioritySubscribe(ObserverIdOf(&model), 77);
  page_->RecordSubscribe(ObserverIdOf(released.get()), 77);

  released.reset();
  page_.reset();
  EXPECT_EQ(log_.Count("forget unsubscribe model type"), 2);
  EXPECT_FALSE(model.Unsubscribe(77));
  EXPECT_FALSE(model.UnsubscribePriority(77));
}

TEST_F(ViewModelTest, AListenerThatAnEarlierOneRemovesIsNotCalled) {
  struct Listener : module::IViewModelLifecycleListener {
    void OnLifecycleStateChanged(const Variant*, const Variant*, int, int) override {
      ++calls;
      // The list changes while it is being walked. `first` removes itself and `second`, so neither
      // local stays registered when the test returns.
      Interceptors().RemoveViewModelLifecycleListener(this);
      Interceptors().RemoveViewModelLifecycleListener(other);
    }
    Listener* other = nullptr;
    int calls = 0;
  } first, second;
  first.other = &second;
  Interceptors().AddViewModelLifecycleListener(&first);
  Interceptors().AddViewModelLifecycleListener(&second);

  std::make_shared<OpenViewModel>()->DidChangeLifecycleState(ViewLifecycle::kDisposed);
  EXPECT_EQ(first.calls, 1);
  EXPECT_EQ(second.calls, 0);
}

TEST_F(ViewModelTest, ProviderLetsInterceptorsSupplyAndReplaceViewModels) {
  using Pointer = std::shared_ptr<StatefulViewModel>;
  struct Provider : ViewModelProviderBaseImpl {
    using ViewModelProviderBaseImpl::ViewModelProviderBaseImpl;
    Pointer CreateViewModel(int) override { return std::make_shared<OpenViewModel>(); }
  };
  struct Supplier : module::IViewModelCreateInterceptor {
    Pointer OnCreateViewModel(module::IModuleRuntime*, int type) override {
      return type == 1 ? own : nullptr;
    }
    // The null returned for anything but `own` replaces what was built, so type 2 yields nothing
    // while the supplier is registered.
    Pointer OnViewModelCreated(module::IModuleRuntime*, Pointer built) override {
      return built == own ? built : nullptr;
    }
    Pointer own;
  };
  BareModule module("pages", {});
  Provider provider(&module);
  auto supplier = std::make_shared<Supplier>();
  supplier->own = page_;
  Interceptors().AddViewModelCreateInterceptor(supplier);

  EXPECT_EQ(provider.BuildViewModel(1), page_);
  EXPECT_EQ(page_->GetModuleRuntime(), &module);
  EXPECT_EQ(provider.BuildViewModel(2), nullptr);
  // Dropping the test's pointer is enough to end the interception, which shows that registration
  // does not keep the supplier alive.
  supplier.reset();
  EXPECT_NE(provider.BuildViewModel(2), nullptr);
}

}  // namespace
}  // namespace kelmar::test
