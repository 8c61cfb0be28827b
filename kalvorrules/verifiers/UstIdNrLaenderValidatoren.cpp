/*
 * Decides for the national part of a VAT id, without its country code, whether it fits the
 * country's rules. Each check settles the length before it indexes characters or digits, then
 * compares a weighted or alternating digit sum, or a remainder of the whole number, with the check
 * characters. Where a country has several number forms, they are told apart by length or
 * characters or tried in turn. Malformed input gives false, mostly because the digit helpers
 * return an empty vector or nullopt. The checks change no state; the Czech one also depends on the
 * current year.
 */
#include "kalvorrules/verifiers/UstIdNrLaenderValidatoren.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "kalvorrules/base/StringHelpers.h"
#include "kalvorrules/formats/DatumKalender.h"
#include "kalvorrules/verifiers/PruefzifferRoutinen.h"

namespace kalvorrules_54_0 {

namespace {

using Ziffern = std::vector<int>;

// The number parts of VAT ids are digits only: a sign makes the part no number.
std::optional<std::int32_t> ziffernZahl(std::string_view text) {
  return readStrictInteger<std::int32_t>(text, "");
}
// Needed for ten-digit numbers, which can exceed 32 bits, and for the French key, which multiplies
// nine digits by 100.
std::optional<std::int64_t> ziffernZahl64(std::string_view text) {
  return readStrictInteger<std::int64_t>(text, "");
}

// w0*d[offset] + w1*d[offset + 1] + ...; the caller has made sure the digits reach that far.
int gewichtet(const Ziffern& d, std::initializer_list<int> gewichte, std::size_t offset = 0) {
  int summe = 0;
  for (const int w : gewichte) {
    summe += w * d[offset++];
  }
  return summe;
}

// The alternating sum of count digits where every other digit counts by its doubled digit sum,
// starting with the first digit when doubleFirst, else with the second.
int wechselnDoppelt(const Ziffern& d, std::size_t offset, std::size_t count, bool doubleFirst) {
  int summe = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const int ziffer = d[offset + i];
    // For the digits 7 and 8, doubleFirst gives 5 + 8 = 13; without it the result is 7 + 7 = 14.
    summe += (i % 2 == 0) == doubleFirst ? doubledDigitSum(ziffer) : ziffer;
  }
  return summe;
}

// (10 - s mod 10) mod 10: the complement to the next multiple of ten.
int zehnerErgaenzung(int summe) { return (10 - summe % 10) % 10; }

// 0 for a remainder of 0 or 1 (when einsErlaubt), else 11 - r; nullopt for 1 when not.
std::optional<int> elferPruefziffer(int rest, bool einsErlaubt) {
  // A remainder of 1 would call for the check digit 10, which one digit cannot show. Countries
  // that reject such numbers pass false, and Portugal, which writes 0 for it, passes true.
  if (rest == 1 && !einsErlaubt) {
    return std::nullopt;
  }
  return rest <= 1 ? 0 : 11 - rest;
}

std::string_view teil(const std::string& text, std::size_t pos, std::size_t len) {
  return std::string_view(text).substr(pos, len);
}

bool istEinerVon(char c, std::string_view zeichen) {
  return zeichen.find(c) != std::string_view::npos;
}

// French key letters: digits 0-9, then the letters without I and O from 10 to 33.
std::optional<int> franzoesischerSchluessel(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'H') return c - 'A' + 10;
  if (c >= 'J' && c <= 'N') return c - 'J' + 18;
  if (c >= 'P' && c <= 'Z') return c - 'P' + 23;
  return std::nullopt;
}

// Irish check letters: A-V are 1 to 22, W is 0.
std::optional<int> irischerPruefbuchstabe(char c) {
  if (c >= 'A' && c <= 'V') return c - 'A' + 1;
  if (c == 'W') return 0;
  return std::nullopt;
}

