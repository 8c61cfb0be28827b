/*
 * Checks the view that a print run gets over one block: values, field properties, display texts,
 * iterators, unique names and the facts of the run. The fixture tests share a block filled by the
 * dataset's own reader, so the expected values are those of the fixture return. Building the view
 * already re-numbers the block, so iterators and identifiers are compared with the block as it
 * stands afterwards. Where an unknown field answers with an empty text, the captured log is
 * checked too, since only the log line tells it from a known field without a value.
 */
#include "comp/vopaixu2/print/PrintDaten.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "comp/vopaixu2/print/AbortPrintException.h"
#include "generated/kttanmeldunghh_3/XRValidator_vopa_kttanmeldunghh_3.h"
#include "host/sim/RequestFlags.h"
#include "tests/comp/vopaixu2/print/PrintFixture.h"
#include "tests/comp/vopaixu2/support/CapturedLog.h"
#include "tests/comp/vopaixu2/support/FakeValidator.h"

namespace vopa::ixu2 {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Each segment of a path takes one index, so kStNr is queried with {1, 1} and kJahr, one level
// deeper, with {1, 1, 1}.
const std::string kStNr = "/Anmeldung_der_KTT/StNr";
const std::string kJahr = "/Anmeldung_der_KTT/AnZr/Jahr";
const std::string kFinanzamt = "/Anmeldung_der_KTT/Finanzamt";
const std::string kSteuerGesamt = "/Anmeldung_der_KTT/StGesamt/SteuerGesamt";
const std::string kPerson = "/Anmeldung_der_KTT/BehBet/NichtNurNatuerlichePerson";
// Well formed as a path but without metadata, so it is the metadata lookup that has to turn it
// down.
const std::string kUnbekannt = "/Anmeldung_der_KTT/Unbekannt";

// Gives the text without its log level; cases that compare whole lines put "3 " in front of it.
std::string fehlendeMeta(const std::string& name) {
  return "Meta-Informationen zum Feld " + name + " nicht gefunden";
}

// The fixture return read with the dataset's reader and viewed with the dataset's validator.
class PrintDatenTest : public ::testing::Test {
 protected:
  PrintDatenTest()
      : block_(testing::kttBlock({"Beleg 1"})),
        daten_(*block_, 2, 5, &validator_, nullptr, "Erkl_T1.pdf", nullptr) {}

