#include "base/slab_pool.h"

#include <cstdlib>

namespace base {

namespace {

// Pools serve one thread each, and these only feed measurements: plain counters suffice.
size_t total_slabs = 0;
size_t total_live_bytes = 0;

}  // namespace

size_t SlabPool::TotalSlabBytes() { return total_slabs * kSlabBytes; }
size_t SlabPool::TotalLiveBytes() { return total_live_bytes; }

// The head of a slab, before its blocks. Freed blocks hold the link to the next free one.
struct SlabPool::Slab {
  SlabPool* pool;
  Slab* previous;
  Slab* next;
  void* freed;
  // The blocks from here to the end of the slab have never been handed out.
  std::byte* untouched;
  size_t live;

  static constexpr size_t kHeadBytes = 64;
  static_assert(sizeof(void*) * 7 <= kHeadBytes);

  std::byte* begin() { return reinterpret_cast<std::byte*>(this) + kHeadBytes; }
  std::byte* end() { return reinterpret_cast<std::byte*>(this) + kSlabBytes; }
  bool HasRoom(size_t block_size) const {
    return freed || untouched + block_size <= reinterpret_cast<const std::byte*>(this) + kSlabBytes;
  }
};

SlabPool::Slab* SlabPool::NewSlab() {
  void* memory = std::aligned_alloc(kSlabBytes, kSlabBytes);
  if (!memory) throw std::bad_alloc();
  auto* slab = new (memory) Slab{this, nullptr, nullptr, nullptr, nullptr, 0};
  slab->untouched = slab->begin();
  ++slab_count_;
  ++total_slabs;
  PushFront(slab);
  return slab;
}

void SlabPool::PushFront(Slab* slab) {
  slab->previous = nullptr;
  slab->next = with_room_;
  if (with_room_) with_room_->previous = slab;
  with_room_ = slab;
}

void SlabPool::Unlink(Slab* slab) {
  if (slab->previous) {
    slab->previous->next = slab->next;
  } else {
    with_room_ = slab->next;
  }
  if (slab->next) slab->next->previous = slab->previous;
  slab->previous = slab->next = nullptr;
}

void* SlabPool::Allocate() {
  Slab* slab = with_room_ ? with_room_ : NewSlab();
  void* block;
  if (slab->freed) {
    block = slab->freed;
    slab->freed = *static_cast<void**>(block);
  } else {
    block = slab->untouched;
    slab->untouched += block_size_;
  }
  ++slab->live;
  ++live_count_;
  total_live_bytes += block_size_;
  if (!slab->HasRoom(block_size_)) Unlink(slab);
  return block;
}

void SlabPool::Free(void* block) {
  auto* slab = reinterpret_cast<Slab*>(reinterpret_cast<uintptr_t>(block) & ~(kSlabBytes - 1));
  slab->pool->Release(slab, block);
}

void SlabPool::Release(Slab* slab, void* block) {
  const bool was_full = !slab->HasRoom(block_size_);
  *static_cast<void**>(block) = slab->freed;
  slab->freed = block;
  --live_count_;
  total_live_bytes -= block_size_;
  if (--slab->live > 0) {
    if (was_full) PushFront(slab);
    return;
  }
  if (!was_full) Unlink(slab);
  --slab_count_;
  --total_slabs;
  std::free(slab);
}

}  // namespace base
