#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/InputSource.hpp>
#include <xercesc/util/BinInputStream.hpp>
#include <xercesc/util/BinMemInputStream.hpp>

namespace kalvorrules_54_0 {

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
  void setEncoding(const XMLCh* const encoding) override;
  // Appends a part over the bytes, which must outlive every parse of this source.
  virtual void addBuffer(const XMLByte* bytes, XMLSize_t length);

 private:
  std::vector<std::unique_ptr<xercesc::MemBufInputSource>> parts_;
};

// Reads the part streams one after the other as one stream.
class BinMemSequenceInputStream final : public xercesc::BinInputStream {
 public:
  explicit BinMemSequenceInputStream(
      std::vector<std::unique_ptr<xercesc::BinMemInputStream>> parts);
  ~BinMemSequenceInputStream() override;
  BinMemSequenceInputStream(const BinMemSequenceInputStream&) = delete;
  BinMemSequenceInputStream& operator=(const BinMemSequenceInputStream&) = delete;

  XMLFilePos curPos() const override { return position_; }
  // Fills at most maxToRead bytes, crossing part boundaries; 0 at the end.
  XMLSize_t readBytes(XMLByte* const toFill, const XMLSize_t maxToRead) override;
  const XMLCh* getContentType() const override { return nullptr; }

 private:
  std::vector<std::unique_ptr<xercesc::BinMemInputStream>> parts_;
  std::uint64_t total_ = 0;
  std::uint64_t position_ = 0;
  std::size_t current_ = 0;
};

}  // namespace kalvorrules_54_0
