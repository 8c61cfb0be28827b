/*
 * Reads date and time texts by a pattern and writes them back. A pattern is reduced once to its
 * part letters, its literals and a regular expression, which all threads share through a map. A
 * value is matched by the expression, its numbers are paired with the letters by position, and the
 * resulting parts are checked or turned into a ptime. Parsers of dates without year must first be
 * completed, with alignTrenner before addJahr, because both change pattern and value together.
 */
#include "kalvorrules/base/DatumParser.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <algorithm>
#include <atomic>
#include <boost/container/small_vector.hpp>
#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <iomanip>
#include <locale>
#include <mutex>
#include <shared_mutex>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "kalvorrules/base/RegexCache.h"
#include "kalvorrules/base/StringHelpers.h"

namespace kalvorrules_54_0 {

namespace {

// The quotes belong to the pattern, not to the value, so they are removed before literals are
// collected or the expression is built.
const std::string kQuotedT = "'T'";
// The position of a letter here is its slot in PartValues, whose arrays hold six entries. A
// further letter needs larger arrays and a wider loop in buildDatumPartsList.
constexpr const char* kPartLetters = "yMdHms";

bool isPartLetter(char c) { return std::string_view(kPartLetters).find(c) != std::string::npos; }

bool contains(const std::string& text, char c) { return text.find(c) != std::string::npos; }

bool isDigits(const std::string& text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Expects digits only. The widest group has four, and 9999 fits the 16 bits.
std::uint16_t toUint16(const std::string& digits) {
  unsigned value = 0;
  for (char c : digits) {
    value = value * 10 + static_cast<unsigned>(c - '0');
  }
  return static_cast<std::uint16_t>(value);
}

void writeTwoDigits(std::ostream& out, long value) {
  out << std::setw(2) << std::setfill('0') << value;
}

}  // namespace

bool DatumParser::Teil::contains(const std::string& text) const {
  return text.find(buchstabe_) != std::string::npos;
}

// Returns the letters in the order they stand in the pattern: yyyy-MM-dd gives y, M, d. Day and
// month are found with one or two letters, the other parts in full width only. A part that occurs
// twice is listed once.
std::vector<char> getPartLetters(const std::string& pattern) {
  if (pattern == "yyyy") {
    return {'y'};
  }
  std::vector<std::pair<std::size_t, char>> found;
  auto record = [&](std::size_t pos, char letter) {
    if (pos != std::string::npos) {
      found.emplace_back(pos, letter);
    }
  };
  auto twoOrOne = [&](const char* two, char letter) {
    const std::size_t pos = pattern.find(two);
    record(pos != std::string::npos ? pos : pattern.find(letter), letter);
  };
  twoOrOne("dd", 'd');
  twoOrOne("MM", 'M');
  record(pattern.find("yyyy"), 'y');
  record(pattern.find("HH"), 'H');
  record(pattern.find("mm"), 'm');
  record(pattern.find("ss"), 's');
  // The searches above run in a fixed order, so sorting by position restores the order of the
  // pattern.
  std::sort(found.begin(), found.end());
  std::vector<char> letters;
  for (const auto& [pos, letter] : found) {
    letters.push_back(letter);
  }
  return letters;
}

// yyyy-MM-dd'T'HH:mm:ss gives -, -, T, :, : in this order. Repeats are kept because readNumbers
// compares the literals one after another.
std::vector<char> getLiterals(const std::string& pattern) {
  std::vector<char> literals;
  for (char c : replaceAll(pattern, kQuotedT, "T")) {
    if (!isPartLetter(c)) {
      literals.push_back(c);
    }
  }
  return literals;
}

namespace {

// What a pattern gives apart from any value: its part letters, its literals and, once a value has
// been matched by it, its compiled expression. A transfer checks every date of a dataset by the
// same few patterns, so each is worked out once per process; entries stay until unload.
struct PatternFacts {
  std::vector<char> letters;
  std::vector<char> literals;
  // Null until the first value is matched. The expression is not owned here, so it has to stay at
  // its address in the regex cache.
  std::atomic<const Regex*> regex{nullptr};
};

// Guards the map and the filling of new entries. Letters and literals do not change afterwards, so
// they are read without the lock.
std::shared_mutex patternMutex;
// Node-based, so references to entries survive later insertions.
std::unordered_map<std::string, PatternFacts> patternFacts;

PatternFacts& factsOf(const std::string& pattern) {
  {
    std::shared_lock lock(patternMutex);
    if (auto it = patternFacts.find(pattern); it != patternFacts.end()) return it->second;
  }
  // Worked out without holding a lock. If two threads meet a new pattern at once, both do the work
  // and the first to insert wins.
  std::vector<char> letters = getPartLetters(pattern);
  std::vector<char> literals = getLiterals(pattern);
  std::unique_lock lock(patternMutex);
  auto [it, inserted] = patternFacts.try_emplace(pattern);
  if (inserted) {
    // Filled while the exclusive lock is held, so no reader finds a half-filled entry.
    it->second.letters = std::move(letters);
    it->second.literals = std::move(literals);
  }
  return it->second;
}

// dd.MM becomes ([0-3][0-9])(.)([0-1][0-9]). Literals match as any character and are compared
// later in readNumbers, so they need no escaping. They must be replaced before the groups go in,
// because the groups themselves contain characters such as "-".
const Regex& compileRegex(const std::string& pattern, const std::vector<char>& literals) {
  std::string expression = replaceChars(replaceAll(pattern, kQuotedT, "T"), literals, "(.)");
  // The two-letter forms stand before the single ones; otherwise MM would turn into two month
  // groups. The inserted groups contain no part letters, so later replacements leave them alone.
  static const std::pair<const char*, const char*> kGroups[] = {
      {"MM", "([0-1][0-9])"}, {"M", "([0-1]?[0-9])"},  {"dd", "([0-3][0-9])"},
      {"d", "([0-3]?[0-9])"}, {"yyyy", "([0-9]{4})"}, {"HH", "([0-2][0-9])"},
      {"mm", "([0-5][0-9])"}, {"ss", "([0-5][0-9])"},
  };
  for (const auto& [group, regex] : kGroups) {
    expression = replaceAll(expression, group, regex);
  }
  return getCachedRegex(expression);
}

}  // namespace

namespace {

// The pattern's expression through its facts, so that they are looked up once per value.
const Regex& regexOf(const std::string& pattern, PatternFacts& facts) {
  // The acquire pairs with the release below, so a thread that sees the pointer also sees the
  // finished expression.
  if (const Regex* regex = facts.regex.load(std::memory_order_acquire)) return *regex;
  // A pattern that does not compile throws here each time, as it did before the cache.
  const Regex& regex = compileRegex(pattern, facts.literals);
  facts.regex.store(&regex, std::memory_order_release);
  return regex;
}

}  // namespace

const Regex& buildRegex(const std::string& pattern) { return regexOf(pattern, factsOf(pattern)); }

namespace {

// The numbers of a value by the pattern, without a heap buffer for the few a date has.
using Numbers = boost::container::small_vector<std::uint16_t, 8>;

// Empty when the value does not match or a literal differs.
void readNumbers(const std::string& value, const PatternFacts& facts, const Regex& regex,
                 Numbers& numbers) {
  RegexMatcher matcher(value, regex);
  if (!matcher.matches()) {
    return;
  }
  std::uint32_t groupCount = 0;
  // The count includes the groups of the literals, not just those of the numbers.
  pcre2_pattern_info(regex.code(), PCRE2_INFO_CAPTURECOUNT, &groupCount);
  const std::vector<char>& literals = facts.literals;
  std::size_t nextLiteral = 0;
  for (std::uint32_t n = 1; n <= groupCount; ++n) {
    const std::string text = matcher.group(n);
    // For 31.12 and dd.MM the groups are 31, "." and 12, which leaves 31 and 12. A digit in the
    // place of a literal is also taken as a number: 31112 gives 31, 1 and 12.
    if (isDigits(text)) {
      numbers.push_back(toUint16(text));
    } else if (nextLiteral < literals.size() && text.size() == 1 &&
               text[0] == literals[nextLiteral]) {
      ++nextLiteral;
    } else {
      numbers.clear();
      break;
    }
  }
}

// The numbers read by part letter, in the order of kPartLetters: what the parts list holds,
// without its nodes, for the checks that read every date value.
struct PartValues {
  std::uint16_t values[6] = {};
  bool present[6] = {};
  bool any = false;

