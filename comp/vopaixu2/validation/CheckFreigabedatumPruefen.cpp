#include "comp/vopaixu2/validation/CheckFreigabedatumPruefen.h"

#include <cctype>
#include <limits>
#include <optional>

#include "comp/vopaixu2/frame/Logger.h"

namespace vopa::ixu2 {

namespace {

namespace iface = plugin2::iface;

// The leading decimal integer as a standard text-to-integer conversion reads it: blanks, a sign,
// digits up to the first other character. None without digits or outside 32 bits.
std::optional<std::int32_t> leadingInteger(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])) != 0) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  std::int64_t value = 0;
  bool anyDigit = false;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    anyDigit = true;
    value = value * 10 + (text[i] - '0');
    if (value > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) return std::nullopt;
  }
  if (!anyDigit) return std::nullopt;
  if (negative) value = -value;
  if (value < std::numeric_limits<std::int32_t>::min() ||
      value > std::numeric_limits<std::int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(value);
}

bool isEigenerHersteller(const std::string& herstellerId) {
  const auto nummer = leadingInteger(herstellerId);
  if (!nummer) {
    writeLog(iface::kLogError, "Die Hersteller-ID " + herstellerId + " ist nicht numerisch");
    return false;
  }
  for (std::int32_t eigene : CheckFreigabedatumPruefen::kEigeneHersteller) {
    if (*nummer == eigene) return true;
  }
  return false;
}

}  // namespace

bool CheckFreigabedatumPruefen::evaluate(kalvorrules_54_0::IDaten*,
                                         const kalvorrules_54_0::IIdentifier&,
                                         kalvorrules_54_0::IdentifierRefSet&,
                                         const kalvorrules_54_0::IdentifierRefSet&,
                                         kalvorrules_54_0::ILogger*) {
  if (requestFlags_ == nullptr) {
    writeLog(iface::kLogError, "Kontrolldaten nicht verfuegbar");
    return true;
  }
  if (!requestFlags_->isFreigabedatumPruefen()) return true;
  if (!requestFlags_->isFreigabedatumHerstellerabhaengig() ||
      isEigenerHersteller(requestFlags_->getTransferHeader().getHerstellerId())) {
    writeLog(iface::kLogInfo, "Pruefungen zum Freigabedatum werden deaktiviert");
    return false;
  }
  writeLog(iface::kLogWarning, "Pruefungen zum Freigabedatum werden nicht deaktiviert");
  return true;
}

}  // namespace vopa::ixu2
