#pragma once

#include <atomic>
#include <cstddef>
#include <new>

namespace zxui::internal {

// Keeps the last freed block of the class `T` for the next `T`, for the kinds that are made and
// dropped once for nearly every view, such as a builder's context. One slot for all threads:
// taking and giving back are single atomic operations, so that a block belongs to one party at a
// time, and a view costs no lookup of thread-local storage. A larger object of a class derived
// from `T` uses the heap.
template <typename T>
class SpareBlock {
 public:
  static void* Take(std::size_t size) {
    if (size == sizeof(T)) {
      if (void* memory = slot_.exchange(nullptr, std::memory_order_acquire)) return memory;
    }
    return ::operator new(size);
  }

  static void GiveBack(void* memory, std::size_t size) noexcept {
    void* empty = nullptr;
    if (size == sizeof(T) && slot_.compare_exchange_strong(empty, memory, std::memory_order_release,
                                                           std::memory_order_relaxed)) {
      return;
    }
    ::operator delete(memory);
  }

 private:
  static inline std::atomic<void*> slot_{nullptr};
};

}  // namespace zxui::internal