  static std::size_t slotOf(char letter) {
    return std::string_view(kPartLetters).find(letter);
  }
  // The letter must be one of kPartLetters; for another one the slot would lie outside the arrays.
  void set(char letter, std::uint16_t value) {
    const std::size_t slot = slotOf(letter);
    values[slot] = value;
    present[slot] = true;
    any = true;
  }
  bool has(char letter) const { return present[slotOf(letter)]; }
  std::uint16_t get(char letter, std::uint16_t defaultValue) const {
    const std::size_t slot = slotOf(letter);
    return present[slot] ? values[slot] : defaultValue;
  }
};

// As buildDatumPartsList, into parts.
void readParts(const DatumParser& parser, const std::string& pattern, PartValues& parts) {
  PatternFacts& facts = factsOf(pattern);
  const std::vector<char>& letters = facts.letters;
  if (letters.empty()) {
    return;
  }
  Numbers numbers;
  readNumbers(parser.value, facts, regexOf(pattern, facts), numbers);
  // Unequal counts mean that the value did not match or had a digit where a literal belongs, so
  // parts stays empty. Three numbers for the two letters of dd.MM are dropped this way.
  if (numbers.size() == letters.size()) {
    for (std::size_t i = 0; i < letters.size(); ++i) {
      parts.set(letters[i], numbers[i]);
    }
  }
}

PartValues partValuesOf(const datumPartsList& parts) {
  PartValues values;
  for (const auto& [letter, value] : parts) {
    // Letters without a slot are ignored, as set could not store them.
    if (PartValues::slotOf(letter) != std::string_view::npos) values.set(letter, value);
  }
  return values;
}

bool areValuesValid(const PartValues& parts) {
  if (parts.has('M') && (parts.get('M', 0) < 1 || parts.get('M', 0) > 12)) {
    return false;
  }
  const bool year = parts.has('y');
  if (parts.has('d')) {
    // Without a month, days up to 31 pass.
    int length = 31;
    if (parts.has('M')) {
      // February has 29 days only in a known leap year.
      length = monthLength(parts.get('M', 0), year && isGregorianLeapYear(parts.get('y', 0)));
    }
    if (parts.get('d', 0) < 1 || parts.get('d', 0) > length) {
      return false;
    }
  }
  // These are the years a Boost gregorian date can hold.
  if (year && (parts.get('y', 0) < 1400 || parts.get('y', 0) > 9999)) {
    return false;
  }
  // Time parts that are absent count as 0 and pass.
  return parts.get('H', 0) < 24 && parts.get('m', 0) < 60 && parts.get('s', 0) < 60;
}

// Missing parts fall back to 1 January 1970, midnight, so 02.2024 read by MM.yyyy becomes 1
// February 2024. The date constructor throws an exception derived from std::out_of_range for a day
// such as 31 April.
boost::posix_time::ptime partsToPtime(const PartValues& parts) {
  const boost::gregorian::date date(parts.get('y', 1970), parts.get('M', 1), parts.get('d', 1));
  const long seconds =
      parts.get('H', 0) * 3600L + parts.get('m', 0) * 60L + parts.get('s', 0);
  return boost::posix_time::ptime(date, boost::posix_time::seconds(seconds));
}

}  // namespace

// Matches by the pattern passed in, not by the parser's own, and does not compare the count of
// numbers with the letters.
std::vector<std::uint16_t> matchNumbers(const DatumParser& parser, const std::string& pattern) {
  PatternFacts& facts = factsOf(pattern);
  Numbers numbers;
  readNumbers(parser.value, facts, regexOf(pattern, facts), numbers);
  return std::vector<std::uint16_t>(numbers.begin(), numbers.end());
}

datumPartsList buildDatumPartsList(const DatumParser& parser, const std::string& pattern) {
  PartValues values;
  readParts(parser, pattern, values);
  datumPartsList parts;
  for (std::size_t slot = 0; slot < 6; ++slot) {
    if (values.present[slot]) parts[kPartLetters[slot]] = values.values[slot];
  }
  return parts;
}

std::uint16_t getPart(const datumPartsList& parts, char letter, std::uint16_t defaultValue) {
  const auto it = parts.find(letter);
  return it != parts.end() ? it->second : defaultValue;
}

bool isGregorianLeapYear(std::int32_t year) {
  return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0);
}

// The month must lie between 1 and 12, as it indexes the table.
std::int32_t monthLength(std::int32_t month, bool leapYear) {
  static constexpr std::int32_t kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && leapYear ? 29 : kDays[month - 1];
}

bool areValuesValid(const datumPartsList& parts) { return areValuesValid(partValuesOf(parts)); }

boost::posix_time::ptime partsToPtime(const datumPartsList& parts) {
  return partsToPtime(partValuesOf(parts));
}

// Tests the form only: 31.02.2024 is parsable by dd.MM.yyyy although there is no such day.
bool DatumParser::isParsable() const {
  PartValues parts;
  readParts(*this, pattern, parts);
  return parts.any;
}

boost::posix_time::ptime DatumParser::toPtime() const {
  PartValues parts;
  readParts(*this, pattern, parts);
  // An unreadable text is no date; it must not pass for 1 January 1970.
  if (!parts.any) {
    return boost::posix_time::not_a_date_time;
  }
  return partsToPtime(parts);
}

boost::posix_time::ptime DatumParser::parse() const {
  PartValues parts;
  readParts(*this, pattern, parts);
  if (!parts.any) {
    throw std::runtime_error(
        "ParserFehler - es konnte keine \"datumPartsList\" aufgebaut werden.");
  }
  // Checking before the date is built turns an impossible day into a runtime_error, where toPtime
  // lets the out_of_range of the date constructor through.
  if (!areValuesValid(parts)) {
    throw std::runtime_error(
        "ParserFehler - Die einzelnen Werte fuer Tag, Monat, Jahr, Stunde, Minute und Sekunde "
        "sind ungueltig.");
  }
  return partsToPtime(parts);
}

std::string formatDatum(const boost::posix_time::ptime& time, const std::string& pattern) {
  if (time.is_special()) {
    throw std::invalid_argument("formatDatum: kein Zeitpunkt fuer Muster '" + pattern + "'");
  }
  const boost::gregorian::date date = time.date();
  const boost::posix_time::time_duration clock = time.time_of_day();
  const std::vector<char> letters = getPartLetters(pattern);
  const std::vector<char> literals = getLiterals(pattern);
  std::ostringstream out;
  // A global locale with digit grouping could otherwise write the year 2024 as 2.024.
  out.imbue(std::locale::classic());
  // A pattern without part letters still gives day, month and year, without leading zeros: "."
  // writes 5 March 2024 as 5.3.2024.
  if (letters.empty()) {
    const std::string separator = literals.empty() ? "" : std::string(1, literals.front());
    out << date.day().as_number() << separator << date.month().as_number() << separator
        << static_cast<int>(date.year());
    return out.str();
  }
  std::size_t nextLiteral = 0;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    switch (letters[i]) {
      case 'H':
        writeTwoDigits(out, clock.hours());
        break;
      case 'M':
        // Two digits are written for M and d as well, so d.M.yyyy gives 05.03.2024.
        writeTwoDigits(out, date.month().as_number());
        break;
      case 'd':
        writeTwoDigits(out, date.day().as_number());
        break;
      case 'm':
        writeTwoDigits(out, clock.minutes());
        break;
      case 's':
        writeTwoDigits(out, clock.seconds());
        break;
      default:
        out << static_cast<int>(date.year());
        break;
    }
    // One literal goes between two parts; what follows the last part is handled after the loop.
    if (i + 1 < letters.size() && nextLiteral < literals.size()) {
      out << literals[nextLiteral++];
    }
  }
  // Keeps a literal at the end of the pattern: dd.MM. gives 31.12. and dd.MM gives 31.12.
  if (!pattern.empty() && !literals.empty() && pattern.back() == literals.back()) {
    out << literals.back();
  }
  return out.str();
}

