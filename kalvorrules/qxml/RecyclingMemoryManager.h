#pragma once

#include <array>
#include <cstddef>
#include <vector>
#include <xercesc/framework/MemoryManager.hpp>

namespace kalvorrules_54_0 {

// The memory of one parser: keeps the blocks the parser frees for its next requests of the same
// size, since a parser makes and frees much the same blocks for every text it reads (its input
// reader, an element record per name) and the heap's bookkeeping costs several times a reuse.
// Serves one parser, which one thread uses at a time; keeps freed storage only, none of a text's
// content is read again. Must outlive every block it handed out.
class RecyclingMemoryManager final : public xercesc::MemoryManager {
 public:
  RecyclingMemoryManager() = default;
  RecyclingMemoryManager(const RecyclingMemoryManager&) = delete;
  RecyclingMemoryManager& operator=(const RecyclingMemoryManager&) = delete;
  ~RecyclingMemoryManager() override;

  // The process's manager: an exception may outlive the parser.
  xercesc::MemoryManager* getExceptionMemoryManager() override;
  // A block of at least `size` bytes, aligned as operator new aligns; throws
  // xercesc::OutOfMemoryException when there is no memory.
  void* allocate(XMLSize_t size) override;
  // Takes back a block from allocate; null is ignored.
  void deallocate(void* block) override;

 private:
  // Sizes up to kSmallLimit are kept per multiple of kGranule; larger ones in a short list, found
  // by their exact rounded size.
  static constexpr std::size_t kGranule = 16;
  static constexpr std::size_t kSmallLimit = 1024;
  static constexpr std::size_t kLargeKept = 8;

  struct FreeBlock {
    FreeBlock* next;
  };
  struct LargeBlock {
    std::size_t size;
    void* block;
  };

  static void* obtain(std::size_t size);

  std::array<FreeBlock*, kSmallLimit / kGranule + 1> small_{};
  std::vector<LargeBlock> large_;
};

}  // namespace kalvorrules_54_0
