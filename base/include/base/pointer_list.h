#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace base {

// An ordered list of pointers that it does not own, made for the children of a tree node. Unlike a
// vector it finds and removes an entry near either end in constant time, so that emptying it from
// the front or from the back is linear; unlike a deque it allocates nothing while empty.
template <typename T>
class PointerList {
 public:
  size_t size() const { return static_cast<size_t>(end() - begin()); }
  bool empty() const { return begin() == end(); }
  T* operator[](size_t index) const { return begin()[index]; }
  T* const* begin() const { return slots_.data() + std::min(first_, slots_.size()); }
  T* const* end() const { return slots_.data() + slots_.size(); }

  // Inserts before `index`; a negative index, or one past the end, appends.
  void Insert(T* item, int index = -1) {
    if (slots_.size() == slots_.capacity() || empty()) DropVacatedSlots();
    if (slots_.size() == slots_.capacity()) slots_.reserve(GrownCapacity());
    if (index < 0 || static_cast<size_t>(index) >= size()) {
      slots_.push_back(item);
    } else {
      slots_.insert(SlotAt(index), item);
    }
  }

  // The position of `item`, or -1.
  int IndexOf(const T* item) const {
    for (int front = 0, back = static_cast<int>(size()) - 1; front <= back; ++front, --back) {
      if ((*this)[front] == item) return front;
      if ((*this)[back] == item) return back;
    }
    return -1;
  }

  // Returns false when `item` is not in the list.
  bool Remove(const T* item) {
    const int index = IndexOf(item);
    if (index < 0) return false;
    const auto slot = SlotAt(index);
    if (static_cast<size_t>(index) < size() / 2) {
      std::move_backward(SlotAt(0), slot, slot + 1);
      ++first_;
    } else {
      slots_.erase(slot);
    }
    return true;
  }

  // Moves `item` from one position to another. Returns false, and changes nothing, unless both
  // positions exist and differ and `item` is at `from`.
  bool Move(const T* item, int from, int to) {
    if (!HasIndex(from) || !HasIndex(to) || from == to || (*this)[from] != item) return false;
    if (from < to) {
      std::rotate(SlotAt(from), SlotAt(from + 1), SlotAt(to + 1));
    } else {
      std::rotate(SlotAt(to), SlotAt(from), SlotAt(from + 1));
    }
    return true;
  }

  void Clear() {
    slots_.clear();
    first_ = 0;
  }

  void Reserve(size_t count) { slots_.reserve(count); }

 private:
  bool HasIndex(int index) const { return index >= 0 && static_cast<size_t>(index) < size(); }
  auto SlotAt(int index) { return slots_.begin() + static_cast<std::ptrdiff_t>(first_) + index; }

  // A heap block holds an odd number of pointers, the first one three: growing from nothing to
  // three slots takes no more of the heap than one slot does, and each step after fills its block.
  size_t GrownCapacity() const { return std::max<size_t>(3, 2 * slots_.capacity() + 1); }

  // Waits until half of the slots are vacant, which keeps insertion amortised constant.
  void DropVacatedSlots() {
    if (first_ < size()) return;
    slots_.erase(slots_.begin(), slots_.end() - static_cast<std::ptrdiff_t>(size()));
    first_ = 0;
  }

  std::vector<T*> slots_;
  size_t first_ = 0;  // The slots before it were vacated by removals.
};

}  // namespace base
