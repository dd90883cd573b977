/*
 * Checks the reactive value handles, their operators and the property sets that hold them, by what
 * observers hear, what a read returns and how much heap is taken. A test sets a mutable source,
 * the change runs through derived values such as maps, zips and flat maps, and a callback at the
 * end records it for comparison. Observers of one source are called in the order in which they
 * subscribed, and several tests arrange their handles so that one hears of a change before
 * another. The property tests run one fixture over two kinds of set, and the memory tests compare
 * two readings of the heap.
 */
#include <malloc.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "framework/zxui/foundation/reactive/zx_observable_properities.h"
#include "framework/zxui/foundation/reactive/zx_optional_value.h"
#include "framework/zxui/foundation/reactive/zx_value.h"
#include "support/log_capture.h"

#if defined(__SANITIZE_ADDRESS__)
#define KELMAR_ADDRESS_SANITIZER
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KELMAR_ADDRESS_SANITIZER
#endif
#endif
#ifdef KELMAR_ADDRESS_SANITIZER
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

using framework::MutableObservable;
using kelmar::test::LogCapture;
using testing::ElementsAre;
using testing::IsEmpty;

// The first value that a bound value has, and those that it then reports.
template <typename T>
struct History {
  explicit History(ZXValue<T> source) : value(std::move(source)) {
    // The callback keeps `this`, so a History must stay where it was built; the tests declare it
    // in place or emplace it into an optional. Passing `true` asks for a call at once, which makes
    // the current value the first entry. A source that has no value yet adds no such entry.
    value.AsObserver([this](const T& next) { seen.push_back(next); }, true);
  }

  // This handle carries the subscription as well as the value, so recording ends when the History
  // goes.
  ZXValue<T> value;
  std::vector<T> seen;
};

// The bytes that the program holds on the heap, as its allocator counts them. AddressSanitizer's
// allocator leaves `mallinfo2` at zero and keeps a count of its own.
long HeapInUse() {
#ifdef KELMAR_ADDRESS_SANITIZER
  return static_cast<long>(__sanitizer_get_current_allocated_bytes());
#else
  // The figure covers the whole process and counts chunks with the allocator's own rounding, so
  // only the difference between two readings means anything, and the tests leave some slack.
  return static_cast<long>(mallinfo2().uordblks);
#endif
}

// Setting an equal value again is dropped only when comparing it is cheap. Among these cases five
// elements are compared and six are not, and two levels of containers are compared and three are
// not. A shared pointer counts as changed, and so does NaN, which is not equal even to itself.
TEST(ValueTest, OnlySmallPlainValuesCountAsUnchanged) {
  const auto nested = [](Variant inner) { return Variant(VariantArray{std::move(inner)}); };
  const std::pair<Variant, bool> cases[] = {
      {"text", false},
      {VariantArray(5, 1), false},
      {VariantMap{{"a", nested(1)}}, false},
      {VariantArray(6, 1), true},
      {nested(nested(nested(1))), true},
      {nested(std::make_shared<int>()), true},
      {std::numeric_limits<double>::quiet_NaN(), true},
  };
  for (const auto& [value, counts_as_changed] : cases) {
    const ZXMutableValue<Variant> source(value);
    const History<Variant> history(source);
    source.Set(value);
    // Subscribing gives the first entry, so a size of 2 means that the repeated value was reported
    // and a size of 1 that it was dropped.
    EXPECT_EQ(history.seen.size() == 2, counts_as_changed) << value.ToString();
  }
}

// Changes the list of observers while it is being walked. In the first round `skipped` is removed
// before its turn and must stay silent, and `late` is added but has to wait for the next round.
// The second round then calls `last` and `late`, which gives "first last last late ".
TEST(ValueTest, ObserversMayComeAndGoDuringANotification) {
  const ZXMutableValue<int> source(0);
  // A handle holds one subscription at a time, so four observers of the same source need four
  // handles.
  ZXValue<int> first = source, skipped = source, last = source, late = source;
  std::string calls;
  first.AsObserver([&](int) {
    first.UnObserve();
    skipped.UnObserve();
    late.AsObserver([&](int) { calls += "late "; });
    calls += "first ";
  });
  skipped.AsObserver([&](int) { calls += "skipped "; });
  last.AsObserver([&](int) { calls += "last "; });
  source.Set(1);
  source.Set(2);
  EXPECT_EQ(calls, "first last last late ");
}

TEST(ValueTest, AValueCorrectedByAnObserverIsWhatEveryoneEndsUpWith) {
  const ZXMutableValue<int> source(0);
  ZXValue<int> limiter = source;
  // The callback sets the source from inside its own notification. `SetIfNotEqual` is what ends
  // the recursion: 50 becomes 10, and the nested call for 10 finds the source already at min(10,
  // 10) and changes nothing.
  limiter.AsObserver([&](int value) { source.SetIfNotEqual(std::min(value, 10)); });
  const History<int> doubled(source.Map([](int value) { return 2 * value; }));
  const History<int> through_another_handle(source.cell().AsWeakObservable());
  source.Set(50);
  // The limiter subscribed first, so the mapped value goes from 0 straight to 20 and never reports
  // 100.
  EXPECT_THAT(doubled.seen, ElementsAre(0, 20));
  // Only the last entry is compared; how often this handle hears of the correction is left open.
  EXPECT_EQ(through_another_handle.seen.back(), 10);
}

