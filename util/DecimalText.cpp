#include "util/DecimalText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <locale>

#include "util/LeadingInteger.h"
#include "util/StringUtil.h"

namespace vopa::util {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

bool isNegative(std::string_view trimmed) { return !trimmed.empty() && trimmed.front() == '-'; }

bool isDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return isAsciiDigit(static_cast<unsigned char>(c)); });
}

std::int32_t saturate32(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::string stripSign(std::string_view text) {
  std::string trimmed = trim(text, kBlanks);
  if (!trimmed.empty() && (trimmed.front() == '+' || trimmed.front() == '-')) {
    return trim(std::string_view(trimmed).substr(1), kBlanks);
  }
  return trimmed;
}

std::string unsignedNumberText(std::string_view text) {
  std::string digits = stripSign(trim(text, kBlanks));
  return digits.empty() ? "0" : digits;
}

std::string signedNumberText(std::string_view text) {
  return (isNegative(trim(text, kBlanks)) ? "-" : "") + unsignedNumberText(text);
}

std::string zeroPadUnsigned(std::string_view text, std::size_t width) {
  return padLeft(unsignedNumberText(text), width, '0');
}

std::string zeroPadNumber(std::string_view text, std::size_t width) {
  return (isNegative(trim(text, kBlanks)) ? "-" : "") + zeroPadUnsigned(text, width);
}

std::string normalizeNumber(std::string_view text) {
  const bool negative = isNegative(trim(text, kBlanks));
  std::string number = unsignedNumberText(text);
  number.erase(0, number.find_first_not_of('0'));
  if (number.empty() || number.front() == ',') {
    number.insert(0, "0");
  }
  return (negative ? "-" : "") + number;
}

std::string prepareDecimal(std::string_view text) {
  std::string number = trim(text, kBlanks);
  if (number.empty()) {
    return number;
  }
  const bool negative = isNegative(number);
  if (number.front() == '+' || number.front() == '-') {
    number = trim(std::string_view(number).substr(1), kBlanks);
  }
  if (number.empty() || !isAsciiDigit(static_cast<unsigned char>(number.front()))) {
    number.insert(0, "0");
  }
  return (negative ? "-" : "") + number;
}

std::string groupThousands(std::string_view text) {
  const std::size_t comma = text.rfind(',');
  const std::string_view integerPart = text.substr(0, comma);
  const std::string_view fraction =
      comma == std::string_view::npos ? std::string_view() : text.substr(comma);
  // The sign ends the number; what stands before it is dropped.
  const std::size_t sign = integerPart.find_last_of("+-");
  const std::string_view digits =
      sign == std::string_view::npos ? integerPart : integerPart.substr(sign + 1);
  // Groups are counted in characters: a "." between the bytes of one UTF-8 sequence (digits
  // of another script) would leave text that is no longer UTF-8.
  const auto startsCharacter = [&](std::size_t at) {
    return at == 0 || !isContinuationByte(digits[at]);
  };
  std::size_t remaining = 0;
  for (std::size_t at = 0; at < digits.size(); ++at) remaining += startsCharacter(at) ? 1 : 0;
  std::string grouped;
  grouped.reserve(text.size() + remaining / 3);
  if (sign != std::string_view::npos) grouped += integerPart[sign];
  for (std::size_t at = 0; at < digits.size(); ++at) {
    if (startsCharacter(at)) {
      if (at > 0 && remaining % 3 == 0) grouped += '.';
      --remaining;
    }
    grouped += digits[at];
  }
  return grouped + std::string(fraction);
}

bool isInteger(std::string_view text) {
  const std::string digits = stripSign(text);
  return !digits.empty() && isDigits(digits);
}

bool isDecimal(std::string_view text) {
  const std::string trimmed = trim(text, kBlanks);
  if (trimmed.empty()) {
    return false;
  }
  std::string rest = stripSign(trimmed);
  const auto commas = std::count(rest.begin(), rest.end(), ',');
  std::erase(rest, ',');
  return commas <= 1 && isDigits(rest);
}

bool hasTwoDecimals(std::string_view text) {
  const std::string trimmed = trim(text, kBlanks);
  return isDecimal(trimmed) && trimmed.size() > 2 && trimmed[trimmed.size() - 3] == ',';
}

std::string decimalPointText() {
  return std::string(1, std::use_facet<std::numpunct<char>>(std::locale()).decimal_point());
}

double parseDecimal(std::string_view text) {
  if (!isDecimal(text) && !isInteger(text)) {
    return 0.0;
  }
  // Read locale-independently: the result is the same whatever the process's decimal point.
  const std::string number = replaceAll(prepareDecimal(text), ",", ".");
  double value = 0.0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  return error == std::errc() ? value : 0.0;
}

float parseDecimalFloat(std::string_view text) {
  const double value = parseDecimal(text);
  if (std::abs(value) > std::numeric_limits<float>::max()) {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    return value > 0 ? kInfinity : -kInfinity;
  }
  return static_cast<float>(value);
}

std::int64_t parseDecimalInt64(std::string_view text) {
  std::string_view number;
  if (isInteger(text)) {
    number = text;
  } else if (isDecimal(text)) {
    number = text.substr(0, text.find(','));
  } else {
    return 0;
  }
  return readLeadingInteger(signedNumberText(number), 10).value_or(0);
}

std::int32_t leadingInt(std::string_view text) {
  return saturate32(readLeadingInteger(text, 10).value_or(0));
}

std::int32_t leadingLong(std::string_view text) { return leadingInt(text); }

std::string formatDecimal(double value, int decimals) {
  constexpr int kMaxDecimals = 255;  // more could not fit into the 255 characters anyway
  constexpr std::size_t kMaxLength = 255;
  const int precision = decimals < 0 ? 6 : std::min(decimals, kMaxDecimals);  // as printf does
  std::array<char, 320 + kMaxDecimals> buffer{};
  const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                          std::chars_format::fixed, precision);
  std::string text = error == std::errc() ? std::string(buffer.data(), end) : std::string();
  if (text.size() > kMaxLength) {
    text.resize(kMaxLength);
  }
  std::replace(text.begin(), text.end(), '.', ',');
  return text;
}

}  // namespace vopa::util
