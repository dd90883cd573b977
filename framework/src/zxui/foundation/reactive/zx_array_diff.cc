/*
 * Describes single changes to an array and carries indexes across them, from old to new and back.
 * Each ArrayDiff holds a kind and two numbers, which are start and count for a range, or two
 * positions for a move or a swap. The free functions chain a list of changes, each of which counts
 * in the positions that the one before it left. An index that no longer has a counterpart becomes
 * kGone, and the mapping walks stop there.
 */
#include "framework/zxui/foundation/reactive/zx_array_diff.h"

#include <algorithm>

namespace zxui {
namespace {

constexpr int kGone = -1;

bool IsRange(int start, int count) { return start >= 0 && count > 0; }
bool IsPair(int a, int b) { return a >= 0 && b >= 0 && a != b; }
// Subtracting avoids start + count, which could overflow for a range near the top of int.
bool InRange(int index, int start, int count) { return index >= start && index - start < count; }
bool Between(int index, int a, int b) { return index >= std::min(a, b) && index <= std::max(a, b); }

int AfterInsertion(int index, int start, int count) {
  return index < start ? index : index + count;
}

int AfterRemoval(int index, int start, int count) {
  if (index < start) return index;
  return InRange(index, start, count) ? kGone : index - count;
}

// The items between the two ends shift by one towards the place that was left. Moving 1 to 3 sends
// 1 to 3, 2 to 1 and 3 to 2; moving 3 to 1 sends 3 to 1, 1 to 2 and 2 to 3.
int AfterMove(int index, int from, int to) {
  if (!Between(index, from, to)) return index;
  if (index == from) return to;
  return index < from ? index + 1 : index - 1;
}

}  // namespace

// An invalid change keeps its kind but has its numbers zeroed, so ToString still names the kind
// while both mappings give kGone for any index.
ArrayDiff::ArrayDiff(Kind kind, int first, int second, bool valid)
    : kind_(kind), first_(valid ? first : 0), second_(valid ? second : 0), valid_(valid) {}

// The range is not checked, and mapping ignores it: a reload loses all indexes, inside the range
// or not.
ArrayDiff::ArrayDiff(Reloaded range) : ArrayDiff(kReloaded, range.start, range.count, true) {}

ArrayDiff::ArrayDiff(Updated range)
    : ArrayDiff(kUpdated, range.start, range.count, IsRange(range.start, range.count)) {}

ArrayDiff::ArrayDiff(Inserted range)
    : ArrayDiff(kInserted, range.start, range.count, IsRange(range.start, range.count)) {}

ArrayDiff::ArrayDiff(Removed range)
    : ArrayDiff(kRemoved, range.start, range.count, IsRange(range.start, range.count)) {}

ArrayDiff::ArrayDiff(Moved move)
    : ArrayDiff(kMoved, move.from, move.to, IsPair(move.from, move.to)) {}

ArrayDiff::ArrayDiff(Swapped pair)
    : ArrayDiff(kSwapped, pair.first, pair.second, IsPair(pair.first, pair.second)) {}

int ArrayDiff::ApplyMapping(int old_index) const {
  switch (valid_ ? kind_ : kNone) {
    case kUpdated:
      return old_index;
    case kInserted:
      return AfterInsertion(old_index, first_, second_);
    case kRemoved:
      return AfterRemoval(old_index, first_, second_);
    case kMoved:
      return AfterMove(old_index, first_, second_);
    case kSwapped:
      if (old_index == first_) return second_;
      return old_index == second_ ? first_ : old_index;
    case kNone:
    case kReloaded:
      break;
  }
  return kGone;
}

// Undoes the change by applying its opposite. After inserting 3 items at 2, new index 5 was old
// index 2, and new index 3 has no old one. A move is undone by swapping its ends.
int ArrayDiff::ApplyRMapping(int new_index) const {
  switch (valid_ ? kind_ : kNone) {
    case kInserted:
      return AfterRemoval(new_index, first_, second_);
    case kRemoved:
      return AfterInsertion(new_index, first_, second_);
    case kMoved:
      return AfterMove(new_index, second_, first_);
    default:  // The other changes are their own inverse.
      return ApplyMapping(new_index);
  }
}

bool ArrayDiff::CheckUpdated(int old_index) const {
  if (!valid_) return false;
  if (kind_ == kMoved) return Between(old_index, first_, second_);
  if (kind_ == kSwapped) return old_index == first_ || old_index == second_;
  return InRange(old_index, first_, second_);
}

std::string ArrayDiff::ToString() const {
  const std::string first = std::to_string(first_);
  const std::string second = std::to_string(second_);
  // The sum is widened to 64 bits because start + count may not fit an int.
  const std::string range = first + ", " + std::to_string(int64_t{first_} + second_) + ")";
  switch (kind_) {
    case kReloaded:
      return "[Reloaded] range [" + range;
    case kUpdated:
      return "[Updated] range [" + range;
    case kInserted:
      return "[Inserted] range [" + range;
    case kRemoved:
      return "[Removed] range [" + range;
    case kMoved:
      return "[Moved] from " + first + " to " + second;
    case kSwapped:
      return "[Swapped] between " + first + " and " + second;
    case kNone:
      break;
  }
  return "[None]";
}

int ZXMapOldIndexToNew(int index, const std::vector<ArrayDiff>& diffs) {
  // An empty list of changes also gives kGone, not the index itself, so callers must handle that
  // case apart.
  if (diffs.empty() || index < 0) return kGone;
  for (auto diff = diffs.begin(); diff != diffs.end() && index >= 0; ++diff) {
    index = diff->ApplyMapping(index);
  }
  return index;
}

int ZXMapNewIndexToOld(int index, const std::vector<ArrayDiff>& diffs) {
  if (diffs.empty() || index < 0) return kGone;
  // The last change is undone first, since the new index counts in the positions that it left.
  for (auto diff = diffs.rbegin(); diff != diffs.rend() && index >= 0; ++diff) {
    index = diff->ApplyRMapping(index);
  }
  return index;
}

bool ZXCheckOldIndexUpdated(int index, const std::vector<ArrayDiff>& diffs) {
  for (const ArrayDiff& diff : diffs) {
    if (diff.CheckUpdated(index)) return true;
    // The next change sees the index where this one put it, not where it began.
    index = diff.ApplyMapping(index);
  }
  return false;
}

}  // namespace zxui
