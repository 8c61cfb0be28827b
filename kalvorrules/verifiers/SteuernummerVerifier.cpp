/*
 * Checks 13-digit tax numbers and converts them to and from a state's display form, with layouts,
 * negative patterns and check-digit procedures supplied by the definitions. Verification runs from
 * form through tax office, district and negative patterns to the check digit, and the first
 * failing step decides the error id. toDisplay verifies before it cuts the number up, while
 * toIntern tests the form alone, through a regular expression built from the layout. The compiled
 * display patterns are the only state that changes after construction; they sit in a map guarded
 * by a mutex.
 */
#include "kalvorrules/verifiers/SteuernummerVerifier.h"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <vector>

#include "kalvorrules/base/IDefdatenSteuernummer.h"
#include "kalvorrules/base/StringHelpers.h"
#include "kalvorrules/formats/DefaultFehlerLookup.h"
#include "kalvorrules/formats/FehlerKeys.h"
#include "kalvorrules/verifiers/Dezimalzahl.h"
#include "kalvorrules/verifiers/Textteil.h"

namespace kalvorrules_54_0 {

namespace {

using Ids = IFeldtypVordefiniertFehlerIds;

constexpr const char* kOhneDefinitionen =
    "Die Convert-Methode im SteuernummerVerifier benoetigt eine gueltige defdatenSteuernummer! "
    "(IMetafeld::convert)";

const Regex& landMuster() {
  static const Regex muster("([0-9]{2})[0-9]{11}");
  return muster;
}

// What the verifier reads of a state's layout, copied at once: the host's answers are only
// valid until its next call.
struct Layout {
  explicit Layout(const IFormatierung& f)
      : bezirkStellen(f.getDigits1()),
        finanzamtStellen(f.getDigits2()),
        unterscheidungStellen(f.getDigits4()),
        prefix(f.getPrefix()),
        separator1(f.getSeparator1()),
        separator2(f.getSeparator2()),
        separator3(f.getSeparator3()) {}