TEST(ValueTest, ASubscriptionMovesAndEndsWithItsHandle) {
  const ZXMutableValue<int> source(0);
  std::vector<int> seen;
  ZXObservableObject handle = source;
  handle.AsObserver([](const Variant&) { FAIL(); });
  // A second `AsObserver` on the same handle replaces the first, so the callback with `FAIL()`
  // must never run.
  handle.AsObserver([&](const Variant& value) { seen.push_back(value.AsInt32()); });
  ZXObservableObject moved = std::move(handle);
  // A clone shares the source but not the subscription, so ending the clone's leaves that of
  // `moved` in place.
  moved.Clone().UnObserve();
  source.Set(1);
  moved.Replay();
  // Assigning over the handle ends its subscription without a call for the 7. The two entries are
  // therefore the 1 from `Set` and the 1 from `Replay`, and the later 2 goes unheard.
  moved = Variant(7);
  source.Set(2);
  EXPECT_THAT(seen, ElementsAre(1, 1));
}

TEST(ValueTest, ACallbackMayDestroyItsOwnHandle) {
  const ZXMutableValue<int> source(0);
  // With `false` the callback runs inside `source.Set(1)`; with `true` it runs inside `AsObserver`
  // itself, so the handle is destroyed while one of its own methods is still on the stack.
  for (const bool notify_now : {false, true}) {
    auto value = std::make_unique<ZXValue<int>>(source.Map([](int n) { return n + 1; }));
    int calls = 0;
    value->AsObserver(
        [&](int) {
          value.reset();
          // The count is raised after the handle is gone. This reads the lambda's own captures, so
          // the callback has to outlive the handle that it was given to until it returns.
          ++calls;
        },
        notify_now);
    source.Set(1);
    source.Set(2);
    EXPECT_EQ(calls, 1);
  }
}

TEST(ValueTest, ReadingWithoutASourceIsLoggedAndGivesNothing) {
  const LogCapture log;
  // The mutable value is a temporary that dies at the end of this line, and the handle taken from
  // it does not keep it alive. Reading it gives the default of `int` and logs one error; a handle
  // that never had a source gives the same 0 under a different message.
  const ZXValue<int> orphan = ZXMutableValue<int>(3).AsValue();
  EXPECT_EQ(orphan.SnapshotValue(), 0);
  EXPECT_EQ(ZXValue<int>().SnapshotValue(), 0);
  EXPECT_THAT(log.Errors(),
              ElementsAre("weak observable is released!", "invalid ZXObservableObject"));
}

TEST(ValueTest, AConstantReadsObservesAndDerivesLikeAnyValue) {
  ZXObservableObject constant(Variant(7));
  EXPECT_TRUE(constant);
  EXPECT_TRUE(constant.IsStateless());
  EXPECT_EQ(constant.Clone().Value(), Variant(7));
  EXPECT_EQ(ZXValue<int>(constant.Clone()).Map([](int n) { return n * 2; }).SnapshotValue(), 14);

  std::vector<Variant> seen;
  constant.AsObserver([&](const Variant& value) { seen.push_back(value); }, true);
  constant.Replay();
  // One call comes from subscribing with `true` and the other from `Replay`. A constant has no
  // changes to report, so these are the only ways its observer is called.
  EXPECT_THAT(seen, ElementsAre(Variant(7), Variant(7)));
  EXPECT_TRUE(constant.IsStateless());

  const ZXObservableObject moved = std::move(constant);
  EXPECT_EQ(moved.Value(), Variant(7));
  EXPECT_FALSE(constant);  // NOLINT(bugprone-use-after-move): a moved-from handle is empty.
}

