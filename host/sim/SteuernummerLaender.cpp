/*
 * Turns the tax-number table from CSV text into one LandDefinition per state. The text is cut into
 * lines, then into columns, then into procedure rows and number lists, all as views into the
 * original text until the values are stored. Any malformed line throws, so a caller gets the whole
 * table or none of it. The embedded table goes through the same parser on first use and is then
 * shared.
 */
#include "host/sim/SteuernummerLaender.h"

#include <charconv>
#include <stdexcept>

namespace vopa::hostsim {
namespace {

namespace iface = vopa::plugin2::iface;

struct OfficialLand {
  const char* kuerzel;
  std::int32_t nummer;
};

// The official numbering of the states.
constexpr OfficialLand kOfficialLaender[] = {
    {"SH", 1}, {"HH", 2},  {"NI", 3},  {"HB", 4},  {"NW", 5},  {"HE", 6},  {"RP", 7},  {"BW", 8},
    {"BY", 9}, {"SL", 10}, {"BE", 11}, {"BB", 12}, {"MV", 13}, {"SN", 14}, {"ST", 15}, {"TH", 16},
};

constexpr std::size_t kColumns = 13;

// Keeps empty parts, so "a;;b" gives three and an empty text gives one empty part. The column
// count and the pairing of procedure rows rely on that. The parts point into text, which must
// outlive them.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

std::int32_t toNumber(std::string_view text, int lineNumber) {
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character that does not fit, so "12x" is caught by comparing end
  // with the end of the text. A value too large for 32 bits shows up in error.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
    throw std::runtime_error("tax-number table, line " + std::to_string(lineNumber) +
                             ": not a number: '" + std::string(text) + "'");
  }
  return value;
}

std::vector<std::int32_t> toNumbers(std::string_view text, int lineNumber) {
  std::vector<std::int32_t> numbers;
  for (std::string_view part : split(text, ' ')) {
    // Skipping empty parts allows several blanks in a row and makes an empty column an empty list.
    if (!part.empty()) numbers.push_back(toNumber(part, lineNumber));
  }
  return numbers;
}

std::int32_t officialNumber(std::string_view kuerzel, int lineNumber) {
  for (const OfficialLand& land : kOfficialLaender) {
    if (kuerzel == land.kuerzel) return land.nummer;
  }
  throw std::runtime_error("tax-number table, line " + std::to_string(lineNumber) +
                           ": unknown state '" + std::string(kuerzel) + "'");
}

LandDefinition parseLine(std::string_view line, int lineNumber) {
  const std::vector<std::string_view> columns = split(line, ';');
  if (columns.size() != kColumns) {
    throw std::runtime_error("tax-number table, line " + std::to_string(lineNumber) + ": " +
                             std::to_string(columns.size()) + " columns instead of " +
                             std::to_string(kColumns));
  }
  LandDefinition land;
  land.kuerzel = columns[0];
  land.name = columns[1];
  land.land = officialNumber(columns[0], lineNumber);
  land.prefix13 = columns[2];
  // The last group holds the distinguishing number and the one check digit.
  const std::int32_t restDigits = toNumber(columns[8], lineNumber);
  // One digit is split off below, so a last group of 5 gives digits3 = 1 and digits4 = 4; the
  // minimum of two keeps digits4 at 1 or more.
  if (restDigits < 2) {
    throw std::runtime_error("tax-number table, line " + std::to_string(lineNumber) +
                             ": the last group needs at least two digits");
  }
  land.format.digits1 = toNumber(columns[6], lineNumber);
  land.format.digits2 = toNumber(columns[4], lineNumber);
  land.format.digits3 = 1;
  land.format.digits4 = restDigits - 1;
  land.format.prefix = columns[3];
  land.format.separator1 = columns[5];
  land.format.separator2 = columns[7];
  const std::vector<std::string_view> names = split(columns[9], '|');
  const std::vector<std::string_view> factors = split(columns[10], '|');
  const std::vector<std::string_view> summands = split(columns[11], '|');
  // Names and factors must pair up one to one. The summands may also be a single part, which is
  // what an empty column yields, so a state with two procedures can leave that column blank.
  if (factors.size() != names.size() || (summands.size() != names.size() && summands.size() != 1)) {
    throw std::runtime_error("tax-number table, line " + std::to_string(lineNumber) +
                             ": procedure rows do not line up");
  }
  for (std::size_t i = 0; i < names.size(); ++i) {
    iface::PruefziffernVerfahren verfahren;
    verfahren.bezeichnung = names[i];
    verfahren.faktoren = toNumbers(factors[i], lineNumber);
    // When there are fewer summand parts than procedures, the first procedure takes the only part
    // and the later ones keep an empty list.
    if (i < summands.size()) verfahren.summanden = toNumbers(summands[i], lineNumber);
    if (verfahren.faktoren.size() != 12) {
      throw std::runtime_error("tax-number table, line " + std::to_string(lineNumber) +
                               ": a procedure needs twelve factors");
    }
    land.verfahren.push_back(std::move(verfahren));
  }
  land.finanzaemter = toNumbers(columns[12], lineNumber);
  return land;
}

}  // namespace

std::vector<LandDefinition> parseSteuernummerLaender(std::string_view csv) {
  std::vector<LandDefinition> laender;
  int lineNumber = 0;
  for (std::string_view line : split(csv, '\n')) {
    // Counted before any line is skipped, so the number in an error message matches the line in
    // the text.
    ++lineNumber;
    // Removed first, so that a blank line ending in "\r\n" counts as empty and the last column,
    // read as numbers, does not end in a '\r'.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    laender.push_back(parseLine(line, lineNumber));
  }
  return laender;
}

const std::vector<LandDefinition>& steuernummerLaender() {
  // Initialised once even when several threads call at the same time. If parsing throws, the
  // exception reaches the caller and the next call tries again.
  static const std::vector<LandDefinition> laender =
      parseSteuernummerLaender(kSteuernummerLaenderCsv);
  return laender;
}

}  // namespace vopa::hostsim
