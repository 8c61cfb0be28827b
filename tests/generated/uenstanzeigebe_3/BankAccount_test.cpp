// IBAN and BIC of the bank account, through checkAll of the real validator. The values pass the
// formal check where the rule's behaviour on the country codes is what the case shows; the
// lower-case IBAN is seen by the rules alone, since the formal check refuses it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/generated/uenstanzeigebe_3/support/DatasetTestSupport.h"

namespace vopa_uenstanzeigebe_3::testing {
namespace {

const std::string kKonto = "/UENSTAnzeigeBE/Bankverbindung/Bankverbindung";
const std::string kIban = kKonto + "/IBAN";
const std::string kBic = kKonto + "/BIC";
const std::set<std::string> kFamilie = {"KT_A_IBAN_BIC_001", "KT_A_IBAN_BIC_002",
                                        "KT_A_IBAN_BIC_003", "KT_A_IBAN_BIC_004"};

// Valid IBANs of the countries the rules name, and BICs by the country code at characters 5, 6.
const char* const kDe = "DE02120300000000202051";
const char* const kCh = "CH9300762011623852957";
const char* const kFr = "FR1420041010050500013M02606";
const char* const kGb = "GB29NWBK60161331926819";
const char* const kIt = "IT60X0542811101000000123456";
const char* const kAt = "AT611904300234573201";
std::string bic(const std::string& land) { return "BANK" + land + "22XXX"; }

// The notification with the account's IBAN and BIC as given; an empty text leaves the field out.
Values konto(const std::string& iban, const std::string& bicWert) {
  Values values = without(validNotification(), kIban);
  if (!iban.empty()) values.push_back({kIban, iban});
  if (!bicWert.empty()) values.push_back({kBic, bicWert});
  return values;
}

std::string f(const char* id, const std::string& feld) {
  return std::string("F ") + id + " " + feld;
}

struct Fall {
  std::string name;
  Values werte;
  std::vector<std::string> erwartet;
};
void PrintTo(const Fall& fall, std::ostream* out) { *out << fall.name; }

class BankverbindungUENSTAnzeigeBE : public ::testing::TestWithParam<Fall> {};

TEST_P(BankverbindungUENSTAnzeigeBE, ReportsExactlyTheFamilysFindings) {
  const ValidationRun lauf = Support::check(GetParam().werte);
  for (const Finding& befund : lauf.findings) {
    EXPECT_NE(befund.rulePath, "formalePruefung") << ::testing::PrintToString(befund);
  }
  std::vector<std::string> befunde;
  for (const Finding& befund : findingsOf(lauf, kFamilie)) befunde.push_back(brief(befund));
  EXPECT_EQ(befunde, GetParam().erwartet);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, BankverbindungUENSTAnzeigeBE,
    ::testing::Values(
        Fall{"DE without BIC", konto(kDe, ""), {}},
        Fall{"DE with a DE BIC", konto(kDe, bic("DE")), {f("KT_A_IBAN_BIC_002", kIban)}},
        Fall{"DE with a FR BIC",
             konto(kDe, bic("FR")),
             {f("KT_A_IBAN_BIC_002", kIban), f("KT_A_IBAN_BIC_003", kBic)}},
        Fall{"CH without BIC", konto(kCh, ""), {f("KT_A_IBAN_BIC_001", kIban)}},
        Fall{"CH with a CH BIC", konto(kCh, bic("CH")), {}},
        Fall{"CH with a LI BIC", konto(kCh, bic("LI")), {f("KT_A_IBAN_BIC_003", kBic)}},
        Fall{"FR with a GP BIC", konto(kFr, bic("GP")), {}},
        Fall{"FR with a PM BIC", konto(kFr, bic("PM")), {}},
        Fall{"FR with a BE BIC", konto(kFr, bic("BE")), {f("KT_A_IBAN_BIC_003", kBic)}},
        Fall{"GB with a GB BIC", konto(kGb, bic("GB")), {}},
        Fall{"GB with a FR BIC", konto(kGb, bic("FR")), {f("KT_A_IBAN_BIC_003", kBic)}},
        Fall{"IT with a FR BIC", konto(kIt, bic("FR")), {f("KT_A_IBAN_BIC_003", kBic)}},
        Fall{"AT with an AT BIC", konto(kAt, bic("AT")), {}},
        Fall{"AT without BIC", konto(kAt, ""), {}},
        Fall{"BIC without IBAN", konto("", bic("DE")), {f("KT_A_IBAN_BIC_004", kBic)}},
        Fall{"neither", konto("", ""), {}}));

// Values the formal check refuses, stored straight into the data context: a lower-case country
// code matches no literal and differs from the BIC's; a code cut short fails every comparison;
// country codes the BIC check does not know.
TEST(BankverbindungUENSTAnzeigeBE, CountryCodesTheFormalCheckWithholds) {
  using R = R_vopa_uenstanzeigebe_3;
  const struct {
    const char* name;
    const char* iban;
    std::string bic;
    std::vector<std::string> erwartet;
  } rows[] = {
      {"lower-case DE with a DE BIC",
       "de02120300000000202051",
       bic("DE"),
       {f("KT_A_IBAN_BIC_003", kBic)}},
      {"lower-case DE with a lower-case BIC", "de02120300000000202051", bic("de"), {}},
      {"IBAN of one character", "C", "", {}},
      {"BIC of four characters", kDe, "BANK", {f("KT_A_IBAN_BIC_002", kIban)}},
      {"GB with a JE BIC", kGb, bic("JE"), {}},
      {"GB with a GG BIC", kGb, bic("GG"), {}},
      {"JE with a GB BIC", "JE0012345678901234", bic("GB"), {f("KT_A_IBAN_BIC_003", kBic)}},
      {"FR with a MF BIC", kFr, bic("MF"), {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    UncheckedRun<R, Meta_vopa_uenstanzeigebe_3> lauf;
    lauf.store("IBAN", row.iban);
    if (!row.bic.empty()) lauf.store("BIC", row.bic);
    std::vector<std::string> befunde;
    for (const auto regel : {&R::rkz_IBAN_BIC_Kombi_falsch, &R::rkz_BIC_nicht_erlaubt,
                             &R::rkz_IBAN_BIC_Land_diff, &R::rkz_BIC_ohne_IBAN}) {
      befunde = lauf.run(regel);
    }
    EXPECT_EQ(befunde, row.erwartet);
  }
}

TEST(BankverbindungUENSTAnzeigeBE, EachRuleFilesItsPathMessageAndSeverity) {
  const struct {
    Values werte;
    Finding erwartet;
  } rows[] = {
      {konto(kCh, ""),
       {kKonto + "/IBAN_BIC_Kombi_falsch", "KT_A_IBAN_BIC_001", kIban,
        "Bei Angabe einer IBAN aus Albanien, Moldawien, Monaco, Montenegro, Nordmazedonien, San "
        "Marino oder der Schweiz ist die Angabe des BIC erforderlich.",
        true}},
      {konto(kDe, bic("DE")),
       {kKonto + "/BIC_nicht_erlaubt", "KT_A_IBAN_BIC_002", kIban,
        "Bei Angabe einer IBAN eines inländischen Geldinstituts darf keine BIC angegeben werden.",
        true}},
      {konto(kIt, bic("FR")),
       {kKonto + "/IBAN_BIC_Land_diff", "KT_A_IBAN_BIC_003", kBic,
        "Die Kombination der Länderkennzeichen in IBAN (Stellen 1, 2) und BIC (Stellen 5, 6) "
        "entspricht nicht den SEPA-Richtlinien. Bitte korrigieren Sie Ihre Angaben.",
        true}},
      {konto("", bic("DE")),
       {kKonto + "/BIC_ohne_IBAN", "KT_A_IBAN_BIC_004", kBic,
        "Sie haben ein BIC angegeben, jedoch keine IBAN. Bitte ergänzen Sie Ihre Angaben.", true}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.erwartet.ruleId);
    EXPECT_THAT(findingsOf(Support::check(row.werte), kFamilie),
                ::testing::ElementsAre(row.erwartet));
  }
}

}  // namespace
}  // namespace vopa_uenstanzeigebe_3::testing