// A constant is told from a handle without one by a flag of its own, which must follow the value
// through every move: a null constant is still a constant, and what is moved over one replaces it.
TEST(ValueTest, AConstantOfAnyValueMovesAndIsReplacedWhole) {
  const LogCapture log;
  // Gives a handle made by `Map` rather than directly from a value, so that the assignments below
  // put a constant over such a handle and such a handle over a constant.
  const auto node = [](int n) {
    return ZXObservableObject(Variant(n)).Map([](const Variant& value) { return value; });
  };
  // The null and the number own no memory, while the long text and the shared pointer do, so a
  // move that copied or released the wrong member would show in the latter two.
  const Variant cases[] = {Variant(), Variant(7), Variant("a text too long to be kept inline"),
                           Variant(std::make_shared<int>(3))};
  for (const Variant& value : cases) {
    SCOPED_TRACE(value.ToString());
    ZXObservableObject constant(value);
    EXPECT_TRUE(constant);
    EXPECT_TRUE(constant.IsStateless());
    EXPECT_EQ(constant.Value(), value);

    ZXObservableObject moved(std::move(constant));
    EXPECT_FALSE(constant);  // NOLINT(bugprone-use-after-move): a moved-from handle is empty.
    EXPECT_EQ(moved.Value(), value);

    ZXObservableObject assigned = node(1);
    // The constant must displace the mapped value completely: the target reads as the constant,
    // its clone does too, and the handle moved from becomes empty.
    assigned = std::move(moved);
    EXPECT_FALSE(moved);  // NOLINT(bugprone-use-after-move)
    EXPECT_TRUE(assigned);
    EXPECT_EQ(assigned.Value(), value);
    EXPECT_EQ(assigned.Clone().Value(), value);

    assigned = node(2);
    EXPECT_EQ(assigned.Value(), Variant(2));
    assigned = ZXObservableObject(value);
    // An empty handle moved over a constant must clear the flag too, or the target would still
    // count as holding a value.
    assigned = ZXObservableObject();
    EXPECT_FALSE(assigned);
  }
  EXPECT_THAT(log.Errors(), IsEmpty());
}

// Most of a view's modifier values are constants, so they must not cost a node each.
TEST(ValueTest, ConstantsAndTheirCopiesTakeNoHeap) {
  constexpr int kCount = 1000;
  std::vector<ZXValue<int>> constants;
  // Room for both loops is taken before the first reading, so the vector's own storage does not
  // count and it does not grow in between.
  constants.reserve(2 * kCount);
  const long before = HeapInUse();
  for (int i = 0; i < kCount; ++i) constants.push_back(ZXValue<int>(i));
  for (int i = 0; i < kCount; ++i) constants.push_back(constants[i]);
  // The limit is 1000 bytes for 2000 handles, half a byte each, so even the smallest allocation
  // per handle would exceed it.
  EXPECT_LT(HeapInUse() - before, kCount);
  EXPECT_EQ(constants.back().SnapshotValue(), kCount - 1);
}

// A setting that is given a value without a source is still given, and follows what it was given.
TEST(OptionalValueTest, AnyValueGivenCountsAsSetUntilReset) {
  ZXOptionalValue<int> setting;
  EXPECT_FALSE(setting);
  EXPECT_EQ(setting.value_or(7).SnapshotValue(), 7);

  // This handle has no source, yet the setting counts as set: being set depends on the assignment
  // and not on whether the value can be read.
  setting = ZXValue<int>();
  EXPECT_TRUE(setting);

  const ZXMutableValue<int> source(1);
  setting = source;
  // The setting was bound before this change and reads 2 afterwards, so it keeps the link to the
  // source and not a copy of the 1.
  source.Set(2);
  EXPECT_EQ(setting->SnapshotValue(), 2);
  EXPECT_EQ(setting.value_or(7).SnapshotValue(), 2);

  const ZXOptionalValue<int> moved = std::move(setting);
  EXPECT_EQ((*moved).SnapshotValue(), 2);
  EXPECT_EQ(moved.value().SnapshotValue(), 2);
  // The reset acts on the setting that was moved from, and must not reach the value that `moved`
  // now holds.
  setting.reset();
  EXPECT_FALSE(setting);
  EXPECT_TRUE(moved);

  // What an optional of a value is given, it is given too.
  ZXOptionalValue<std::string> hint = "hint";
  EXPECT_EQ(hint->SnapshotValue(), "hint");
  hint = std::nullopt;
  EXPECT_TRUE(hint == std::nullopt);
  hint = std::string("again");
  EXPECT_FALSE(hint == std::nullopt);
  EXPECT_EQ(hint.value_or("none").SnapshotValue(), "again");
  const ZXOptionalValue<int> none = std::nullopt;
  EXPECT_FALSE(none);
}

TEST(OperatorTest, MapIsLazyAndDropsUnchangedResults) {
  // The source starts without any value, so subscribing with a first call has nothing to map and
  // the function does not run.
  const ZXMutableValue<int> source{MutableObservable()};
  int calls = 0;
  const History<int> tens(source.Map([&](int n) { return ++calls, n / 10; }));
  EXPECT_EQ(calls, 0);
  for (const int n : {11, 12, 25}) source.Set(n);
  // 11 gives 1, 12 gives 1 again and is dropped, and 25 gives 2.
  EXPECT_THAT(tens.seen, ElementsAre(1, 2));
}

TEST(OperatorTest, AMappedValueReadBeforeItHearsOfAChangeReportsItOnce) {
  const ZXMutableValue<int> source(1);
  std::optional<History<int>> doubled;
  std::vector<int> read;
  // This observer of the source comes before the mapped value and reads it.
  ZXValue<int> reader = source;
  // The callback looks into `doubled`, which is still empty here, so it has to be filled before
  // the first `Set`.
  reader.AsObserver([&](int) { read.push_back(doubled->value.SnapshotValue()); });
  doubled.emplace(source.Map([](int n) { return 2 * n; }));
  for (const int n : {2, 3, 3}) source.Set(n);
  EXPECT_THAT(read, ElementsAre(4, 6));
  // The early read computes 4 before the mapped value is told of the change, yet its own observer
  // must still hear of 4, and only once. The repeated 3 changes nothing and adds no entry to
  // either list.
  EXPECT_THAT(doubled->seen, ElementsAre(2, 4, 6));
}

