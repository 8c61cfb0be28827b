#include "kalvorrules/qxml/MemBufSequenceInputSource.h"

#include <algorithm>
#include <utility>

namespace kalvorrules_54_0 {

MemBufSequenceInputSource::MemBufSequenceInputSource(const char* systemId)
    : xercesc::InputSource(systemId) {}

MemBufSequenceInputSource::~MemBufSequenceInputSource() = default;

void MemBufSequenceInputSource::addBuffer(const XMLByte* bytes, XMLSize_t length) {
  auto part = std::make_unique<xercesc::MemBufInputSource>(bytes, length, getSystemId(), false,
                                                           getMemoryManager());
  // The stream must read the caller's bytes in place.
  part->setCopyBufToStream(false);
  part->setEncoding(getEncoding());
  parts_.push_back(std::move(part));
}

xercesc::BinInputStream* MemBufSequenceInputSource::makeStream() const {
  std::vector<std::unique_ptr<xercesc::BinMemInputStream>> streams;
  streams.reserve(parts_.size());
  for (const auto& part : parts_) {
    // A MemBufInputSource always makes a BinMemInputStream.
    streams.emplace_back(static_cast<xercesc::BinMemInputStream*>(part->makeStream()));
  }
  return new (getMemoryManager()) BinMemSequenceInputStream(std::move(streams));
}

void MemBufSequenceInputSource::setEncoding(const XMLCh* const encoding) {
  xercesc::InputSource::setEncoding(encoding);
  for (const auto& part : parts_) part->setEncoding(encoding);
}

BinMemSequenceInputStream::BinMemSequenceInputStream(
    std::vector<std::unique_ptr<xercesc::BinMemInputStream>> parts)
    : parts_(std::move(parts)) {
  for (const auto& part : parts_) total_ += part->getSize();
}

BinMemSequenceInputStream::~BinMemSequenceInputStream() = default;

XMLSize_t BinMemSequenceInputStream::readBytes(XMLByte* const toFill, const XMLSize_t maxToRead) {
  const std::uint64_t remaining = total_ - position_;
  if (remaining == 0) return 0;
  const auto n = static_cast<XMLSize_t>(std::min<std::uint64_t>(remaining, maxToRead));
  XMLByte* out = toFill;
  XMLSize_t left = n;
  while (left != 0 && current_ < parts_.size()) {
    xercesc::BinMemInputStream& part = *parts_[current_];
    const XMLSize_t read = part.readBytes(out, left);
    out += read;
    left -= read;
    if (part.curPos() >= part.getSize()) ++current_;
  }
  position_ += n - left;
  return n - left;
}

}  // namespace kalvorrules_54_0