// The first character other than d, M and y counts as the separator. ddMMyyyy has none and gives
// an empty text.
std::string getTrenner(const std::string& pattern) {
  const std::size_t pos = pattern.find_first_not_of("dMy");
  return pos == std::string::npos ? std::string() : pattern.substr(pos, 1);
}

bool isDatumOhneJahr(const std::string& pattern) {
  return !contains(pattern, 'y') && contains(pattern, 'd') && contains(pattern, 'M');
}

// Extends 31.12 and dd.MM to 31.12.2024 and dd.MM.yyyy. A second call does nothing, since the
// pattern then has a year. Patterns with hours are left alone.
void DatumParser::addJahr(std::int32_t jahr) {
  if (contains(pattern, 'y') || contains(pattern, 'H')) {
    return;
  }
  const std::string trenner = getTrenner(pattern);
  // Only the pattern is tested, so the value must already end the same way. With dd.MM. and 31.12
  // the result would be 31.122024, which does not match.
  if (!endsWith(pattern, trenner)) {
    pattern += trenner;
    value += trenner;
  }
  pattern += "yyyy";
  value += std::to_string(jahr);
}

void DatumParser::alignTrenner() {
  const std::string trenner = getTrenner(pattern);
  const bool valueEnds = endsWith(value, trenner);
  const bool patternEnds = endsWith(pattern, trenner);
  // Whichever side lacks the final separator receives it: 31.12. read by dd.MM extends the
  // pattern, 31.12 read by dd.MM. extends the value.
  if (valueEnds && !patternEnds) {
    pattern += trenner;
  } else if (patternEnds && !valueEnds) {
    value += trenner;
  }
}