// Dutch character numbers of the new form: digits themselves, A-Z 10 to 35, '+' 36, '*' 37.
std::optional<std::string> niederlaendischeZiffern(const std::string& text) {
  std::string ziffern;
  for (const char c : text) {
    if (c >= '0' && c <= '9') {
      ziffern += c;
    } else if (c >= 'A' && c <= 'Z') {
      // 'A' is 65 in ASCII and becomes "10", so "NL" turns into "2321".
      ziffern += std::to_string(c - 55);
    } else if (c == '+') {
      ziffern += "36";
    } else if (c == '*') {
      ziffern += "37";
    } else {
      return std::nullopt;
    }
  }
  return ziffern;
}

// Spanish entity letters for 1 to 10, personal-number letters for 1 to 23; '0' never matches.
char spanischerEntitaetsbuchstabe(int wert) {
  // 1 gives 'A' and 10 gives 'J'. The '0' cannot match, because the caller compares with an
  // upper-case letter.
  return wert >= 1 && wert <= 10 ? 'A' + (wert - 1) : '0';
}
char spanischerPersonenbuchstabe(int wert) {
  constexpr std::string_view kBuchstaben = "TRWAGMYFPDXBNJZSQVHLCKE";
  // The caller passes the remainder modulo 23 plus one, so a remainder of 0 selects the first
  // letter, 'T'.
  return wert >= 1 && wert <= 23 ? kBuchstaben[wert - 1] : '0';
}

// A birth date "yyMMdd" from two year digits, a month number and two day digits; the month is
// written with two digits, so a month out of range fails the calendar test.
bool istGeburtsdatum(std::string_view jahr, int monat, std::string_view tag) {
  if (!ziffernZahl(jahr) || !ziffernZahl(tag)) return false;
  // Year "85", month 7 and day "04" become "850704"; without the padding the month would take up
  // only one place of the pattern.
  const std::string monatText = (monat >= 0 && monat < 10 ? "0" : "") + std::to_string(monat);
  return isValidDateForPattern("yyMMdd", std::string(jahr) + monatText + std::string(tag));
}

// Tests a ten-digit personal number: birth date first, then check digit. The caller guarantees ten
// digits.
bool bulgarischePerson(const std::string& n, const Ziffern& d) {
  const int m = 10 * d[2] + d[3];
  if (m > 52 || !((m >= 1 && m <= 12) || (m >= 21 && m <= 32) || (m >= 41 && m <= 52))) {
    return false;
  }
  // Months may be written with 20 or 40 added; 21 and 41 both map to 1, 32 and 52 to 12.
  if (!istGeburtsdatum(teil(n, 0, 2), m < 21 ? m : (m - 21) % 20 + 1, teil(n, 4, 2))) {
    return false;
  }
  const int g = gewichtet(d, {2, 4, 8, 5, 10, 9, 7, 3, 6}) % 11;
  return (g == 10 ? 0 : g) == d[9];
}

// What a digit at an even index counts in the Cypriot sum, looked up by the digit itself: 0 counts
// 1 and 2 counts 5.
constexpr std::array<int, 10> kZypernWerte = {1, 0, 5, 7, 9, 13, 15, 17, 19, 21};

}  // namespace

bool AustriaValidator::check(const std::string& n) const {
  if (n.size() != 9 || n[0] != 'U') return false;
  const Ziffern e = parseDigitVector(teil(n, 1, 8));
  if (e.empty()) return false;
  // For U12345675 the sum is 1 + 4 + 3 + 8 + 5 + 3 + 7 = 31; with the constant 4 it is 35, and the
  // check digit is 5.
  return zehnerErgaenzung(wechselnDoppelt(e, 0, 7, false) + 4) == e[7];
}

bool BelgienValidator::check(const std::string& n) const {
  if (n.size() != 10) return false;
  const auto erste = ziffernZahl(teil(n, 0, 1));
  if (!erste || (*erste != 0 && *erste != 1)) return false;
  const auto a = ziffernZahl(teil(n, 0, 8));
  const auto b = ziffernZahl(teil(n, 8, 2));
  // The subtraction gives 1 to 97, so a remainder of 0 is written 97, not 00. For 01234567 the
  // remainder is 48 and the last two digits must be 49.
  return a && b && *b == 97 - *a % 97;
}

