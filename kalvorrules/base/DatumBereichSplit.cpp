/*
 * Cuts a range text into two dates and settles the year of each when the pattern has none.
 * splitDatumBereich runs the steps in turn: cut the text, compare the halves to choose the years,
 * then build and prepare one parser per half. It does not report unreadable halves; that shows
 * when the parsers in out are read.
 */
#include "kalvorrules/base/DatumBereichSplit.h"

#include <stdexcept>

namespace kalvorrules_54_0 {

std::pair<std::string, std::string> splitAtTrenner(const std::string& text,
                                                   const std::string& separator) {
  if (separator.empty()) {
    const std::size_t half = text.size() / 2;
    return {text.substr(0, half), text.substr(half)};
  }
  const std::size_t pos = text.find(separator);
  // A single date counts as a range that starts and ends on it.
  if (pos == std::string::npos) {
    return {text, text};
  }
  return {text.substr(0, pos), text.substr(pos + separator.size())};
}

std::pair<std::int32_t, std::int32_t> getBereichJahre(const std::string& pattern,
                                                      const std::string& start,
                                                      const std::string& end, std::int32_t mode,
                                                      std::int32_t jahr, bool align) {
  std::pair<std::int32_t, std::int32_t> jahre{jahr, jahr};
  if (mode != KEIN_JAHRESWECHSEL && isEndeVorBeginn(start, end, pattern, align, mode)) {
    // For 01.12 to 31.01 and jahr 2024, mode 2 gives 2023 and 2024, mode 1 gives 2024 and 2025.
    if (mode == BEGINN_IM_VORJAHR) {
      --jahre.first;
    } else if (mode == ENDE_IM_FOLGEJAHR) {
      ++jahre.second;
    }
  }
  return jahre;
}

bool isEndeVorBeginn(const std::string& start, const std::string& end, const std::string& pattern,
                     bool align, std::int32_t mode) {
  if (mode == KEIN_JAHRESWECHSEL) {
    return false;
  }
  // 2000 is a leap year, so that 29.02 of a day-month pattern reads.
  constexpr std::int32_t kSchaltjahr = 2000;
  DatumParser beginn(start, pattern);
  DatumParser ende(end, pattern);
  beginn.prepare(pattern, align, kSchaltjahr);
  ende.prepare(pattern, align, kSchaltjahr);
  try {
    // parse checks the values before it builds a date, so an impossible day arrives as a
    // runtime_error too.
    return ende.parse() < beginn.parse();
  } catch (const std::runtime_error&) {
    return false;
  }
}

void splitDatumBereich(const std::string& value, const std::string& separator,
                       const std::string& pattern, bool align, std::int32_t jahr,
                       std::int32_t mode, std::vector<DatumParser>& out) {
  const auto [start, end] = splitAtTrenner(value, separator);
  // The years are chosen from the bare halves, before prepare appends a year to them.
  const auto [startJahr, endJahr] = getBereichJahre(pattern, start, end, mode, jahr, align);
  out.clear();
  out.emplace_back(start, pattern);
  out.emplace_back(end, pattern);
  out[0].prepare(pattern, align, startJahr);
  out[1].prepare(pattern, align, endJahr);
}

}  // namespace kalvorrules_54_0
