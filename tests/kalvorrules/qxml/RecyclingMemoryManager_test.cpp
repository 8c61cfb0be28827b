#include "kalvorrules/qxml/RecyclingMemoryManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace kalvorrules_54_0 {
namespace {

constexpr XMLSize_t kSizes[] = {0, 1, 15, 16, 17, 100, 1023, 1024, 1025, 5000, 70000};

// Blocks held at the same time keep what is written into them, each its own bytes, also after
// others of their sizes went round the manager.
TEST(RecyclingMemoryManager, LiveBlocksAreAlignedAndDisjoint) {
  RecyclingMemoryManager memory;
  for (int round = 0; round < 3; ++round) {
    std::vector<unsigned char*> blocks;
    for (const XMLSize_t size : kSizes) {
      auto* block = static_cast<unsigned char*>(memory.allocate(size));
      EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % __STDCPP_DEFAULT_NEW_ALIGNMENT__, 0U)
          << size;
      std::memset(block, static_cast<int>(blocks.size() + 1), size);
      blocks.push_back(block);
    }
    for (std::size_t i = 0; i < blocks.size(); ++i) {
      for (XMLSize_t b = 0; b < kSizes[i]; ++b) {
        ASSERT_EQ(blocks[i][b], i + 1) << "size " << kSizes[i] << " byte " << b;
      }
    }
    for (unsigned char* block : blocks) memory.deallocate(block);
  }
  memory.deallocate(nullptr);
}

// A freed block serves the next request of its rounded size, and only such a request: a larger
// one would overrun it.
TEST(RecyclingMemoryManager, ReusesAFreedBlockForItsSizeOnly) {
  const struct {
    XMLSize_t freed;
    XMLSize_t asked;
    bool reused;
  } rows[] = {
      {24, 24, true},       {24, 32, true},        {24, 17, true},     {24, 33, false},
      {24, 16, false},      {2000, 2000, true},    {2000, 1990, true}, {2000, 2017, false},
      {70000, 70000, true}, {70000, 60000, false},
  };
  for (const auto& row : rows) {
    RecyclingMemoryManager memory;
    void* freed = memory.allocate(row.freed);
    memory.deallocate(freed);
    void* next = memory.allocate(row.asked);
    EXPECT_EQ(next == freed, row.reused) << row.freed << " then " << row.asked;
    std::memset(next, 0xAB, row.asked);
    memory.deallocate(next);
  }
}

}  // namespace
}  // namespace kalvorrules_54_0
