#pragma once

#include <boost/container/small_vector.hpp>
#include <cstddef>
#include <cstdint>
#include <xercesc/sax/InputSource.hpp>
#include <xercesc/util/BinInputStream.hpp>

namespace kalvorrules_54_0 {

// A range of bytes that a stream reads where it lies.
struct MemBufPart {
  const XMLByte* bytes;
  XMLSize_t length;
};
// The parts of one document: a text and its two wrapper texts fit without an allocation.
using MemBufParts = boost::container::small_vector<MemBufPart, 3>;

// One document read from several memory ranges in turn, none of them copied or adopted: the
// caller's text between the two wrapper texts is parsed where it lies.
class MemBufSequenceInputSource final : public xercesc::InputSource {
 public:
  explicit MemBufSequenceInputSource(const char* systemId);
  ~MemBufSequenceInputSource() override;
  MemBufSequenceInputSource(const MemBufSequenceInputSource&) = delete;
  MemBufSequenceInputSource& operator=(const MemBufSequenceInputSource&) = delete;

  // A stream over all parts in order; the parser deletes it.
  xercesc::BinInputStream* makeStream() const override;
  // Appends a part over the bytes, which must outlive every parse of this source.
  virtual void addBuffer(const XMLByte* bytes, XMLSize_t length);

 private:
  MemBufParts parts_;
};

// Reads the part streams one after the other as one stream.
class BinMemSequenceInputStream final : public xercesc::BinInputStream {
 public:
  explicit BinMemSequenceInputStream(const MemBufParts& parts);
  ~BinMemSequenceInputStream() override;
  BinMemSequenceInputStream(const BinMemSequenceInputStream&) = delete;
  BinMemSequenceInputStream& operator=(const BinMemSequenceInputStream&) = delete;

  XMLFilePos curPos() const override { return position_; }
  // Fills at most maxToRead bytes, crossing part boundaries; 0 at the end.
  XMLSize_t readBytes(XMLByte* const toFill, const XMLSize_t maxToRead) override;
  const XMLCh* getContentType() const override { return nullptr; }

 private:
  MemBufParts parts_;
  std::uint64_t total_ = 0;
  std::uint64_t position_ = 0;
  std::size_t current_ = 0;
  // Read of the current part.
  XMLSize_t offset_ = 0;
};

}  // namespace kalvorrules_54_0
