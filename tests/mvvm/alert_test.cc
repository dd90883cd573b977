/*
 * Checks how alerts, toasts and loading indicators of several view models take turns on the
 * screen, and then the Dispatcher on its own. Screen joins a view model to a view layer whose
 * callbacks write to the journal, and its Answer plays the user's reply. Each test drives these
 * and compares the notes made since the journal was last taken, so both the order and the absence
 * of a note count.
 */
#include "framework/mvvm/view_model/alert_builder.h"
#include "framework/mvvm/view_model/dispatcher.h"
#include "mvvm/mvvm_test.h"

namespace kelmar::test {
namespace {

using namespace framework;
using AlertBuilder = UIViewModel::AlertBuilder;

// A view model together with a view layer that notes what it is asked to do.
class Screen : public ViewModel::IAlertDelegate {
 public:
  Screen(Journal& journal, const std::string& name) : journal_(journal) {
    const auto build = [this](Variant* params, ViewModel::InteractiveFunc answer) {
      last_params = *params;
      // Toasts use this builder too and have no title, so their content names them in the journal.
      items_[++last_id] = {params->GetString("title", params->GetString("content")),
                           std::move(answer)};
      return last_id;
    };
    const auto dispose = [this, name](int64_t id) {
      // Runs while the item is still in the map, so the hook can answer the alert that is being
      // closed.
      if (on_dispose) on_dispose(id);
      journal_.Note(name + " closes " + items_[id].text);
      items_.erase(id);
    };
    const auto show = [this, name](int64_t id) {
      journal_.Note(name + " shows " + items_.at(id).text);
      if (on_show) on_show(id);
    };
    view_model->BindAlertUI(build, show, dispose, [](int64_t, Variant*) {});
    view_model->BindToastUI(build, dispose, [this](int64_t) { journal_.Note("touched"); });
  }
  // The items, the hooks and `last_id` are declared after the view model and would be destroyed
  // before it. Resetting it here keeps them alive for callbacks it may still make.
  ~Screen() override { view_model.reset(); }

  int64_t Show(const std::string& title, uint32_t priority) {
    AlertBuilder(view_model.get()).SetTitle(title).SetPriority(priority).Show();
    // The build callback has set this id even if the alert has to wait for its turn, so a test can
    // answer or dispose of it later.
    return last_id;
  }
  void Answer(int64_t id) { items_.at(id).answer(id, 1, nullptr); }

  void OnAlertInteractiveFuncExecuteBefore(ViewModel*, int64_t, int, Variant*) override {
    journal_.Note("before");
  }
  void OnAlertInteractiveFuncExecuteAfter(ViewModel*, const Variant*) override {
    journal_.Note("after");
  }

  std::shared_ptr<OpenViewModel> view_model = std::make_shared<OpenViewModel>();
  std::function<void(int64_t)> on_show, on_dispose;
  Variant last_params;
  int64_t last_id = 0;

 private:
  struct Item {
    std::string text;
    ViewModel::InteractiveFunc answer;
  };

