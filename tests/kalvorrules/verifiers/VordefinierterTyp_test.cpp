/*
 * Runs VordefinierterTyp through conversion, error keys, checking and verification against fake
 * Hamburg definitions. A Pruefung wires identifier, sink, options, definitions and data into one
 * FormatCheckArgs. Its check() sets the value and builds the type by name, and tests alter args
 * beforehand to reach the special cases. The outcome is read in two places: the returned
 * VerifyResult and the entries left in the sink.
 */
#include "kalvorrules/verifiers/VordefinierterTyp.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "kalvorrules/base/DarstellungsInformation.h"
#include "kalvorrules/base/DarstellungsOptionen.h"
#include "kalvorrules/base/DatenImpl.h"
#include "kalvorrules/base/ErgebnisFacade.h"
#include "kalvorrules/base/RtExternalIdentifier.h"
#include "kalvorrules/formats/FormatCheckArgs.h"
#include "tests/kalvorrules/verifiers/fakes/FakeDefdatenSteuernummer.h"

namespace kalvorrules_54_0 {
namespace {

DarstellungsInformation konvertierend() {
  DarstellungsInformation info;
  info.add("KonvertiereSteuernummer", "j");
  return info;
}

// The two option objects are handed the addresses of these constants, so the constants live at
// namespace scope and outlast the tests that use them.
const DarstellungsInformation kKonvertierend = konvertierend();
const DarstellungsInformation kLeer;
const DarstellungsOptionen kMitKonvertierung('.', &kKonvertierend, 2024);
const DarstellungsOptionen kOhneKonvertierung('.', &kLeer, 2024);

// One occurrence of a field of the type, checked as the formal check does it.
struct Pruefung {
  // args points at members of this same object, so a copied Pruefung would still refer to the
  // members of its source. Build a fresh one in place instead.
  explicit Pruefung(const DarstellungsOptionen& options) {
    args.identifier = &identifier;
    args.sink = &sink;
    args.options = &options;
    args.definitions = &definitions;
    args.data = &data;
  }

  VerifyResult check(const std::string& type, const std::string& value) {
    // Only the value is replaced here. Changes a test made to args, such as a null definitions
    // pointer or suppressReport, stay in force for the check.
    args.value = value;
    return VordefinierterTyp(type).check(args);
  }

