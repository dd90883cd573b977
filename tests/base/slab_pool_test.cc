#include "base/slab_pool.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <vector>

#include <gmock/gmock.h>

namespace base {
namespace {

constexpr size_t kBlock = 40;

std::byte* AsBytes(void* block) { return static_cast<std::byte*>(block); }

TEST(SlabPoolTest, HandsOutBlocksSideBySideInTheOrderAsked) {
  SlabPool pool(kBlock - 4, 8);  // Rounded up to its alignment.
  ASSERT_EQ(pool.block_size(), kBlock);
  std::vector<void*> blocks;
  for (int i = 0; i < 20; ++i) blocks.push_back(pool.Allocate());
  for (size_t i = 1; i < blocks.size(); ++i) {
    EXPECT_EQ(AsBytes(blocks[i]) - AsBytes(blocks[i - 1]), static_cast<ptrdiff_t>(kBlock));
  }
  EXPECT_EQ(reinterpret_cast<uintptr_t>(blocks[0]) % 8, 0u);
  EXPECT_EQ(pool.slab_count(), 1u);
  EXPECT_EQ(pool.live_count(), 20u);
  for (void* block : blocks) SlabPool::Free(block);
}

TEST(SlabPoolTest, GivesAFreedBlockOutAgainBeforeNewRoom) {
  SlabPool pool(kBlock, 8);
  void* first = pool.Allocate();
  void* second = pool.Allocate();
  SlabPool::Free(first);
  void* again = pool.Allocate();
  void* third = pool.Allocate();
  EXPECT_EQ(again, first);
  EXPECT_EQ(AsBytes(third) - AsBytes(second), static_cast<ptrdiff_t>(kBlock));
  for (void* block : {again, second, third}) SlabPool::Free(block);
}

// A tree that is built and closed again and again must not make the program's heap grow.
TEST(SlabPoolTest, GivesEachSlabBackWithItsLastBlock) {
  SlabPool pool(kBlock, 8);
  const size_t per_slab = SlabPool::kSlabBytes / kBlock;
  for (int cycle = 0; cycle < 3; ++cycle) {
    std::vector<void*> blocks;
    for (size_t i = 0; i < 5 * per_slab; ++i) blocks.push_back(pool.Allocate());
    EXPECT_GE(pool.slab_count(), 5u);
    EXPECT_LE(pool.slab_count(), 6u);
    // Every other block first: no slab empties until the second half goes.
    for (size_t i = 0; i < blocks.size(); i += 2) SlabPool::Free(blocks[i]);
    EXPECT_GE(pool.slab_count(), 5u);
    for (size_t i = 1; i < blocks.size(); i += 2) SlabPool::Free(blocks[i]);
    EXPECT_EQ(pool.slab_count(), 0u);
    EXPECT_EQ(pool.live_count(), 0u);
  }
}

// What measures the heap reads over every pool: the slabs held and the bytes of live blocks.
TEST(SlabPoolTest, CountsTheSlabsAndLiveBytesOfEveryPoolTogether) {
  const size_t slabs_before = SlabPool::TotalSlabBytes();
  const size_t live_before = SlabPool::TotalLiveBytes();
  SlabPool small(kBlock, 8);
  SlabPool large(3 * kBlock, 8);
  const size_t per_slab = SlabPool::kSlabBytes / (3 * kBlock);
  std::vector<void*> blocks;
  for (int i = 0; i < 5; ++i) blocks.push_back(small.Allocate());
  for (size_t i = 0; i < per_slab + 1; ++i) blocks.push_back(large.Allocate());
  EXPECT_EQ(SlabPool::TotalLiveBytes() - live_before, (5 + 3 * (per_slab + 1)) * kBlock);
  EXPECT_EQ(SlabPool::TotalSlabBytes() - slabs_before, 3 * SlabPool::kSlabBytes);
  SlabPool::Free(blocks.front());
  EXPECT_EQ(SlabPool::TotalLiveBytes() - live_before, (4 + 3 * (per_slab + 1)) * kBlock);
  for (size_t i = 1; i < blocks.size(); ++i) SlabPool::Free(blocks[i]);
  EXPECT_EQ(SlabPool::TotalLiveBytes(), live_before);
  EXPECT_EQ(SlabPool::TotalSlabBytes(), slabs_before);
}

// Each live block keeps its own bytes through any order of allocations and frees, across slabs
// that fill, empty and go.
TEST(SlabPoolTest, KeepsLiveBlocksIntactThroughMixedUse) {
  SlabPool pool(kBlock, 8);
  std::mt19937 random(7);
  std::map<void*, uint8_t> live;  // Each block is filled with its own byte.
  uint8_t next_fill = 0;
  for (int step = 0; step < 20000; ++step) {
    const bool grows = live.size() < 50 || (live.size() < 3000 && random() % 3 != 0);
    if (grows) {
      void* block = pool.Allocate();
      ASSERT_FALSE(live.contains(block));
      std::memset(block, ++next_fill, kBlock);
      live[block] = next_fill;
    } else {
      auto victim = live.begin();
      std::advance(victim, random() % live.size());
      for (size_t i = 0; i < kBlock; ++i)
        ASSERT_EQ(AsBytes(victim->first)[i], std::byte{victim->second});
      SlabPool::Free(victim->first);
      live.erase(victim);
    }
  }
  EXPECT_EQ(pool.live_count(), live.size());
  for (const auto& [block, fill] : live) {
    for (size_t i = 0; i < kBlock; ++i) ASSERT_EQ(AsBytes(block)[i], std::byte{fill});
    SlabPool::Free(block);
  }
  EXPECT_EQ(pool.slab_count(), 0u);
}

uintptr_t ChunkOf(void* block) {
  return reinterpret_cast<uintptr_t>(block) & ~(SlabPool::kChunkBytes - 1);
}

// Whether the system still maps the chunk at `chunk`: mincore fails on an unmapped range.
bool IsMapped(uintptr_t chunk) {
  std::vector<unsigned char> pages(SlabPool::kChunkBytes / sysconf(_SC_PAGESIZE));
  return mincore(reinterpret_cast<void*>(chunk), SlabPool::kChunkBytes, pages.data()) == 0;
}

// Blocks of several pools spread over several chunks and freed in a shuffled order: each block
// lies within one slab of its own pool, away from the chunk's head, and every chunk goes back to
// the system but for one spare, cycle after cycle.
TEST(SlabPoolTest, GivesEveryChunkBackOnceItsSlabsAreFreed) {
  ASSERT_EQ(SlabPool::TotalSlabBytes(), 0u) << "a test left blocks behind";
  SlabPool pools[] = {{kBlock, 8}, {3 * kBlock, 16}, {SlabPool::kLargestBlock, 16}};
  const size_t kSlabsEach = 100;
  std::mt19937 random(11);
  size_t mapped_after_first_cycle = 0;
  for (int cycle = 0; cycle < 2; ++cycle) {
    std::vector<void*> blocks;
    std::map<uintptr_t, const SlabPool*> owner_of_slab;
    for (SlabPool& pool : pools) {
      while (pool.slab_count() < kSlabsEach) {
        void* block = pool.Allocate();
        blocks.push_back(block);
        const uintptr_t address = reinterpret_cast<uintptr_t>(block);
        const uintptr_t slab = address & ~(SlabPool::kSlabBytes - 1);
        ASSERT_LE(address + pool.block_size(), slab + SlabPool::kSlabBytes);
        ASSERT_NE(slab, ChunkOf(block)) << "a slab over the chunk's head";
        const auto [owner, added] = owner_of_slab.emplace(slab, &pool);
        ASSERT_EQ(owner->second, &pool) << "two pools share a slab";
      }
    }
    std::set<uintptr_t> chunks;
    for (void* block : blocks) chunks.insert(ChunkOf(block));
    ASSERT_GE(chunks.size(), 3u);
    EXPECT_EQ(SlabPool::TotalChunkBytes(), chunks.size() * SlabPool::kChunkBytes);

    std::shuffle(blocks.begin(), blocks.end(), random);
    for (void* block : blocks) SlabPool::Free(block);
    EXPECT_EQ(SlabPool::TotalSlabBytes(), 0u);
    EXPECT_EQ(SlabPool::TotalLiveBytes(), 0u);
    for (const SlabPool& pool : pools) EXPECT_EQ(pool.slab_count(), 0u);
    EXPECT_EQ(SlabPool::TotalChunkBytes(), SlabPool::kChunkBytes);  // The spare.
    EXPECT_EQ(std::ranges::count_if(chunks, IsMapped), 1);
    if (cycle == 0) mapped_after_first_cycle = SlabPool::TotalChunkBytes();
  }
  EXPECT_EQ(SlabPool::TotalChunkBytes(), mapped_after_first_cycle);
}

// One live block keeps its slab, and so its chunk, while every other slab of the chunk goes.
TEST(SlabPoolTest, KeepsAChunkWhileOneOfItsSlabsIsLive) {
  ASSERT_EQ(SlabPool::TotalSlabBytes(), 0u) << "a test left blocks behind";
  SlabPool pool(SlabPool::kLargestBlock, 16);
  std::vector<void*> blocks;
  // Two chunks' worth, so that the spare cannot be what keeps the first one.
  while (pool.slab_count() < 2 * SlabPool::kChunkBytes / SlabPool::kSlabBytes) {
    blocks.push_back(pool.Allocate());
  }
  void* kept = blocks[blocks.size() / 4];
  const uintptr_t chunk = ChunkOf(kept);
  std::memset(kept, 0x5a, pool.block_size());
  for (void* block : blocks) {
    if (block != kept) SlabPool::Free(block);
  }
  EXPECT_EQ(pool.slab_count(), 1u);
  EXPECT_TRUE(IsMapped(chunk));
  for (size_t i = 0; i < pool.block_size(); ++i) ASSERT_EQ(AsBytes(kept)[i], std::byte{0x5a});
  // With the spare chunk kept elsewhere, the last slab's going returns its chunk too.
  const size_t mapped = SlabPool::TotalChunkBytes();
  SlabPool::Free(kept);
  EXPECT_EQ(pool.slab_count(), 0u);
  EXPECT_EQ(SlabPool::TotalChunkBytes(), mapped - SlabPool::kChunkBytes);
  EXPECT_FALSE(IsMapped(chunk));
}

struct Node : Pooled<Node> {
  virtual ~Node() = default;
  int64_t value = 0;
};

struct LargerNode final : Node {
  int64_t more[4] = {};
};

// Under AddressSanitizer no block comes from a pool, and the objects work all the same.
constexpr size_t kFromPool = kSlabPoolsInUse ? 1 : 0;

TEST(SlabPoolTest, PooledClassesTakeTheirOwnSizeFromThePoolAndLargerOnesFromTheHeap) {
  const SlabPool& pool = PoolOf<Node>();
  const size_t before = pool.live_count();
  std::unique_ptr<Node> node = std::make_unique<Node>();
  std::unique_ptr<Node> larger = std::make_unique<LargerNode>();
  node->value = 1;
  larger->value = 2;
  EXPECT_EQ(pool.live_count(), before + kFromPool);
  EXPECT_EQ(node->value + larger->value, 3);
  node.reset();
  larger.reset();
  EXPECT_EQ(pool.live_count(), before);
}

TEST(SlabPoolTest, AnAllocatorTakesSingleObjectsFromThePool) {
  PoolAllocator<Node> allocator;
  const SlabPool& pool = PoolOf<Node>();
  const size_t before = pool.live_count();
  Node* one = allocator.allocate(1);
  Node* three = allocator.allocate(3);
  EXPECT_EQ(pool.live_count(), before + kFromPool);
  allocator.deallocate(three, 3);
  allocator.deallocate(one, 1);
  EXPECT_EQ(pool.live_count(), before);

  std::shared_ptr<Node> shared = std::allocate_shared<Node>(allocator);
  const std::weak_ptr<Node> weak = shared;
  shared->value = 5;
  EXPECT_EQ(weak.lock()->value, 5);
  shared.reset();
  EXPECT_TRUE(weak.expired());
}

}  // namespace
}  // namespace base