  Journal& journal_;
  std::map<int64_t, Item> items_;
};

// Two view models, so that the tests can tell whether alerts of one hold back those of the other.
// They share one journal, which gives a single order of events.
class AlertTest : public MvvmTest {
 protected:
  Screen a_{journal_, "a"};
  Screen b_{journal_, "b"};
};

TEST_F(AlertTest, ViewLayerReceivesTheDefaultsAndTheEventId) {
  // Create builds the view but does not show it, which is why the journal stays empty. The event
  // id is spelled out, so a change in how it is derived fails here.
  AlertBuilder(a_.view_model.get()).SetTitle("a").SetContent("b").SetPriority(4).Create();
  EXPECT_EQ(a_.last_params, (VariantMap{{"alert_modal", false},
                                        {"alert_frozen_mode", true},
                                        {"alert_topmost", true},
                                        {"alert_type", 1},
                                        {"title", "a"},
                                        {"content", "b"},
                                        {"alert_priority", 4},
                                        {"priority", 4},
                                        {"event_id", "alert_29945199184625174"}}));
  EXPECT_THAT(journal_.Take(), IsEmpty());
}

TEST_F(AlertTest, EqualPrioritiesTakeTurnsAndAHigherOneCovers) {
  // "first" shows, and "second" waits because 5 does not beat 5. "urgent" with 9 covers "first"
  // without closing it. "plain" has priority 0 and shows at once, whatever else is open.
  const int64_t first = a_.Show("first", 5);
  b_.Show("second", 5);
  const int64_t urgent = b_.Show("urgent", 9);
  b_.Show("plain", 0);
  EXPECT_THAT(journal_.Take(), ElementsAre("a shows first", "b shows urgent", "b shows plain"));

  // "first" was only covered, so it is not shown again when "urgent" closes. "second" has to wait
  // until "first" is answered as well.
  b_.Answer(urgent);
  a_.Answer(first);
  EXPECT_THAT(journal_.Take(), ElementsAre("b closes urgent", "a closes first", "b shows second"));
}

TEST_F(AlertTest, DestroyingOrDisposingAViewModelLetsTheNextAlertShow) {
  Screen c(journal_, "c");
  a_.Show("first", 5);
  a_.Show("never", 5);
  b_.Show("second", 5);
  c.Show("third", 5);
  // Takes the waiting "never" along, so the turn passes to "second". Disposing b_ then closes
  // "second" and frees the turn for "third". A disposed view model also refuses to create new
  // alerts.
  a_.view_model.reset();
  b_.view_model->DidChangeLifecycleState(ViewLifecycle::kDisposed);
  EXPECT_THAT(journal_.Take(),
              ElementsAre("a shows first", "b shows second", "b closes second", "c shows third"));
  EXPECT_EQ(AlertBuilder(b_.view_model.get()).Create(), UIViewModel::kInvalidId);
}

TEST_F(AlertTest, TwinsDoNotEndTheEventOfAnotherAlert) {
  a_.Answer(a_.Show("twin", 5));
  const int64_t blocker = b_.Show("blocker", 5);
  b_.Show("twin", 5);
  // The twin of b_ is waiting behind "blocker" now. Here a_ disposes of a waiting twin and of one
  // with priority 0, and is then destroyed. None of this may remove the waiting twin of b_, which
  // differs only in its view model.
  a_.view_model->DisposeAlert(a_.Show("twin", 5));
  a_.view_model->DisposeAlert(a_.Show("twin", 0));
  a_.view_model.reset();
  // Drops the notes of the preparation, so that only what follows the blocker's answer is
  // compared.
  journal_.Take();

  b_.Answer(blocker);
  EXPECT_THAT(journal_.Take(), ElementsAre("b closes blocker", "b shows twin"));
}

TEST_F(AlertTest, AnswerRunsBetweenTheHooksAndDropsANestedOne) {
  a_.view_model->SetAlertDelegate(&a_);
  const int64_t other = a_.Show("other", 0);
  const auto answer = [&](int64_t, int, Variant*) {
    journal_.Note("answer");
    // Answers a second alert while the first answer is still running. That one is dropped: "other"
    // is neither closed nor given its own "before" and "after".
    a_.Answer(other);
  };
  a_.Answer(a_.view_model->BuildAndShowAlert(a_.view_model.get(), "ask", "", "Yes", "No", answer));
  EXPECT_THAT(journal_.Take(), ElementsAre("a shows other", "a shows ask", "before", "answer",
                                           "after", "a closes ask"));
  EXPECT_TRUE(a_.view_model->IsAlertExisted(other));

  // Without automatic dismissal an answer leaves the alert open.
  const int64_t sticky = AlertBuilder(a_.view_model.get()).SetAutoDismiss(false).Create();
  a_.Answer(sticky);
  EXPECT_TRUE(a_.view_model->IsAlertExisted(sticky));
}

TEST_F(AlertTest, ViewLayerMayAnswerWhileItShowsOrClosesAnAlert) {
  a_.on_show = [&](int64_t id) { a_.Answer(id); };
  // The alert is answered again while it closes. The second answer has to be ignored, or closing
  // would start over inside itself. The single "a closes modal" shows that it is, and "next" still
  // gets its turn.
  a_.on_dispose = a_.on_show;
  a_.Show("modal", 5);
  b_.Show("next", 5);
  EXPECT_THAT(journal_.Take(), ElementsAre("a shows modal", "a closes modal", "b shows next"));
}

TEST_F(AlertTest, DialogInterceptorsEncloseAlertsAndLoadingIndicators) {
  struct Dialogs : module::IUIDialogInterceptor {
    explicit Dialogs(Journal& journal) : journal(journal) {}
    void OnDialogShow(const char* kind) override { journal.Note(std::string("+") + kind); }
    void OnDialogDismiss(const char* kind) override { journal.Note(std::string("-") + kind); }
    Journal& journal;
  } dialogs(journal_);
  Interceptors().AddUIDialogInterceptor(&dialogs);

  // No loading view is bound yet, so neither the interceptor nor the journal hears of this one.
  a_.view_model->ShowLoading("unbound");
  a_.view_model->BindLoadingUI([&](int64_t, int code, Variant* args) {
    journal_.Note(std::to_string(code) + (args ? args->GetString("msg") : ""));
  });
  a_.view_model->ShowLoading("Wait");
  a_.view_model->DisposeLoading();
  a_.Answer(a_.Show("x", 0));
  // The interceptor is told before the first view appears and after the last one has gone. Code 1
  // shows the indicator with its message and code 2 hides it.
  EXPECT_THAT(journal_.Take(), ElementsAre("+Loading", "1Wait", "2", "-Loading", "+Alert",
                                           "a shows x", "a closes x", "-Alert"));
  // The interceptor is a local object, so it has to be removed before the test returns.
  Interceptors().RemoveUIDialogInterceptor(&dialogs);
}

TEST_F(AlertTest, ToastReplacesTheLastOneOfAnyViewModel) {
  a_.Answer(a_.view_model->ShowToast(3, "Saved", 500));
  EXPECT_EQ(a_.last_params, (VariantMap{{"icon", 3},
                                        {"content", "Saved"},
                                        {"duration", 500},
                                        {"flags", 0},
                                        {"scheme", ""},
                                        {"word_break", 1}}));
  // Empty content and a duration of 0 are both refused with -1, and a refused toast leaves "Saved"
  // on the screen. Answering that toast earlier did not close it either.
  EXPECT_EQ(b_.view_model->ShowToast(0, "", 500), -1);
  EXPECT_EQ(b_.view_model->ShowToast({.content = "Sent", .duration = 0}), -1);
  EXPECT_THAT(journal_.Take(), ElementsAre("touched"));

  // The id is 1 because the refused toasts never reached the view layer of b_. "Saved" is closed
  // although it belongs to a_.
  EXPECT_EQ(b_.view_model->ShowToast({.content = "Sent"}), 1);
  EXPECT_THAT(journal_.Take(), ElementsAre("a closes Saved"));
}

class DispatcherTest : public MvvmTest {
 protected:
  // The first callback notes the id when the event gets its turn. The second one notes that a
  // later event with the same id was turned away because of it.
  module::Event EventOf(const std::string& id, uint32_t priority) {
    return {id, priority, journal_.Noting(id), journal_.Noting(id + " is in the way")};
  }

