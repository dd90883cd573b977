#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zxui {

// One change made to an array in place, with its effect on indexes. A change of nothing (an empty
// range, a negative index, a move onto itself) is invalid and maps every index to -1.
class ArrayDiff {
 public:
  enum class Kind : int32_t { kNone, kReloaded, kUpdated, kInserted, kRemoved, kMoved, kSwapped };
  using enum Kind;

  struct Reloaded {
    int start, count;
  };
  struct Updated {
    int start, count;
  };
  struct Inserted {
    int start, count;
  };
  struct Removed {
    int start, count;
  };
  struct Moved {
    int from, to;
  };
  struct Swapped {
    int first, second;
  };

  ArrayDiff() = default;
  ArrayDiff(Reloaded range);
  ArrayDiff(Updated range);
  ArrayDiff(Inserted range);
  ArrayDiff(Removed range);
  ArrayDiff(Moved move);
  ArrayDiff(Swapped pair);

  Kind kind() const { return kind_; }
  // The two fields of the record that it was made from.
  int first() const { return first_; }
  int second() const { return second_; }
  bool IsValid() const { return valid_; }

  // Where an item is after the change; -1 when it is gone.
  int ApplyMapping(int old_index) const;
  // Where an item was before the change; -1 when it is new.
  int ApplyRMapping(int new_index) const;
  // Whether the change touches the item.
  bool CheckUpdated(int old_index) const;

  std::string ToString() const;

 private:
  ArrayDiff(Kind kind, int first, int second, bool valid);

  Kind kind_ = kNone;
  int first_ = 0;
  int second_ = 0;
  bool valid_ = false;
};

// The same three questions over several changes, given in the order in which they were made.
// Without any change the mappings give -1.
int ZXMapOldIndexToNew(int index, const std::vector<ArrayDiff>& diffs);
int ZXMapNewIndexToOld(int index, const std::vector<ArrayDiff>& diffs);
bool ZXCheckOldIndexUpdated(int index, const std::vector<ArrayDiff>& diffs);

}  // namespace zxui
