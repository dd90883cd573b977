#include "base/observer_list.h"

#include <gmock/gmock.h>

namespace {

using Observers = base::ObserverList<std::function<void()>>;

TEST(ObserverListTest, AWalkSurvivesWhateverItsObserversDoToTheList) {
  Observers list;
  std::string calls;
  Observers::Id first = 0;
  Observers::Id second = 0;
  first = list.Add([&, name = std::string(40, 'a')] {
    list.Remove(first);
    list.Remove(second);
    for (int i = 0; i < 3; ++i) list.Add([&] { calls += 'n'; });
    calls += name[0];
  });
  second = list.Add([&] { calls += 'b'; });
  list.Add([&] { calls += 'c'; });

  list.Notify();
  EXPECT_EQ(calls, "ac");
  list.Notify();
  EXPECT_EQ(calls, "accnnn");
}

TEST(ObserverListTest, DestroyingTheListEndsTheWalk) {
  auto list = std::make_unique<Observers>();
  list->Add([&] { list.reset(); });
  list->Add([] { ADD_FAILURE(); });
  list->Notify();
}

TEST(ObserverListTest, DestroyingTheListInANestedWalkEndsEveryWalk) {
  auto list = std::make_unique<Observers>();
  std::string calls;
  list->Add([&] {
    calls += 'a';
    if (calls.size() == 1) list->Notify();
  });
  list->Add([&] {
    calls += 'b';
    list.reset();
  });
  list->Add([] { ADD_FAILURE(); });
  list->Notify();
  EXPECT_EQ(calls, "aab");
}

}  // namespace
