#include "util/RandomText.h"

#include <stdexcept>

#include "util/StringUtil.h"
#include "util/VopaDate.h"
#include "util/digest/MD5.h"
#include "util/platform/Clock.h"

namespace vopa::util {
namespace {

constexpr char kAlphabet[] = "123456789ABCDEFGHIJKLMNPQRSTUVWXYZ";
constexpr int kAlphabetSize = sizeof kAlphabet - 1;

// The bytes of a value, least significant first, whatever the machine's byte order.
template <typename Unsigned>
void updateLittleEndian(digest::MD5& md5, Unsigned value) {
  std::uint8_t bytes[sizeof(Unsigned)];
  for (std::size_t i = 0; i < sizeof(Unsigned); ++i) {
    bytes[i] = static_cast<std::uint8_t>(value >> (8 * i));
  }
  md5.update(bytes, 0, sizeof bytes);
}

}  // namespace

std::uint64_t randomSeed() {
  digest::MD5 md5;
  updateLittleEndian(md5, static_cast<std::uint64_t>(VopaDate().toMilliseconds()));
  updateLittleEndian(md5, platform::processId());
  updateLittleEndian(md5, platform::processorClock());
  const std::uint8_t* digest = md5.digest();
  std::uint64_t seed = 0;
  for (int i = 7; i >= 0; --i) seed = (seed << 8) | digest[i];
  return seed;
}

std::mt19937 createRandomEngine() {
  return std::mt19937(static_cast<std::uint32_t>(randomSeed() & 0xFFFFFFFFu));
}

int randomInt(std::mt19937& engine, int min, int max) {
  if (min >= max) {
    throw std::range_error(
        "Zufallszahl im ungueltigen Intervall angefordert: min ist nicht kleiner max");
  }
  // Multiply and shift with rejection (Lemire): every value is equally likely.
  const std::uint32_t range = static_cast<std::uint32_t>(max) - static_cast<std::uint32_t>(min);
  std::uint64_t product = static_cast<std::uint64_t>(range) * engine();
  auto low = static_cast<std::uint32_t>(product);
  if (low < range) {
    const std::uint32_t threshold = (0u - range) % range;
    while (low < threshold) {
      product = static_cast<std::uint64_t>(range) * engine();
      low = static_cast<std::uint32_t>(product);
    }
  }
  return static_cast<int>(static_cast<std::uint32_t>(min) +
                          static_cast<std::uint32_t>(product >> 32));
}

std::uint32_t randomNonNegative(std::mt19937& engine) {
  return static_cast<std::uint32_t>(engine()) >> 1;
}

std::string randomString(std::mt19937& engine, std::size_t length,
                         const std::set<std::string>& excluded) {
  std::string text;
  if (length == 0) return text;
  std::uniform_int_distribution<int> index(0, kAlphabetSize - 1);
  for (;;) {
    text += kAlphabet[index(engine)];
    if (text.size() < length) continue;
    for (const std::string& part : excluded) {
      if (!part.empty()) text = removeAll(text, part);
    }
    if (text.size() == length) return text;
  }
}

std::string randomString(std::mt19937& engine, std::size_t length) {
  return randomString(engine, length, {});
}

}  // namespace vopa::util