bool BritannienValidator::check(const std::string& n) const {
  // The five-character form has a prefix and three digits: GD takes numbers below 500, HA those
  // from 500 on.
  if (n.size() == 5) {
    const auto a = ziffernZahl(teil(n, 2, 3));
    if (!a) return false;
    const std::string_view art = teil(n, 0, 2);
    return (art == "GD" && *a < 500) || (art == "HA" && *a >= 500 && *a <= 999);
  }
  if (n.size() != 9 && n.size() != 12) return false;
  // Twelve digits are the nine-digit number plus a three-digit suffix, which must not be 000.
  if (n.size() == 12) {
    const auto filiale = ziffernZahl(teil(n, 9, 3));
    if (!filiale || *filiale == 0) return false;
  }
  const auto ganz = ziffernZahl(teil(n, 0, 9));
  if (!ganz || *ganz == 0) return false;
  const Ziffern d = parseDigitVector(teil(n, 0, 9));
  const auto t = ziffernZahl(teil(n, 0, 7));
  if (d.empty() || !t) return false;
  // The weights 10 and 1 add the last two digits as one number. 1234567 sums to 112, so 82 makes
  // 194 = 2 * 97 and passes directly, while 27 passes with the 55 added. Each variant excludes its
  // own ranges of the first seven digits.
  const int s = gewichtet(d, {8, 7, 6, 5, 4, 3, 2, 10, 1});
  if (s % 97 == 0) {
    return !((*t >= 100000 && *t <= 999999) || (*t >= 9490001 && *t <= 9700000) ||
             (*t >= 9990001 && *t <= 9999999));
  }
  if ((s + 55) % 97 == 0) {
    return !(*t >= 1 && *t <= 1000000);
  }
  return false;
}

bool BulgarienValidator::check(const std::string& n) const {
  const Ziffern d = parseDigitVector(n);
  if (d.size() == 9) {
    int r = gewichtet(d, {1, 2, 3, 4, 5, 6, 7, 8}) % 11;
    // A remainder of 10 does not fit one digit, so a second set of weights decides; if that gives
    // 10 as well, the check digit is 0.
    if (r == 10) {
      r = gewichtet(d, {3, 4, 5, 6, 7, 8, 9, 10}) % 11;
      r = r == 10 ? 0 : r;
    }
    return r == d[8];
  }
  if (d.size() != 10) return false;
  // Ten digits can belong to three kinds of number that cannot be told apart by shape. They are
  // tried in turn, and one fit is enough.
  if (bulgarischePerson(n, d)) return true;
  if (gewichtet(d, {21, 19, 17, 13, 11, 9, 7, 3, 1}) % 10 == d[9]) return true;
  const auto p = elferPruefziffer(gewichtet(d, {4, 3, 2, 7, 6, 5, 4, 3, 2}) % 11, false);
  return p && *p == d[9];
}

bool DaenemarkValidator::check(const std::string& n) const {
  const Ziffern d = parseDigitVector(n);
  // The check digit is part of the sum with weight 1, so the whole sum must be divisible by 11.
  // The size test comes first because d is empty for a value with non-digits.
  return d.size() == 8 && d[0] != 0 && gewichtet(d, {2, 7, 6, 5, 4, 3, 2, 1}) % 11 == 0;
}

bool DeutschlandValidator::check(const std::string& n) const {
  const Ziffern d = parseDigitVector(n);
  // Whether a leading zero is allowed depends on how the validator was set up.
  if (d.size() != 9 || (!fuehrendeNullErlaubt_ && d[0] == 0)) return false;
  return iso7064Mod11_10Pruefziffer(d, 8) == d[8];
}

bool EstlandValidator::check(const std::string& n) const {
  const Ziffern d = parseDigitVector(n);
  if (d.size() != 9 || d[0] != 1 || d[1] != 0) return false;
  // For 10000000 the sum is 3, so the check digit is 7.
  return zehnerErgaenzung(gewichtet(d, {3, 7, 1, 3, 7, 1, 3, 7})) == d[8];
}

