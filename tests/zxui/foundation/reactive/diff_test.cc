/*
 * Checks two ways of describing how a list changes. The first tests compute a diff from two whole
 * lists, matching items by an id callback and finding updates by content or by a comparison
 * callback. The later ones start from a given change and map indexes from the old list to the new
 * and back, singly and through a sequence. Both use tables of short strings in which a letter
 * stands for an item.
 */
#include <numeric>

#include <gmock/gmock.h>

#include "framework/zxui/foundation/reactive/zx_algorithms.h"
#include "framework/zxui/foundation/reactive/zx_array_diff.h"

namespace zxui {
namespace {

using Algorithms::ZXDiffOption;
using Algorithms::ZXDiffResult;
using Algorithms::ZXIndexMove;
using testing::ElementsAre;
using testing::IsEmpty;

// Each letter is an item; its other case is the same item with another content.
ZXDiffResult Diff(std::string_view before, std::string_view after,
                  ZXDiffOption option = ZXDiffOption::kCompareElements) {
  // The id is the lower-case letter, so "a" and "A" match as one item. The comparison callback
  // answers true for equal and calls any "b" unequal, even to itself, which makes it visible
  // whether an option consults the callback or the content.
  return Algorithms::ZXDiff(
      VariantArray(before.begin(), before.end()), VariantArray(after.begin(), after.end()),
      [](const Variant& item) { return std::string(1, std::tolower(item.AsInt32())); },
      [](const Variant& item, const Variant&) { return item != Variant('b'); }, option);
}

TEST(ListDiffTest, TellsInsertsDeletesUpdatesAndMovesApart) {
  struct Case {
    const char *before, *after;
    std::set<int> inserts, deletes, updates;
    std::vector<ZXIndexMove> moves;
  };
  // Deletes use old indexes, inserts and updates new ones, and moves pair old with new. A shift
  // that inserts and deletes explain is no move: in "abc" to "xyaC", "c" lands at 2 - 1 + 2 = 3
  // and is only updated. In "abc" to "xCa" it would land at 2 - 1 + 1 = 2 but is at 1, so it
  // moved. Duplicates share an id, so one changed "a" marks both as updated.
  const Case cases[] = {
      {"", "", {}, {}, {}, {}},
      {"", "ab", {0, 1}, {}, {}, {}},
      {"ab", "", {}, {0, 1}, {}, {}},
      {"abc", "ac", {}, {1}, {}, {}},
      {"abc", "cab", {}, {}, {}, {{2, 0}, {0, 1}, {1, 2}}},
      {"abc", "xyaC", {0, 1}, {1}, {3}, {}},
      {"abc", "xCa", {0}, {1}, {1}, {{2, 1}, {0, 2}}},
      {"aa", "a", {}, {1}, {}, {}},
      {"a", "aa", {1}, {}, {}, {}},
      {"aa", "aA", {}, {}, {0, 1}, {}},
  };
  for (const Case& expected : cases) {
    SCOPED_TRACE(std::string(expected.before) + " to " + expected.after);
    const ZXDiffResult diff = Diff(expected.before, expected.after);
    EXPECT_EQ(diff.inserts(), expected.inserts);
    EXPECT_EQ(diff.deletes(), expected.deletes);
    EXPECT_EQ(diff.updates(), expected.updates);
    EXPECT_EQ(diff.moves(), expected.moves);
  }
}

TEST(ListDiffTest, TheOptionDecidesWhatIsAnUpdate) {
  // By equality, the callback alone decides: "b" is updated though its text is the same, and "a"
  // is not though its case changed. The raw value 2 reports neither.
  EXPECT_THAT(Diff("ab", "Ab", ZXDiffOption::kCompareByEquality).updates(), ElementsAre(1));
  EXPECT_THAT(Diff("ab", "Ab", ZXDiffOption{2}).updates(), IsEmpty());
}

TEST(ListDiffTest, FindsTheLastIndexOfAnId) {
  const ZXDiffResult diff = Diff("aba", "bc");
  EXPECT_EQ(diff.OldIndexFor("a"), 2);
  EXPECT_EQ(diff.NewIndexFor("c"), 1);
  EXPECT_EQ(diff.NewIndexFor("a"), -1);
}

TEST(ListDiffTest, AsksAboutEachItemOfLongListsOnlyOnce) {
  constexpr int kCount = 5000;
  VariantArray before(kCount);
  std::iota(before.begin(), before.end(), 0);
  int ids = 0, comparisons = 0;
  const ZXDiffResult diff = Algorithms::ZXDiff(
      before, VariantArray(before.rbegin(), before.rend()),
      [&](const Variant& item) { return ++ids, item.ToString(); },
      [&](const Variant&, const Variant&) { return ++comparisons, true; },
      ZXDiffOption::kCompareByEquality);
  EXPECT_EQ(std::ssize(diff.moves()), kCount);
  EXPECT_EQ(ids, 2 * kCount);
  EXPECT_EQ(comparisons, kCount);
}

TEST(ArrayDiffTest, MapsIndexesAsTheChangeMovesTheItems) {
  struct Case {
    ArrayDiff diff;
    std::string after, touched, text;
  };
  const std::string before = "abcde";
  // The last two changes have no valid effect and normalize to zeros. Their "XY" shares no letter
  // with the old list, so all indexes are expected to map to -1. Reloaded uses it too: it touches
  // only "ab", yet no index maps across it.
  const Case cases[] = {
      {ArrayDiff::Inserted{2, 3}, "abXYZcde", "cde", "[Inserted] range [2, 5)"},
      {ArrayDiff::Removed{1, 2}, "ade", "bc", "[Removed] range [1, 3)"},
      {ArrayDiff::Updated{4, 1}, "abcde", "e", "[Updated] range [4, 5)"},
      {ArrayDiff::Reloaded{0, 2}, "XY", "ab", "[Reloaded] range [0, 2)"},
      {ArrayDiff::Moved{1, 3}, "acdbe", "bcd", "[Moved] from 1 to 3"},
      {ArrayDiff::Moved{3, 1}, "adbce", "bcd", "[Moved] from 3 to 1"},
      {ArrayDiff::Swapped{0, 3}, "dbcae", "ad", "[Swapped] between 0 and 3"},
      {ArrayDiff::Inserted{-1, 3}, "XY", "", "[Inserted] range [0, 0)"},
      {ArrayDiff::Moved{2, 2}, "XY", "", "[Moved] from 0 to 0"},
  };
  for (const auto& [diff, after, touched, text] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(diff.ToString(), text);
    for (int i = 0; i < std::ssize(before); ++i) {
      // A letter missing from the other string makes find() return npos, which becomes -1 as an
      // int, the same value the mapping gives for an item with no counterpart.
      EXPECT_EQ(diff.ApplyMapping(i), static_cast<int>(after.find(before[i])));
      EXPECT_EQ(diff.CheckUpdated(i), touched.find(before[i]) != std::string::npos);
    }
    for (int i = 0; i < std::ssize(after); ++i) {
      EXPECT_EQ(diff.ApplyRMapping(i), static_cast<int>(before.find(after[i])));
    }
  }
}

TEST(ArrayDiffTest, SeveralChangesApplyInTheirOrder) {
  // Later changes see the indexes left by earlier ones. Old index 1 becomes 0 after the removal
  // and 2 after the insertion; old 4 becomes 3, then 5, and so is the one updated. Mapping back
  // undoes the changes from last to first.
  const std::vector<ArrayDiff> diffs = {ArrayDiff::Removed{0, 1}, ArrayDiff::Inserted{0, 2},
                                        ArrayDiff::Updated{5, 1}};
  EXPECT_EQ(ZXMapOldIndexToNew(0, diffs), -1);
  EXPECT_EQ(ZXMapOldIndexToNew(1, diffs), 2);
  EXPECT_EQ(ZXMapNewIndexToOld(1, diffs), -1);
  EXPECT_EQ(ZXMapNewIndexToOld(2, diffs), 1);
  EXPECT_TRUE(ZXCheckOldIndexUpdated(4, diffs));
  EXPECT_FALSE(ZXCheckOldIndexUpdated(5, diffs));
  // With no changes at all the result is -1, not the unchanged index.
  EXPECT_EQ(ZXMapOldIndexToNew(1, {}), -1);
}

}  // namespace
}  // namespace zxui
