// The formal check of KTTAnzeigeHH_3 against its tables, on blocks through checkAll with the
// formal check only.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/generated/kttanzeigehh_3/support/DatasetTestSupport.h"

namespace vopa_kttanzeigehh_3::testing {
namespace {

// Each row puts a single value into the valid notification, so whatever is reported must stem from
// that value.
TEST(KTTAnzeigeHH3FeldFormate, ValuesPassOrFailAsTheirFormatsAndTheAllowedCharactersSay) {
  const std::string kRoot = "/Anzeige_der_KTT";
  const std::string withOperator = kRoot + "/Betreiber/NNatPers";
  // Several rows mark a boundary or a contrast. StaatId takes 50 characters but not 51, and
  // accepts the unlisted "Atlantis". A digit is refused in the domestic Ort and allowed in the
  // foreign one. HNr may be 0, Dateigroesse may not. 31.02.2025 is no calendar date, while
  // 31.12.1899 is one and fails under another key.
  const struct {
    std::string path;
    std::string value;
    std::vector<std::string> expected;  // the formal error keys, none when it passes
  } rows[] = {
      {withOperator + "/Auslandsadresse/StaatId", "Dänemark", {}},
      {withOperator + "/Auslandsadresse/StaatId", "Atlantis", {}},
      {withOperator + "/Auslandsadresse/StaatId", std::string(50, 'a'), {}},
      {withOperator + "/Auslandsadresse/StaatId", std::string(51, 'a'), {"stringZuLang"}},
      {withOperator + "/Firmenname", "Hotel \u00a4 GmbH", {"ZeichenNichtImZeichensatz"}},
      {withOperator + "/Firmenname", "Hotel\u00a0GmbH", {"ZeichenNichtImZeichensatz"}},
      {withOperator + "/Firmenname", "Hotel 5 \u20ac GmbH", {}},
      {withOperator + "/Inlandsadresse/Ort", "Hamburg 1", {"stringFalschesMuster"}},
      {withOperator + "/Auslandsadresse/Ort", "Paris 1", {}},
      {withOperator + "/AnredeId", "4", {"stringFalschesMuster"}},
      {withOperator + "/Kommunikation/Tel/IntVorw", "49", {"stringFalschesMuster"}},
      {kRoot + "/Finanzamt", "2293", {"stringFalschesMuster"}},
      {kRoot + "/TestFA", "2210", {"stringFalschesMuster"}},
      {kRoot + "/StNr", "22100523847", {"ungueltigeSteuernummer"}},
      {kRoot + "/BehBet/Anrede", "4", {"stringFalschesMuster"}},
      {kRoot + "/BehBet/Plz", "2076", {"stringFalschesMuster"}},
      {kRoot + "/BehBet/HNr", "0", {}},
      {kRoot + "/BehBet/HNr", "12a", {"zahlHatUngueltigeZeichen"}},
      {kRoot + "/BehBet/Name", std::string(101, 'x'), {"stringZuLang"}},
      {kRoot + "/GrundAnzeige/Beginn/DatumT", "31.02.2025", {"datumFormatFalsch"}},
      {kRoot + "/GrundAnzeige/Beginn/DatumT", "31.12.1899", {"datumFalsch"}},
      {"/Anhaenge/Anhaenge/Anhang/Dateigroesse", "0", {"zahlIstNull"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.path + " = " + row.value);
    // Run mode 0 leaves the rules out, so a value that also breaks a rule adds nothing here.
    const ValidationRun run =
        Support::check(with(validNotification(), row.path, row.value), 3, false, 0);
    std::vector<std::string> ids;
    for (const Finding& finding : run.findings) {
      EXPECT_EQ(finding.rulePath, "formalePruefung");
      // The error must be filed on the changed field itself; a consequence reported elsewhere
      // fails the row.
      EXPECT_EQ(finding.field, row.path);
      ids.push_back(finding.ruleId);
    }
    // Compares the whole list in order: a passing value must give no key, and a failing one no
    // second key.
    EXPECT_EQ(ids, row.expected);
  }
}

}  // namespace
}  // namespace vopa_kttanzeigehh_3::testing