bool FinnlandValidator::check(const std::string& n) const {
  const Ziffern d = parseDigitVector(n);
  if (d.size() != 8) return false;
  // A remainder of 1 yields no check digit, and the number is rejected.
  const auto p = elferPruefziffer(gewichtet(d, {7, 9, 10, 5, 8, 4, 2}) % 11, false);
  return p && *p == d[7];
}

bool FrankreichValidator::check(const std::string& n) const {
  if (n.size() != 11) return false;
  if (!parseDigitVector(teil(n, 2, 9)).empty()) {
    const auto k = ziffernZahl(teil(n, 0, 2));
    const auto s = ziffernZahl64(teil(n, 2, 9));
    // With the number 000000001 the key is 112 % 97 = 15, so "15000000001" is valid. A mismatch
    // falls through to the letter keys, where two key digits are refused.
    if (k && s && *k == (100 * *s + 12) % 97) return true;
  }
  const auto a = franzoesischerSchluessel(n[0]);
  const auto b = franzoesischerSchluessel(n[1]);
  if (!a || !b) return false;
  int summe = 0;
  if (isDigitChar(n[0])) {
    if (!isUpperLetter(n[1])) return false;
    // Maps the key pair to one running number: a digit followed by a letter covers 0 to 239, and
    // the other branch, with a leading letter, continues at 240.
    summe = 24 * *a + *b - 10;
  } else {
    if (!isUpperLetter(n[0])) return false;
    summe = 34 * *a + *b - 100;
  }
  const auto s = ziffernZahl(teil(n, 2, 9));
  // The running number is split by 11: its remainder must equal that of the nine digits plus the
  // quotient plus 1.
  return s && summe % 11 == (*s + summe / 11 + 1) % 11;
}

bool GriechenlandValidator::check(const std::string& n) const {
  const Ziffern d = parseDigitVector(n);
  if (d.size() != 9) return false;
  // A remainder of 10 becomes 0 through the second modulo.
  return gewichtet(d, {256, 128, 64, 32, 16, 8, 4, 2}) % 11 % 10 == d[8];
}

bool IrlandValidator::check(const std::string& n) const {
  const std::initializer_list<int> kW7 = {8, 7, 6, 5, 4, 3, 2};
  if (n.size() == 8) {
    // If the second character is a letter, the digits are rearranged: "1A23456W" is read as
    // 0234561, whose sum is 92 = 4 * 23, remainder 0, letter W. A second character that is neither
    // letter nor digit gives an empty text and so a rejection.
    const std::string ziffernText = isUpperLetter(n[1])
                                        ? "0" + n.substr(2, 5) + n[0]
                                        : (isDigitChar(n[1]) ? n.substr(0, 7) : std::string());
    const Ziffern d = parseDigitVector(ziffernText);
    const auto pruef = irischerPruefbuchstabe(n[7]);
    return !d.empty() && pruef && gewichtet(d, kW7) % 23 == *pruef;
  }
  if (n.size() == 9) {
    const Ziffern d = parseDigitVector(teil(n, 0, 7));
    const auto pruef = irischerPruefbuchstabe(n[7]);
    if (d.empty() || !pruef || n[8] < 'A' || n[8] > 'I') return false;
    // The ninth character, A to I, joins the sum as 1 to 9 with weight 9.
    return (gewichtet(d, kW7) + 9 * (n[8] - 'A' + 1)) % 23 == *pruef;
  }
  return false;
}

bool ItalienValidator::check(const std::string& n) const {
  if (n.size() != 11) return false;
  const auto amt = ziffernZahl(teil(n, 7, 3));
  // Digits eight to ten are limited to these values before the check digit is looked at.
  if (!amt ||
      !((*amt >= 1 && *amt <= 100) || *amt == 120 || *amt == 121 || *amt == 888 || *amt == 999)) {
    return false;
  }
  const Ziffern d = parseDigitVector(n);
  // The second, fourth and so on up to the tenth digit are doubled; the eleventh is the check
  // digit.
  return !d.empty() && zehnerErgaenzung(wechselnDoppelt(d, 0, 10, false)) == d[10];
}

