/*
 * Drives a list of callbacks through changes made from inside its own walks: observers add,
 * remove, notify again or destroy the list while it is calling them. Observers append letters to a
 * shared string, so one comparison shows who ran, how often and in what order. ADD_FAILURE marks
 * an observer that no walk may reach.
 */
#include "base/observer_list.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

namespace {

using Observers = base::ObserverList<std::function<void()>>;

TEST(ObserverListTest, AWalkSurvivesWhateverItsObserversDoToTheList) {
  Observers list;
  std::string calls;
  Observers::Id first = 0;
  Observers::Id second = 0;
  // The captured string is long enough to need the heap, so reading name[0] after the observer has
  // removed itself would touch freed memory if the closure had been destroyed early.
  first = list.Add([&, name = std::string(40, 'a')] {
    list.Remove(first);
    list.Remove(second);
    for (int i = 0; i < 3; ++i) list.Add([&] { calls += 'n'; });
    calls += name[0];
  });
  second = list.Add([&] { calls += 'b'; });
  list.Add([&] { calls += 'c'; });

  list.Notify();
  // The second observer is removed before its turn, and the three added ones wait for the next
  // walk: "ac" first, then c and three n.
  EXPECT_EQ(calls, "ac");
  list.Notify();
  EXPECT_EQ(calls, "accnnn");
}

TEST(ObserverListTest, DestroyingTheListEndsTheWalk) {
  auto list = std::make_unique<Observers>();
  // Frees the list under the running Notify, which must then return without reading the list
  // again.
  list->Add([&] { list.reset(); });
  list->Add([] { ADD_FAILURE(); });
  list->Notify();
}

TEST(ObserverListTest, DestroyingTheListInANestedWalkEndsEveryWalk) {
  auto list = std::make_unique<Observers>();
  std::string calls;
  list->Add([&] {
    calls += 'a';
    // The size is 1 only in the outer call, so the nesting stops at one level: outer a, nested a,
    // then b destroys the list.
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

// Tells when the observer that holds it is destroyed.
struct Sentinel {
  explicit Sentinel(std::function<void()> on_destroyed) : on_destroyed(std::move(on_destroyed)) {}
  ~Sentinel() {
    // Calling an empty std::function throws, and a throw out of a destructor ends the program.
    if (on_destroyed) on_destroyed();
  }
  std::function<void()> on_destroyed;
};

TEST(ObserverListTest, AnObserverThatRemovesItselfLivesUntilTheWalkEnds) {
  // Each of the first two observers removes itself and then reads what it holds.
  for (const int removing : {0, 1}) {
    SCOPED_TRACE(removing);
    Observers list;
    std::vector<Observers::Id> ids;
    std::string calls;
    for (const char name : {'a', 'b', 'c'}) {
      // The id's index is taken before push_back adds it, so ids[index] is the observer's own id.
      // std::function needs a copyable closure; its copies share one Sentinel, which writes '~'
      // once, when the last copy goes.
      ids.push_back(
          list.Add([&, name, index = ids.size(), text = std::string(40, name),
                    sentinel = std::make_shared<Sentinel>([&calls, name] { calls += '~'; })] {
            if (static_cast<int>(index) == removing) {
              list.Remove(ids[index]);
              EXPECT_FALSE(calls.ends_with('~'));
            }
            calls += text[0];
          }));
    }
    list.Notify();
    EXPECT_EQ(calls, "abc~");
    list.Notify();
    EXPECT_EQ(calls, removing == 0 ? "abc~bc" : "abc~ac");
    EXPECT_EQ(list.size(), 2u);
  }
}

TEST(ObserverListTest, KeepsTheOrderAndTheIdsOfWhatRemains) {
  Observers list;
  std::string calls;
  const Observers::Id a = list.Add([&] { calls += 'a'; });
  const Observers::Id b = list.Add([&] { calls += 'b'; });
  EXPECT_TRUE(list.Remove(a));
  EXPECT_FALSE(list.Remove(a));
  const Observers::Id c = list.Add([&] { calls += 'c'; });
  // An id is not given out again, or a stale one would reach another observer.
  EXPECT_NE(c, a);
  list.Notify();
  EXPECT_EQ(calls, "bc");
  // Visiting a removed id calls nothing, so no '!' appears.
  list.Visit(a, [&](auto&) { calls += '!'; });
  list.Visit(b, [](auto& observer) { observer(); });
  EXPECT_EQ(calls, "bcb");
}

TEST(ObserverListTest, ARemovedObserverMayUseTheListAsItIsDestroyed) {
  Observers list;
  std::string calls;
  const Observers::Id first = list.Add([&, sentinel = std::make_shared<Sentinel>([&] {
                                             list.Add([&] { calls += 'n'; });
                                           })] { calls += 'a'; });
  list.Add([&] { calls += 'b'; });
  // Destroying the closure runs the sentinel, which adds to the list while Remove is still at
  // work; the new observer lands behind b.
  list.Remove(first);
  list.Notify();
  EXPECT_EQ(calls, "bn");
}

}  // namespace
