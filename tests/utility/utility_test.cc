#include <array>

#include <gmock/gmock.h>

#include "framework/utility/char_sequence.h"
#include "framework/utility/custom_event_manager.h"
#include "framework/utility/main_thread_executor.h"
#include "framework/utility/observable.h"
#include "framework/utility/variant_printing.h"
#include "support/log_capture.h"
#include "support/manual_clock.h"

namespace framework {
namespace {

using kelmar::test::LogCapture;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::Not;
using testing::Pair;

class CellTest : public testing::Test {
 protected:
  std::shared_ptr<Observable> Reader() const { return cell_.AsWeakObservable().lock(); }
  // A missing value is noted as -1.
  void Record(uint64_t id) {
    Reader()->Observe(id, [this](const Variant& value, const Variant& old_value) {
      changes_.emplace_back(value.AsInt32(-1), old_value.AsInt32(-1));
    });
  }

  MutableObservable cell_;
  std::vector<std::pair<int, int>> changes_;
};

TEST_F(CellTest, EverySetReportsTheNewAndTheOldValue) {
  Record(1);
  cell_.Set(1);
  MutableObservable(cell_).Set(1);
  EXPECT_FALSE(cell_.SetIfNotEqual(1));
  EXPECT_TRUE(cell_.SetIfNotEqual(2));
  EXPECT_EQ(*cell_.PickValue(), Variant(2));
  EXPECT_FALSE(cell_.SetIfNotEqual(std::shared_ptr<Variant>()));
  cell_.Set(3);
  cell_.Set(std::shared_ptr<Variant>());
  EXPECT_FALSE(cell_.HasValue());
  EXPECT_THAT(changes_, ElementsAre(Pair(1, -1), Pair(1, 1), Pair(2, 1), Pair(3, -1), Pair(-1, 3)));
}

TEST_F(CellTest, AnIdStandsForOneObserver) {
  for (const uint64_t id : {1, 2, 3, 2}) Record(id);
  EXPECT_TRUE(Reader()->UnObserve(1));
  EXPECT_FALSE(Reader()->UnObserve(1));
  Record(3);
  cell_.Set(5);
  EXPECT_EQ(changes_.size(), 2U);
}

TEST_F(CellTest, ANestedSetRunsToItsEndFirst) {
  Reader()->Observe(1, [this](const Variant& value, const Variant&) {
    if (value == Variant(1)) cell_.Set(2);
  });
  Record(2);
  cell_.Set(1);
  EXPECT_THAT(changes_, ElementsAre(Pair(2, 1), Pair(1, -1)));
}

TEST_F(CellTest, AnObserverMayDestroyTheCell) {
  const auto weak = cell_.AsWeakObservable();
  Reader()->Observe(1, [this](const Variant&, const Variant&) { cell_ = MutableObservable(); });
  Record(2);
  cell_.Set(1);
  EXPECT_TRUE(weak.expired());
  EXPECT_TRUE(changes_.empty());
}

const std::string kSmiley = "\xF0\x9F\x98\x80";

TEST(CharSequenceTest, WalksJoinOnlyThePairsWithinTheirRange) {
  using Visit = std::array<int, 3>;
  const CharSequence text = CharSequence::Of("a" + kSmiley + "b");
  const auto expect_walk = [&](int start, int end, const std::vector<Visit>& expected) {
    std::vector<Visit> seen;
    const auto note = [&](int first, int last, int code_point) {
      seen.push_back({first, last, code_point});
      return true;
    };
    text.ForEachCodePoint(start, end, note);
    EXPECT_THAT(std::exchange(seen, {}), ElementsAreArray(expected));
    text.ForEachCodePointReversed(start, end, note);
    EXPECT_THAT(seen, ElementsAreArray(expected.rbegin(), expected.rend()));
    EXPECT_EQ(text.CodePointCount(start, end), std::ssize(expected));
  };
  expect_walk(0, 4, {{0, 1, 'a'}, {1, 3, 0x1F600}, {3, 4, 'b'}});
  expect_walk(2, 4, {{2, 3, 0xDE00}, {3, 4, 'b'}});
  expect_walk(0, 2, {{0, 1, 'a'}, {1, 2, 0xD83D}});
  EXPECT_EQ(text.CodePointBefore(3), 0x1F600);
  EXPECT_EQ(text.CodePointCount(3, 1), -2);
  EXPECT_EQ(text.ToString(), "a" + kSmiley + "b");
}

TEST(CharSequenceTest, WalksReportAndCutBadRangesAndStopWhenTold) {
  const LogCapture log;
  const CharSequence text = CharSequence::Of("abcd");
  std::string seen;
  const auto until_c = [&](int, Char unit) {
    seen += unit.ToString();
    return unit != 'c';
  };
  text.ForEachChar(5, 2, until_c);
  text.ForEachChar(-3, 4, until_c);
  text.ForEachCharReversed(0, 10, until_c);
  EXPECT_EQ(seen, "abcdc");
  EXPECT_THAT(log.Errors(), ElementsAre("start > end: start = 5, end = 2", "start < 0: -3",
                                        "end > length: end = 10, length = 4"));
}

TEST(CharSequenceTest, EditsReachEveryHandleButNoSubSequence) {
  const CharSequence shared = CharSequence::Of("abc");
  const CharSequence own = shared.SubSequence(0, 99);
  EditableCharSequence text = EditableCharSequence::From(shared.Clone().ToVariant());
  text.Replace(1, 2, kSmiley + "xy", 2, 3);
  text.Insert(1, text);
  text.Append(text, 0, 2);
  EXPECT_EQ(shared.ToString(), "aaxcxcaa");
  text.Delete(3, 99);
  text.Insert(-5, "<");
  EXPECT_EQ(shared.ToString(), "<aax");
  EXPECT_EQ(own.ToString(), "abc");
  EXPECT_EQ(CharSequence::Of(std::string("a\0b", 3)).Length(), 1);
}

TEST(VariantPrintingTest, MasksPrivateAndGivenKeysAtAnyDepth) {
  const Variant value = VariantMap{
      {"room", VariantMap{{"meeting_password", "hunter2"}, {"id", "r17"}}}, {"token", "t0k"}};
  EXPECT_THAT(VariantToStringWithout(&value, {}),
              AllOf(Not(HasSubstr("hunter2")), HasSubstr("r17"), HasSubstr("t0k")));
  EXPECT_THAT(VariantToStringWithout(&value, {"token"}),
              AllOf(Not(HasSubstr("hunter2")), Not(HasSubstr("t0k"))));
  EXPECT_THAT(VariantArrayToString({value}), Not(HasSubstr("hunter2")));
  EXPECT_EQ(VariantArrayToString({7, 8}), "array.len:2 => [\n 0: 7 1: 8]\n");
  EXPECT_EQ(VariantToString(static_cast<const Variant*>(nullptr)), "null");
}

TEST(CustomEventTest, ANameKeepsItsDelegateUntilThatIsCleared) {
  const LogCapture log;
  std::vector<std::string> heard;
  const auto once = [&](const std::string& name, const CustomEventParams& params) {
    SetCustomEventDelegate(name, nullptr);
    heard.push_back(params.at("key"));
  };
  EXPECT_TRUE(SetCustomEventDelegate("event", once));
  EXPECT_FALSE(SetCustomEventDelegate("event", [](const auto&, const auto&) { FAIL(); }));
  for (const char* value : {"first", "second"}) DispatchCustomEvent("event", {{"key", value}});
  EXPECT_TRUE(SetCustomEventDelegate("event", once));
  DispatchCustomEvent("event", {{"key", "third"}});
  EXPECT_THAT(heard, ElementsAre("first", "third"));
  EXPECT_THAT(log.Errors(), ElementsAre("custom event exist: event"));
}

TEST(MainThreadExecutorTest, RunsAtOnceUnlessDelayed) {
  kelmar::test::ManualClock clock;
  int runs = 0;
  MainThreadExecutor::GetInstance()->PostDelayed([&] { ++runs; }, 10);
  MainThreadExecutor::GetInstance()->Post([&] { ++runs; });
  EXPECT_EQ(runs, 1);
  clock.Advance(10);
  EXPECT_EQ(runs, 2);
}

}  // namespace
}  // namespace framework