  module::Dispatcher dispatcher_;
};

TEST_F(DispatcherTest, RefusesDuplicatesPriorityZeroAndEventsThatWillNotWait) {
  EXPECT_EQ(dispatcher_.Enqueue(EventOf("a", 5)), "a");
  EXPECT_EQ(dispatcher_.Enqueue(EventOf("a", 9)), "");
  EXPECT_EQ(dispatcher_.Enqueue(EventOf("b", 0)), "");
  // This event would have to wait behind "a", and its should_continue says no. The next one has no
  // such callback, so it is queued under a generated id.
  EXPECT_EQ(dispatcher_.Enqueue({.priority = 4, .should_continue = [] { return false; }}), "");
  EXPECT_THAT(dispatcher_.Enqueue({.priority = 4}), testing::MatchesRegex("default_[0-9]+_0"));
  EXPECT_THAT(journal_.Take(), ElementsAre("a", "a is in the way"));
}

TEST_F(DispatcherTest, EventThatMayNotCoverWaitsAndThenGoesFirst) {
  module::Event jealous = EventOf("jealous", 5);
  // Both later events have a higher priority than 5 but must wait, because "jealous" lets nothing
  // cover it. Once it finishes, 9 goes before 7 although it came later.
  jealous.allow_cover = [](const module::Event&) { return false; };
  dispatcher_.Enqueue(jealous);
  dispatcher_.Enqueue(EventOf("urgent", 7));
  dispatcher_.Enqueue(EventOf("more urgent", 9));
  EXPECT_THAT(journal_.Take(), ElementsAre("jealous"));
  dispatcher_.Finish("jealous");
  EXPECT_THAT(journal_.Take(), ElementsAre("more urgent"));
}

TEST_F(DispatcherTest, FinishedIdCanBeEnqueuedAgainWithoutItsOldEntryComingBack) {
  dispatcher_.Enqueue({"blocker", 9});
  dispatcher_.Enqueue({"x", 3, journal_.Noting("old")});
  // Finishes "x" while it is still waiting. Were its entry with priority 3 left behind, it would
  // come up before "last" with priority 1, and "old" would be noted.
  dispatcher_.Finish("x");
  dispatcher_.Enqueue({"x", 5, journal_.Noting("new")});
  dispatcher_.Enqueue(EventOf("last", 1));
  dispatcher_.Finish("blocker");
  dispatcher_.Finish("x");
  EXPECT_THAT(journal_.Take(), ElementsAre("new", "last"));
}

TEST_F(DispatcherTest, CallbacksMayEmptyTheQueue) {
  // The callback ends its own event and then reads its captured text. Forty characters do not fit
  // the inline buffer of the common string implementations, so a callback destroyed by Finish
  // would read freed memory here.
  dispatcher_.Enqueue({"brief", 5, [this, text = std::string(40, 'x')] {
                         dispatcher_.Finish("brief");
                         journal_.Note(text);
                       }});
  // Asked whether "high" may cover it, this event finishes both. The queue is then empty although
  // the answer is yes, so "high" must not run, and "next" runs at once.
  dispatcher_.Enqueue({.event_id = "low", .priority = 1, .allow_cover = [&](const auto& incoming) {
                         dispatcher_.Finish(incoming.event_id);
                         dispatcher_.Finish("low");
                         return true;
                       }});
  dispatcher_.Enqueue(EventOf("high", 5));
  dispatcher_.Enqueue(EventOf("next", 1));
  EXPECT_THAT(journal_.Take(), ElementsAre(std::string(40, 'x'), "next"));
}

}  // namespace
}  // namespace kelmar::test