TEST(OperatorTest, AMappedValueCorrectedByItsObserverEndsWithTheCorrection) {
  const ZXMutableValue<int> source(0);
  const ZXValue<int> doubled = source.Map([](int n) { return 2 * n; });
  ZXValue<int> limiter = doubled;
  // A result of 100 is cut to 20 and halved to 10 for the source, which maps back to 20; the
  // nested call then finds the source at 10 already and stops.
  limiter.AsObserver([&](int value) { source.SetIfNotEqual(std::min(value, 20) / 2); });
  const History<int> after_the_limiter(doubled);
  source.Set(50);
  // The later observer hears 20 twice, since the source changed twice, but never the 100 in
  // between.
  EXPECT_THAT(after_the_limiter.seen, ElementsAre(0, 20, 20));
  EXPECT_EQ(doubled.SnapshotValue(), 20);
}

TEST(OperatorTest, FilterKeepsTheLastAcceptedValue) {
  const ZXMutableValue<int> source(1);
  // The source starts at 1, which the filter rejects, so the history begins empty.
  const History<int> even(source.Filter([](int n) { return n % 2 == 0; }));
  for (const int n : {2, 3, 2, 5}) source.Set(n);
  // The second 2 follows a rejected 3 and is reported again: unlike a map, a filter passes on each
  // accepted value even if it equals the last one accepted.
  EXPECT_THAT(even.seen, ElementsAre(2, 2));
  EXPECT_EQ(even.value.SnapshotValue(), 2);
}

TEST(OperatorTest, FieldIgnoresTheOtherEntries) {
  const ZXMutableValue<Variant> source(VariantMap{{"list", VariantArray{1, 2}}});
  const History<int> second(source.observable().Field("list").Field(1));
  // Changes the first element and adds an entry, but the element at index 1 stays 2, so nothing is
  // reported until the next line makes it 3.
  source.Set(VariantMap{{"list", VariantArray{9, 2}}, {"other", 1}});
  source.Set(VariantMap{{"list", VariantArray{9, 3}}});
  EXPECT_THAT(second.seen, ElementsAre(2, 3));
}

