/*
 * Checks how IxuErgebnisAdapter turns the findings of a validation into records of the host's
 * result list. A finding comes in with rule path, rule id, identifier and text; the adapter adds
 * the ticket and values from the block and the field details from the metadata, then files the
 * record as error or hint and counts it. The first tests look at single record fields, filtering
 * and counting. The later ones walk the containers around the reported field to collect their
 * index values, and read through a wrapped view of the block.
 */
#include "comp/vopaixu2/adapters/IxuErgebnisAdapter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "comp/vopaixu2/adapters/DatenWrapper.h"
#include "comp/vopaixu2/data/IXUErklDaten.h"
#include "host/sim/RequestFlags.h"
#include "host/sim/ResultList.h"
#include "kalvorrules/base/RtExternalIdentifier.h"
#include "tests/comp/vopaixu2/support/FakeMetadata.h"

namespace vopa::ixu2 {
namespace {

using kalvorrules_54_0::RtExternalIdentifier;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Pairs = plugin2::iface::NameValueList;

// Holds the four things an adapter is built over. Tests change flags, block or metadata first and
// then read the outcome from results.
class IxuErgebnisAdapterTest : public ::testing::Test {
 protected:
  IxuErgebnisAdapterTest() : block("/b") { block.setNutzdatenTicket("T1"); }

  // Each call gives a new adapter with its own counts, but all of them write into the same results
  // list.
  IxuErgebnisAdapter adapter() { return IxuErgebnisAdapter(flags, block, metadata, results); }
  // A wrong number of entries is reported without stopping the test; at(0) then throws on an empty
  // list instead of reading past its end.
  hostsim::ResultRecord onlyRecord() const {
    EXPECT_EQ(results.entries().size(), 1u);
    return results.entries().at(0).record;
  }

