#include "util/Conversion.h"

#include <algorithm>
#include <array>
#include <boost/lexical_cast.hpp>
#include <charconv>
#include <locale>
#include <sstream>
#include <typeinfo>

#include "util/DecimalText.h"
#include "util/StringUtil.h"
#include "util/Utf8.h"

namespace vopa::util {
namespace {

constexpr std::string_view kTrueWords[] = {"true", "yes", "ja", "ok", "1"};
constexpr std::string_view kFalseWords[] = {"false", "no", "nein", "0"};

bool isOneOf(std::string_view word, const auto& words) {
  return std::find(std::begin(words), std::end(words), word) != std::end(words);
}

template <typename Target>
[[noreturn]] void throwBadCast() {
  throw boost::bad_lexical_cast(typeid(std::string), typeid(Target));
}

template <typename Integer>
std::string integerText(Integer value) {
  std::array<char, 24> buffer{};
  const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return std::string(buffer.data(), end);
}

// General notation as a stream writes it with the given precision, then a decimal comma.
template <typename Floating>
std::string floatingText(Floating value, int significantDigits) {
  std::array<char, 64> buffer{};
  const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                          std::chars_format::general, significantDigits);
  return replaceAll(std::string_view(buffer.data(), static_cast<std::size_t>(end - buffer.data())),
                    ".", ",");
}

template <typename Unsigned>
std::string hexText(Unsigned value, bool upperCase) {
  const char* digits = upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
  std::string text(2 * sizeof(Unsigned), '0');
  for (auto it = text.rbegin(); it != text.rend(); ++it, value >>= 4) {
    *it = digits[value & 0x0F];
  }
  return text;
}

template <typename Floating>
Floating toFloating(std::string_view text) {
  const std::string number = replaceAll(prepareDecimal(text), ",", ".");
  if (std::locale() != std::locale::classic()) {
    return parseFloat<Floating>(number);
  }
  return boost::lexical_cast<Floating>(number);
}

// Boost converts "-1" to an unsigned type by wrapping around; refuse it first.
template <typename Unsigned>
Unsigned toUnsigned(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first != std::string_view::npos && text[first] == '-') {
    throwBadCast<Unsigned>();
  }
  return boost::lexical_cast<Unsigned>(std::string(text));
}

template <typename Result, typename Convert>
Result orFallback(Convert convert, Result fallback) {
  try {
    return convert();
  } catch (const std::bad_cast&) {
    return fallback;
  }
}

}  // namespace

std::string toString(short value) { return integerText(value); }
std::string toString(unsigned short value) { return integerText(value); }
std::string toString(int value) { return integerText(value); }
std::string toString(unsigned int value) { return integerText(value); }
std::string toString(long value) { return integerText(value); }
std::string toString(unsigned long value) { return integerText(value); }
std::string toString(long long value) { return integerText(value); }
std::string toString(unsigned long long value) { return integerText(value); }
std::string toString(float value) { return floatingText(value, 4); }
std::string toString(double value) { return floatingText(value, 13); }
std::string toString(bool value) { return value ? "true" : "false"; }

std::string toString(const void* value) {
  std::ostringstream out;
  out.imbue(std::locale::classic());
  out << value;
  return out.str();
}

std::string toHexString(unsigned char value, bool upperCase) { return hexText(value, upperCase); }
std::string toHexString(unsigned short value, bool upperCase) { return hexText(value, upperCase); }
std::string toHexString(unsigned int value, bool upperCase) { return hexText(value, upperCase); }
std::string toHexString(unsigned long value, bool upperCase) { return hexText(value, upperCase); }
std::string toHexString(unsigned long long value, bool upperCase) {
  return hexText(value, upperCase);
}

bool toBool(std::string_view text) {
  const std::string word = toLower(text);
  if (isOneOf(word, kTrueWords)) {
    return true;
  }
  if (isOneOf(word, kFalseWords)) {
    return false;
  }
  throwBadCast<bool>();
}

bool toBool(std::string_view text, bool fallback) {
  return orFallback([&] { return toBool(text); }, fallback);
}

bool isTrue(std::string_view text) { return isOneOf(toLower(text), kTrueWords); }

double toDouble(std::string_view text) { return toFloating<double>(text); }
double toDouble(std::string_view text, double fallback) {
  return orFallback([&] { return toDouble(text); }, fallback);
}

float toFloat(std::string_view text) { return toFloating<float>(text); }
float toFloat(std::string_view text, float fallback) {
  return orFallback([&] { return toFloat(text); }, fallback);
}

int toInt(std::string_view text) { return boost::lexical_cast<int>(std::string(text)); }
int toInt(std::string_view text, int fallback) {
  return orFallback([&] { return toInt(text); }, fallback);
}

Long toLong(std::string_view text) { return boost::lexical_cast<Long>(std::string(text)); }
Long toLong(std::string_view text, Long fallback) {
  return orFallback([&] { return toLong(text); }, fallback);
}

long long toLongLong(std::string_view text) {
  return boost::lexical_cast<long long>(std::string(text));
}
long long toLongLong(std::string_view text, long long fallback) {
  return orFallback([&] { return toLongLong(text); }, fallback);
}

unsigned int toUInt(std::string_view text) { return toUnsigned<unsigned int>(text); }
unsigned int toUInt(std::string_view text, unsigned int fallback) {
  return orFallback([&] { return toUInt(text); }, fallback);
}

unsigned long long toULongLong(std::string_view text) {
  return toUnsigned<unsigned long long>(text);
}
unsigned long long toULongLong(std::string_view text, unsigned long long fallback) {
  return orFallback([&] { return toULongLong(text); }, fallback);
}

template <typename Floating>
Floating parseFloat(std::string_view text) {
  if (text.empty() || !(isAsciiDigit(static_cast<unsigned char>(text.front())) ||
                        text.front() == '+' || text.front() == '-')) {
    throwBadCast<Floating>();
  }
  std::istringstream in{std::string(text)};
  in.imbue(std::locale::classic());
  Floating value{};
  in >> value;
  if (in.fail() || !in.eof()) {
    throwBadCast<Floating>();
  }
  return value;
}

template float parseFloat<float>(std::string_view text);
template double parseFloat<double>(std::string_view text);

}  // namespace vopa::util
