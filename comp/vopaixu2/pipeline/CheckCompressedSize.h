#pragma once

#include <cstddef>
#include <cstdint>

#include "comp/vopaixu2/pipeline/IProcessingStep.h"

namespace vopa::ixu2 {

// The bytes of one gzip stream (level 9) of the text. Throws ZLibException or std::bad_alloc
// when zlib fails.
std::uint64_t computeDeflatedSize(const char* text, std::size_t length);

// No text of that length gives more bytes than this in computeDeflatedSize (zlib's bound).
std::uint64_t computeDeflateBound(std::size_t length);

// The characters of n bytes in base64 with a two-character line break per 64 characters.
std::uint64_t computeEncodedSize(std::uint64_t n);

// The transfer's data part must fit the limit once compressed and base64-encoded. When the
// bound of its length fits already, the deflate is skipped: it could not change the answer.
class CheckCompressedSize final : public IProcessingStep {
 public:
  explicit CheckCompressedSize(std::uint64_t limit) : limit_(limit) {}

  // 0, or kVopaGlobalDatensatzZuGross with a level-4 line naming both sizes.
  plugin2::iface::ResultCode run(plugin2::iface::ITransfer& transfer,
                                 const ProcessingContext& context,
                                 plugin2::iface::IResultList& results) override;

 private:
  std::uint64_t limit_;
};

}  // namespace vopa::ixu2