bool KroatienValidator::check(const std::string& n) const {
  const Ziffern d = parseDigitVector(n);
  // The same procedure as for Germany, over ten digits instead of eight.
  return d.size() == 11 && iso7064Mod11_10Pruefziffer(d, 10) == d[10];
}

bool LettlandValidator::check(const std::string& n) const {
  const Ziffern d = parseDigitVector(n);
  if (d.size() != 11) return false;
  const int r = gewichtet(d, {9, 1, 4, 8, 3, 10, 2, 5, 7, 6}) % 11;
  // A remainder of 2 asks for check digit 1, a remainder of 7 for 7. A remainder of 4 would give
  // -1 or 10 and fits no digit.
  if (r != 4 && (d[10] == 3 - r || d[10] == 14 - r)) return true;
  // A number that misses the check digit still passes when its first six digits are a calendar
  // date.
  return isValidDateForPattern("ddMMyy", n.substr(0, 6)) && ziffernZahl(teil(n, 6, 5));
}

bool LitauenValidator::check(const std::string& n) const {
  const Ziffern d = parseDigitVector(n);
  if (d.size() == 9) {
    // The digit before the check digit must be 1, as in the twelve-digit form below. The second
    // set of weights is tried whenever the first does not match, and its remainder 10 counts as 0.
    if (d[7] != 1) return false;
    return gewichtet(d, {1, 2, 3, 4, 5, 6, 7, 8}) % 11 == d[8] ||
           gewichtet(d, {3, 4, 5, 6, 7, 8, 9, 1}) % 11 % 10 == d[8];
  }
  if (d.size() == 12) {
    if (d[10] != 1) return false;
    return gewichtet(d, {1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2}) % 11 == d[11] ||
           gewichtet(d, {3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4}) % 11 % 10 == d[11];
  }
  return false;
}

bool LuxemburgValidator::check(const std::string& n) const {
  if (n.size() != 8) return false;
  const auto a = ziffernZahl(teil(n, 0, 6));
  const auto b = ziffernZahl(teil(n, 6, 2));
  // 100000 leaves 53 modulo 89, so "10000053" is valid.
  return a && b && *a % 89 == *b;
}

bool MaltaValidator::check(const std::string& n) const {
  if (n.size() != 8) return false;
  const auto a = ziffernZahl(teil(n, 0, 6));
  if (!a || *a <= 100000) return false;
  const auto b = ziffernZahl(teil(n, 6, 2));
  const Ziffern d = parseDigitVector(teil(n, 0, 6));
  // The result lies in 1 to 37, so 00 cannot match. For 100001 the sum is 12 and the last two
  // digits must be 25.
  return b && !d.empty() && 37 - gewichtet(d, {3, 4, 6, 7, 8, 9}) % 37 == *b;
}

bool NiederlandeValidator::check(const std::string& n) const {
  if (n.size() != 12) return false;
  const auto b = ziffernZahl(teil(n, 10, 2));
  if (!b || *b == 0) return false;
  const Ziffern d = parseDigitVector(teil(n, 0, 9));
  // The first form needs nine digits and a 'B' and uses the remainder modulo 11. If it fails, the
  // number may still pass under the modulo 97 rule below.
  if (!d.empty() && n[9] == 'B') {
    const int r = gewichtet(d, {9, 8, 7, 6, 5, 4, 3, 2}) % 11;
    if (r == d[8] && r != 10) return true;
  }
  const auto ziffern = niederlaendischeZiffern("NL" + n);
  // The country code belongs to this checksum, so it was put back in front. The converted text is
  // too long for a 64-bit integer, hence the digit-wise modulo.
  return ziffern && decimalStringModulo(*ziffern, 97) == 1 && *b >= 2 && *b <= 98;
}

