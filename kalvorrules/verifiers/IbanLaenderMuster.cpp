/*
 * Holds the IBAN layouts by country in three tables and tests the ISO 13616 check digits. The
 * first table is written out; the other two are put together at compile time from some of its
 * entries and some of their own. findIbanLaenderMuster bisects the table that the caller passes,
 * so each must be sorted by code, which the static assertions enforce. Layout and check digits are
 * independent tests that the caller combines.
 */
#include "kalvorrules/verifiers/IbanLaenderMuster.h"

#include <algorithm>
#include <array>

#include "kalvorrules/verifiers/PruefzifferRoutinen.h"

namespace kalvorrules_54_0 {

namespace {

// Each pattern covers the whole IBAN, including country code and check digits: DE has 2 + 2 + 8 +
// 10 = 22 characters. Entries must stay sorted by code, and an edit here also changes the other
// tables wherever they take over that code.
constexpr IbanLaenderMuster kIbanLaenderMuster[] = {
    {"AD", "AD[0-9]{2}[0-9]{4}[0-9]{4}[a-zA-Z0-9]{12}"},
    {"AL", "AL[0-9]{2}[0-9]{8}[a-zA-Z0-9]{16}"},
    {"AT", "AT[0-9]{2}[0-9]{5}[0-9]{11}"},
    {"BE", "BE[0-9]{2}[0-9]{3}[0-9]{7}[0-9]{2}"},
    {"BG", "BG[0-9]{2}[A-Z]{4}[0-9]{4}[0-9]{2}[a-zA-Z0-9]{8}"},
    {"CH", "CH[0-9]{2}[0-9]{5}[a-zA-Z0-9]{12}"},
    {"CY", "CY[0-9]{2}[0-9]{3}[0-9]{5}[a-zA-Z0-9]{16}"},
    {"CZ", "CZ[0-9]{2}[0-9]{4}[0-9]{6}[0-9]{10}"},
    {"DE", "DE[0-9]{2}[0-9]{8}[0-9]{10}"},
    {"DK", "DK[0-9]{2}[0-9]{4}[0-9]{9}[0-9]{1}"},
    {"EE", "EE[0-9]{2}[0-9]{2}[0-9]{2}[0-9]{11}[0-9]{1}"},
    {"ES", "ES[0-9]{2}[0-9]{4}[0-9]{4}[0-9]{1}[0-9]{1}[0-9]{10}"},
    {"FI", "FI[0-9]{2}[0-9]{6}[0-9]{7}[0-9]{1}"},
    {"FR", "FR[0-9]{2}[0-9]{5}[0-9]{5}[a-zA-Z0-9]{11}[0-9]{2}"},
    {"GB", "GB[0-9]{2}[A-Z]{4}[0-9]{6}[0-9]{8}"},
    {"GI", "GI[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{15}"},
    {"GR", "GR[0-9]{2}[0-9]{3}[0-9]{4}[a-zA-Z0-9]{16}"},
    {"HR", "HR[0-9]{2}[0-9]{7}[0-9]{10}"},
    {"HU", "HU[0-9]{2}[0-9]{3}[0-9]{4}[0-9]{1}[0-9]{15}[0-9]{1}"},
    {"IE", "IE[0-9]{2}[A-Z]{4}[0-9]{6}[0-9]{8}"},
    {"IS", "IS[0-9]{2}[0-9]{4}[0-9]{2}[0-9]{6}[0-9]{10}"},
    {"IT", "IT[0-9]{2}[A-Z]{1}[0-9]{5}[0-9]{5}[a-zA-Z0-9]{12}"},
    {"LI", "LI[0-9]{2}[0-9]{5}[a-zA-Z0-9]{12}"},
    {"LT", "LT[0-9]{2}[0-9]{5}[0-9]{11}"},
    {"LU", "LU[0-9]{2}[0-9]{3}[a-zA-Z0-9]{13}"},
    {"LV", "LV[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{13}"},
    {"MC", "MC[0-9]{2}[0-9]{5}[0-9]{5}[a-zA-Z0-9]{11}[0-9]{2}"},
    {"MD", "MD[0-9]{2}[a-zA-Z0-9]{2}[a-zA-Z0-9]{18}"},
    {"ME", "ME[0-9]{2}[0-9]{3}[0-9]{13}[0-9]{2}"},
    {"MK", "MK[0-9]{2}[0-9]{3}[a-zA-Z0-9]{10}[0-9]{2}"},
    {"MT", "MT[0-9]{2}[A-Z]{4}[0-9]{5}[a-zA-Z0-9]{18}"},
    {"NL", "NL[0-9]{2}[A-Z]{4}[0-9]{10}"},
    {"NO", "NO[0-9]{2}[0-9]{4}[0-9]{6}[0-9]{1}"},
    {"PL", "PL[0-9]{2}[0-9]{8}[0-9]{16}"},
    {"PT", "PT[0-9]{2}[0-9]{4}[0-9]{4}[0-9]{11}[0-9]{2}"},
    {"RO", "RO[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{16}"},
    {"SE", "SE[0-9]{2}[0-9]{3}[0-9]{16}[0-9]{1}"},
    {"SI", "SI[0-9]{2}[0-9]{5}[0-9]{8}[0-9]{2}"},
    {"SK", "SK[0-9]{2}[0-9]{4}[0-9]{6}[0-9]{10}"},
    {"SM", "SM[0-9]{2}[A-Z]{1}[0-9]{5}[0-9]{5}[a-zA-Z0-9]{12}"},
    {"VA", "VA[0-9]{2}[0-9]{3}[0-9]{15}"},
};

// The Finnish layout of the SEPA table differs from the one above; both demand 18 characters.
constexpr IbanLaenderMuster kSepaEigene[] = {{"FI", "FI[0-9]{2}[0-9]{3}[0-9]{11}"}};

// The countries of the second table that the first one lacks.
constexpr IbanLaenderMuster kWeitereEigene[] = {
    {"AE", "AE[0-9]{2}[0-9]{3}[0-9]{16}"},
    {"AZ", "AZ[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{20}"},
    {"BA", "BA[0-9]{2}[0-9]{3}[0-9]{3}[0-9]{8}[0-9]{2}"},
    {"BH", "BH[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{14}"},
    {"BR", "BR[0-9]{2}[0-9]{8}[0-9]{5}[0-9]{10}[A-Z]{1}[a-zA-Z0-9]{1}"},
    {"BY", "BY[0-9]{2}[a-zA-Z0-9]{4}[0-9]{4}[a-zA-Z0-9]{16}"},
    {"CR", "CR[0-9]{2}[0-9]{4}[0-9]{14}"},
    {"DO", "DO[0-9]{2}[a-zA-Z0-9]{4}[0-9]{20}"},
    {"FO", "FO[0-9]{2}[0-9]{4}[0-9]{9}[0-9]{1}"},
    {"GE", "GE[0-9]{2}[A-Z]{2}[0-9]{16}"},
    {"GL", "GL[0-9]{2}[0-9]{4}[0-9]{9}[0-9]{1}"},
    {"GT", "GT[0-9]{2}[a-zA-Z0-9]{4}[a-zA-Z0-9]{20}"},
    {"IL", "IL[0-9]{2}[0-9]{3}[0-9]{3}[0-9]{13}"},
    {"IQ", "IQ[0-9]{2}[A-Z]{4}[0-9]{3}[0-9]{12}"},
    {"JO", "JO[0-9]{2}[A-Z]{4}[0-9]{4}[a-zA-Z0-9]{18}"},
    {"KW", "KW[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{22}"},
    {"KZ", "KZ[0-9]{2}[0-9]{3}[a-zA-Z0-9]{13}"},
    {"LB", "LB[0-9]{2}[0-9]{4}[a-zA-Z0-9]{20}"},
    {"LC", "LC[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{24}"},
    {"MR", "MR[0-9]{2}[0-9]{5}[0-9]{5}[0-9]{11}[0-9]{2}"},
    {"MU", "MU[0-9]{2}[A-Z]{4}[0-9]{2}[0-9]{2}[0-9]{12}[0-9]{3}[A-Z]{3}"},
    {"PK", "PK[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{16}"},
    {"PS", "PS[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{21}"},
    {"QA", "QA[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{21}"},
    {"RS", "RS[0-9]{2}[0-9]{3}[0-9]{13}[0-9]{2}"},
    {"SA", "SA[0-9]{2}[0-9]{2}[a-zA-Z0-9]{18}"},
    {"SC", "SC[0-9]{2}[A-Z]{4}[0-9]{2}[0-9]{2}[0-9]{16}[A-Z]{3}"},
    {"ST", "ST[0-9]{2}[0-9]{4}[0-9]{4}[0-9]{11}[0-9]{2}"},
    {"SV", "SV[0-9]{2}[A-Z]{4}[0-9]{20}"},
    {"TL", "TL[0-9]{2}[0-9]{3}[0-9]{14}[0-9]{2}"},
    {"TN", "TN[0-9]{2}[0-9]{2}[0-9]{3}[0-9]{13}[0-9]{2}"},
    {"TR", "TR[0-9]{2}[0-9]{5}[0-9]{1}[a-zA-Z0-9]{16}"},
    {"UA", "UA[0-9]{2}[0-9]{6}[a-zA-Z0-9]{19}"},
    {"VG", "VG[0-9]{2}[A-Z]{4}[0-9]{16}"},
    {"XK", "XK[0-9]{2}[0-9]{4}[0-9]{10}[0-9]{2}"},
};

// FI is left out because kSepaEigene brings its own layout; listing it here as well would put two
// FI entries into the table.
constexpr std::array<std::string_view, 34> kSepaUebernommen = {
    "AT", "BE", "BG", "CH", "CY", "CZ", "DE", "DK", "EE", "ES", "FR", "GB",
    "GI", "GR", "HR", "HU", "IE", "IS", "IT", "LI", "LT", "LU", "LV", "MC",
    "MT", "NL", "NO", "PL", "PT", "RO", "SE", "SI", "SK", "SM"};
constexpr std::array<std::string_view, 5> kWeitereUebernommen = {"AD", "AL", "MD", "ME", "MK"};

// The entries of kIbanLaenderMuster for the given codes together with eigene, sorted by code, so
// that a pattern shared by two tables is written once.
template <std::size_t N, std::size_t M>
consteval std::array<IbanLaenderMuster, N + M> zusammenstellen(
    const std::array<std::string_view, N>& uebernommen, const IbanLaenderMuster (&eigene)[M]) {
  std::array<IbanLaenderMuster, N + M> tabelle{};
  std::size_t i = 0;
  for (const std::string_view code : uebernommen) {
    // A code that kIbanLaenderMuster lacks makes find_if return the end. Reading that in a
    // consteval function stops the compilation, so a mistyped code cannot reach run time.
    tabelle[i++] = *std::find_if(std::begin(kIbanLaenderMuster), std::end(kIbanLaenderMuster),
                                 [code](const IbanLaenderMuster& e) { return e.code == code; });
  }
  for (const IbanLaenderMuster& eintrag : eigene) {
    tabelle[i++] = eintrag;
  }
  // The entries of eigene were appended at the end, so FI stands behind SM until the sort moves it
  // between ES and FR.
  std::sort(tabelle.begin(), tabelle.end(),
            [](const IbanLaenderMuster& a, const IbanLaenderMuster& b) { return a.code < b.code; });
  return tabelle;
}

constexpr auto kSepa = zusammenstellen(kSepaUebernommen, kSepaEigene);
constexpr auto kWeitere = zusammenstellen(kWeitereUebernommen, kWeitereEigene);

// The search compares the code's two characters as signed bytes.
constexpr bool kleiner(std::string_view a, std::string_view b) {
  // Two characters are read without a length test, so both codes must have at least two;
  // findIbanLaenderMuster turns away other lengths before it searches.
  for (std::size_t i = 0; i < 2; ++i) {
    const auto x = static_cast<signed char>(a[i]);
    const auto y = static_cast<signed char>(b[i]);
    if (x != y) {
      // The casts give the same order whether plain char is signed or not: the byte 0xC3 counts as
      // -61 and sorts before 'A'. For the ASCII letters of the tables this agrees with the
      // string_view order used in zusammenstellen.
      return x < y;
    }
  }
  return false;
}

template <class Tabelle>
constexpr bool sortiert(const Tabelle& tabelle) {
  // Equal neighbours count as sorted, so a code entered twice passes; the bisection would then
  // find the first of the two.
  return std::is_sorted(std::begin(tabelle), std::end(tabelle),
                        [](const IbanLaenderMuster& a, const IbanLaenderMuster& b) {
                          return kleiner(a.code, b.code);
                        });
}

static_assert(std::size(kIbanLaenderMuster) == 41 && sortiert(kIbanLaenderMuster));
static_assert(kSepa.size() == 35 && sortiert(kSepa));
static_assert(kWeitere.size() == 40 && sortiert(kWeitere));

// '0'-'9' as themselves, letters of either case as 10 to 35; nullopt for anything else.
std::optional<int> ibanZeichenwert(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
  if (c >= 'a' && c <= 'z') return c - 'a' + 10;
  return std::nullopt;
}

}  // namespace

// The spans and the texts they lead to have static storage, so callers may keep them for the life
// of the program.
std::span<const IbanLaenderMuster> ibanLaenderMuster() { return kIbanLaenderMuster; }
std::span<const IbanLaenderMuster> ibanLaenderMusterSepa() { return kSepa; }
std::span<const IbanLaenderMuster> ibanLaenderMusterWeitere() { return kWeitere; }

std::optional<std::string_view> findIbanLaenderMuster(std::span<const IbanLaenderMuster> tabelle,
                                                      std::string_view code) {
  if (code.size() != 2) {
    return std::nullopt;
  }
  const auto it = std::lower_bound(
      tabelle.begin(), tabelle.end(), code,
      [](const IbanLaenderMuster& e, std::string_view c) { return kleiner(e.code, c); });
  // The bisection gives the first entry not below code, which need not be a match: "FA" in the
  // first table lands on FI and is rejected by the comparison. The end test must come first, since
  // a code above the last entry, such as "ZZ", leaves no entry to read.
  if (it == tabelle.end() || it->code != code) {
    return std::nullopt;
  }
  return it->muster;
}

// With start 4, "DE091" is read as "1DE09". D = 13 and E = 14 turn this into 1131409, and 97 *
// 11664 = 1131408 leaves 1, so the result is true.
bool hasValidIbanPruefziffer(const std::string& iban, std::size_t start) {
  // substr would throw std::out_of_range for such a start. A start equal to the size is allowed
  // and leaves the order unchanged.
  if (start > iban.size()) {
    return false;
  }
  std::string ziffern;
  for (const char c : iban.substr(start) + iban.substr(0, start)) {
    const std::optional<int> wert = ibanZeichenwert(c);
    if (!wert) {
      return false;
    }
    // A letter adds two decimal digits, a digit adds one. The number stays a text because it
    // outgrows the integer types: a German IBAN of 22 characters gives 24 digits, more than 64
    // bits hold.
    ziffern += std::to_string(*wert);
  }
  return decimalStringModulo(ziffern, 97) == 1;
}

}  // namespace kalvorrules_54_0