  hostsim::RequestFlags flags;
  IXUDaten block;
  testing::FakeDataset metadata;
  hostsim::ResultList results;
};

TEST_F(IxuErgebnisAdapterTest, ErrorRecordCarriesFieldIndexesRuleAndText) {
  // With B77DV true the record names the field by its full indexed path; otherwise it would be the
  // short name "F".
  metadata.set("B77DV", true);
  auto sink = adapter();
  sink.addFehler("/regel/pfad", "R100", RtExternalIdentifier("/A/B/F", {2, 1, 3}, -2), "Text");
  const auto& r = onlyRecord();
  EXPECT_EQ(results.entries()[0].kind, hostsim::ResultKind::kFehler);
  EXPECT_EQ(r.getNutzdatenTicket(), "T1");
  EXPECT_EQ(r.getFeld(), "/A[2]/B[1]/F[3]");
  EXPECT_EQ(r.getLetzterIndex(), "3");
  EXPECT_EQ(r.getErsterIndex(), "2");
  EXPECT_EQ(r.getUsb(), "");
  EXPECT_EQ(r.getPrivateKennnummer(), "");
  EXPECT_EQ(r.getRegelpfad(), "/regel/pfad");
  EXPECT_EQ(r.getRegelId(), "R100");
  EXPECT_EQ(r.getText(), "Text");
  EXPECT_EQ(sink.getAnzahlFehler(), 1);
  EXPECT_EQ(sink.getAnzahlHinweise(), 0);
}

TEST_F(IxuErgebnisAdapterTest, FieldTextAndIndexTexts) {
  struct Case {
    boost::any b77dv;
    RtExternalIdentifier identifier;
    std::string feld;
    std::string letzter;
    std::string erster;
    std::string usb;
  };
  // The B77DV answer counts when it is a bool true; the text "true" and an empty answer give the
  // short name. An index below zero is reported as 0, so {-5, 4} gives "0" as first and "4" as
  // last index. Root index -2 leaves the Usb text empty, 3 and 0 are written as they are, and
  // INT_MIN comes out as "-2".
  const Case cases[] = {
      {true, {"/A/B/F", {2, 1, 3}, -2}, "/A[2]/B[1]/F[3]", "3", "2", ""},
      {false, {"/A/B/F", {2, 1, 3}, -2}, "F", "3", "2", ""},
      {boost::any(), {"/A/B/F", {2, 1, 3}, -2}, "F", "3", "2", ""},
      {std::string("true"), {"/A/F", {1, 1}, -2}, "F", "1", "1", ""},
      {false, {"/A/F", {-5, 4}, 3}, "F", "4", "0", "3"},
      {true, {"/A/F", {-5, 4}, 3}, "/A[0]/F[4]", "4", "0", "3"},
      {false, {"/A/F", {1, 1}, INT_MIN}, "F", "1", "1", "-2"},
      {false, {"/A/F", {1, 1}, 0}, "F", "1", "1", "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.feld + "@" + c.usb);
    testing::FakeDataset meta;
    meta.set("B77DV", c.b77dv);
    hostsim::ResultList list;
    // The list is new for each case, so entry 0 belongs to the case being checked.
    IxuErgebnisAdapter(flags, block, meta, list).addHinweis("p", "R", c.identifier, "t");
    ASSERT_EQ(list.entries().size(), 1u);
    const auto& r = list.entries()[0].record;
    EXPECT_EQ(list.entries()[0].kind, hostsim::ResultKind::kHinweis);
    EXPECT_EQ(r.getFeld(), c.feld);
    EXPECT_EQ(r.getLetzterIndex(), c.letzter);
    EXPECT_EQ(r.getErsterIndex(), c.erster);
    EXPECT_EQ(r.getUsb(), c.usb);
  }
}

TEST_F(IxuErgebnisAdapterTest, OnATestCaseTestIdNummerErrorsAreDropped) {
  struct Case {
    bool testfall;
    std::string regelId;
    int fehler;
  };
  // Both conditions must hold for a drop: the flag is set and the rule id matches in full, so
  // "testIDNummer2" still gets through.
  const Case cases[] = {
      {true, "testIDNummer", 0},
      {false, "testIDNummer", 1},
      {true, "testIDNummer2", 1},
      {true, "R1", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.regelId + (c.testfall ? " test" : " real"));
    flags.testfall = c.testfall;
    // List and adapter are made anew, so the expected counts start from zero in each case.
    hostsim::ResultList list;
    IxuErgebnisAdapter sink(flags, block, metadata, list);
    sink.addFehler("p", c.regelId, IXUIdentifier("/A/F", {1, 1}), "t");
    EXPECT_EQ(sink.getAnzahlFehler(), c.fehler);
    EXPECT_EQ(static_cast<int>(list.entries().size()), c.fehler);

    hostsim::ResultRecord record;
    record.setRegelId(c.regelId);
    // The overload taking a finished record goes through the same filter and the same counter. A
    // kept rule therefore stands at 2 after both calls, a dropped one still at 0.
    sink.addFehler(record);
    EXPECT_EQ(sink.getAnzahlFehler(), 2 * c.fehler);
    EXPECT_EQ(static_cast<int>(list.entries().size()), 2 * c.fehler);

    // The filter concerns errors: a hint with the same rule id is kept, on a test case too.
    sink.addHinweis("p", c.regelId, IXUIdentifier("/A/F", {1, 1}), "t");
    EXPECT_EQ(sink.getAnzahlHinweise(), 1);
  }
}

TEST_F(IxuErgebnisAdapterTest, InformationIsIgnoredAndFurtherArgumentOverloadsForward) {
  auto sink = adapter();
  // An info leaves no record; this is checked before the other calls fill the list.
  sink.addInfo("p", "R", IXUIdentifier("/A/F", {1, 1}), "info");
  EXPECT_THAT(results.entries(), IsEmpty());
  // The argument before the last is dropped and the last one becomes the record's text.
  sink.addFehler("p", "R1", IXUIdentifier("/A/F", {1, 1}), "ignored", "fehler");
  sink.addHinweis("p", "R2", IXUIdentifier("/A/F", {1, 1}), "ignored", "hinweis");
  // Stops here on a wrong count, because the lines below index both entries.
  ASSERT_EQ(results.entries().size(), 2u);
  EXPECT_EQ(results.entries()[0].record.getText(), "fehler");
  EXPECT_EQ(results.entries()[1].record.getText(), "hinweis");
  EXPECT_EQ(results.entries()[1].kind, hostsim::ResultKind::kHinweis);
  EXPECT_EQ(sink.getAnzahlFehler(), 1);
  EXPECT_EQ(sink.getAnzahlHinweise(), 1);
}

TEST_F(IxuErgebnisAdapterTest, VordruckZeilennummerUnlessEmptyOrZero) {
  struct Case {
    boost::any zeile;
    std::string expected;
  };
  // "0" and empty text count as no line number, just like an answer that is not there at all.
  const Case cases[] = {
      {std::string("12"), "12"},
      {std::string("0"), ""},
      {std::string(""), ""},
      {boost::any(), ""},
  };
  for (const auto& c : cases) {
    testing::FakeDataset meta;
    meta.addFeld("/A/F", "F").set("VordruckZeilennummer", c.zeile);
    hostsim::ResultList list;
    IxuErgebnisAdapter(flags, block, meta, list)
        .addFehler("p", "R", IXUIdentifier("/A/F", {1, 1}), "t");
    EXPECT_EQ(list.entries().at(0).record.getVordruckZeilennummer(), c.expected);
  }
  // An unknown field and an empty answer set nothing.
  auto sink = adapter();
  // The fixture's metadata has no fields, so this lookup finds nothing; the record is still
  // written, with an empty line number.
  sink.addFehler("p", "R", IXUIdentifier("/A/G", {1, 1}), "t");
  metadata.answer("MetaFeld", boost::any());
  sink.addFehler("p", "R", IXUIdentifier("/A/F", {1, 1}), "t");
  EXPECT_EQ(results.entries().at(0).record.getVordruckZeilennummer(), "");
  EXPECT_EQ(results.entries().at(1).record.getVordruckZeilennummer(), "");
}

// Adds two nested containers: /A with the index field Zeile and, inside it, /A/B with the index
// field Pos. Pos has the fallback text "preset" while Zeile has none, so a missing value shows up
// differently for each.
class ContainerWalkTest : public IxuErgebnisAdapterTest {
 protected:
  ContainerWalkTest() {
    auto& a = metadata.addContainer("/A");
    a.addIndexFeld(&metadata.addFeld("/A/Zeile", "Zeile"));
    auto& b = metadata.addContainer("/A/B", &a);
    auto& pos = metadata.addFeld("/A/B/Pos", "Pos");
    pos.set("SValue", std::string("preset"));
    b.addIndexFeld(&pos);
    // The one value all tests of this fixture start with: Zeile of the second /A, with 1 as the
    // field's own index.
    block.addWert(IXUIdentifier("/A/Zeile", {2, 1}), "7");
  }

  // Reports one error into a list of its own and returns the name and value pairs of its record.
  // Block and metadata are the fixture's, so what a test puts there beforehand takes part.
  Pairs pairsFor(const RtExternalIdentifier& identifier) {
    hostsim::ResultList list;
    IxuErgebnisAdapter(flags, block, metadata, list).addFehler("p", "R", identifier, "t");
    return list.entries().at(0).record.getContainerIndexWerte();
  }
};

TEST_F(ContainerWalkTest, IndexFieldsOfTheEnclosingContainers) {
  block.addWert(IXUIdentifier("/A/B/Pos", {2, 3, 1}), "p3");
  struct Case {
    RtExternalIdentifier identifier;
    Pairs expected;
  };
  // An index field is read with the container's indices from the identifier and a final 1, not
  // with the reported field's last index. For /A/B/F at {2, 3, 5}, Zeile is read at {2, 1} and Pos
  // at {2, 3, 1}. At {3, 3, 5} neither has a value, so Zeile gives no pair and Pos gives "preset".
  // With {2, 3} alone, Pos lies three levels deep but two indices are there, so the walk ends
  // before even the fallback is used.
  const Case cases[] = {
      // The index field of A is read at indices 2, 1.
      {{"/A/F", {2, 4}, -2}, {{"Zeile", "7"}}},
      {{"/A/B/F", {2, 3, 5}, -2}, {{"Zeile", "7"}, {"Pos", "p3"}}},
      // No value: the field's SValue; neither: no pair.
      {{"/A/B/F", {2, 4, 5}, -2}, {{"Zeile", "7"}, {"Pos", "preset"}}},
      {{"/A/B/F", {3, 3, 5}, -2}, {{"Pos", "preset"}}},
      // The reported field is the container itself, or lies outside every container.
      {{"/A", {2}, -2}, {}},
      {{"/X/F", {2, 1}, -2}, {}},
      // Fewer indices than an index field's depth: the walk stops there.
      {{"/A/F", {2}, -2}, {}},
      {{"/A/B/F", {2, 3}, -2}, {{"Zeile", "7"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.identifier.getName() + " with " +
                 std::to_string(c.identifier.getIndizes().size()) + " indices");
    EXPECT_EQ(pairsFor(c.identifier), c.expected);
  }
}

TEST_F(ContainerWalkTest, NoContainerListGivesNoPairs) {
  // The block still holds "7" for Zeile, so the empty result comes from the metadata without
  // containers.
  testing::FakeDataset leer;
  hostsim::ResultList list;
  IxuErgebnisAdapter(flags, block, leer, list)
      .addFehler("p", "R", IXUIdentifier("/A/F", {2, 4}), "t");
  EXPECT_THAT(list.entries().at(0).record.getContainerIndexWerte(), IsEmpty());
}

TEST_F(ContainerWalkTest, ValuesOfAnotherTypeFail) {
  // A text where the container list belongs makes the cast throw out of addFehler; it is not
  // treated as an empty list.
  metadata.set("ContainerListe", std::string("keine Liste"));
  EXPECT_THROW(pairsFor({"/A/F", {2, 4}, -2}), boost::bad_any_cast);
}

TEST_F(ContainerWalkTest, OverTheWrapperTicketAndIndexValuesComeFromTheBlock) {
  const auto wrapper = createDatenWrapper(block, metadata);
  hostsim::ResultList list;
  IxuErgebnisAdapter(flags, *wrapper, metadata, list)
      .addFehler("p", "R", IXUIdentifier("/A/F", {2, 4}), "t");
  const auto& r = list.entries().at(0).record;
  EXPECT_EQ(r.getNutzdatenTicket(), "T1");
  EXPECT_EQ(r.getContainerIndexWerte(), (Pairs{{"Zeile", "7"}}));
}

// The view is made at the first record, once, and the records read ticket and index values
// from it; a run without errors or hints makes none.
TEST_F(ContainerWalkTest, AViewToWrapIsMadeAtTheFirstRecordOnly) {
  int made = 0;
  // The view differs from the block in ticket and index value, "T2" and "8" against "T1" and "7",
  // so the records show which of the two was read.
  const auto wrap = [&made](const IXUDaten& daten) {
    ++made;
    auto view = std::make_unique<IXUDaten>(daten);
    view->setNutzdatenTicket("T2");
    view->addWert(IXUIdentifier("/A/Zeile", {2, 1}), "8");
    return view;
  };
  hostsim::ResultList list;
  {
    // Takes an info and is destroyed again, so the zero count covers construction, info and
    // destruction.
    IxuErgebnisAdapter quiet(flags, block, metadata, list, wrap);
    quiet.addInfo("p", "R", IXUIdentifier("/A/F", {2, 4}), "t");
  }
  EXPECT_EQ(made, 0);
  IxuErgebnisAdapter sink(flags, block, metadata, list, wrap);
  sink.addFehler("p", "R", IXUIdentifier("/A/F", {2, 4}), "t");
  sink.addHinweis("p", "R", IXUIdentifier("/A/F", {2, 4}), "t");
  // An error and a hint have been reported by now: the second record reuses the view made for the
  // first.
  EXPECT_EQ(made, 1);
  ASSERT_EQ(list.entries().size(), 2u);
  for (const auto& entry : list.entries()) {
    EXPECT_EQ(entry.record.getNutzdatenTicket(), "T2");
    EXPECT_EQ(entry.record.getContainerIndexWerte(), (Pairs{{"Zeile", "8"}}));
  }
}

TEST_F(IxuErgebnisAdapterTest, DeclarationBlocksReportThePrivateKennnummer) {
  // Reported once directly and once through the wrapper; both records must carry the private
  // number registered for exactly these indices.
  IXUErklDaten erkl;
  erkl.registerPrivateKennnummer(IXUIdentifier("/A/F", {1, 3}), "alias");
  IxuErgebnisAdapter(flags, erkl, metadata, results)
      .addFehler("p", "R", IXUIdentifier("/A/F", {1, 3}), "t");
  const auto wrapper = createDatenWrapper(erkl, metadata);
  IxuErgebnisAdapter(flags, *wrapper, metadata, results)
      .addHinweis("p", "R", IXUIdentifier("/A/F", {1, 3}), "t");
  ASSERT_EQ(results.entries().size(), 2u);
  EXPECT_EQ(results.entries()[0].record.getPrivateKennnummer(), "alias");
  EXPECT_EQ(results.entries()[1].record.getPrivateKennnummer(), "alias");
}

}  // namespace
}  // namespace vopa::ixu2