bool PolenValidator::check(const std::string& n) const {
  const Ziffern d = parseDigitVector(n);
  if (d.size() != 10) return false;
  const int r = gewichtet(d, {6, 5, 7, 2, 3, 4, 5, 6, 7}) % 11;
  // A remainder of 10 makes the number invalid; it is not turned into 0.
  return r != 10 && r == d[9];
}

bool PortugalValidator::check(const std::string& n) const {
  const Ziffern d = parseDigitVector(n);
  // With true as the second argument elferPruefziffer returns a value for each remainder, so the
  // dereference needs no test.
  return d.size() == 9 &&
         *elferPruefziffer(gewichtet(d, {9, 8, 7, 6, 5, 4, 3, 2}) % 11, true) == d[8];
}

bool RumaenienValidator::check(const std::string& n) const {
  if (n.size() < 5 || n.size() > 10) return false;
  // Shorter numbers are padded with zeros on the left so that the weights line up with the last
  // digits.
  const Ziffern d = parseDigitVector(std::string(10 - n.size(), '0') + n);
  if (d.empty()) return false;
  // The product is formed before the modulo: "10004" sums to 7, and 70 % 11 = 4.
  const int k = 10 * gewichtet(d, {7, 5, 3, 2, 1, 7, 5, 3, 2}) % 11;
  return (k == 10 ? 0 : k) == d[9];
}

bool SchwedenValidator::check(const std::string& n) const {
  if (n.size() != 12) return false;
  const Ziffern d = parseDigitVector(teil(n, 0, 10));
  // Here the doubling starts with the first digit, unlike in Austria and Italy. The last two
  // characters must be 01.
  if (d.empty() || zehnerErgaenzung(wechselnDoppelt(d, 0, 9, true)) != d[9]) return false;
  const auto suffix = ziffernZahl(teil(n, 10, 2));
  return suffix && *suffix == 1;
}

bool SlowakeiValidator::check(const std::string& n) const {
  if (n.size() != 10 || !istEinerVon(n[2], "234789") || parseDigitVector(n).empty()) return false;
  // The lower bound rules out a leading zero. The check digit has no step of its own, because the
  // whole number must be divisible by 11.
  const auto v = ziffernZahl64(n);
  return v && *v > 999999999 && *v % 11 == 0;
}

bool SlowenienValidator::check(const std::string& n) const {
  const Ziffern d = parseDigitVector(n);
  if (d.size() != 8 || d[0] == 0) return false;
  // Lies in 1 to 11. 11, from a remainder of 0, is rejected, and 10 is written as 0.
  const int a = 11 - gewichtet(d, {8, 7, 6, 5, 4, 3, 2}) % 11;
  if (a == 11) return false;
  return a == 10 ? d[7] == 0 : a == d[7];
}

bool SpanienValidator::check(const std::string& n) const {
  if (n.size() != 9 || parseDigitVector(teil(n, 1, 7)).empty()) return false;
  const char x = n[0];
  const char z = n[8];
  // The last character decides the branch: a letter means an entity or a personal number, a digit
  // means an entity with a numeric check.
  if (isUpperLetter(z)) {
    if ((x >= 'A' && x <= 'H') || istEinerVon(x, "NPQRSW")) {
      const Ziffern e = parseDigitVector(teil(n, 1, 7));
      // 10 minus the last digit of the sum gives 1 to 10, hence A to J.
      return spanischerEntitaetsbuchstabe(10 - wechselnDoppelt(e, 0, 7, true) % 10) == z;
    }
    if (istEinerVon(x, "KLMXYZ") || isDigitChar(x)) {
      // Y and Z stand for a leading 1 and 2, the other letters add nothing. Y0000001 becomes
      // 10000001, which leaves 15 modulo 23 and so needs the letter S.
      const std::string praefix = x == 'Y' ? "1" : (x == 'Z' ? "2" : "");
      const auto nummer =
          isDigitChar(x) ? ziffernZahl(teil(n, 0, 8)) : ziffernZahl(praefix + n.substr(1, 7));
      return nummer && spanischerPersonenbuchstabe(*nummer % 23 + 1) == z;
    }
    return false;
  }
  if (isDigitChar(z) && ((x >= 'A' && x <= 'H') || istEinerVon(x, "JUV"))) {
    const Ziffern e = parseDigitVector(teil(n, 1, 8));
    return zehnerErgaenzung(wechselnDoppelt(e, 0, 7, true)) == e[7];
  }
  return false;
}

