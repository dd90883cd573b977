#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace base {

// A list of plain values that holds up to `kInline` of them in itself. It is for the short lists of
// which every view has several: each would otherwise cost an allocation, and a cache miss per pass.
template <typename T, uint32_t kInline>
class SmallVector {
  static_assert(std::is_trivial_v<T> && kInline > 0);

 public:
  SmallVector() = default;
  SmallVector(const SmallVector&) = delete;
  SmallVector& operator=(const SmallVector&) = delete;
  ~SmallVector() {
    if (IsOnHeap()) delete[] heap_;
  }

  T* begin() { return IsOnHeap() ? heap_ : inline_; }
  T* end() { return begin() + size_; }
  const T& operator[](size_t index) const { return IsOnHeap() ? heap_[index] : inline_[index]; }
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }

  void push_back(T value) {
    if (size_ == capacity_) Grow();
    begin()[size_++] = value;
  }

  void erase(T* first, T* last) {
    size_ = static_cast<uint32_t>(std::copy(last, end(), first) - begin());
  }

 private:
  bool IsOnHeap() const { return capacity_ > kInline; }

  void Grow() {
    T* grown = new T[2 * capacity_];
    std::copy(begin(), end(), grown);
    if (IsOnHeap()) delete[] heap_;
    heap_ = grown;
    capacity_ *= 2;
  }

  uint32_t size_ = 0;
  uint32_t capacity_ = kInline;
  union {
    T inline_[kInline] = {};
    T* heap_;
  };
};

}  // namespace base