void DatumParser::prepare(const std::string& formatPattern, bool align, std::int32_t jahr) {
  if (align) {
    alignTrenner();
  }
  if (isDatumOhneJahr(formatPattern)) {
    addJahr(jahr);
  }
}

// Changes the caller's parser by adding the year. An unreadable text and an impossible day both
// end as not_a_date_time, the latter through the catch.
boost::posix_time::ptime parseDatum(DatumParser& parser, std::int32_t jahr) {
  try {
    parser.addJahr(jahr);
    return parser.toPtime();
  } catch (const std::exception&) {
    return boost::posix_time::not_a_date_time;
  }
}

std::string getMonatMuster(bool optional) { return optional ? "M" : "MM"; }

std::string getTagMuster(bool optional) { return optional ? "d" : "dd"; }

std::string toMusterOhneNullen(const std::string& pattern) {
  return replaceAll(replaceAll(pattern, "dd", "d"), "MM", "M");
}

std::string toMusterMitNullen(const std::string& pattern) {
  std::string result = pattern;
  // Without this test a pattern that already has dd would get dddd.
  if (result.find("dd") == std::string::npos) {
    result = replaceAll(result, "d", "dd");
  }
  if (result.find("MM") == std::string::npos) {
    result = replaceAll(result, "M", "MM");
  }
  return result;
}

}  // namespace kalvorrules_54_0