bool TschechienValidator::check(const std::string& n) const {
  if (n.size() == 8) {
    const Ziffern d = parseDigitVector(n);
    if (d.empty() || d[0] == 9) return false;
    // A remainder of 0 gives 11 and so 1; a remainder of 1 gives 10 and so 0.
    return (11 - gewichtet(d, {8, 7, 6, 5, 4, 3, 2}) % 11) % 10 == d[7];
  }
  if (n.size() == 9) {
    const auto yy = ziffernZahl(teil(n, 0, 2));
    const auto mm = ziffernZahl(teil(n, 2, 2));
    // Nine digits are first tried as a birth number without a check digit, for years up to 53.
    // Months from 13 on are lowered by 50, so 62 means December.
    if (yy && mm && ziffernZahl(teil(n, 6, 3)) && *yy <= 53 &&
        istGeburtsdatum(teil(n, 0, 2), *mm < 13 ? *mm : *mm - 50, teil(n, 4, 2))) {
      return true;
    }
    const Ziffern e = parseDigitVector(teil(n, 1, 8));
    if (n[0] != '6' || e.empty()) return false;
    const int a = 11 - gewichtet(e, {8, 7, 6, 5, 4, 3, 2}) % 11;
    // Only numbers with a leading 6 get here. The values 1 to 9 become 8 to 0, while 10 and 11
    // would turn negative and are set to 9 and 8.
    return (a == 10 ? 9 : (a == 11 ? 8 : 9 - a)) == e[7];
  }
  if (n.size() != 10 || parseDigitVector(n).empty()) return false;
  const auto v = ziffernZahl64(n);
  if (!v || *v % 11 != 0) return false;
  // The dereferences hold because the whole text has been found to be digits.
  const int yy = *ziffernZahl(teil(n, 0, 2));
  const int mm = *ziffernZahl(teil(n, 2, 2));
  const int heute = getCurrentYear() % 100;
  // Two-digit years after the current one and before 54 are refused, so the answer for a number
  // can change with the calendar.
  if (yy > heute && yy < 54) return false;
  if (!((mm >= 1 && mm <= 12) || (mm >= 21 && mm <= 32) || (mm >= 51 && mm <= 62) ||
        (mm >= 71 && mm <= 82))) {
    return false;
  }
  // Undoes the month offsets 20, 50 and 70: 32, 62 and 82 all give 12.
  return istGeburtsdatum(teil(n, 0, 2), mm % 50 % 20, teil(n, 4, 2));
}

bool UngarnValidator::check(const std::string& n) const {
  const Ziffern d = parseDigitVector(n);
  if (d.size() != 8) return false;
  const int r = gewichtet(d, {9, 7, 3, 1, 9, 7, 3}) % 10;
  // For 1000000 the sum is 9, so the check digit is 1.
  return (r == 0 ? 0 : 10 - r) == d[7];
}

bool ZypernValidator::check(const std::string& n) const {
  if (n.size() != 9) return false;
  const Ziffern d = parseDigitVector(teil(n, 0, 8));
  if (d.empty() || d[0] == 7 || d[0] == 8 || teil(n, 0, 2) == "12") return false;
  int s = 0;
  for (std::size_t i = 0; i < 8; ++i) {
    s += i % 2 == 0 ? kZypernWerte[d[i]] : d[i];
  }
  // 10000000 sums to 0 for the leading 1 plus 1 for each of the three zeros at index 2, 4 and 6; 3
  // gives the letter D.
  return n[8] == 'A' + s % 26;
}

}  // namespace kalvorrules_54_0
