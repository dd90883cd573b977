#pragma once

#include <cstddef>
#include <cstdint>
#include <new>

namespace base {

// Hands out blocks of one size from slabs of a few kilobytes, in the order in which they are asked
// for. Objects of a kind that are made one after another, as a tree's nodes are while it is built,
// then lie side by side in the order in which a walk of the tree reads them, without the
// allocator's header between them. A freed block is handed out again before the slab's untouched
// room, and a slab goes back as soon as its last block is freed.
//
// The slabs of every pool are carved from chunks of their own, away from the rest of the heap and
// on huge pages where the system gives them, so that a walk over many pooled objects touches few
// pages. A chunk goes back to the system once none of its slabs is in use, but for one spare.
//
// Not thread-safe: a pool serves the objects of one thread, or of threads that take turns; pools
// of different threads may share chunks. A pool keeps no state that needs destroying, so that a
// pool with static storage outlives every block.
class SlabPool {
 public:
  // `block_size` and `alignment` are those of the objects; the alignment is at most 16.
  constexpr SlabPool(size_t block_size, size_t alignment)
      : block_size_(RoundUp(block_size < sizeof(void*) ? sizeof(void*) : block_size, alignment)) {}
  SlabPool(const SlabPool&) = delete;
  SlabPool& operator=(const SlabPool&) = delete;

  // Throws std::bad_alloc when the system has no room for a new chunk.
  void* Allocate();
  // Gives `block`, which must not have been freed since, back to the pool that handed it out.
  static void Free(void* block);

  size_t block_size() const { return block_size_; }
  // The slabs that the pool holds, and the blocks handed out and not freed.
  size_t slab_count() const { return slab_count_; }
  size_t live_count() const { return live_count_; }

  // Over every pool: the bytes of the slabs held, and of the blocks handed out and not freed. A
  // measure of the heap that items take counts their blocks, since the room of a slab that is not
  // yet handed out is shared by every item of a kind, whether a few or many. Slabs do not come
  // from the heap that malloc reports.
  static size_t TotalSlabBytes();
  static size_t TotalLiveBytes();
  // The bytes of the chunks mapped for slabs, including the one kept spare.
  static size_t TotalChunkBytes();

  // Each slab is this large and aligned to its size, which finds a block's slab from its address.
  static constexpr size_t kSlabBytes = 16 * 1024;
  // Blocks larger than this are better served by the heap itself.
  static constexpr size_t kLargestBlock = kSlabBytes / 8;
  // Slabs are carved from chunks this large and aligned to their size: a huge page where the
  // system has them.
  static constexpr size_t kChunkBytes = 2 * 1024 * 1024;

 private:
  struct Slab;
  class Chunks;

  static constexpr size_t RoundUp(size_t size, size_t alignment) {
    return (size + alignment - 1) / alignment * alignment;
  }

  Slab* NewSlab();
  void Release(Slab* slab, void* block);

  size_t block_size_;
  // The slabs with room, the latest first; a full slab is in no list.
  Slab* with_room_ = nullptr;
  size_t slab_count_ = 0;
  size_t live_count_ = 0;
};

// The one pool of the objects of type `T`.
template <typename T>
SlabPool& PoolOf() {
  static_assert(sizeof(T) <= SlabPool::kLargestBlock && alignof(T) <= 16);
  constinit static SlabPool pool(sizeof(T), alignof(T));
  return pool;
}

#if defined(__SANITIZE_ADDRESS__)
#define BASE_SLAB_POOL_BYPASSED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BASE_SLAB_POOL_BYPASSED 1
#endif
#endif

// Whether pooled classes take their blocks from their pools; under AddressSanitizer they use the
// heap, so that it checks every use.
#ifdef BASE_SLAB_POOL_BYPASSED
inline constexpr bool kSlabPoolsInUse = false;
#else
inline constexpr bool kSlabPoolsInUse = true;
#endif

// A block of `size` bytes for a `T`, from its pool. A size other than the class's own, which a
// class derived from it asks for, comes from the heap; so does every block under AddressSanitizer,
// which then checks its uses.
template <typename T>
void* PooledNew(size_t size) {
#ifndef BASE_SLAB_POOL_BYPASSED
  if (size == sizeof(T)) return PoolOf<T>().Allocate();
#endif
  return ::operator new(size);
}

template <typename T>
void PooledDelete(void* block, [[maybe_unused]] size_t size) {
  if (!block) return;
#ifndef BASE_SLAB_POOL_BYPASSED
  if (size == sizeof(T)) return SlabPool::Free(block);
#endif
  ::operator delete(block);
}

// A base that makes `new` and `delete` of the class `T` derived from it use T's pool. T must be
// destroyed through its own type or a virtual destructor.
template <typename T>
class Pooled {
 public:
  static void* operator new(size_t size) { return PooledNew<T>(size); }
  static void operator delete(void* block, size_t size) { PooledDelete<T>(block, size); }
};

// A standard allocator that takes single objects of its value type from that type's pool, for
// std::allocate_shared, whose control block and object it keeps together.
template <typename T>
struct PoolAllocator {
  using value_type = T;

  PoolAllocator() = default;
  template <typename U>
  PoolAllocator(const PoolAllocator<U>&) {}  // NOLINT(google-explicit-constructor)

  T* allocate(size_t count) {
    return static_cast<T*>(count == 1 ? PooledNew<T>(sizeof(T))
                                      : ::operator new(count * sizeof(T)));
  }
  void deallocate(T* block, size_t count) {
    if (count == 1) return PooledDelete<T>(block, sizeof(T));
    ::operator delete(block);
  }

  template <typename U>
  bool operator==(const PoolAllocator<U>&) const {
    return true;
  }
};

}  // namespace base
