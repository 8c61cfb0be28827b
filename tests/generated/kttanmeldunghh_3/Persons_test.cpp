/*
 * Runs the person and address rules of the dataset over small hand-built returns and compares the
 * findings exactly, in content and in order. A row joins value lists with + and adapts them with
 * mit() and ohne(); pruefe() loads them into fresh data, validates them with PersonenRegeln and
 * gives back what Sammler collected. PersonenRegeln calls the rules directly, so those runs do not
 * depend on the dataset's own lists, whereas the last test goes through support::Support::check to
 * cover the lists as well. The builders must stay in order, because constants at namespace scope
 * are computed from those above them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <boost/date_time/posix_time/posix_time.hpp>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "generated/kttanmeldunghh_3/Meta_vopa_kttanmeldunghh_3.h"
#include "generated/kttanmeldunghh_3/R_vopa_kttanmeldunghh_3.h"
#include "kalvorrules/base/DatenImpl.h"
#include "kalvorrules/base/IErgebnis.h"
#include "kalvorrules/base/LoggerImpl.h"
#include "kalvorrules/base/RtExternalIdentifier.h"
#include "kalvorrules/core/IValidatorIntern.h"
#include "kalvorrules/core/MainValidatorController.h"
#include "kalvorrules/core/ValidationCommand.h"
#include "tests/generated/kttanmeldunghh_3/support/DatasetTestSupport.h"

namespace vopa_kttanmeldunghh_3 {
namespace {

using kalvorrules_54_0::IIdentifier;
using kalvorrules_54_0::MainValidatorController;
using kalvorrules_54_0::RtExternalIdentifier;
using kalvorrules_54_0::ValidationParameters;

// Both prefixes end in a slash so that a field name can follow directly; a missing or doubled
// slash would also change the number of indices einsen() derives.
const std::string kAllg = "/Anmeldung_der_KTT/AnmPfl/AllgemeineAngaben/";
const std::string kBetreiber = "/Anmeldung_der_KTT/BehBet/NichtNurNatuerlichePerson/";

// One value of the block, or one expected finding: a path with one index per element.
struct Stelle {
  std::string pfad;
  std::vector<int> indizes;
};

// The path must start with a slash and must not end in one, so that slashes and elements are equal
// in number. kBetreiber plus Vorname has four slashes and gives {1, 1, 1, 1}.
std::vector<int> einsen(const std::string& pfad) {
  return std::vector<int>(static_cast<std::size_t>(std::count(pfad.begin(), pfad.end(), '/')), 1);
}

// Below AllgemeineAngaben of the person obliged to file.
Stelle allg(const std::string& rest) { return {kAllg + rest, einsen(kAllg + rest)}; }

// Below the operator of establishment n.
Stelle betreiber(int n, const std::string& rest) {
  Stelle s{kBetreiber + rest, einsen(kBetreiber + rest)};
  // Position 1 belongs to BehBet, the second element, which is the one that repeats per
  // establishment. betreiber(2, "Inlandsadresse/Plz") therefore gets {1, 2, 1, 1, 1}.
  s.indizes[1] = n;
  return s;
}

struct Wert {
  Stelle stelle;
  std::string text;
};

struct Befund {
  std::string art;  // "Fehler" or "Hinweis"
  std::string regelId;
  Stelle stelle;
  std::string text;

  // Stelle has no operator== of its own, so its path and indices are compared here. The text
  // counts too, so a changed message fails a test even when rule and place are right.
  bool operator==(const Befund& o) const {
    return art == o.art && regelId == o.regelId && stelle.pfad == o.stelle.pfad &&
           stelle.indizes == o.stelle.indizes && text == o.text;
  }
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// Befund; otherwise a failed comparison prints raw bytes.
void PrintTo(const Befund& b, std::ostream* os) {
  *os << b.art << ' ' << b.regelId << ' ' << b.stelle.pfad << " [";
  for (int i : b.stelle.indizes) *os << ' ' << i;
  *os << " ] \"" << b.text << '"';
}

// Records findings in the order the validation reports them. That order matters because the tests
// compare whole vectors.
class Sammler final : public kalvorrules_54_0::IErgebnis {
 public:
  void addInfo(const std::string&, const std::string& k, const IIdentifier& i,
               const std::string& t) override {
    add("Info", k, i, t);
  }
  void addHinweis(const std::string&, const std::string& k, const IIdentifier& i,
                  const std::string& t) override {
    add("Hinweis", k, i, t);
  }
  void addFehler(const std::string& p, const std::string& k, const IIdentifier& i,
                 const std::string& t) override {
    // The first argument separates errors of the formal check from those of the rules. They get a
    // kind of their own, so a formal error can never equal an expected finding built by fehler().
    add(p == "formalePruefung" ? "formal" : "Fehler", k, i, t);
  }
  std::int32_t getAnzahlFehler() const override { return static_cast<std::int32_t>(alle.size()); }

  std::vector<Befund> alle;

 private:
  void add(std::string art, const std::string& k, const IIdentifier& i, const std::string& t) {
    alle.push_back({std::move(art), k, {i.getName(), i.getIndizes()}, t});
  }
};

// The eighteen person and address rules in the order of the dataset's lists, so that a run
// sees nothing of the other rule families.
// The context lists get the index vector of the test ({1} as the runner gives it).
class PersonenRegeln final : public kalvorrules_54_0::IValidatorIntern {
 public:
  explicit PersonenRegeln(std::vector<vopa::Long> kontext) : kontext_(std::move(kontext)) {}
  void runVkRegeln(MainValidatorController&) const override {}
  // Rule kind 0 runs the error rules, 1 the hint rules and 3 both; any other value runs none.
  // Findings arrive in call order, so moving a call can break expectations: Person_vollstaendig
  // before NNat_angegeben puts KT_A_NNNAT_001 ahead of KT_A_NNNAT_005 for the same operator.
  void runRegeln(MainValidatorController& c, const ValidationParameters& p) const override {
    const bool fehler = p.getRegelart() == 0 || p.getRegelart() == 3;
    const bool hinweise = p.getRegelart() == 1 || p.getRegelart() == 3;
    const std::vector<vopa::Long> dokument{0};
    if (fehler) {
      // These two run before the container check and with the index list {0} in place of the
      // test's, so they can report even on a return without values; the row NoDataAtAll expects
      // such a finding.
      r_.rkz_Anschrift_angegeben_0(c, dokument);
      r_.rkz_AnredeId_angegeben_0(c, dokument);
    }
    if (c.containerExists("Anmeldung_der_KTT", 1, 0) == 2) return;
    const std::vector<vopa::Long>& k = kontext_;
    if (fehler) {
      r_.rkz_KTTAnmeldHH_1043(c, k);
      r_.rkz_KTTAnmeldHH_1044(c, k);
      r_.rkz_KTTAnmeldHH_1045(c, k);
      r_.rkz_Person_vollstaendig_0(c, k);
      r_.rkz_Firma_vollstaendig_0(c, k);
      r_.rkz_StrAdr_vollstaendig_0(c, k);
      r_.rkz_AuslAdr_vollstaendig(c, k);
      r_.rkz_Person_vollstaendig_1(c, k);
      r_.rkz_Firma_vollstaendig_1(c, k);
      r_.rkz_Anschrift_angegeben_1(c, k);
      r_.rkz_AnredeId_angegeben_1(c, k);
      r_.rkz_NNat_angegeben(c, k);
      r_.rkz_StrAdr_vollstaendig_1(c, k);
    }
    if (hinweise) {
      r_.rkz_StrAdr_Hinweis_Str_HausNr_0(c, k);
      r_.rkz_AuslAdr_Hinweis_Str_HausNr(c, k);
      r_.rkz_StrAdr_Hinweis_Str_HausNr_1(c, k);
    }
  }

 private:
  R_vopa_kttanmeldunghh_3 r_{Meta_vopa_kttanmeldunghh_3::instance()};
  std::vector<vopa::Long> kontext_;
};

// The reference day of every run.
const boost::posix_time::ptime kHeute(boost::gregorian::date(2026, 3, 15),
                                      boost::posix_time::hours(10));

// Each call builds its own data, parameters, logger and collector, so rows cannot influence one
// another. The result holds everything reported, including formal errors, in order of arrival.
// kontext reaches only the rules behind the container check.
std::vector<Befund> pruefe(const std::vector<Wert>& werte, int regelart = 3,
                           std::vector<vopa::Long> kontext = {1}) {
  kalvorrules_54_0::DatenImpl daten;
  for (const Wert& w : werte)
    daten.addWert(RtExternalIdentifier(w.stelle.pfad, w.stelle.indizes, -2), w.text);
  ValidationParameters parameter;
  parameter.regelart = regelart;
  // A fixed reference time keeps the birth date rows independent of the day the tests run.
  parameter.referenzzeit = kHeute;
  kalvorrules_54_0::LoggerImpl logger;
  const PersonenRegeln regeln(std::move(kontext));
  kalvorrules_54_0::ValidationCommand command(
      regeln, parameter, *Meta_vopa_kttanmeldunghh_3::instance()->getMetaDataValidierung(),
      &logger);
  Sammler sammler;
  command.validate(daten, {}, sammler);
  return sammler.alle;
}

// --- Building blocks of the rows ---

std::vector<Wert> operator+(std::vector<Wert> a, const std::vector<Wert>& b) {
  // Appends without looking for duplicates: a path present in both lists is passed to addWert
  // twice. Use mit() to change a value that is already there.
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The case names further down spell out the salutation codes: 1 is Herr, 2 Frau, 3 no salutation
// and 5 a company.
const std::vector<Wert> kFirma = {{allg("NNatPers/AnredeId"), "5"},
                                  {allg("NNatPers/Firmenname"), "Hafenblick GmbH"}};
const std::vector<Wert> kInland = {{allg("Inlandsadresse/Str"), "Hafenstraße"},
                                   {allg("Inlandsadresse/HausNr"), "12"},
                                   {allg("Inlandsadresse/Plz"), "20095"},
                                   {allg("Inlandsadresse/Ort"), "Hamburg"}};
const std::vector<Wert> kAusland = {{allg("AuslandAdr/Str"), "Rue de la Paix"},
                                    {allg("AuslandAdr/HausNr"), "3"},
                                    {allg("AuslandAdr/AuslPlz"), "75002"},
                                    {allg("AuslandAdr/Ort"), "Paris"},
                                    {allg("AuslandAdr/StaatId"), "Frankreich"}};
// Objects at namespace scope in one file are initialised from top to bottom. kFirma and kInland,
// and kAllg behind them, must stay above this line, or the sum would read vectors that are not
// constructed yet.
const std::vector<Wert> kGueltig = kFirma + kInland;

// The operator of establishment n with salutation, names and inland address as given.
std::vector<Wert> betrieb(int n, const char* anrede, bool vorname, bool name, bool firma,
                          bool adresse = true) {
  std::vector<Wert> w;
  // A null anrede leaves the value out altogether, which is not the same as an empty text.
  // betrieb(2, nullptr, false, false, true) yields five values, the company name and four address
  // fields.
  if (anrede != nullptr) w.push_back({betreiber(n, "AnredeId"), anrede});
  if (vorname) w.push_back({betreiber(n, "Vorname"), "Erika"});
  if (name) w.push_back({betreiber(n, "Name"), "Muster"});
  if (firma) w.push_back({betreiber(n, "Firmenname"), "Pension Elbe"});
  if (adresse) {
    w.push_back({betreiber(n, "Inlandsadresse/Str"), "Elbchaussee"});
    w.push_back({betreiber(n, "Inlandsadresse/HausNr"), "7"});
    w.push_back({betreiber(n, "Inlandsadresse/Plz"), "22763"});
    w.push_back({betreiber(n, "Inlandsadresse/Ort"), "Hamburg"});
  }
  return w;
}

// The values with the value at the path's end replaced.
std::vector<Wert> mit(std::vector<Wert> werte, const std::string& pfadEnde, const char* text) {
  // Every path with that ending changes, and an ending that matches nothing silently leaves the
  // list as it was. The ending need not begin at a slash: NatPers/AnredeId also matches
  // NNatPers/AnredeId, so a list that holds both would have both replaced.
  for (Wert& w : werte) {
    if (w.stelle.pfad.ends_with(pfadEnde)) w.text = text;
  }
  return werte;
}

std::vector<Wert> ohne(std::vector<Wert> werte, const std::string& pfadEnde) {
  // Matching is case-sensitive, which lets the ending Name remove Name and keep Vorname and
  // Firmenname. Plz, in contrast, would also remove AuslPlz.
  std::erase_if(werte, [&](const Wert& w) { return w.stelle.pfad.ends_with(pfadEnde); });
  return werte;
}

// --- Expected findings ---

const char* const kAnrede = "Bitte geben Sie eine Anrede an.";
const char* const kNamen = "Bitte geben Sie Vorname und Name an.";
const char* const kFirmenname = "Bitte geben Sie den Firmennamen an.";
const char* const kEntweder =
    "Bitte geben Sie entweder den Firmennamen oder den Vornamen und Namen an.";
const char* const kStrHausNrInland =
    "Es wurden Angaben zu einer Inlandsanschrift gemacht, jedoch fehlen Angaben zur Straße "
    "beziehungsweise Hausnummer.";

Befund fehler(const char* id, Stelle s, std::string text) {
  return {"Fehler", id, std::move(s), std::move(text)};
}
Befund hinweis(const char* id, Stelle s, std::string text) {
  return {"Hinweis", id, std::move(s), std::move(text)};
}

// name becomes part of the test name, so it may hold no spaces or punctuation and must be unique
// within its instantiation. regelart stands last so that rows can omit it and run both kinds.
struct Fall {
  const char* name;
  std::vector<Wert> werte;
  std::vector<Befund> erwartet;
  int regelart = 3;
};

class PersonenTest : public ::testing::TestWithParam<Fall> {};

TEST_P(PersonenTest, FilesExactlyTheExpectedFindings) {
  const Fall& fall = GetParam();
  EXPECT_EQ(pruefe(fall.werte, fall.regelart), fall.erwartet);
}

// One message serves two opposite cases, both addresses and none, and both are placed at
// Inlandsadresse/Str.
const char* const kAnschriftEine =
    "Bitte geben Sie eine Inlandsadresse oder eine Auslandsadresse an.";

// A field placeholder as the runtime leaves it for the host: the occurrence's designation.
std::string bez(const Stelle& s) {
  // An empty DatenImpl is enough, because the path is formed without any stored value. For
  // allg("Inlandsadresse/Plz") the result is
  // $/Nutzdaten/Anmeldung_der_KTT[1]/AnmPfl[1]/AllgemeineAngaben[1]/Inlandsadresse[1]/Plz[1]$.
  return "$" + kalvorrules_54_0::DatenImpl().getPfad(RtExternalIdentifier(s.pfad, s.indizes, -2)) +
         "$";
}

// The places are parameters because the message carries the occurrence: for establishment 2 the
// designations contain BehBet[2]. Both fields are named even when only one is missing.
std::string strAdr1(const Stelle& plz, const Stelle& ort) {
  return "Es wurden Angaben zu einer Inlandsanschrift gemacht. Folgende Felder müssen hier "
         "mindestens ausgefüllt sein: '" +
         bez(plz) + "', '" + bez(ort) + "'.";
}

std::string auslAdr1() {
  return "Es wurden Angaben zu einer Auslandsanschrift gemacht. Folgende Felder müssen hier "
         "mindestens ausgefüllt sein: '" +
         bez(allg("AuslandAdr/AuslPlz")) + "', '" + bez(allg("AuslandAdr/Ort")) + "', '" +
         bez(allg("AuslandAdr/StaatId")) + "'.";
}

const std::vector<Wert> kNatPers = {{allg("NatPers/AnredeId"), "2"},
                                    {allg("NatPers/Vorname"), "Erika"},
                                    {allg("NatPers/Name"), "Muster"},
                                    {allg("NatPers/IdNr"), "86095742719"},
                                    {allg("NatPers/GebDat"), "01.02.1970"}};

// A lone inland street appears three times with the same values: kind 3 gives the error for
// postcode and town and then the hint for the house number, kind 0 only the error and kind 1 only
// the hint. A birth date of 15.03.2026 equals the reference day and passes, 16.03.2026 does not.
// Salutations 1 and 2 demand both names and 5 a company name, while 3 demands neither here.
INSTANTIATE_TEST_SUITE_P(
    AnmeldePflichtiger, PersonenTest,
    ::testing::Values(
        Fall{"CompanyWithInlandAddressPasses", kGueltig, {}},
        Fall{"NaturalPersonWithForeignAddressPasses", kNatPers + kAusland, {}},
        Fall{"NoSalutationAtAllEvenForACompany",
             ohne(kGueltig, "NNatPers/AnredeId"),
             {fehler("KT_A_NNNAT_004", allg("NatPers/AnredeId"), kAnrede)}},
        Fall{"BothAddresses",
             kGueltig + kAusland,
             {fehler("KT_A_NNNAT_003", allg("Inlandsadresse/Str"), kAnschriftEine)}},
        Fall{"NoAddress",
             kFirma,
             {fehler("KT_A_NNNAT_003", allg("Inlandsadresse/Str"), kAnschriftEine)}},
        Fall{"InlandStreetOnly",
             kFirma + std::vector<Wert>{{allg("Inlandsadresse/Str"), "Hafenstraße"}},
             {fehler("StrAdr_1", allg("Inlandsadresse/Plz"),
                     strAdr1(allg("Inlandsadresse/Plz"), allg("Inlandsadresse/Ort"))),
              hinweis("StrAdr_2", allg("Inlandsadresse/Str"), kStrHausNrInland)}},
        Fall{"InlandStreetOnlyErrorKind",
             kFirma + std::vector<Wert>{{allg("Inlandsadresse/Str"), "Hafenstraße"}},
             {fehler("StrAdr_1", allg("Inlandsadresse/Plz"),
                     strAdr1(allg("Inlandsadresse/Plz"), allg("Inlandsadresse/Ort")))},
             0},
        Fall{"InlandStreetOnlyHintKind",
             kFirma + std::vector<Wert>{{allg("Inlandsadresse/Str"), "Hafenstraße"}},
             {hinweis("StrAdr_2", allg("Inlandsadresse/Str"), kStrHausNrInland)},
             1},
        Fall{"ForeignWithoutStreetOnlyHint",
             kFirma + ohne(kAusland, "AuslandAdr/Str"),
             {hinweis("AuslAdr_2", allg("AuslandAdr/Str"),
                      "Es wurden Angaben zu einer Auslandsanschrift gemacht, jedoch fehlen Angaben "
                      "zur Straße beziehungsweise Hausnummer.")}},
        Fall{"ForeignWithoutState",
             kFirma + ohne(kAusland, "StaatId"),
             {fehler("AuslAdr_1", allg("AuslandAdr/AuslPlz"), auslAdr1())}},
        Fall{"NaturalPersonWithoutIdNrAndBirthDate",
             ohne(ohne(kNatPers, "IdNr"), "GebDat") + kInland,
             {fehler("KTTAnmeldHH_1043", allg("NatPers/IdNr"),
                     "Machen Sie bitte Angaben zu Ihrer Identifikationsnummer."),
              fehler("KTTAnmeldHH_1044", allg("NatPers/GebDat"),
                     "Geben Sie bitte Ihr Geburtsdatum an.")}},
        Fall{"BornOnTheReferenceDay", mit(kNatPers, "GebDat", "15.03.2026") + kInland, {}},
        Fall{"BornTheDayAfter",
             mit(kNatPers, "GebDat", "16.03.2026") + kInland,
             {fehler("KTTAnmeldHH_1045", allg("NatPers/GebDat"),
                     "Ihr Geburtsdatum liegt in der Zukunft. Bitte überprüfen Sie ihre Eingabe.")}},
        Fall{"Herr1WithFirstNameOnly",
             ohne(mit(kNatPers, "NatPers/AnredeId", "1"), "Name") + kInland,
             {fehler("KT_A_NNNAT_001", allg("NatPers/AnredeId"), kNamen)}},
        Fall{"Frau2WithoutNames",
             ohne(ohne(kNatPers, "Name"), "Vorname") + kInland,
             {fehler("KT_A_NNNAT_001", allg("NatPers/AnredeId"), kNamen)}},
        Fall{"KeineAnrede3WithFirstNameOnlyPasses",
             ohne(mit(kNatPers, "NatPers/AnredeId", "3"), "Name") + kInland,
             {}},
        Fall{"Firma5WithoutCompanyName",
             ohne(kGueltig, "Firmenname"),
             {fehler("KT_A_NNNAT_002", allg("NNatPers/Firmenname"), kFirmenname)}},
        Fall{"KeineAnrede3WithoutCompanyNamePasses",
             mit(ohne(kGueltig, "Firmenname"), "NNatPers/AnredeId", "3"),
             {}},
        Fall{"NoDataAtAll", {}, {fehler("KT_A_NNNAT_004", allg("NatPers/AnredeId"), kAnrede)}}),
    [](const auto& info) { return std::string(info.param.name); });

// kGueltig comes first in every row so that the filer's own rules stay silent. KT_A_NNNAT_005
// wants either a company name or both personal names: with salutation 3, no name or a first name
// alone fails, and both names or a company alone pass. A company beside personal names fails as
// well; if one personal name is missing under salutation 1, KT_A_NNNAT_001 comes before it.
// Establishments 1, 2 and 5 show that a gap in the numbering does not stop the search.
INSTANTIATE_TEST_SUITE_P(
    Betreiber, PersonenTest,
    ::testing::Values(
        Fall{"CompanyPasses", kGueltig + betrieb(1, "5", false, false, true), {}},
        Fall{"KeineAnrede3WithoutAnyName",
             kGueltig + betrieb(1, "3", false, false, false),
             {fehler("KT_A_NNNAT_005", betreiber(1, "AnredeId"), kEntweder)}},
        Fall{"KeineAnrede3WithFirstNameOnly",
             kGueltig + betrieb(1, "3", true, false, false),
             {fehler("KT_A_NNNAT_005", betreiber(1, "AnredeId"), kEntweder)}},
        Fall{"KeineAnrede3WithBothNamesPasses", kGueltig + betrieb(1, "3", true, true, false), {}},
        Fall{"KeineAnrede3WithCompanyOnlyPasses",
             kGueltig + betrieb(1, "3", false, false, true),
             {}},
        Fall{"Herr1WithCompanyAndBothNames",
             kGueltig + betrieb(1, "1", true, true, true),
             {fehler("KT_A_NNNAT_005", betreiber(1, "AnredeId"), kEntweder)}},
        Fall{"Herr1WithCompanyAndNameOnly",
             kGueltig + betrieb(1, "1", false, true, true),
             {fehler("KT_A_NNNAT_001", betreiber(1, "AnredeId"), kNamen),
              fehler("KT_A_NNNAT_005", betreiber(1, "AnredeId"), kEntweder)}},
        Fall{"Firma5WithoutCompanyName",
             kGueltig + betrieb(1, "5", false, false, false),
             {fehler("KT_A_NNNAT_002", betreiber(1, "Firmenname"), kFirmenname)}},
        Fall{"WithoutInlandAddress",
             kGueltig + betrieb(1, "5", false, false, true, false),
             {fehler("KT_A_NNNAT_003", betreiber(1, "Inlandsadresse/Str"),
                     "Bitte geben Sie eine Inlandsadresse an.")}},
        Fall{"SecondOfThreeWithoutSalutation",
             kGueltig + betrieb(1, "5", false, false, true) +
                 betrieb(2, nullptr, false, false, true) + betrieb(3, "5", false, false, true),
             {fehler("KT_A_NNNAT_004", betreiber(2, "AnredeId"), kAnrede)}},
        Fall{"EstablishmentsOneTwoAndFive",
             kGueltig + betrieb(1, nullptr, false, false, true) +
                 betrieb(2, nullptr, false, false, true) + betrieb(5, nullptr, false, false, true),
             {fehler("KT_A_NNNAT_004", betreiber(1, "AnredeId"), kAnrede),
              fehler("KT_A_NNNAT_004", betreiber(2, "AnredeId"), kAnrede),
              fehler("KT_A_NNNAT_004", betreiber(5, "AnredeId"), kAnrede)}},
        Fall{"StreetOnlyNamesTheEstablishment",
             kGueltig + betrieb(1, "5", false, false, true) +
                 ohne(ohne(betrieb(2, "5", false, false, true), "Plz"), "HausNr"),
             {fehler("StrAdr_1", betreiber(2, "Inlandsadresse/Plz"),
                     strAdr1(betreiber(2, "Inlandsadresse/Plz"),
                             betreiber(2, "Inlandsadresse/Ort"))),
              hinweis("StrAdr_2", betreiber(2, "Inlandsadresse/Str"), kStrHausNrInland)}}),
    [](const auto& info) { return std::string(info.param.name); });

// Occurrences beyond the 100 the metadata allows are never visited.
TEST(PersonenBetreiber, VisitsNoEstablishmentAbove100) {
  // All 101 establishments lack a salutation, so each one visited yields exactly one rule finding.
  std::vector<Wert> werte = kGueltig + betrieb(1, nullptr, false, false, true);
  for (int n = 2; n <= 101; ++n) werte = werte + betrieb(n, nullptr, false, false, true);
  std::vector<Befund> regeln;
  for (const Befund& b : pruefe(werte)) {
    if (b.art != "formal") regeln.push_back(b);
  }
  // The size has to hold before front() and back() are used; the last finding then names
  // establishment 100, not 101.
  ASSERT_EQ(regeln.size(), 100u);
  EXPECT_EQ(regeln.front(), fehler("KT_A_NNNAT_004", betreiber(1, "AnredeId"), kAnrede));
  EXPECT_EQ(regeln.back(), fehler("KT_A_NNNAT_004", betreiber(100, "AnredeId"), kAnrede));
}

// The bounded rules test the context index, the fixed ones never read it.
TEST(PersonenBetreiber, BoundedRulesRunOnlyForAFittingContextIndex) {
  // Two errors by different routes: the filer's missing company name appears for each index tried,
  // while the operator's missing salutation vanishes for {2}, although establishment 1 is still in
  // the data. Kind 0 keeps hints out of the comparison.
  const std::vector<Wert> werte =
      ohne(kGueltig, "Firmenname") + betrieb(1, nullptr, false, false, true);
  const Befund firma = fehler("KT_A_NNNAT_002", allg("NNatPers/Firmenname"), kFirmenname);
  const Befund anrede = fehler("KT_A_NNNAT_004", betreiber(1, "AnredeId"), kAnrede);
  EXPECT_EQ(pruefe(werte, 0, {0}), (std::vector<Befund>{firma, anrede}));
  EXPECT_EQ(pruefe(werte, 0, {1}), (std::vector<Befund>{firma, anrede}));
  EXPECT_EQ(pruefe(werte, 0, {2}), (std::vector<Befund>{firma}));
}

// Through checkAll of the validator over a complete return: the lists decide which rules run,
// and the hint rules file as hints.
TEST(PersonenValidator, ListsRunTheRulesByKindAndHintsFileAsHints) {
  namespace support = vopa_kttanmeldunghh_3::testing;
  const std::string allgPfad = "/Anmeldung_der_KTT/AnmPfl/AllgemeineAngaben/";
  const std::string betrPfad = "/Anmeldung_der_KTT/BehBet/NichtNurNatuerlichePerson/";
  const support::Values basis = support::gueltigeAnmeldung();
  const support::Values strasseAllein =
      support::without(support::without(support::without(basis, allgPfad + "Inlandsadresse/HausNr"),
                                        allgPfad + "Inlandsadresse/Plz"),
                       allgPfad + "Inlandsadresse/Ort");
  // This variable hides the function betreiber() for the rest of the test, as strAdr1 below hides
  // its namesake. Paths and messages are therefore written out in full, which also pins down the
  // form that bez() produces elsewhere.
  support::Values betreiber = basis;
  // The list has no Vorname: with salutation 1 that draws KT_A_NNNAT_001, and the company name
  // beside Name draws KT_A_NNNAT_005.
  for (const auto& [feld, wert] :
       std::vector<std::pair<std::string, std::string>>{{"AnredeId", "1"},
                                                        {"Name", "Muster"},
                                                        {"Firmenname", "Pension Elbe"},
                                                        {"Inlandsadresse/Str", "Elbchaussee"},
                                                        {"Inlandsadresse/HausNr", "7"},
                                                        {"Inlandsadresse/Plz", "22763"},
                                                        {"Inlandsadresse/Ort", "Hamburg"}}) {
    betreiber = support::with(betreiber, betrPfad + feld, wert);
  }
  const std::string inland =
      "/Nutzdaten/Anmeldung_der_KTT[1]/AnmPfl[1]/AllgemeineAngaben[1]/Inlandsadresse[1]/";
  // The last member is true for an error and false for a hint, as strAdr2 shows; the first is the
  // path of the rule, not of the field.
  const support::Finding strAdr1{
      allgPfad + "Inlandsadresse/StrAdr_vollstaendig", "StrAdr_1", allgPfad + "Inlandsadresse/Plz",
      "Es wurden Angaben zu einer Inlandsanschrift gemacht. Folgende Felder müssen hier "
      "mindestens ausgefüllt sein: '$" +
          inland + "Plz[1]$', '$" + inland + "Ort[1]$'.",
      true};
  const support::Finding strAdr2{allgPfad + "Inlandsadresse/StrAdr_Hinweis_Str_HausNr", "StrAdr_2",
                                 allgPfad + "Inlandsadresse/Str", kStrHausNrInland, false};
  const support::Finding namen{betrPfad + "Person_vollstaendig", "KT_A_NNNAT_001",
                               betrPfad + "AnredeId", kNamen, true};
  const support::Finding entweder{betrPfad + "NNat_angegeben", "KT_A_NNNAT_005",
                                  betrPfad + "AnredeId", kEntweder, true};
  const support::Finding anrede{allgPfad + "AnredeId_angegeben", "KT_A_NNNAT_004",
                                allgPfad + "NatPers/AnredeId", kAnrede, true};
  struct Zeile {
    const char* name;
    support::Values werte;
    int regelart;
    std::vector<support::Finding> erwartet;
  };
  const std::vector<Zeile> zeilen = {
      {"valid return", basis, 3, {}},
      {"errors only", strasseAllein, 0, {strAdr1}},
      {"hints only", strasseAllein, 1, {strAdr2}},
      {"both", strasseAllein, 3, {strAdr1, strAdr2}},
      {"operator Herr with company and name only", betreiber, 0, {namen, entweder}},
      {"no salutation", support::without(basis, allgPfad + "NNatPers/AnredeId"), 0, {anrede}},
  };
  // Findings with other ids are dropped before the comparison, so rules outside this group cannot
  // disturb it. The reverse also holds: the findings of a new person rule go unnoticed until its
  // id is added here.
  const std::set<std::string> personenIds = {
      "KT_A_NNNAT_001", "KT_A_NNNAT_002",   "KT_A_NNNAT_003",   "KT_A_NNNAT_004",
      "KT_A_NNNAT_005", "StrAdr_1",         "StrAdr_2",         "AuslAdr_1",
      "AuslAdr_2",      "KTTAnmeldHH_1043", "KTTAnmeldHH_1044", "KTTAnmeldHH_1045"};
  for (const Zeile& zeile : zeilen) {
    std::vector<support::Finding> personen;
    for (const support::Finding& b :
         support::Support::check(zeile.werte, zeile.regelart).findings) {
      if (personenIds.count(b.ruleId) != 0) personen.push_back(b);
    }
    EXPECT_EQ(personen, zeile.erwartet) << zeile.name;
  }
}

}  // namespace
}  // namespace vopa_kttanmeldunghh_3
