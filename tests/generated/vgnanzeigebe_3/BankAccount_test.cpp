// IBAN and BIC of the general notification's bank account, through checkAll of the real
// validator. Values the formal check withholds (a lower-case code, a code cut short, country
// codes the BIC check does not know) are seen by the rules alone.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/generated/vgnanzeigebe_3/support/DatasetTestSupport.h"

namespace vopa_vgnanzeigebe_3::testing {
namespace {

const std::string kAccount = "/VGNAnzeigeAllgBE/Bankverbindung/Bankverbindung";
const std::string kIban = kAccount + "/IBAN";
const std::string kBic = kAccount + "/BIC";
const std::set<std::string> kFamily = {"KT_A_IBAN_BIC_001", "KT_A_IBAN_BIC_002",
                                       "KT_A_IBAN_BIC_003", "KT_A_IBAN_BIC_004"};

// Valid IBANs of the countries the rules name, and BICs by the country code at characters 5, 6.
const char* const kDe = "DE02120300000000202051";
const char* const kCh = "CH9300762011623852957";
const char* const kFr = "FR1420041010050500013M02606";
const char* const kGb = "GB29NWBK60161331926819";
const char* const kAt = "AT611904300234573201";
std::string bic(const std::string& country) { return "BANK" + country + "22XXX"; }

// The notification with the account's IBAN and BIC as given; an empty text leaves the field out.
Values account(const std::string& iban, const std::string& bicValue) {
  Values values = without(validNotification(), kIban);
  if (!iban.empty()) values.push_back({kIban, iban});
  if (!bicValue.empty()) values.push_back({kBic, bicValue});
  return values;
}

std::string f(const char* id, const std::string& field) {
  return std::string("F ") + id + " " + field;
}

struct Case {
  std::string name;
  Values values;
  std::vector<std::string> expected;
};
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class BankAccountVGNAnzeigeBE : public ::testing::TestWithParam<Case> {};

TEST_P(BankAccountVGNAnzeigeBE, ReportsExactlyTheFamilysFindings) {
  const ValidationRun run = Support::check(GetParam().values);
  for (const Finding& finding : run.findings) {
    EXPECT_NE(finding.rulePath, "formalePruefung") << ::testing::PrintToString(finding);
  }
  EXPECT_EQ(briefFindings(run, kFamily), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BankAccountVGNAnzeigeBE,
    ::testing::Values(
        Case{"DE without BIC", account(kDe, ""), {}},
        Case{"DE with a DE BIC", account(kDe, bic("DE")), {f("KT_A_IBAN_BIC_002", kIban)}},
        Case{"DE with a FR BIC",
             account(kDe, bic("FR")),
             {f("KT_A_IBAN_BIC_002", kIban), f("KT_A_IBAN_BIC_003", kBic)}},
        Case{"CH without BIC", account(kCh, ""), {f("KT_A_IBAN_BIC_001", kIban)}},
        Case{"CH with a CH BIC", account(kCh, bic("CH")), {}},
        Case{"CH with a LI BIC", account(kCh, bic("LI")), {f("KT_A_IBAN_BIC_003", kBic)}},
        Case{"FR with a GP BIC", account(kFr, bic("GP")), {}},
        Case{"FR with a DE BIC", account(kFr, bic("DE")), {f("KT_A_IBAN_BIC_003", kBic)}},
        Case{"GB with a FR BIC", account(kGb, bic("FR")), {f("KT_A_IBAN_BIC_003", kBic)}},
        Case{"AT with an AT BIC", account(kAt, bic("AT")), {}},
        Case{"AT without BIC", account(kAt, ""), {}},
        Case{"BIC without IBAN", account("", bic("DE")), {f("KT_A_IBAN_BIC_004", kBic)}},
        Case{"neither", account("", ""), {}}));

// Stored straight into the data context, where the BIC check does not stop "JE" first: the
// exceptions hold only from a French or British IBAN; a BIC cut short fails every comparison.
TEST(BankAccountVGNAnzeigeBE, CountryCodesTheFormalCheckWithholds) {
  using R = R_vopa_vgnanzeigebe_3;
  const struct {
    const char* name;
    const char* iban;
    std::string bic;
    std::vector<std::string> expected;
  } rows[] = {
      {"JE with a GB BIC", "JE0012345678901234", bic("GB"), {f("KT_A_IBAN_BIC_003", kBic)}},
      {"GB with a JE BIC", kGb, bic("JE"), {}},
      {"GB with an IM BIC", kGb, bic("IM"), {}},
      {"lower-case DE with a DE BIC",
       "de02120300000000202051",
       bic("DE"),
       {f("KT_A_IBAN_BIC_003", kBic)}},
      {"a BIC of five characters with an IT IBAN", "IT60X0542811101000000123456", "BANKF", {}},
      {"a BIC of four characters with a DE IBAN", kDe, "BANK", {f("KT_A_IBAN_BIC_002", kIban)}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Unchecked run;
    run.store("IBAN", row.iban);
    if (!row.bic.empty()) run.store("BIC", row.bic);
    std::vector<std::string> findings;
    for (const auto rule : {&R::rkz_IBAN_BIC_Kombi_falsch, &R::rkz_BIC_nicht_erlaubt,
                            &R::rkz_IBAN_BIC_Land_diff, &R::rkz_BIC_ohne_IBAN}) {
      findings = run.run(rule);
    }
    EXPECT_EQ(findings, row.expected);
  }
}

TEST(BankAccountVGNAnzeigeBE, EachRuleFilesItsPathMessageAndSeverity) {
  const struct {
    Values values;
    Finding expected;
  } rows[] = {
      {account(kCh, ""),
       {kAccount + "/IBAN_BIC_Kombi_falsch", "KT_A_IBAN_BIC_001", kIban,
        "Bei Angabe einer IBAN aus Albanien, Moldawien, Monaco, Montenegro, Nordmazedonien, San "
        "Marino oder der Schweiz ist die Angabe des BIC erforderlich.",
        true}},
      {account(kDe, bic("DE")),
       {kAccount + "/BIC_nicht_erlaubt", "KT_A_IBAN_BIC_002", kIban,
        "Bei Angabe einer IBAN eines inländischen Geldinstituts darf keine BIC angegeben werden.",
        true}},
      {account(kGb, bic("FR")),
       {kAccount + "/IBAN_BIC_Land_diff", "KT_A_IBAN_BIC_003", kBic,
        "Die Kombination der Länderkennzeichen in IBAN (Stellen 1, 2) und BIC (Stellen 5, 6) "
        "entspricht nicht den SEPA-Richtlinien. Bitte korrigieren Sie Ihre Angaben.",
        true}},
      {account("", bic("DE")),
       {kAccount + "/BIC_ohne_IBAN", "KT_A_IBAN_BIC_004", kBic,
        "Sie haben ein BIC angegeben, jedoch keine IBAN. Bitte ergänzen Sie Ihre Angaben.", true}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.expected.ruleId);
    EXPECT_THAT(findingsOf(Support::check(row.values), kFamily),
                ::testing::ElementsAre(row.expected));
  }
}

}  // namespace
}  // namespace vopa_vgnanzeigebe_3::testing