  // Members are built in the order of declaration. daten_ takes a pointer to validator_ and a
  // reference to *block_, so both must stay declared before it.
  vopa_kttanmeldunghh_3::XRValidator_vopa_kttanmeldunghh_3 validator_;
  std::unique_ptr<IXUDaten> block_;
  PrintDaten daten_;
};

// One occurrence and what the view answers for it; the log lines are those at level 3.
struct FieldCase {
  std::string name;
  std::vector<int> indices;
  std::string wert;
  std::string feldtyp;
  std::string format;
  // A known field without decimals answers -1, while a field without metadata answers 0, so the
  // two cases stay distinguishable.
  int nachkommastellen;
  std::vector<std::string> warnings;  // per query of the field's metadata
};

TEST_F(PrintDatenTest, AnswersValuesAndFieldPropertiesOfEachOccurrence) {
  const FieldCase cases[] = {
      {kStNr, {1, 1}, "2210012345678", "Steuernummer", "", -1, {}},
      {kJahr, {1, 1, 1}, "2024", "Datum", "JJJJ", -1, {}},
      {kSteuerGesamt, {1, 1, 1}, "12.50", "GeldBetragMitCent", "", 2, {}},
      {kFinanzamt, {1, 1}, "2210", "Enumeration", "", -1, {}},
      {kPerson + "/Name", {1, 2, 1, 1}, "Ufer", "String", "", -1, {}},
      // An occurrence the block does not hold.
      {kPerson + "/Name", {1, 3, 1, 1}, "", "String", "", -1, {}},
      {kUnbekannt, {1, 1}, "", "", "", 0, {fehlendeMeta(kUnbekannt)}},
      // Pseudo fields have no metadata by design and are not reported.
      {"/_Seite", {1}, "", "", "", 0, {}},
      // A name too short for the pseudo-field test is reported like any other.
      {"A", {1}, "", "", "", 0, {fehlendeMeta("A")}},
  };
  for (const FieldCase& c : cases) {
    SCOPED_TRACE(c.name);
    testing::CapturedLog log;
    const IXUIdentifier identifier(c.name, c.indices);
    EXPECT_EQ(daten_.getWert(identifier), c.wert);
    EXPECT_EQ(daten_.getFeldtyp(identifier), c.feldtyp);
    EXPECT_EQ(daten_.getFormat(identifier), c.format);
    EXPECT_EQ(daten_.getNachkommastellen(identifier), c.nachkommastellen);
    EXPECT_EQ(daten_.getSonderdruck(identifier), "");
    std::vector<std::string> expected;
    // Feldtyp, Format, Nachkommastellen and Sonderdruck each look up the metadata and log a miss
    // on their own, while getWert logs nothing. An unknown field therefore leaves the same line
    // four times, and the count must follow if another logging query joins the loop.
    for (int query = 0; query < 4; ++query) {
      expected.insert(expected.end(), c.warnings.begin(), c.warnings.end());
    }
    EXPECT_EQ(log.lines(3), expected);
  }
}

TEST_F(PrintDatenTest, PathIsTheBlockPathWithTheIndexedFieldPath) {
  // The four indices pair off with the four path segments in order, so the 2 lands on BehBet. The
  // block's own path goes in front unchanged.
  EXPECT_EQ(
      daten_.getPfad(IXUIdentifier(kPerson + "/Name", {1, 2, 1, 1})),
      testing::kBlockPfad + "/Anmeldung_der_KTT[1]/BehBet[2]/NichtNurNatuerlichePerson[1]/Name[1]");
}

// An identifier that is not one of the block's reads as none.
class ForeignIdentifier final : public plugin2::iface::IPrintIdentifier {
 public:
  const std::string& getName() const override { return name_; }
  const std::vector<std::int32_t>& getIndizes() const override { return indices_; }
  // Block identifiers without a root index report -2 as well, so this value is not what sets the
  // foreign identifier apart.
  std::int32_t getRootIndex() const override { return -2; }
  const std::string& getIndexLieferung() const override { return name_; }

