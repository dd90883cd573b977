/*
 * Checks that a list state passes the changes of its data source on to its observers, and that
 * scopes, state and list may end in different orders. The fixture observes through Describe, which
 * turns each change into a short text for the journal. The last test covers the EventDispatcher by
 * itself.
 */
#include "framework/mvvm/state/list_state.h"

#include "mvvm/mvvm_test.h"

namespace kelmar::test {
namespace {

using namespace framework;
using State = BaseListState;

State::List::Item ItemOf(int value) { return std::make_shared<VariantDataStruct>(value); }

// A visitor with one overload for each kind of change, so an insertion of 3 items at 1 reads
// "inserted 1 3".
struct Describe {
  static std::string Of(std::string text, std::initializer_list<uint64_t> numbers) {
    for (const uint64_t number : numbers) text += " " + std::to_string(number);
    return text;
  }
  std::string operator()(State::ListFullChanged) const { return "all"; }
  std::string operator()(State::ItemRangeInserted c) const {
    return Of("inserted", {c.start, c.count});
  }
  std::string operator()(State::ItemRangeRemoved c) const {
    return Of("removed", {c.start, c.count});
  }
  std::string operator()(State::ItemRangeChanged c) const {
    return Of("changed", {c.start, c.count});
  }
  std::string operator()(State::ItemRangeMoved c) const {
    return Of("moved", {c.from, c.to, c.count});
  }
};

class ListStateTest : public MvvmTest {
 protected:
  void Observe(AsyncScope& scope) {
    state_->Observe(
        scope, [this](const State::Change& change) { journal_.Note(change.Visit(Describe())); });
  }
  void Configure() {
    state_->ConfigureDataSource(list_, [](const TypedDataStruct& item) {
      // An item's type is its own number, so GetItemType reveals which item stands where.
      return static_cast<const VariantDataStruct&>(item).data.AsInt32();
    });
  }

  std::shared_ptr<State::List> list_ = std::make_shared<State::List>(State::List::Items{ItemOf(1)});
  std::shared_ptr<State> state_ = std::make_shared<State>();
  AsyncScope scope_;
};

TEST_F(ListStateTest, EarlyObserverHearsAFullChangeThenTheRangesUntilItsScopeEnds) {
  Observe(scope_);
  EXPECT_EQ(state_->Size(), 0u);
  Configure();
  // A second source is ignored: there is no further "all", and the changes to `list_` still
  // arrive.
  state_->ConfigureDataSource(std::make_shared<State::List>());
  // The list goes from 1 to 1 2 3 4, then 3 4 1 2 after the move, 3 4 1 9 after the set and 4 1 9
  // after the removal. Removing two items at 2 would run past the end, so it is refused and not
  // reported.
  list_->Insert(1, {ItemOf(2), ItemOf(3), ItemOf(4)});
  list_->Move(0, 2, 2);
  list_->Set(3, ItemOf(9));
  list_->Remove(0);
  EXPECT_FALSE(list_->Remove(2, 2));
  EXPECT_THAT(journal_.Take(),
              ElementsAre("all", "inserted 1 3", "moved 0 2 2", "changed 3 1", "removed 0 1"));

  std::vector<int> types;
  // Goes one index past the end on purpose, where the default type is expected.
  for (uint64_t i = 0; i <= state_->Size(); ++i) types.push_back(state_->GetItemType(i));
  EXPECT_THAT(types, ElementsAre(4, 1, 9, State::kDefaultItemType));

  scope_.Dispose();
  // Observing with a scope that has ended has no effect.
  Observe(scope_);
  list_->Reset({});
  EXPECT_THAT(journal_.Take(), IsEmpty());
}

TEST_F(ListStateTest, ObserverMayEndItsScopeAndTheListMayOutliveTheState) {
  // Ends the scope during the first notification, so the second observer in that scope must not
  // hear it.
  state_->Observe(scope_, [this](const State::Change&) { scope_.Dispose(); });
  Observe(scope_);
  Configure();

  AsyncScope later;
  Observe(later);
  // The state goes before the scope that observes it and before the list. Neither disposing the
  // scope nor adding an item may reach back into it.
  state_.reset();
  later.Dispose();
  list_->Add(ItemOf(2));
  EXPECT_THAT(journal_.Take(), IsEmpty());
}

TEST_F(ListStateTest, DispatcherCallsListenersAddedDuringAPassOnlyIfAskedAndNotForever) {
  // The false case comes first, while the log does not yet hold the message that the true case
  // causes.
  for (const auto& [same_pass, expected_calls] : {std::pair(false, 1), std::pair(true, 21)}) {
    EventDispatcher<int> dispatcher({same_pass});
    int calls = 0;
    EXPECT_TRUE(dispatcher.RegisterListener(&calls));
    EXPECT_FALSE(dispatcher.RegisterListener(&calls));
    // Each call registers the same pointer with a new number, which is not refused as a duplicate.
    // If the pass includes new listeners, each call thus brings another, until the dispatcher
    // stops after 21 calls and logs it.
    dispatcher.ForEachListener([&](int* count) { dispatcher.RegisterListener(count, ++*count); });
    EXPECT_EQ(calls, expected_calls);
    EXPECT_EQ(log_.Contains("Too many iterations"), same_pass);
  }
}

}  // namespace
}  // namespace kelmar::test