  std::int32_t bezirkStellen;
  std::int32_t finanzamtStellen;
  std::int32_t unterscheidungStellen;
  std::string prefix;
  std::string separator1;
  std::string separator2;
  std::string separator3;
};

// A capturing group of exactly count digits; a count of 3 gives "([0-9]{3})".
std::string digitGroup(std::int32_t count) { return "([0-9]{" + std::to_string(count) + "})"; }

// Prefix and separators are pattern text and go in unescaped.
std::string anzeigeMusterText(const Layout& layout) {
  // toIntern relies on this group order: 1 tax office, 2 district, 3 distinguishing number, 4
  // check digit, 5 state. A capturing group inside the prefix or a separator would shift the
  // numbers.
  return layout.prefix + digitGroup(layout.finanzamtStellen) + layout.separator1 +
         digitGroup(layout.bezirkStellen) + layout.separator2 +
         digitGroup(layout.unterscheidungStellen) + layout.separator3 + "([0-9]{1})@([0-9]{2})";
}

std::string ungueltigeSteuernummer() {
  return getFehlertext(FehlerKeys::ungueltigeSteuernummer, Ids::STNR_FORMAL_UNGUELTIG);
}

using Ziffern = std::array<std::int64_t, 13>;

// The remainder in 0 … m-1, also for a negative sum from odd factors.
std::int64_t mod(std::int64_t a, std::int64_t m) { return ((a % m) + m) % m; }

std::int64_t quersumme(std::int64_t n) {
  std::int64_t sum = 0;
  for (; n > 0; n /= 10) {
    sum += n % 10;
  }
  return sum;
}

// Covers the first twelve digits; the thirteenth is the check digit and stays out of the sum.
// faktoren must hold at least twelve entries, which pruefziffer has tested.
std::int64_t gewichteteSumme(const Ziffern& d, const std::vector<std::int32_t>& faktoren) {
  std::int64_t sum = 0;
  for (std::size_t i = 0; i < 12; ++i) {
    sum += d[i] * faktoren[i];
  }
  return sum;
}

bool elferVerfahren(const Ziffern& d, const std::vector<std::int32_t>& faktoren) {
  const std::int64_t rest = mod(gewichteteSumme(d, faktoren), 11);
  // A sum of 25 leaves 3 and expects 8. A remainder of 1 expects 10, which no single digit equals,
  // so such a number is rejected.
  const std::int64_t erwartet = rest == 0 ? 0 : 11 - rest;
  return erwartet == d[12];
}

// Adds a summand to each digit, keeps the units, multiplies by the factor and reduces the product
// to one digit; the check digit fills the total up to a multiple of ten. Digit 7 with summand 8
// and factor 512 gives 15, then 5, then 2560, then 13, then 4.
bool zweierVerfahren(const Ziffern& d, const std::vector<std::int32_t>& faktoren,
                     const std::vector<std::int32_t>& summanden) {
  // Twelve digits carry weights; summands beyond them have nothing to apply to.
  const std::size_t stellen = std::min<std::size_t>(summanden.size(), 12);
  std::int64_t sum = 0;
  for (std::size_t i = 0; i < stellen; ++i) {
    const std::int64_t summe = d[i] + summanden[i];
    // A negative value would give a negative remainder from % and distort the sum, so it ends the
    // check with an exception instead of an error id.
    if (summe < 0) {
      throw std::domain_error("Parameter ist negativ.");
    }
    std::int64_t y = (summe % 10) * faktoren[i];
    if (y < 0) {
      throw std::domain_error("Parameter ist negativ.");
    }
    // One digit sum may still have two digits, as 2560 gives 13, hence the loop.
    while (y > 9) {
      y = quersumme(y);
    }
    sum += y;
  }
  return mod(10 - mod(sum, 10), 10) == d[12];
}

bool modifiziertesElferVerfahren(const Ziffern& d, const std::vector<std::int32_t>& faktoren) {
  std::int64_t sum = 0;
  for (std::size_t i = 0; i < 12; ++i) {
    std::int64_t p = d[i] * faktoren[i];
    if (p >= 10) {
      // For products from 10 to 19 this is the digit sum: 2 * 8 = 16 becomes 7.
      p = p % 10 + 1;
    }
    sum += p;
  }
  return mod(10 - mod(sum, 10), 10) == d[12];
}

// Here the remainder itself is the check digit, not its complement to 11. A remainder of 10
// matches no digit.
bool elferVerfahrenNrw(const Ziffern& d, const std::vector<std::int32_t>& faktoren) {
  return mod(gewichteteSumme(d, faktoren), 11) == d[12];
}

// Picks the procedure by its exact name. A name that matches none of the four leaves gueltig
// false, so the number is reported as having a wrong check digit. value must hold at least 13
// digits, which checkBundeseinheitlich has tested with landMuster.
std::int32_t pruefziffer(const std::string& value, const IPruefziffernverfahrenDefinition& def) {
  const std::string name = def.getBezeichnung();
  const std::vector<std::int32_t> faktoren = def.getFaktoren();
  // The procedures index the factors 0 to 11 without a bounds check, so the length is settled
  // before one of them runs.
  if (faktoren.size() != 12) {
    throw std::runtime_error(
        "Der Array mit den im Pruefziffernverfahren notwendigen Faktoren hat nicht die erwartete "
        "Laenge 12.");
  }
  const std::vector<std::int32_t> summanden = def.getSummanden();
  Ziffern d{};
  for (std::size_t i = 0; i < d.size(); ++i) {
    d[i] = value[i] - '0';
  }
  bool gueltig = false;
  if (name == "11er-Verfahren") {
    gueltig = elferVerfahren(d, faktoren);
  } else if (name == "2er-Verfahren") {
    gueltig = zweierVerfahren(d, faktoren, summanden);
  } else if (name == "modifiziertes 11er-Verfahren") {
    gueltig = modifiziertesElferVerfahren(d, faktoren);
  } else if (name == "11er-Verfahren-NRW") {
    gueltig = elferVerfahrenNrw(d, faktoren);
  }
  return gueltig ? Ids::KEIN_FEHLER : Ids::STNR_PRUEFZIFFER_UNGUELTIG;
}

}  // namespace

const SteuernummerVerifier& SteuernummerVerifier::getInstance() {
  static const SteuernummerVerifier verifier;
  return verifier;
}

const Regex& SteuernummerVerifier::getBundeseinheitlichesMuster() {
  // Two state digits, two more office digits, a fixed 0 at index 4 and eight further digits make
  // 13. toIntern inserts that 0 and toDisplay skips it.
  static const Regex muster("([0-9]{2})([0-9]{2})0[0-9]{8}");
  return muster;
}

std::int32_t SteuernummerVerifier::verify(const std::string& value,
                                          const IDefdatenSteuernummer* definitions) const {
  const Regex& muster = getBundeseinheitlichesMuster();
  RegexMatcher matcher(value, muster);
  if (!matcher.matches()) {
    return Ids::STNR_FORMAL_UNGUELTIG;
  }
  if (definitions == nullptr) {
    return Ids::KEIN_FEHLER;
  }
  // The match guarantees four digits here: "28" and "66" give 2866. Whether that office exists is
  // asked now and handed on as a flag.
  const std::int32_t bufaNr = *parseDezimalzahl(matcher.group(1) + matcher.group(2));
  return checkBundeseinheitlich(value, definitions, muster, definitions->isValidBufaNr(bufaNr));
}

std::int32_t SteuernummerVerifier::checkBundeseinheitlich(const std::string& value,
                                                          const IDefdatenSteuernummer* definitions,
                                                          const Regex& pattern,
                                                          bool finanzamtGueltig) {
  if (definitions == nullptr) {
    return Ids::KEIN_FEHLER;
  }
  RegexMatcher matcher(value, pattern);
  if (!matcher.matches()) {
    return Ids::STNR_FORMAL_UNGUELTIG;
  }
  const std::int32_t bufaNr = parseDezimalzahl(matcher.group(1) + matcher.group(2)).value_or(-1);
  // Tested after the pattern, so a malformed value is reported as malformed even when its office
  // is unknown as well.
  if (!finanzamtGueltig) {
    return Ids::STNR_FINANZAMT_UNGUELTIG;
  }
  // The caller chooses pattern, so its match alone does not prove 13 digits; the later steps index
  // the value and need them.
  RegexMatcher land(value, landMuster());
  if (!land.matches()) {
    return Ids::STNR_FINANZAMT_UNGUELTIG;
  }
  const std::int32_t bundesland = *parseDezimalzahl(land.group(1));

  const std::int32_t bezirkStellen = definitions->getFormatierung(bundesland).getDigits1();
  // The district starts after the four office digits and the 0. With three district digits,
  // "2866012345678" gives 123. Text that cannot be read as a number counts as 0 and is rejected
  // like a district of zeros.
  const std::int32_t bezirk = parseDezimalzahl(textteil(value, 5, bezirkStellen)).value_or(0);
  if (bezirk == 0) {
    return Ids::STNR_BEZIRK_NULL;
  }

  for (const Negativmuster& negativ : definitions->getNegativmuster(bundesland)) {
    // The optional lets the pattern be compiled inside the try block and still be used after it.
    std::optional<Regex> muster;
    try {
      muster.emplace(negativ.muster);
    } catch (const std::runtime_error&) {
      throw std::runtime_error("Das Negativmuster \"" + negativ.muster +
                               "\" hat eine ungueltige Syntax.");
    }
    // A negative pattern has to cover the whole value to reject it; a hit on a part does not
    // count.
    if (RegexMatcher(value, *muster).matches()) {
      return Ids::STNR_NEGATIVMUSTER;
    }
  }

  return pruefziffer(value, definitions->getPruefziffernverfahren(bundesland, bufaNr, bezirk));
}

std::string SteuernummerVerifier::getFehlermeldung(const std::string& value,
                                                   const IDefdatenSteuernummer* definitions) const {
  const std::int32_t id = verify(value, definitions);
  // Ids outside this range, KEIN_FEHLER among them, give the empty text, which toDisplay takes as
  // the sign of a valid number.
  if (id < Ids::STNR_FORMAL_UNGUELTIG || id > Ids::STNR_PRUEFZIFFER_UNGUELTIG) {
    return "";
  }
  return getFehlertext(FehlerKeys::ungueltigeSteuernummer, id);
}

const Regex& SteuernummerVerifier::getAnzeigeMuster(const IFormatierung& formatierung) const {
  // The host is asked and the text is built before the lock is taken, so the mutex covers only the
  // map and the compilation.
  const std::string text = anzeigeMusterText(Layout(formatierung));
  boost::mutex::scoped_lock guard(lock_);
  auto it = anzeigeMuster_.find(text);
  if (it == anzeigeMuster_.end()) {
    // Regex(text) is built before the insertion, so a pattern that fails to compile leaves no
    // entry behind.
    it = anzeigeMuster_.emplace(text, Regex(text)).first;
  }
  // The reference outlives the lock: std::map does not move its nodes, and no method here erases
  // an entry.
  return it->second;
}

ConversionResult SteuernummerVerifier::toIntern(const std::string& value,
                                                const IDefdatenSteuernummer* definitions) const {
  if (definitions == nullptr) {
    throw std::runtime_error(kOhneDefinitionen);
  }
  const ConversionResult ungueltig{value, ungueltigeSteuernummer()};
  // A value without "@" is as malformed as one with a wrong state number: it is reported, not
  // thrown out of the validation run.
  const std::size_t at = value.find('@');
  if (at == std::string::npos || at + 1 == value.size()) {
    return ungueltig;
  }
  const std::string landText = value.substr(at + 1);
  const std::optional<std::int32_t> bundesland = parseDezimalzahl(landText);
  if (!bundesland) {
    return ungueltig;
  }
  std::int32_t finanzamtStellen = 0;
  // A pointer, because the pattern is obtained inside the try block and used after it. It refers
  // to the cache, not to the host's layout.
  const Regex* muster = nullptr;
  try {
    const IFormatierung& formatierung = definitions->getFormatierung(*bundesland);
    finanzamtStellen = formatierung.getDigits2();
    muster = &getAnzeigeMuster(formatierung);
  } catch (const std::runtime_error&) {
    return ungueltig;
  }
  RegexMatcher matcher(value, *muster);
  if (!matcher.matches()) {
    return ungueltig;
  }
  // The state number as written: its decimal value would lose a leading zero, and the result
  // could then never begin with the two digits after "@".
  const std::string bufaNr = textteil(landText, 0, 4 - finanzamtStellen) + matcher.group(1);
  // With three office digits, "28" and group 1 "893" give "2" + "893" = "2893", which begins with
  // "28". Group 1 "793" would give "2793" and is refused, since the state's second digit is
  // written twice and must agree.
  if (bufaNr.size() < 2 || bufaNr.compare(0, 2, landText) != 0) {
    return ungueltig;
  }
  // Puts the federal form together with its fixed 0. The check digit is carried over untested;
  // verify is the method that tests it.
  return {bufaNr + "0" + matcher.group(2) + matcher.group(3) + matcher.group(4), ""};
}

ConversionResult SteuernummerVerifier::toDisplay(const std::string& value,
                                                 const IDefdatenSteuernummer* definitions) const {
  if (definitions == nullptr) {
    throw std::runtime_error(kOhneDefinitionen);
  }
  // Runs the full verification, check digit included, so the cuts below work on 13 digits in the
  // federal form.
  if (!isNullOrEmpty(getFehlermeldung(value, definitions))) {
    return {value, "Konvertiere nur gültige Steuernummmern."};
  }
  RegexMatcher matcher(value, getBundeseinheitlichesMuster());
  // The call fills the groups that group(1) reads. Its result is not needed, because verify has
  // already matched the same pattern.
  matcher.matches();
  const std::string landText = matcher.group(1);
  const Layout layout(definitions->getFormatierung(*parseDezimalzahl(landText)));
  const std::int32_t b = layout.bezirkStellen;
  const std::int32_t l = layout.unterscheidungStellen;
  const std::int32_t f = layout.finanzamtStellen;
  // The office is the last f of the first four digits, and index 4 is left out. With f = 2, b = 3,
  // l = 4, no prefix, "/" as the first two separators and an empty third, "2866012345678" becomes
  // "66/123/45678@28".
  return {layout.prefix + textteil(value, 4 - f, f) + layout.separator1 + textteil(value, 5, b) +
              layout.separator2 + textteil(value, 5 + b, l) + layout.separator3 +
              textteil(value, 5 + b + l) + "@" + landText,
          ""};
}

}  // namespace kalvorrules_54_0
