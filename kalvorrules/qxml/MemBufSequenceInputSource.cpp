/*
 * Feeds the parser one document from several memory ranges without joining them first. The source
 * gathers the ranges, and each stream takes its own copy of the list, so a range added later does
 * not reach a stream already made.
 */
#include "kalvorrules/qxml/MemBufSequenceInputSource.h"

#include <algorithm>
#include <cstring>

namespace kalvorrules_54_0 {

MemBufSequenceInputSource::MemBufSequenceInputSource(const char* systemId)
    : xercesc::InputSource(systemId) {}

MemBufSequenceInputSource::~MemBufSequenceInputSource() = default;

void MemBufSequenceInputSource::addBuffer(const XMLByte* bytes, XMLSize_t length) {
  parts_.push_back({bytes, length});
}

xercesc::BinInputStream* MemBufSequenceInputSource::makeStream() const {
  return new (getMemoryManager()) BinMemSequenceInputStream(parts_);
}

BinMemSequenceInputStream::BinMemSequenceInputStream(const MemBufParts& parts) : parts_(parts) {
  for (const MemBufPart& part : parts_) total_ += part.length;
}

BinMemSequenceInputStream::~BinMemSequenceInputStream() = default;

XMLSize_t BinMemSequenceInputStream::readBytes(XMLByte* const toFill, const XMLSize_t maxToRead) {
  const std::uint64_t remaining = total_ - position_;
  if (remaining == 0) return 0;
  // The minimum never exceeds maxToRead, so the cast loses nothing.
  const auto n = static_cast<XMLSize_t>(std::min<std::uint64_t>(remaining, maxToRead));
  XMLByte* out = toFill;
  XMLSize_t left = n;
  // With parts of 5 and 10 bytes, a read of 8 takes 5 and 3 and leaves current_ 1, offset_ 3.
  while (left != 0 && current_ < parts_.size()) {
    const MemBufPart& part = parts_[current_];
    const XMLSize_t read = std::min(left, part.length - offset_);
    std::memcpy(out, part.bytes + offset_, read);
    out += read;
    left -= read;
    offset_ += read;
    // An empty part also ends here, so it cannot stall the loop.
    if (offset_ >= part.length) {
      ++current_;
      offset_ = 0;
    }
  }
  position_ += n - left;
  return n - left;
}

}  // namespace kalvorrules_54_0
