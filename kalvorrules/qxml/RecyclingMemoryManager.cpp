/*
 * Serves a Xerces-C parser's requests from blocks it freed earlier and goes to operator new only
 * when none of the same rounded size is waiting. The header in front of each block carries that
 * size from obtain to deallocate, which is told no size itself and uses it to choose between the
 * small free lists and the short list of large blocks.
 */
#include "kalvorrules/qxml/RecyclingMemoryManager.h"

#include <algorithm>
#include <new>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>

namespace kalvorrules_54_0 {
namespace {

// In front of every block: its rounded size, padded so that the block keeps the alignment of
// operator new.
struct alignas(__STDCPP_DEFAULT_NEW_ALIGNMENT__) Header {
  std::size_t size;
};

Header* headerOf(void* block) { return static_cast<Header*>(block) - 1; }

}  // namespace

RecyclingMemoryManager::~RecyclingMemoryManager() {
  for (FreeBlock* list : small_) {
    while (list != nullptr) {
      FreeBlock* next = list->next;
      ::operator delete(headerOf(list));
      list = next;
    }
  }
  for (const LargeBlock& kept : large_) ::operator delete(headerOf(kept.block));
}

xercesc::MemoryManager* RecyclingMemoryManager::getExceptionMemoryManager() {
  return xercesc::XMLPlatformUtils::fgMemoryManager;
}

void* RecyclingMemoryManager::obtain(std::size_t size) {
  try {
    auto* header = static_cast<Header*>(::operator new(sizeof(Header) + size));
    header->size = size;
    return header + 1;
  } catch (const std::bad_alloc&) {
    throw xercesc::OutOfMemoryException();
  }
}

void* RecyclingMemoryManager::allocate(XMLSize_t size) {
  // Rounds up to whole granules: 17 becomes (17 + 15) / 16 = 2 granules, 32 bytes. A request for 0
  // still gets one granule, so every block has room for the FreeBlock link once it is freed.
  const std::size_t rounded = std::max<std::size_t>(1, (size + kGranule - 1) / kGranule) * kGranule;
  if (rounded <= kSmallLimit) {
    FreeBlock*& list = small_[rounded / kGranule];
    if (list == nullptr) return obtain(rounded);
    FreeBlock* block = list;
    list = block->next;
    return block;
  }
  const auto kept = std::find_if(large_.begin(), large_.end(),
                                 [rounded](const LargeBlock& b) { return b.size == rounded; });
  if (kept == large_.end()) return obtain(rounded);
  void* block = kept->block;
  large_.erase(kept);
  return block;
}

void RecyclingMemoryManager::deallocate(void* block) {
  if (block == nullptr) return;
  const std::size_t size = headerOf(block)->size;
  if (size <= kSmallLimit) {
    FreeBlock*& list = small_[size / kGranule];
    // The link is built in the freed block itself, so a small block needs no further memory to be
    // kept. The header before it stays untouched and still tells the size at the next deallocate.
    list = new (block) FreeBlock{list};
    return;
  }
  // New blocks join at the back, so the front one has been kept longest and makes way for the
  // ninth.
  if (large_.size() == kLargeKept) {
    ::operator delete(headerOf(large_.front().block));
    large_.erase(large_.begin());
  }
  large_.push_back({size, block});
}

}  // namespace kalvorrules_54_0