TEST(OperatorTest, ZipCombinesItsInputsInOrderAndMayRepeatOne) {
  const LogCapture log;
  const ZXMutableValue<int> a(1), b(2);
  int calls = 0;
  const History<int> digits(ZXOperators::Zip(
      a, b, a, [&](int x, int y, int z) { return ++calls, 100 * x + 10 * y + z; }));
  a.Set(3);
  b.Set(4);
  // The inputs are the digits in the order a, b, a: 1, 2, 1 gives 121, then a = 3 gives 323 and b
  // = 4 gives 343. A state such as 321, with only one of the two places of `a` updated, must not
  // appear.
  EXPECT_THAT(digits.seen, ElementsAre(121, 323, 343));
  // One call for the first value and one for each `Set`, although `a` is an input twice.
  EXPECT_EQ(calls, 3);
  EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST(OperatorTest, ZipTakesAnyNumberOfInputs) {
  const ZXMutableValue<int> a(1), b(2);
  // Joining the digits as text shows the position of each input, so a swapped or lost one changes
  // the string.
  const auto join = [](auto... digits) { return (std::to_string(digits) + ...); };
  const History<std::string> five(ZXOperators::Zip(a, a, a, a, b, join));
  const History<std::string> seven(ZXOperators::Zip(a, a, a, a, a, b, a, join, 0));
  b.Set(3);
  EXPECT_THAT(five.seen, ElementsAre("11112", "11113"));
  EXPECT_THAT(seven.seen, ElementsAre("1111121", "1111131"));
}

TEST(OperatorTest, LogicAndComparisonsFollowTheirInputs) {
  const ZXMutableValue<int> a(1), b(2);
  const History<bool> both(ZXOperators::And(a != b, ZXOperators::Not(a == 3)));
  const History<bool> either(ZXOperators::Or(a == b, a == 3));
  for (const int n : {2, 3, 4}) a.Set(n);
  // At 3 the first condition turns true and the second false, so the result stays false and is not
  // repeated; the entries are for 1, 2 and 4.
  EXPECT_THAT(both.seen, ElementsAre(true, false, true));
  // At 2 the first comparison holds and at 3 the second, so the result stays true across both and
  // is reported once.
  EXPECT_THAT(either.seen, ElementsAre(false, true, false));
}

TEST(OperatorTest, AZipNeverMixesOldAndNewValuesOfOneSource) {
  using Derive = std::function<ZXValue<int>(const ZXValue<int>&)>;
  // Three routes to n + 1 that differ in how the change travels: a chain of two maps, a flat map
  // to a constant, and a flat zip that builds a new value from its input.
  const Derive ways_to_add_one[] = {
      [](const ZXValue<int>& n) {
        return n.Map([](int n) { return n + 1; }).Map([](int n) { return n; });
      },
      [](const ZXValue<int>& n) { return n.FlatMap([](int n) -> ZXValue<int> { return n + 1; }); },
      [](const ZXValue<int>& n) {
        return ZXObservableObject::FlatZip({n}, [](const auto& values) {
          return ZXObservableObject(Variant(values[0]->AsInt32() + 1));
        });
      },
  };
  for (size_t way = 0; way < std::size(ways_to_add_one); ++way) {
    // The value derived first hears of a change first, so both orders are tried.
    for (const bool above_first : {true, false}) {
      const ZXMutableValue<int> source(1);
      std::optional<ZXValue<int>> above, below;
      // Runs twice and makes each of the two values once, in the order that `above_first` asks
      // for.
      for (const bool make_above : {above_first, !above_first}) {
        if (make_above) {
          above = ways_to_add_one[way](source);
        } else {
          below = source.Map([](int n) { return n - 1; });
        }
      }
      // (n + 1) - (n - 1) is 2 for every n, so the zip must report a single value. Going from 2 to
      // 3 with the new `above` and the old `below` would give 4 - 1 = 3.
      const History<int> gap(ZXOperators::Zip(*above, *below, std::minus<int>()));
      // `above` is 3 only when the source is 2, and `below` is 2 only when it is 3. Both can hold
      // at once only if the old `above` meets the new `below`.
      const History<bool> never(ZXOperators::And(*above == 3, *below == 2));
      for (const int n : {2, 3, 4}) source.Set(n);
      EXPECT_THAT(gap.seen, ElementsAre(2)) << way << above_first;
      EXPECT_THAT(never.seen, ElementsAre(false)) << way << above_first;
    }
  }
}

// An observer that subscribed without a first call, and so never read the value itself, still
// hears of a change when another observer of the source was the first to read the value.
TEST(OperatorTest, AValueFirstReadDuringAChangeStillTellsItsObservers) {
  using Derive = std::function<ZXValue<int>(const ZXValue<int>&)>;
  const ZXMutableValue<int> other(100);
  const std::pair<const char*, Derive> ways[] = {
      {"map", [](const ZXValue<int>& n) { return n.Map([](int n) { return 2 * n; }); }},
      {"filter", [](const ZXValue<int>& n) { return n.Filter([](int n) { return n > 1; }); }},
      {"zip", [&](const ZXValue<int>& n) { return ZXOperators::Zip(n, other, std::plus<int>()); }},
  };
  for (const auto& [name, derive] : ways) {
    const ZXMutableValue<int> source(1);
    std::optional<ZXValue<int>> derived;
    std::vector<int> read;
    ZXValue<int> reader = source;
    // Subscribing before `derived` exists puts this observer ahead of it, so its read is the first
    // that the derived value gets, in the middle of the change.
    reader.AsObserver([&](int) { read.push_back(derived->SnapshotValue()); });
    derived = derive(source);
    std::vector<int> seen;
    derived->AsObserver([&](int value) { seen.push_back(value); });
    source.Set(2);
    source.Set(3);
    EXPECT_EQ(read.size(), 2u) << name;
    // Each change must reach the observer exactly once and with the value that the early read
    // returned, for example 4 and 6 for the map.
    EXPECT_EQ(seen, read) << name;
    EXPECT_EQ(derived->SnapshotValue(), read.back()) << name;
  }
}

// The inner value of a flat map may be one of the zip's own inputs; whichever of the two hears of
// its change first, the zip combines the new value with the value mapped from it.
TEST(OperatorTest, AZipOverAFlatMapAndItsInnerValueNeverMixesThem) {
  for (const bool flat_map_first : {true, false}) {
    const ZXMutableValue<int> choice(0), inner(1);
    // The choice is ignored and `inner` is always returned, so `inner` reaches the zip both
    // directly and through the flat map.
    const ZXValue<int> flat = choice.FlatMap([&](int) -> ZXValue<int> { return inner; });
    const ZXValue<int> tens = flat.Map([](int n) { return 10 * n; });
    // A flat map chooses its inner value when it is first read, and observes it from then on.
    if (flat_map_first) flat.SnapshotValue();
    // The result is 10 * n - 10 * n = 0 as long as both inputs belong to the same change; a new 2
    // beside the old 10 would give -10.
    const History<int> gap(
        ZXOperators::Zip(tens, inner, [](int mapped, int n) { return mapped - 10 * n; }));
    for (const int n : {2, 3}) inner.Set(n);
    EXPECT_THAT(gap.seen, ElementsAre(0)) << flat_map_first;
  }
}

TEST(OperatorTest, AFunctionMayLetGoOfTheValueThatRunsIt) {
  const ZXMutableValue<int> source(1);
  std::optional<ZXValue<int>> doubled, sum;
  std::vector<std::string> seen;
  // The functions read what they hold after they have let go of their values.
  doubled = source.Map([&, label = std::string("doubled ")](int n) {
    // Letting go of the value here drops the last handle to it while its function runs. The label
    // lives in the lambda itself, so the lambda must survive until it returns.
    doubled.reset();
    seen.push_back(label + std::to_string(2 * n));
    return 2 * n;
  });
  sum = ZXOperators::Zip(source, source.Map([](int n) { return n; }),
                         [&, label = std::string("sum ")](int x, int y) {
                           sum.reset();
                           seen.push_back(label + std::to_string(x + y));
                           return x + y;
                         });
  source.Set(2);
  source.Set(3);
  // Neither value was read before the first `Set`, so there is no entry for 1, and both are gone
  // before the source becomes 3.
  EXPECT_THAT(seen, ElementsAre("doubled 4", "sum 4"));
}

TEST(OperatorTest, FlatMapFollowsOnlyItsCurrentChoiceEvenIfThatIsItsParent) {
  const ZXMutableValue<int> choice(1), a(10), b(20);
  const History<int> chosen(choice.FlatMap([&](int n) -> ZXValue<int> {
    // The flat map follows its own parent here, so one change of `choice` is both a new choice and
    // a new inner value.
    if (n == 0) return choice;
    return n == 1 ? a : b;
  }));
  choice.Set(2);
  a.Set(11);
  b.Set(21);
  for (const int n : {0, 1, 2}) choice.Set(n);
  // The 11 set while `b` was chosen is not reported then, but appears when the choice returns to
  // `a`. Leaving choice 0 for 1 reports 11 alone, without a 1 from the parent that was followed
  // until then.
  EXPECT_THAT(chosen.seen, ElementsAre(10, 20, 21, 0, 11, 21));
}

TEST(OperatorTest, FlatZipMayChooseOneOfItsInputs) {
  const ZXMutableValue<int> a(1), b(2);
  const History<int> larger(
      ZXObservableObject::FlatZip({a, b}, [&](const auto& values) -> ZXObservableObject {
        return values[0]->AsInt32() > values[1]->AsInt32() ? a : b;
      }));
  a.Set(5);
  b.Set(9);
  a.Set(12);
  // The chosen value is also an input of the zip, so a change can arrive by two ways, yet each new
  // maximum is reported once.
  EXPECT_THAT(larger.seen, ElementsAre(2, 5, 9, 12));
}

// Every case runs on a set of its own on the heap and on one that keeps its state in itself, as a
// view's does.
class PropertiesTest : public testing::TestWithParam<bool> {
 protected:
  static std::unique_ptr<ZXObservableProperties> MakeSet(bool embedded) {
    if (embedded) return std::make_unique<ZXEmbeddedObservableProperties>();
    return std::make_unique<ZXObservableProperties>();
  }

  // Each call is recorded as the name followed by the value, such as "a3", so one list shows which
  // property was called, with what and in which order. Without flags, binding alone makes no call.
  void Bind(const std::string& name, ZXObservableObject value, unsigned flags = 0) {
    properties_->SetProperty(
        name, std::move(value),
        [this, name](const Variant& next) { calls_.push_back(name + next.ToString()); }, flags);
  }

  const ZXMutableValue<int> a_, b_, c_;
  std::unique_ptr<ZXObservableProperties> properties_ = MakeSet(GetParam());
  std::vector<std::string> calls_;
};

TEST_P(PropertiesTest, ResumingDeliversEachChangedPropertyOnceInNameOrder) {
  properties_->Pause();
  Bind("constant", Variant(9), ZXObservableProperties::kNotifyNow);
  Bind("b", b_);
  Bind("a", a_);
  Bind("urgent", c_, ZXObservableProperties::kDeliverWhilePaused);
  b_.Set(1);
  a_.Set(2);
  a_.Set(3);
  c_.Set(4);
  // A replay asked for during a pause must deliver nothing and keep the marks for `Resume`.
  properties_->ReplayDirtyProperties();
  EXPECT_THAT(calls_, ElementsAre("urgent4"));
  properties_->Resume();
  properties_->Resume();
  // `a` was set twice but is delivered once with its latest value, and the order is that of the
  // names, not of the changes. The second `Resume` finds nothing left to deliver.
  EXPECT_THAT(calls_, ElementsAre("urgent4", "a3", "b1", "constant9"));
}

TEST_P(PropertiesTest, ReplacingOrRemovingAPropertyEndsItsSubscription) {
  Bind("a", a_);
  // Binding the name again ends the subscription to `a_`, so setting it to 1 is not heard and only
  // `b_` reports under "a".
  Bind("a", b_);
  Bind("c", c_);
  properties_->RemoveProperty("c");
  a_.Set(1);
  b_.Set(2);
  c_.Set(3);
  EXPECT_THAT(calls_, ElementsAre("a2"));
  EXPECT_EQ(properties_->GetPropertiesValues(), Variant(VariantMap{{"a", 2}}));
}

// A view binds most of its constant properties without a callback, under names in snake case of
// which many are longer than a string keeps in itself ("default_alignment"); each must cost no more
// than its entry in a map of short names.
TEST_P(PropertiesTest, AConstantWithoutACallbackStaysInItsHandleWhateverItsName) {
  constexpr int kCount = 1000;
  // A plain map of the same handles under short names is the yardstick, so the limit below follows
  // the sizes of the platform.
  std::map<std::string, ZXObservableObject, std::less<>> entries;
  long before = HeapInUse();
  for (int i = 0; i < kCount; ++i) entries.emplace(std::to_string(i), Variant(i));
  const long heap_of_entries = HeapInUse() - before;

  for (const std::string prefix : {"", "default_alignment_"}) {
    SCOPED_TRACE(prefix);
    const auto name = [&](int i) { return prefix + std::to_string(i); };
    before = HeapInUse();
    for (int i = 0; i < kCount; ++i) properties_->SetProperty(name(i), Variant(i));
    // The slack is one byte for each property, too little for a separate copy of the name or a
    // node for the value. The second round adds its entries beside those of the first.
    EXPECT_LE(HeapInUse() - before, heap_of_entries + kCount);
    EXPECT_EQ(properties_->GetProperty(name(kCount - 1))->Value(), Variant(kCount - 1));
    EXPECT_TRUE(properties_->GetProperty(name(0))->IsStateless());
  }
}

TEST_P(PropertiesTest, NamesOfEveryLengthAreFoundInByteOrder) {
  // The lengths lie on both sides of those at which strings commonly move to the heap. Fourteen x
  // and a "b" must come before fifteen x although both have 15 bytes, so an order that looked only
  // at lengths or first bytes would fail. The index of each name is its value, which exposes a
  // lookup that finds a neighbour.
  const std::string names[] = {
      "b", "a", std::string(14, 'x'), std::string(15, 'x'), std::string(14, 'x') + "b",
      std::string(22, 'x'), std::string(23, 'x'), std::string(24, 'x'), std::string(25, 'x'),
      std::string(100, 'y'), "default_alignment", std::string(23, 'x') + "a",
      // A long name that every view binds, and one of its length.
      "native_semantics_node", "native_semantics_nodf"};
  for (int i = 0; i < static_cast<int>(std::size(names)); ++i) {
    properties_->SetProperty(names[i], Variant(i));
  }
  std::vector<std::string> visited;
  properties_->EnumProperties(
      [&](const char* name, ZXObservableObject&) { visited.emplace_back(name); });
  std::vector<std::string> sorted(std::begin(names), std::end(names));
  std::ranges::sort(sorted);
  EXPECT_EQ(visited, sorted);

  for (int i = 0; i < static_cast<int>(std::size(names)); ++i) {
    ASSERT_TRUE(properties_->HasProperty(names[i])) << names[i];
    EXPECT_EQ(properties_->GetProperty(names[i])->Value(), Variant(i)) << names[i];
    EXPECT_EQ(properties_->GetPropertiesValues().Get(names[i]), Variant(i)) << names[i];
  }
  // It shares its first 23 bytes with stored names and has the length of two of them, so only the
  // last byte tells that it is absent.
  EXPECT_FALSE(properties_->HasProperty(std::string(23, 'x') + "y"));
  EXPECT_EQ(properties_->RemoveProperty(names[9]).Value(), Variant(9));
  EXPECT_FALSE(properties_->HasProperty(names[9]));
  // Removing a name that is no longer there gives an empty handle.
  EXPECT_FALSE(properties_->RemoveProperty(names[9]));
}

// A name may be marked before a property of that name is bound; it is replayed once it is.
TEST_P(PropertiesTest, ANameMarkedBeforeItIsBoundIsReplayedOnResume) {
  properties_->MarkAllPropertiesClean();
  properties_->Pause();
  properties_->MarkPropertyDirty("later");
  properties_->MarkPropertyDirty("cleaned");
  Bind("later", a_);
  Bind("cleaned", b_);
  properties_->Resume();
  // The sources were never set, so the marks alone cause these calls, with the initial 0 and in
  // the order of the names.
  EXPECT_THAT(calls_, ElementsAre("cleaned0", "later0"));

  properties_->Pause();
  properties_->MarkPropertyDirty("later");
  properties_->MarkAllPropertiesClean();
  properties_->Resume();
  EXPECT_THAT(calls_, ElementsAre("cleaned0", "later0"));
}

// A replaced property's handle comes back without its subscription, even when nothing else is
// subscribed in its place.
TEST_P(PropertiesTest, RebindingWithoutACallbackEndsTheSubscription) {
  Bind("a", a_);
  // The removed handle is bound straight back without a callback, so a subscription left in it
  // would still record the change below. The value itself goes on following `a_`.
  properties_->SetProperty("a", properties_->RemoveProperty("a"));
  a_.Set(1);
  EXPECT_THAT(calls_, IsEmpty());
  EXPECT_EQ(properties_->GetProperty("a")->Value(), Variant(1));
}

TEST_P(PropertiesTest, AReplayMayPauseOrDestroyTheSet) {
  properties_->Pause();
  constexpr unsigned kNow = ZXObservableProperties::kNotifyNow;
  properties_->SetProperty(
      "a", a_, [&](const Variant&) { properties_->Pause(); }, kNow);
  Bind("b", b_, kNow);
  properties_->SetProperty(
      "c", c_, [&](const Variant&) { properties_.reset(); }, kNow);
  Bind("d", c_, kNow);
  // The callback of "a" pauses the set again, so the replay has to stop before "b" and keep the
  // rest marked.
  properties_->Resume();
  EXPECT_THAT(calls_, IsEmpty());
  // "a" is already delivered and must not run again, or it would pause once more. "b" is recorded,
  // then "c" destroys the set inside its own `Resume`, and "d" is never reached.
  properties_->Resume();
  EXPECT_THAT(calls_, ElementsAre("b0"));
}

TEST_P(PropertiesTest, DestroyingTheSetEndsTheSubscriptionsOfItsProperties) {
  Bind("a", a_);
  properties_->Pause();
  Bind("b", b_);
  // Leaves a delivery waiting for a `Resume` that never comes; destroying the set must drop it and
  // not deliver it.
  b_.Set(1);
  properties_.reset();
  a_.Set(2);
  b_.Set(3);
  EXPECT_THAT(calls_, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(OnTheHeapAndEmbedded, PropertiesTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? "Embedded" : "OnTheHeap";
                         });

// Every view binds the same few names, many of them longer than a string keeps in itself: a name
// is kept once for all the sets that bind it, and costs a set no more than the shortest does,
// whether as a constant or with a callback that a pause defers.
TEST(EmbeddedPropertiesTest, ANameThatEverySetBindsIsKeptOnce) {
  constexpr int kCount = 1000;
  const ZXMutableValue<int> source(0);
  std::vector<std::string> calls;
  const auto heap_of_binding = [&](std::string_view name, bool with_callback) {
    const auto bind = [&](ZXObservableProperties& set, int i) {
      if (!with_callback) {
        set.SetProperty(name, Variant(i));
        return;
      }
      set.SetProperty(name, source, [&calls, name](const Variant& value) {
        calls.push_back(std::string(name) + value.ToString());
      });
    };
    // Made before, so that the sets' own room is not counted.
    auto sets = std::make_unique<ZXEmbeddedObservableProperties[]>(kCount);
    // The first set pays for the shared copy of the name before the reading starts, so only what
    // each further set adds is measured.
    bind(sets[0], 0);
    const long before = HeapInUse();
    for (int i = 1; i < kCount; ++i) bind(sets[i], i);
    const long heap = HeapInUse() - before;
    ZXEmbeddedObservableProperties& last = sets[kCount - 1];
    if (with_callback) {
      // Every set observes the same source, so the others are unbound to leave exactly one call to
      // compare.
      for (int i = 0; i < kCount - 1; ++i) sets[i].RemoveProperty(name);
      last.Pause();
      source.Set(5);
      EXPECT_THAT(calls, IsEmpty());
      last.Resume();
      EXPECT_THAT(calls, ElementsAre(std::string(name) + "5")) << name;
      // Puts the source back for the next name. The last set is no longer paused and records this
      // change too, which is why the calls are cleared afterwards.
      source.Set(0);
      calls.clear();
    } else {
      EXPECT_EQ(last.GetProperty(name)->Value(), Variant(kCount - 1)) << name;
    }
    return heap;
  };
  for (const bool with_callback : {false, true}) {
    SCOPED_TRACE(with_callback);
    const long short_name = heap_of_binding("a", with_callback);
    for (const std::string_view name :
         {"letter_spacing_of_a_long_name", "line_height_of_a_label"}) {
      EXPECT_LE(heap_of_binding(name, with_callback), short_name + kCount) << name;
    }
  }
}

TEST(EmbeddedPropertiesTest, TakesNoHeapBesideItselfUntilAPropertyIsSet) {
  constexpr int kCount = 1000;
  // Covers the allocator's bookkeeping for the one array. It comes to about a byte for each set,
  // so an allocation made by every set, even by pausing, would exceed it.
  constexpr long kSlack = 1024;
  const long before = HeapInUse();
  const auto sets = std::make_unique<ZXEmbeddedObservableProperties[]>(kCount);
  for (int i = 0; i < kCount; ++i) sets[i].Pause();
  EXPECT_LE(HeapInUse() - before, long{kCount} * long{sizeof(sets[0])} + kSlack);
  EXPECT_FALSE(sets[0].HasProperty("a"));
}

}  // namespace
