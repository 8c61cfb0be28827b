/*
 * Decides whether a transfer's data part, deflated and then base64-encoded, stays within a limit.
 * A cheap upper bound from the length alone is tried first; only when that exceeds the limit is
 * the text really deflated, and then just to count the bytes.
 */
#include "comp/vopaixu2/pipeline/CheckCompressedSize.h"

#include <algorithm>
#include <array>
#include <locale>
#include <sstream>
#include <string_view>

#include "comp/vopaixu2/frame/Logger.h"
#include "comp/vopaixu2/frame/ResultCodes.h"
#include "host/iface/ILogger.h"
#include "util/Base64.h"
#include "util/zip/Deflater.h"

namespace vopa::ixu2 {
namespace {

constexpr std::int32_t kCompressionLevel = 9;
constexpr std::uint32_t kOutputChunk = 32768;
constexpr int kBase64LineLength = 64;

}  // namespace

// The output buffer is overwritten by each call of deflate, as only the number of bytes is kept;
// memory use does not grow with the text.
std::uint64_t computeDeflatedSize(const char* text, std::size_t length) {
  common::zip::Deflater deflater(kCompressionLevel, 0);
  std::array<std::uint8_t, kOutputChunk> buffer;
  std::uint64_t total = 0;
  const auto* input = reinterpret_cast<const std::uint8_t*>(text);
  // The deflater takes 32-bit lengths; a larger text goes in as several inputs of one stream.
  constexpr std::size_t kMaxInput = 1U << 30;
  std::size_t offset = 0;
  // The body runs at least once, so an empty text is finished too and its stream's bytes are
  // counted. A text of 2.5 GiB goes in as 1, 1 and 0.5 GiB, and only the third part calls finish.
  do {
    const std::size_t part = std::min(length - offset, kMaxInput);
    deflater.setInput(input + offset, 0, static_cast<std::uint32_t>(part));
    offset += part;
    const bool last = offset == length;
    if (last) deflater.finish();
    // An earlier part is drained until the deflater asks for input, so that the next setInput
    // replaces nothing unread; the last is drained until the stream ends.
    while (last ? !deflater.isFinished()
                : deflater.state() != common::zip::Deflater::DEFLATER_NEEDS_INPUT) {
      total += static_cast<std::uint64_t>(deflater.deflate(buffer.data(), 0, kOutputChunk));
    }
  } while (offset < length);
  return total;
}

// The bound depends on the deflater's settings, so they must stay the same as in
// computeDeflatedSize.
std::uint64_t computeDeflateBound(std::size_t length) {
  common::zip::Deflater deflater(kCompressionLevel, 0);
  return deflater.bound(length);
}

std::uint64_t computeEncodedSize(std::uint64_t n) {
  return util::base64EncodedLength(n, kBase64LineLength);
}

ResultCode CheckCompressedSize::run(plugin2::iface::ITransfer& transfer,
                                    const ProcessingContext& /*context*/,
                                    plugin2::iface::IResultList& /*results*/) {
  const std::string_view datenTeil = transfer.getDatenTeil();
  // The encoded size grows with the deflated size, which never exceeds the bound.
  if (computeEncodedSize(computeDeflateBound(datenTeil.size())) <= limit_) return kVopaOk;
  const std::uint64_t size =
      computeEncodedSize(computeDeflatedSize(datenTeil.data(), datenTeil.size()));
  // A size equal to the limit is still allowed.
  if (size <= limit_) return kVopaOk;
  std::ostringstream line;
  // Keeps digit grouping of the global locale out of the numbers.
  line.imbue(std::locale::classic());
  line << "Die berechnete Groesse des komprimierten Datenteils ist zu gross: " << size
       << ", erlaubt: " << limit_;
  writeLog(plugin2::iface::kLogError, line.str());
  return kVopaGlobalDatensatzZuGross;
}

}  // namespace vopa::ixu2
