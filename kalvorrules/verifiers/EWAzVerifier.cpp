/*
 * Validates property file numbers and converts them between a display form, which ends in "@" and
 * a state code, and an internal digit string made of a four-digit tax office, a marker digit,
 * further digits and a check digit. The rows of kLaender supply the length, marker, check
 * procedure and display pattern for each state. toIntern does not test the check digit or whether
 * the tax office is accepted, so its result still needs verify; toDisplay runs verify itself
 * before converting. The tables are constant, and the compiled patterns and office sets are built
 * on first use and then only read.
 */
#include "kalvorrules/verifiers/EWAzVerifier.h"

#include <map>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "kalvorrules/base/IDefdatenSteuernummer.h"
#include "kalvorrules/base/StringHelpers.h"
#include "kalvorrules/formats/FehlerKeys.h"
#include "kalvorrules/formats/UtilFehlerLookup.h"
#include "kalvorrules/verifiers/Dezimalzahl.h"
#include "kalvorrules/verifiers/SteuernummerVerifier.h"
#include "kalvorrules/verifiers/Textteil.h"

namespace kalvorrules_54_0 {

namespace {

using Ids = IFeldtypVordefiniertFehlerIds;

constexpr const char* kOhneDefinitionen = "Der Parameter IDefdatenSteuernummer ist nullptr.";
constexpr const char* kUngueltig = "Sie haben ein ungültiges Aktenzeichen angegeben.";

// The check-digit procedure that defers to the federal tax-number check.
constexpr std::int32_t kVerfahrenSteuernummer = 3;

// One state's layout. The BE row shows 2 office digits, carries the marker '0' and has its check
// digit at index 12, so an internal BE value is 13 characters long.
struct Land {
  std::int32_t nummer;
  std::string_view code;
  // Digits of the Bundesfinanzamtsnummer that the display form shows (its last ones).
  std::int32_t finanzamtStellen;
  // Stands at index 4 of the internal form, right behind the four office digits; the display form
  // leaves it out.
  char kennziffer;
  // Position of the check digit, the last one: the internal form is one longer.
  std::int32_t pruefPosition;
  // 0, 1, 2 and 4 select a weight table in erwartetePruefziffer; verify handles 3 before getting
  // there.
  std::int32_t verfahren;
  // Alternatives are split by '|', and each repeats "@BB" because the value must match one of them
  // as a whole.
  std::string_view anzeigeMuster;
};

constexpr std::string_view kP1 = "ZZZ-ZZZ-ZZZZ-ZZZ-ZZZ-Z@BB|ZZZ-ZZZ-9ZZ-ZZZZ-ZZZ-Z@BB";
constexpr std::string_view kP2 =
    "ZZ-ZZZ-9-ZZZZZZ-ZZZ-Z@BB|ZZ-ZZZ-ZZZZ-ZZZ-ZZZ-Z@BB|ZZ-ZZZ-7-ZZZZZ-ZZZZ-Z@BB";
constexpr std::string_view kP3 = "ZZ-ZZZ-ZZZZ-ZZZ-ZZZ-Z@BB|ZZ-ZZZ-9ZZ-ZZZZ-ZZZ-Z@BB";
constexpr std::string_view kP4 = "ZZ-ZZZ-ZZZZ-ZZZ-ZZZ-Z@BB|ZZ-ZZZ-7-ZZZZZ-ZZZZ-Z@BB";
constexpr std::string_view kSteuernummerform = "ZZ-ZZZ-ZZZZZ@BB";

// clang-format off
constexpr Land kLaender[] = {
    {5, "NW", 3, '5', 14, 4, "ZZZ-ZZZ-Z-ZZZZZ-Z@BB"},
    {9, "BY", 3, '4', 18, 0, kP1},
    {10, "SL", 3, '4', 18, 0, kP1},
    {11, "BE", 2, '0', 12, 3, kSteuernummerform},
    {21, "SH", 2, '0', 12, 3, kSteuernummerform},
    {22, "HH", 2, '0', 12, 3, kSteuernummerform},
    {23, "NI", 2, '4', 18, 2, kP3},
    {24, "HB", 2, '0', 12, 3, kSteuernummerform},
    {26, "HE", 2, '4', 18, 1, kP4},
    {27, "RP", 3, '4', 18, 0, kP1},
    {28, "BW", 2, '4', 18, 1, kP2},
    {30, "BB", 3, '4', 18, 0, kP1},
    {31, "ST", 3, '4', 18, 0, kP1},
    {32, "SN", 3, '4', 18, 0, kP1},
    {40, "MV", 3, '4', 18, 0, kP1},
    {41, "TH", 3, '4', 18, 0, kP1},
};
// clang-format on

// Tax offices accepted per Bundesland number, as inclusive ranges.
struct Finanzaemter {
  // The first two digits of the office number, which is not always Land::nummer: NW appears here
  // as 51 to 53, BY as 91 and 92.
  std::int32_t bundesland;
  std::int32_t von;
  std::int32_t bis;
};

constexpr Finanzaemter kFinanzaemter[] = {
    {10, 1010, 1010}, {10, 1055, 1055}, {10, 1060, 1060}, {11, 1100, 1114}, {11, 1116, 1127},
    {11, 1129, 1137}, {11, 1139, 1190}, {11, 1192, 1199}, {21, 2171, 2192}, {22, 2216, 2216},
    {23, 2313, 2323}, {23, 2326, 2331}, {23, 2333, 2336}, {23, 2338, 2338}, {23, 2340, 2341},
    {23, 2343, 2361}, {23, 2363, 2370}, {23, 2375, 2376}, {23, 2378, 2379}, {23, 2388, 2388},
    {24, 2457, 2457}, {24, 2477, 2477}, {26, 2601, 2647}, {27, 2701, 2702}, {27, 2706, 2706},
    {27, 2708, 2710}, {27, 2719, 2719}, {27, 2722, 2724}, {27, 2726, 2727}, {27, 2729, 2732},
    {27, 2735, 2735}, {27, 2740, 2744}, {28, 2801, 2801}, {28, 2804, 2812}, {28, 2814, 2816},
    {28, 2818, 2823}, {28, 2830, 2859}, {28, 2861, 2865}, {28, 2869, 2871}, {28, 2874, 2874},
    {28, 2876, 2891}, {28, 2899, 2899}, {30, 3046, 3046}, {30, 3048, 3053}, {30, 3056, 3057},
    {30, 3061, 3062}, {30, 3064, 3065}, {31, 3102, 3103}, {31, 3105, 3108}, {31, 3110, 3110},
    {31, 3112, 3112}, {31, 3114, 3119}, {32, 3202, 3202}, {32, 3204, 3204}, {32, 3207, 3210},
    {32, 3213, 3214}, {32, 3217, 3218}, {32, 3220, 3220}, {32, 3222, 3224}, {32, 3227, 3228},
    {32, 3232, 3232}, {32, 3236, 3239}, {40, 4072, 4072}, {40, 4075, 4075}, {40, 4079, 4082},
    {40, 4084, 4084}, {40, 4086, 4087}, {40, 4090, 4090}, {41, 4151, 4151}, {41, 4154, 4157},
    {41, 4159, 4159}, {41, 4161, 4162}, {41, 4165, 4166}, {41, 4171, 4171}, {51, 5101, 5183},
    {52, 5201, 5283}, {53, 5301, 5384}, {91, 9102, 9115}, {91, 9117, 9117}, {91, 9119, 9119},
    {91, 9121, 9121}, {91, 9123, 9127}, {91, 9131, 9132}, {91, 9134, 9134}, {91, 9138, 9142},
    {91, 9151, 9154}, {91, 9156, 9157}, {91, 9159, 9159}, {91, 9161, 9163}, {91, 9168, 9171},
    {92, 9201, 9208}, {92, 9211, 9212}, {92, 9216, 9218}, {92, 9220, 9223}, {92, 9227, 9231},
    {92, 9235, 9235}, {92, 9241, 9241}, {92, 9244, 9244}, {92, 9247, 9249}, {92, 9252, 9252},
    {92, 9254, 9255}, {92, 9257, 9259},
};

// The weights of the procedures that the table computes itself, over the digits without the
// marker; the check digit carries none.
constexpr std::int32_t kGewichte0[] = {0, 5, 4, 3, 2, 7, 6, 5, 4, 3, 2, 7, 6, 5, 4, 3, 2};
// The two leading zeros keep the state number out of the sum. This table is used with digit sums
// of the products, the others with the plain products.
constexpr std::int32_t kGewichte1[] = {0, 0, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2};
constexpr std::int32_t kGewichte2[] = {0, 0, 1, 3, 7, 1, 3, 7, 1, 3, 7, 1, 3, 7, 1, 3, 7};
constexpr std::int32_t kGewichte4[] = {0, 1, 2, 3, 4, 7, 8, 9, 2, 3, 4, 7, 8};

const Land* landMitNummer(std::int32_t nummer) {
  for (const Land& land : kLaender) {
    if (land.nummer == nummer) {
      return &land;
    }
  }
  return nullptr;
}

const Land* landMitCode(const std::string& code) {
  for (const Land& land : kLaender) {
    if (land.code == code) {
      return &land;
    }
  }
  return nullptr;
}

bool istZiffer(char c) { return c >= '0' && c <= '9'; }

// North Rhine-Westphalia and Bavaria have one-digit state numbers, all others two.
const Land* landDesAktenzeichens(const std::string& value) {
  // One digit is enough here, as no two-digit number in kLaender starts with 5 or 9: "5101..."
  // gives NW.
  if (!value.empty() && (value[0] == '5' || value[0] == '9')) {
    return landMitNummer(value[0] - '0');
  }
  // Both characters must be digits, or the optional dereferenced below could be empty.
  if (value.size() < 2 || !istZiffer(value[0]) || !istZiffer(value[1])) {
    return nullptr;
  }
  return landMitNummer(*parseDezimalzahl(value.substr(0, 2)));
}

// Captures the first two office digits, the last two and the marker. The 13 to 19 characters
// allowed span all states; verify then demands the exact length of the state.
const Regex& internesMuster() {
  static const Regex muster("([0-9]{2})([0-9]{2})([045])[0-9]{8,14}");
  return muster;
}

// The patterns are compiled once in table order, so a row's offset in kLaender is its index. land
// must therefore refer to an element of kLaender itself, not to a copy.
const Regex& anzeigeMuster(const Land& land) {
  static const std::vector<Regex> muster = [] {
    std::vector<Regex> compiled;
    for (const Land& l : kLaender) {
      compiled.push_back(EWAzVerifier::compilePseudoRegex(std::string(l.anzeigeMuster)));
    }
    return compiled;
  }();
  return muster[static_cast<std::size_t>(&land - kLaender)];
}

// Only numbers that have ranges are passed to createBundesfinanzamtsnummern, so its exception
// cannot arise here. An unlisted number gets the static empty set, which keeps the returned
// reference valid.
const std::set<std::int32_t>& finanzaemter(std::int32_t bundesland) {
  static const std::map<std::int32_t, std::set<std::int32_t>> tabelle = [] {
    std::map<std::int32_t, std::set<std::int32_t>> t;
    for (const Finanzaemter& f : kFinanzaemter) {
      if (!t.contains(f.bundesland)) {
        t.emplace(f.bundesland, EWAzVerifier::createBundesfinanzamtsnummern(f.bundesland));
      }
    }
    return t;
  }();
  static const std::set<std::int32_t> keine;
  const auto it = tabelle.find(bundesland);
  return it == tabelle.end() ? keine : it->second;
}

// Stops before the last character, the check digit, or when the weights run out. With quersummen a
// two-digit product counts as its digit sum: 7 * 2 = 14 adds 1 + 4 = 5.
template <std::size_t N>
std::int32_t gewichteteSumme(const std::string& s, const std::int32_t (&gewichte)[N],
                             bool quersummen) {
  std::int32_t sum = 0;
  for (std::size_t i = 0; i < N && i + 1 < s.size(); ++i) {
    const std::int32_t produkt = (s[i] - '0') * gewichte[i];
    sum += quersummen ? produkt / 10 + produkt % 10 : produkt;
  }
  return sum;
}

std::int32_t erwartetePruefziffer(std::int32_t verfahren, const std::string& s) {
  switch (verfahren) {
    case 0:
      return gewichteteSumme(s, kGewichte0, false) % 10;
    case 1:
      // The outer % 10 turns 10 into 0: a sum of 43 gives 7, a sum of 40 gives 0.
      return (10 - gewichteteSumme(s, kGewichte1, true) % 10) % 10;
    case 2:
      return gewichteteSumme(s, kGewichte2, false) % 10;
    case 4:
      return gewichteteSumme(s, kGewichte4, false) % 10;
    default:
      throw std::runtime_error("Es wird kein Prüfziffernverfahren mit der Bezeichnung \"" +
                               std::to_string(verfahren) + "\" unterstützt.");
  }
}

void requireDefinitions(const IDefdatenSteuernummer* definitions) {
  if (definitions == nullptr) {
    throw std::invalid_argument(kOhneDefinitionen);
  }
}

}  // namespace

const EWAzVerifier& EWAzVerifier::getInstance() {
  static const EWAzVerifier verifier;
  return verifier;
}

// Merges all ranges of one number, both bounds included. Finding none is what makes a number
// invalid, so 51 works while 5, the number of NW in kLaender, throws.
std::set<std::int32_t> EWAzVerifier::createBundesfinanzamtsnummern(std::int32_t bundesland) {
  std::set<std::int32_t> nummern;
  for (const Finanzaemter& f : kFinanzaemter) {
    if (f.bundesland == bundesland) {
      for (std::int32_t nr = f.von; nr <= f.bis; ++nr) {
        nummern.insert(nr);
      }
    }
  }
  if (nummern.empty()) {
    throw std::runtime_error("Die übergebene Bundeslandnummer \"" + std::to_string(bundesland) +
                             "\" ist nicht gültig");
  }
  return nummern;
}

// Translates character by character, so "Z-9" becomes "\d[ \/\.-]{0,1}9". Digits pass through
// unchanged and pin a fixed digit at that place.
Regex EWAzVerifier::compilePseudoRegex(const std::string& pseudoPattern) {
  std::string pattern;
  for (const char c : pseudoPattern) {
    if (c == 'Z') {
      pattern += "\\d";
    } else if (c == 'B') {
      pattern += "[A-Z]";
    } else if (c == '-') {
      // The '-' stands last in the class and so means itself, not a range.
      pattern += "[ \\/\\.-]{0,1}";
    } else if (istZiffer(c) || c == '@' || c == '|') {
      pattern += c;
    } else {
      throw std::domain_error(std::string("Unhandled character in pseudo-regex encountered: '") +
                              c + "'");
    }
  }
  return Regex(pattern);
}

// Tests form, tax office, marker and check digit in this order. The first failure decides the id,
// so moving a step changes what a value with two errors reports.
std::int32_t EWAzVerifier::verify(const std::string& value,
                                  const IDefdatenSteuernummer* definitions) const {
  requireDefinitions(definitions);
  const Land* land = landDesAktenzeichens(value);
  if (land == nullptr) {
    return Ids::EWAZ_FORMAL_UNGUELTIG;
  }
  RegexMatcher matcher(value, internesMuster());
  // The pattern alone would let an NW value have 13 to 19 characters; the row demands 14 + 1 = 15.
  // The fixed indexes used below rely on both tests.
  if (!matcher.matches() || value.size() != static_cast<std::size_t>(land->pruefPosition) + 1) {
    return Ids::EWAZ_FORMAL_UNGUELTIG;
  }
  // Two states have limits of their own that count as form errors: SH needs 1 to 898 in the three
  // digits after the marker, NW a 1 or 3 at index 8.
  if (land->code == "SH") {
    const std::int32_t bezirk = *parseDezimalzahl(value.substr(5, 3));
    if (bezirk < 1 || bezirk > 898) {
      return Ids::EWAZ_FORMAL_UNGUELTIG;
    }
  } else if (land->code == "NW" && value[8] != '1' && value[8] != '3') {
    return Ids::EWAZ_FORMAL_UNGUELTIG;
  }

  // Uses the captured digits instead of land->nummer, because the ranges are keyed by two digits:
  // "5101..." looks up 51 and searches its set for 5101.
  const std::int32_t bundesland = *parseDezimalzahl(matcher.group(1));
  const std::int32_t bufaNr = *parseDezimalzahl(matcher.group(1) + matcher.group(2));
  if (!finanzaemter(bundesland).contains(bufaNr) && !definitions->checkBufaNr(bufaNr, 0)) {
    return Ids::EWAZ_FINANZAMT_UNGUELTIG;
  }
  if (matcher.group(3)[0] != land->kennziffer) {
    return Ids::EWAZ_KENNZIFFER_UNGUELTIG;
  }

  // The tax-number check receives the value with its marker, and whatever error it returns is
  // folded into the single check-digit id.
  if (land->verfahren == kVerfahrenSteuernummer) {
    const std::int32_t id = SteuernummerVerifier::checkBundeseinheitlich(
        value, definitions, SteuernummerVerifier::getBundeseinheitlichesMuster(), true);
    return id == Ids::KEIN_FEHLER ? Ids::KEIN_FEHLER : Ids::EWAZ_PRUEFZIFFER_UNGUELTIG;
  }
  // The weights are laid out without the marker, so index 4 is cut out: 19 characters become 18,
  // of which the first 17 meet the 17 weights of procedure 0, 1 or 2.
  const std::string ohneKennziffer = value.substr(0, 4) + value.substr(5);
  const std::int32_t pruefziffer = ohneKennziffer.back() - '0';
  return pruefziffer == erwartetePruefziffer(land->verfahren, ohneKennziffer)
             ? Ids::KEIN_FEHLER
             : Ids::EWAZ_PRUEFZIFFER_UNGUELTIG;
}

ConversionResult EWAzVerifier::toIntern(const std::string& value,
                                        const IDefdatenSteuernummer* definitions) const {
  requireDefinitions(definitions);
  const ConversionResult ungueltig{value, kUngueltig};
  // Without "@" the position is npos and at + 1 wraps to 0, so for a non-empty value the second
  // test is true only when "@" is the last character.
  const std::size_t at = value.find('@');
  if (value.empty() || at + 1 == value.size()) {
    return ungueltig;
  }
  // Without "@" the whole value stands for the code and fails on it or on the pattern.
  const std::string code = at == std::string::npos ? value : value.substr(at + 1);
  if (!definitions->isValidLandeskuerzel(code)) {
    return ungueltig;
  }
  // A code accepted by the definitions still needs a row in kLaender, which supplies the pattern
  // and the layout.
  const Land* land = landMitCode(code);
  if (land == nullptr || !RegexMatcher(value, anzeigeMuster(*land)).matches()) {
    return ungueltig;
  }
  const std::string ziffern = replaceChars(value.substr(0, at), {' ', '/', '.', '-'}, "");
  const auto n = static_cast<std::size_t>(land->finanzamtStellen);
  const std::string landText = std::to_string(land->nummer);
  // Puts back the state digits that the display form omits: SL with "055" becomes "1" + "055" =
  // "1055", BE with "16" becomes "11" + "16" = "1116".
  const std::string bufaNr =
      textteil(landText, 0, 4 - land->finanzamtStellen) + ziffern.substr(0, n);
  // Matters where three office digits are shown, as the first of them can belong to the state
  // number: SL with "155" gives "1155", which does not start with "10".
  if (!startsWith(bufaNr, landText)) {
    return ungueltig;
  }
  return {bufaNr + land->kennziffer + ziffern.substr(n), ""};
}

ConversionResult EWAzVerifier::toDisplay(const std::string& value,
                                         const IDefdatenSteuernummer* definitions) const {
  requireDefinitions(definitions);
  const std::string grund = UtilFehlerLookup().getFehlertext(
      FehlerKeys::ungueltigesEinheitswertAktenzeichen, verify(value, definitions));
  if (!grund.empty()) {
    return {value, "Konvertiere nur gültige Aktenzeichen. " + grund};
  }
  // The pointer is not null here, since verify must find the same row before it can accept the
  // value.
  const Land& land = *landDesAktenzeichens(value);
  const auto n = static_cast<std::size_t>(land.finanzamtStellen);
  // Reverses toIntern: for SL, n = 3 keeps "055" of "1055", and substr(5) skips the marker.
  return {value.substr(4 - n, n) + value.substr(5) + "@" + std::string(land.code), ""};
}

}  // namespace kalvorrules_54_0