  // hamburg() leaves the state codes empty, so "HH" is added for values like 16-123-45674@HH. The
  // fake compares codes exactly, which makes "hh" unknown.
  fakes::FakeDefdatenSteuernummer definitions = [] {
    fakes::FakeDefdatenSteuernummer d = fakes::hamburg();
    d.laenderkuerzel = {"HH"};
    return d;
  }();
  RtExternalIdentifier identifier{"/Anmeldung/StNr", {1}, -2};
  ErgebnisFacade sink;
  DatenImpl data;
  FormatCheckArgs args;
};

struct ConvertCase {
  const char* type;
  const char* value;
  const DarstellungsOptionen* options;
  // True turns the 13 digits into the display form, false goes the other way.
  bool toDisplay;
  const char* text;
  const char* message;
};

// In 16/123/45674@22 the part behind the at sign moves to the front, followed by 16, a 0, then 123
// and 45674, which gives 2216012345674. The aktenzeichen with dashes and @HH ends in the same
// digits.
TEST(VordefinierterTypTest, ConvertsOnlyTaxIdentifiersAndOnlyWhenAsked) {
  // clang-format off
  const ConvertCase cases[] = {
      {"Steuernummer", "16/123/45674@22", &kMitKonvertierung, false, "2216012345674", ""},
      {"Steuernummer", "2216012345674", &kMitKonvertierung, true, "16/123/45674@22", ""},
      {"EinheitswertAktenzeichen", "16-123-45674@HH", &kMitKonvertierung, false, "2216012345674", ""},
      {"Steuernummer", "16/123/45674@22", &kOhneKonvertierung, false, "16/123/45674@22", ""},
      {"IBAN", "DE02 1203", &kMitKonvertierung, false, "DE02 1203", ""},
      {"EMail", "a@b.de", &kMitKonvertierung, true, "a@b.de", ""},
      {"Unbekannt", "x", &kMitKonvertierung, false, "x", ""},
      {"Steuernummer", "", &kMitKonvertierung, false, "", "Wert mit der Laenge 0 wird nicht konvertiert."},
      {"IBAN", "", &kOhneKonvertierung, true, "", "Wert mit der Laenge 0 wird nicht konvertiert."},
  };
  // clang-format on
  const fakes::FakeDefdatenSteuernummer definitions = Pruefung(kMitKonvertierung).definitions;
  for (const ConvertCase& c : cases) {
    // An empty value yields the message whatever the options say: the IBAN row gets it without
    // conversion being switched on.
    EXPECT_EQ(VordefinierterTyp(c.type).convert(c.value, c.options, c.toDisplay, &definitions),
              ConversionResult(c.text, c.message))
        << c.type << " " << c.value;
  }
}

// Id 705 is answered even for the unknown name "iban", whereas 601 needs a known type. Names are
// case-sensitive, since "IBAN" succeeds with 601 and "iban" throws.
TEST(VordefinierterTypTest, ErrorKeysByTypeAndId) {
  EXPECT_EQ(VordefinierterTyp("Steuernummer").getErrorKey(1005), "ungueltigeSteuernummer");
  EXPECT_EQ(VordefinierterTyp("Steuernummer").getErrorKey(705), "testIDNummer");
  EXPECT_EQ(VordefinierterTyp("IBAN").getErrorKey(601), "ungueltigeIBAN");
  EXPECT_EQ(VordefinierterTyp("iban").getErrorKey(705), "testIDNummer");
  try {
    VordefinierterTyp("iban").getErrorKey(601);
    // Reached only if getErrorKey returns. The try block is used so that the message text can be
    // compared too.
    ADD_FAILURE() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "FeldtypName nicht unterstuetzt!");
  }
}

struct CheckCase {
  const char* type;
  const char* value;
  const DarstellungsOptionen* options;
  std::int32_t errorId;
  // False when the conversion failed before a verifier ran. errorId is then 0 as well, so 0 alone
  // does not mean that the value is valid.
  bool verified;
};

TEST(VordefinierterTypTest, CheckConvertsFirstWhereTheOptionsSaySo) {
  // clang-format off
  const CheckCase cases[] = {
      {"Steuernummer", "16/123/45674@22", &kMitKonvertierung, 0, true},
      {"Steuernummer", "16/123/45675@22", &kMitKonvertierung, 1005, true},
      {"Steuernummer", "2216012345674", &kOhneKonvertierung, 0, true},
      {"Steuernummer", "16/123/45674@22", &kOhneKonvertierung, 1001, true},  // verified as given
      {"EinheitswertAktenzeichen", "16-123-45674@HH", &kMitKonvertierung, 0, true},
      {"EMail", "a@b.local", &kMitKonvertierung, 501, true},
      {"Steuernummer", "16/123/45674@", &kMitKonvertierung, 0, false},
  };
  // clang-format on
  for (const CheckCase& c : cases) {
    // A new Pruefung per row gives an empty sink, so the count below belongs to this row alone.
    Pruefung p(*c.options);
    const VerifyResult result = p.check(c.type, c.value);
    EXPECT_EQ(result.errorId, c.errorId) << c.value;
    EXPECT_EQ(result.checkResult, 1) << c.value;
    EXPECT_EQ(result.verified, c.verified) << c.value;
    // An id found by the verifier, such as 1005, is only returned and leaves the sink empty. A
    // failed conversion writes one entry itself.
    EXPECT_EQ(p.sink.getErgebnisse().size(), c.verified ? 0u : 1u) << c.value;
  }
}

TEST(VordefinierterTypTest, FederalTaxNumberConvertsToItselfThenIsVerified) {
  Pruefung p(kMitKonvertierung);
  // This type needs no definitions for either step, so null must not lead to an exception.
  p.args.definitions = nullptr;
  EXPECT_EQ(p.check("Bundessteuernummer", "beliebig").errorId, 0);
  EXPECT_EQ(VordefinierterTyp("Bundessteuernummer")
                .convert("9116012345678", &kMitKonvertierung, false, nullptr),
            ConversionResult("9116012345678", ""));
}

TEST(VordefinierterTypTest, DisplayTaxNumberWithoutAtSignIsReportedNotThrown) {
  Pruefung p(kMitKonvertierung);
  const VerifyResult result = p.check("Steuernummer", "16/123/45674");
  EXPECT_FALSE(result.verified);
  EXPECT_EQ(result.checkResult, 1);
  const std::vector<ErgebnisEintrag> ergebnisse = p.sink.getErgebnisse();
  // Must be an ASSERT, because front() on an empty vector is undefined.
  ASSERT_EQ(ergebnisse.size(), 1u);
  const ErgebnisEintrag& fehler = ergebnisse.front();
  EXPECT_EQ(fehler.regelPfad, "formalePruefung");
  EXPECT_EQ(fehler.regelSchluessel, "ungueltigeSteuernummer");
  EXPECT_EQ(fehler.text, "Feld '$" + p.data.getPfad(p.identifier) +
                             "$': Sie haben eine ungültige Steuernummer angegeben.");
}

TEST(VordefinierterTypTest, FailedConversionIsNotReportedWhenSuppressed) {
  Pruefung p(kMitKonvertierung);
  p.args.suppressReport = true;
  // Lower-case "hh" is not among the state codes, so the conversion fails. The result still says
  // so through verified, although nothing reaches the sink.
  EXPECT_FALSE(p.check("EinheitswertAktenzeichen", "16-123-45674@hh").verified);
  EXPECT_TRUE(p.sink.getErgebnisse().empty());
}

TEST(VordefinierterTypTest, UnknownTypeFailsInTheFactory) {
  Pruefung p(kOhneKonvertierung);
  EXPECT_THROW(p.check("iban", "DE"), std::runtime_error);
  EXPECT_THROW(VordefinierterTyp("iban").verify("DE", nullptr), std::runtime_error);
  EXPECT_EQ(VordefinierterTyp("EMail").verify("a@b.de", nullptr).errorId, 0);
}

// Missing definitions are not turned into a report as a missing at sign is. The two types throw
// different exceptions, and std::invalid_argument is no std::runtime_error, so a handler for the
// latter alone would miss the second case.
TEST(VordefinierterTypTest, MissingDefinitionsPassOutOfTheConversion) {
  Pruefung p(kMitKonvertierung);
  p.args.definitions = nullptr;
  EXPECT_THROW(p.check("Steuernummer", "16/123/45674@22"), std::runtime_error);
  EXPECT_THROW(p.check("EinheitswertAktenzeichen", "16-123-45674@HH"), std::invalid_argument);
  EXPECT_TRUE(p.sink.getErgebnisse().empty());
}

}  // namespace
}  // namespace kalvorrules_54_0