 private:
  // Name and indices match a value the block does hold, "2210012345678". An empty answer can thus
  // only come from the kind of identifier, not from a key that is absent.
  std::string name_ = kStNr;
  std::vector<std::int32_t> indices_ = {1, 1};
};

TEST_F(PrintDatenTest, AForeignIdentifierHasNoValuePathOrReferenzId) {
  // Stored under the same name and indices, so that the empty ReferenzId below is not just the
  // result of an empty store.
  block_->getRabeDaten().addWert(IXUIdentifier(kStNr, {1, 1}), "R-1");
  const ForeignIdentifier foreign;
  EXPECT_EQ(daten_.getWert(foreign), "");
  EXPECT_EQ(daten_.getPfad(foreign), "");
  EXPECT_EQ(daten_.getReferenzId(foreign), "");
  // The name is read through the interface alone, so it works for a foreign identifier too.
  EXPECT_EQ(daten_.getIdentifierName(foreign), kStNr);
}

struct DisplayCase {
  std::string feldname;
  std::string wert;
  std::string expected;
  std::vector<std::string> lines;  // "level text"
};

TEST_F(PrintDatenTest, DisplayTextOfEnumerationValuesOthersStayWithALogLine) {
  // The field may be given by full path or by short name. A key outside the enumeration is logged
  // at level 3, a known field that is no enumeration at level 2, and both hand the value back as
  // it came. An empty name is reported like an unknown field, not passed over like a pseudo field.
  const DisplayCase cases[] = {
      {kFinanzamt, "2210", "Hamburg", {}},
      {"Finanzamt", "2210", "Hamburg", {}},
      {kFinanzamt,
       "9999",
       "9999",
       {"3 Schluesselwert '9999' ist fuer " + kFinanzamt + " nicht definiert"}},
      {kPerson + "/Name",
       "Ufer",
       "Ufer",
       {"2 Oberflaechenwert konnte nicht bestimmt werden, Feldname: " + kPerson + "/Name"}},
      {kUnbekannt, "x", "x", {"3 " + fehlendeMeta(kUnbekannt)}},
      {"/_Seite", "x", "x", {}},
      {"", "x", "x", {"3 " + fehlendeMeta("")}},
  };
  for (const DisplayCase& c : cases) {
    SCOPED_TRACE(c.feldname + " " + c.wert);
    testing::CapturedLog log;
    EXPECT_EQ(daten_.getOberflaechenwert(c.feldname, c.wert), c.expected);
    // Without a level argument the lines carry their level in front, so this compares level and
    // text in one go.
    EXPECT_EQ(log.lines(), c.lines);
  }
}

TEST_F(PrintDatenTest, SbKzQueriesAnswerTheEntryOrNothingWhenSuppressed) {
  testing::CapturedLog log;
  const IXUIdentifier stnr(kStNr, {1, 1});
  const IXUIdentifier unbekannt(kUnbekannt, {1, 1});
  // The dataset defines no Sachbereich/Kennzahl entries.
  EXPECT_EQ(daten_.getSbKz(stnr), "");
  EXPECT_EQ(daten_.getSbKzText(stnr), "");
  EXPECT_EQ(daten_.getSbKz(unbekannt), "");
  // The two queries on the known field add no line, though they answer empty as well; only the
  // unknown one is reported.
  EXPECT_THAT(log.lines(3), ElementsAre(fehlendeMeta(kUnbekannt)));
  daten_.setSuppressSbKz(true);
  EXPECT_EQ(daten_.getSbKz(unbekannt), "");
  EXPECT_EQ(daten_.getSbKzText(unbekannt), "");
  // The single line is the one from before the switch. Suppressed queries answer empty without
  // reporting the missing metadata.
  EXPECT_EQ(log.lines(3).size(), 1u);
}

TEST_F(PrintDatenTest, IteratorsWalkTheValuesInIdentifierOrder) {
  std::vector<std::string> all;
  // hasNext tells whether the current position holds a value, and next moves on. The value has to
  // be read before next is called, or the first one would be skipped.
  for (auto it = daten_.createIterator(); it->hasNext(); it->next()) {
    all.push_back(it->getIdentifier()->getName() + "=" + it->getWert());
  }
  std::vector<std::string> expected;
  for (const auto& [identifier, wert] : block_->getWerte()) {
    expected.push_back(identifier.getName() + "=" + wert);
  }
  EXPECT_EQ(all, expected);

  const std::string firmenname = kPerson + "/Firmenname";
  ASSERT_TRUE(daten_.hasField(firmenname));
  std::shared_ptr<plugin2::iface::IPrintDatenIterator> it;
  // The iterator starts at the field's first occurrence but is not limited to that field; it runs
  // on to the end of the block.
  ASSERT_TRUE(daten_.createFieldIterator(firmenname, it));
  ASSERT_TRUE(it->hasNext());
  EXPECT_EQ(it->getIdentifier()->getName(), firmenname);
  EXPECT_EQ(it->getWert(), "Pension am Hafen KG");
  std::size_t rest = 0;
  for (; it->hasNext(); it->next()) ++rest;
  // Counting from index {1, 1, 1, 1} to the end includes the start itself, just as the loop above
  // counts the current value before it moves on.
  const auto from = block_->getWerte().find(IXUIdentifier(firmenname, {1, 1, 1, 1}));
  EXPECT_EQ(rest, static_cast<std::size_t>(std::distance(from, block_->getWerte().end())));
}

TEST_F(PrintDatenTest, AFieldWithoutFirstOccurrenceLeavesTheIteratorAsItWas) {
  const std::shared_ptr<plugin2::iface::IPrintDatenIterator> before = daten_.createIterator();
  for (const std::string& pfad : {kUnbekannt, std::string("Kein-Pfad"), std::string()}) {
    SCOPED_TRACE(pfad);
    // A new copy for each path, so that a changed pointer in one round cannot hide in the next.
    auto it = before;
    EXPECT_FALSE(daten_.hasField(pfad));
    EXPECT_FALSE(daten_.createFieldIterator(pfad, it));
    EXPECT_EQ(it, before);
  }
}

// Values that carry a root index after re-numbering are not first occurrences.
TEST(PrintDaten, FieldsWithARootIndexHaveNoFirstOccurrence) {
  // With the index value "1" and Dateityp mapped, re-numbering gives Dateityp the root index 1.
  // Dateibezeichnung is not mapped, keeps no root index and is still found as a first occurrence.
  testing::IndexFeldMetadata metadata({"Zahl", {}, ""});
  metadata.mapUsb(testing::kDateityp, 2);
  testing::FakeValidator validator(&metadata);
  const auto block = testing::kttBlock({"1"});
  const PrintDaten daten(*block, 0, 1, &validator, nullptr, "", nullptr);
  EXPECT_FALSE(daten.hasField(testing::kDateityp));
  EXPECT_TRUE(daten.hasField(testing::kDateibezeichnung));
}

TEST_F(PrintDatenTest, UniquelyNamedValues) {
  EXPECT_EQ(daten_.getEindeutigenWert("StNr"), "2210012345678");
  // A known field the block holds no value for answers empty; the print goes on.
  EXPECT_EQ(daten_.getEindeutigenWert("IdNr"), "");
  std::string pfad;
  // A full path is accepted as well as a short name and comes back unchanged, as kJahr shows
  // below.
  EXPECT_TRUE(daten_.getPfadName("StNr", pfad));
  EXPECT_EQ(pfad, kStNr);
  EXPECT_TRUE(daten_.getPfadName(kJahr, pfad));
  EXPECT_EQ(pfad, kJahr);
  EXPECT_FALSE(daten_.getPfadName("Gibtsnicht", pfad));
  try {
    // A name that cannot be resolved ends the print with an exception, unlike the known but empty
    // IdNr above.
    daten_.getEindeutigenWert("Gibtsnicht");
    ADD_FAILURE() << "no exception";
  } catch (const print2::AbortPrintException& e) {
    EXPECT_EQ(e.getMessage(),
              "Feld \"Gibtsnicht\" ist nicht in Daten vorhanden oder ist nicht eindeutig.");
    EXPECT_EQ(e.getSourceFile(), "comp/vopaixu2/print/PrintDaten.cpp");
    // Just the sign is checked, because the exact number shifts with each edit of the source.
    EXPECT_GT(e.getLine(), 0);
  }
}

// Stands in for the interface where only the object's address matters; the conversions do no work
// and leave their output arguments alone.
class FakePrintParameters final : public plugin2::iface::IPrintParameters {
 public:
  int convertSteuernummer(const std::string&, std::string&) const override { return 0; }
  int lookupFinanzamt(const std::string&, std::string&, std::string&, std::string&, std::string&,
                      std::string&, bool) const override {
    return 0;
  }
  int convertToBescheidEWAz(const std::string&, std::string&) const override { return 0; }
};

TEST(PrintDaten, HandsBackTheFactsOfThePrintRun) {
  vopa_kttanmeldunghh_3::XRValidator_vopa_kttanmeldunghh_3 validator;
  FakePrintParameters parameters;
  const auto block = testing::kttBlock({});
  const hostsim::RequestFlags request;
  // Request and parameters are passed by address and the same addresses come back, so both objects
  // have to outlive their use through the view.
  PrintDaten daten(*block, 0, 3, &validator, &request, "", &parameters);
  EXPECT_EQ(daten.getBlockIndex(), 0);
  EXPECT_EQ(daten.getBlockCount(), 3);
  EXPECT_EQ(daten.getPdfName(), "");
  EXPECT_EQ(daten.getRequest(), &request);
  EXPECT_EQ(daten.getPrintParameters(), &parameters);
  EXPECT_EQ(daten.getNutzdatenblock(), block.get());
  EXPECT_FALSE(daten.queryA());
  EXPECT_FALSE(daten.queryB());
  EXPECT_TRUE(daten.isB77DV());
  EXPECT_FALSE(daten.hasReferenzIds());
  const IXUIdentifier stnr(kStNr, {1, 1});
  // Added to the block after the view was built. The view must ask the block on each call, as a
  // flag stored at construction would still say false.
  block->getRabeDaten().addWert(stnr, "R-7");
  EXPECT_TRUE(daten.hasReferenzIds());
  EXPECT_EQ(daten.getReferenzId(stnr), "R-7");
  // A value without a ReferenzId of its own answers empty even when the block holds others.
  EXPECT_EQ(daten.getReferenzId(IXUIdentifier(kJahr, {1, 1, 1})), "");
}

}  // namespace
}  // namespace vopa::ixu2
