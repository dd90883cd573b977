#include "base/slab_pool.h"

#include <sys/mman.h>

#include <cstdint>
#include <mutex>

namespace base {

namespace {

// Pools serve one thread each, and these only feed measurements: plain counters suffice.
size_t total_slabs = 0;
size_t total_live_bytes = 0;

// Slabs and chunks with room are kept in lists linked through their heads, the latest first.
template <typename Node>
void PushFront(Node*& head, Node* node) {
  node->previous = nullptr;
  node->next = head;
  if (head) head->previous = node;
  head = node;
}

template <typename Node>
void Unlink(Node*& head, Node* node) {
  if (node->previous) {
    node->previous->next = node->next;
  } else {
    head = node->next;
  }
  if (node->next) node->next->previous = node->previous;
  node->previous = node->next = nullptr;
}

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

// The slabs of every pool are carved from chunks mapped for them alone, so that the objects of
// the pooled kinds lie together on few pages, apart from the rest of the heap, and where the
// system allows it on huge pages. A chunk is aligned to its size, which finds a slab's chunk from
// its address; its head takes the room of its first slab.
//
// Pools of different threads share the chunks: a lock guards them, taken only when a slab is made
// or given back.
class SlabPool::Chunks {
 public:
  static void* TakeSlab();
  static void GiveBack(void* slab);
  static size_t MappedBytes();

 private:
  struct Chunk {
    Chunk* previous;
    Chunk* next;
    // Slabs given back, each holding the link to the next.
    void* freed;
    // The slabs from here to the end of the chunk have never been handed out.
    std::byte* untouched;
    size_t live;

    std::byte* end() { return reinterpret_cast<std::byte*>(this) + kChunkBytes; }
    bool HasRoom() { return freed || untouched < end(); }
  };
  static_assert(sizeof(Chunk) <= kSlabBytes);

  static Chunk* Map();
  static void Unmap(Chunk* chunk);

  // Never destroyed, since pooled objects may still be freed while the program's statics are.
  static std::mutex& Lock() {
    static auto* const lock = new std::mutex;
    return *lock;
  }

  // The chunks with room, the latest first; a full chunk is in no list.
  static inline Chunk* with_room_ = nullptr;
  // A chunk whose slabs have all been given back, kept so that a pool at the edge of a chunk
  // does not map and unmap one at every block.
  static inline Chunk* spare_ = nullptr;
  static inline size_t mapped_ = 0;
};

SlabPool::Chunks::Chunk* SlabPool::Chunks::Map() {
  // Map one chunk more than needed and trim both ends to an aligned chunk.
  const size_t reserved = 2 * kChunkBytes;
  void* memory =
      mmap(nullptr, reserved, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) throw std::bad_alloc();
  const uintptr_t start = reinterpret_cast<uintptr_t>(memory);
  const uintptr_t aligned = (start + kChunkBytes - 1) & ~(kChunkBytes - 1);
  if (aligned > start) munmap(memory, aligned - start);
  if (const uintptr_t tail = start + reserved - (aligned + kChunkBytes); tail > 0) {
    munmap(reinterpret_cast<void*>(aligned + kChunkBytes), tail);
  }
#ifdef MADV_HUGEPAGE
  // Advice only: where huge pages are off, the chunk works on small pages all the same.
  madvise(reinterpret_cast<void*>(aligned), kChunkBytes, MADV_HUGEPAGE);
#endif
  auto* chunk = new (reinterpret_cast<void*>(aligned)) Chunk{nullptr, nullptr, nullptr, nullptr, 0};
  chunk->untouched = reinterpret_cast<std::byte*>(aligned) + kSlabBytes;
  mapped_ += kChunkBytes;
  PushFront(with_room_, chunk);
  return chunk;
}

void SlabPool::Chunks::Unmap(Chunk* chunk) {
  Unlink(with_room_, chunk);
  mapped_ -= kChunkBytes;
  munmap(chunk, kChunkBytes);
}

void* SlabPool::Chunks::TakeSlab() {
  const std::lock_guard guard(Lock());
  Chunk* chunk = with_room_ ? with_room_ : Map();
  void* slab;
  if (chunk->freed) {
    slab = chunk->freed;
    chunk->freed = *static_cast<void**>(slab);
  } else {
    slab = chunk->untouched;
    chunk->untouched += kSlabBytes;
  }
  ++chunk->live;
  if (chunk == spare_) spare_ = nullptr;
  if (!chunk->HasRoom()) Unlink(with_room_, chunk);
  return slab;
}

void SlabPool::Chunks::GiveBack(void* slab) {
  auto* chunk = reinterpret_cast<Chunk*>(reinterpret_cast<uintptr_t>(slab) & ~(kChunkBytes - 1));
  const std::lock_guard guard(Lock());
  const bool was_full = !chunk->HasRoom();
  *static_cast<void**>(slab) = chunk->freed;
  chunk->freed = slab;
  if (was_full) PushFront(with_room_, chunk);
  if (--chunk->live > 0) return;
  if (!spare_) {
    spare_ = chunk;
    return;
  }
  Unmap(chunk);
}

size_t SlabPool::Chunks::MappedBytes() {
  const std::lock_guard guard(Lock());
  return mapped_;
}

size_t SlabPool::TotalChunkBytes() { return Chunks::MappedBytes(); }

SlabPool::Slab* SlabPool::NewSlab() {
  void* memory = Chunks::TakeSlab();
  auto* slab = new (memory) Slab{this, nullptr, nullptr, nullptr, nullptr, 0};
  slab->untouched = slab->begin();
  ++slab_count_;
  ++total_slabs;
  PushFront(with_room_, slab);
  return slab;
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
  if (!slab->HasRoom(block_size_)) Unlink(with_room_, slab);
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
    if (was_full) PushFront(with_room_, slab);
    return;
  }
  if (!was_full) Unlink(with_room_, slab);
  --slab_count_;
  --total_slabs;
  Chunks::GiveBack(slab);
}

}  // namespace base
