/*
 * Follows a transfer from its XML text to a list of blocks, and each failure on the way to its
 * result code and log lines. readNutzdaten takes the transfer apart and reports progress, and
 * readXml passes the text of one block to a reader and turns its exceptions into codes. Most tests
 * use a FakeXmlReader, so that only this path is under test; the later ones use the real
 * QXMLReader. The list reaches the transfer only when all blocks were read, so a failed read
 * leaves getNutzdaten null.
 */
#include "comp/vopaixu2/services/ReadNutzdaten.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "comp/vopaixu2/data/IXUEErklDaten.h"
#include "comp/vopaixu2/data/IXUNutzdatenListe.h"
#include "host/sim/HostEnvironment.h"
#include "host/sim/Transfer.h"
#include "kalvorrules/qxml/QXMLReader.h"
#include "kalvorrules/qxml/QXMLUnusableValues.h"
#include "kalvorrules/qxml/XMLException.h"
#include "tests/comp/vopaixu2/support/CapturedLog.h"
#include "tests/comp/vopaixu2/support/FakeQxml.h"
#include "tests/comp/vopaixu2/support/TransferFixtures.h"
#include "tests/kalvorrules/core/fakes/FakeMetaDataValidierung.h"

namespace vopa::ixu2 {
namespace {

using hostsim::ProgressReport;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::EndsWith;
using testing::FakeXmlReader;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Matcher;
using ::testing::StartsWith;
using testing::transferFixture;

// One reading of a fixture through the stand-in host.
struct Reading {
  // The whole read runs in the constructor body, after all members exist, so the log already
  // captures every line of it. A test only has to look at the members afterwards.
  explicit Reading(const std::string& fixture, bool declarationMode = false)
      : transfer(transferFixture(fixture)) {
    const auto context = environment.createContext();
    code = readNutzdaten(context.get(), transfer, &reader, declarationMode);
  }

  // Gives null when the transfer has no list, so tests assert on the code or the pointer before
  // using it.
  IXUNutzdatenListe* liste() { return dynamic_cast<IXUNutzdatenListe*>(transfer.getNutzdaten()); }
  // Asking for one level returns the lines without the level number in front. The plain lines()
  // call keeps it, as in "4 Kein IXU-Reader vorhanden".
  std::vector<std::string> fehlerZeilen() const { return log.lines(4); }

  testing::CapturedLog log;
  hostsim::HostEnvironment environment;
  FakeXmlReader reader;
  hostsim::Transfer transfer;
  // Minus one is not among the expected codes, so it cannot pass for a result.
  plugin2::iface::ResultCode code = -1;
};

TEST(ReadNutzdaten, ReadsEveryBlockWithItsHeaderInDocumentOrder) {
  Reading reading("drei-bloecke.xml");
  ASSERT_EQ(reading.code, 0);
  IXUNutzdatenListe* liste = reading.liste();
  ASSERT_NE(liste, nullptr);
  ASSERT_EQ(liste->size(), 3u);

  const IXUDaten& erster = liste->at(0);
  // The path starts with the place of the block in the document, counted from 1, so the second
  // block has Nutzdatenblock[2] in it. List positions count from 0.
  EXPECT_THAT(erster.getPfad(IXUIdentifier("/A", {1})),
              StartsWith("/Kalvor[1]/DatenTeil[1]/Nutzdatenblock[1]/Nutzdaten[1]/"));
  EXPECT_EQ(erster.getNutzdatenTicket(), "T-1");
  EXPECT_EQ(erster.getNdhVersion(), "11");
  EXPECT_EQ(erster.getEmpfaenger(), "2207");
  EXPECT_EQ(erster.getEmpfaengerId(), "F");
  EXPECT_EQ(erster.getProduktName(), "Kassenbuch");
  EXPECT_EQ(erster.getProduktVersion(), "2.4");
  EXPECT_EQ(erster.getDatenLieferant(), "Pension M\xC3\xBCller & Sohn");
  EXPECT_THAT(erster.getZusatzInfos(), ElementsAre("eins", "zwei", "drei", "vier", "f\xC3\xBCnf"));
  EXPECT_EQ(erster.getNutzdatenVersion(), "3");
  EXPECT_EQ(erster.getArt(), "FakeArt");
  EXPECT_EQ(erster.getAnhaengeVersion(), "3");
  // The fake keeps the text it was given under /Text. The value therefore shows which part the
  // reader gets: the content of the Nutzdaten element, without the element itself.
  EXPECT_EQ(erster.getWert(IXUIdentifier("/Text", {1})),
            "<KTTAnmeldungHH version=\"3\"><Zeitraum>2024-01</Zeitraum></KTTAnmeldungHH>");

  // A block without header is read with empty header values.
  const IXUDaten& zweiter = liste->at(1);
  EXPECT_THAT(zweiter.getPfad(IXUIdentifier("/A", {1})),
              StartsWith("/Kalvor[1]/DatenTeil[1]/Nutzdatenblock[2]/Nutzdaten[1]/"));
  EXPECT_EQ(zweiter.getNutzdatenTicket(), "");
  EXPECT_EQ(zweiter.getNdhVersion(), "");
  EXPECT_EQ(zweiter.getEmpfaengerId(), "");
  EXPECT_THAT(zweiter.getZusatzInfos(), IsEmpty());
  EXPECT_EQ(liste->at(2).getNutzdatenTicket(), "T-3");

  EXPECT_EQ(reading.reader.texts.size(), 3u);
  EXPECT_THAT(reading.environment.progressReports(),
              ElementsAre(ProgressReport{10, 0, 3}, ProgressReport{10, 1, 3},
                          ProgressReport{10, 2, 3}, ProgressReport{10, 3, 3}));
  EXPECT_TRUE(reading.transfer.hasDatenTeil());
  // The DatenTeil is handed over as it stands in the document, with the line break and the
  // indentation after its start tag.
  EXPECT_THAT(std::string(reading.transfer.getDatenTeil()), StartsWith("\n    <Nutzdatenblock>"));
  EXPECT_THAT(reading.fehlerZeilen(), IsEmpty());
}

// Several causes share the code 610301006, so the log lines are what separates them. The last two
// columns show how far the read got: the DatenTeil is handed over once it has been found, and the
// reader calls count the blocks that reached the reader. In zwei-nutzdaten.xml the first block is
// read and the second refused, which gives one call, and still the transfer gets no list.
TEST(ReadNutzdaten, BadTransfersGiveTheirCodeAndLogLinesAndNoBlockList) {
  struct Case {
    const char* fixture;
    plugin2::iface::ResultCode code;
    std::vector<Matcher<std::string>> lines;
    bool datenTeilHandedOver;
    std::size_t readerCalls;
  };
  const Case cases[] = {
      {"ohne-datenteil.xml", 610301252, {"Keinen DatenTeil in den XML-Daten gefunden"}, false, 0},
      {"ohne-nutzdatenblock.xml",
       610301006,
       {"Kein Nutzdatenblock in den XML-Daten gefunden"},
       true,
       0},
      {"zwei-nutzdaten.xml",
       610301109,
       {"Mehrere Nutzdaten-Elemente innerhalb des 2. Nutzdatenblocks gefunden"},
       true,
       1},
      {"ohne-nutzdaten.xml",
       610301006,
       {"Kein Nutzdaten-Element innerhalb des 1. Nutzdatenblock gefunden"},
       true,
       0},
      {"einlesefehler.xml",
       610301006,
       {"Das Einlesen durch den IXU-Reader hat 2 Fehler geliefert: ",
        "Einlesefehler: Code VersionNotSet; Text \"The version information for the model is not "
        "set.\"",
        "Einlesefehler: Code InvalidAttributesPresent; Text \"There are XML elements with "
        "additional invalid attributes.\""},
       true,
       1},
      {"header-entitaet.xml",
       610301006,
       {AllOf(StartsWith("Fehler beim Einlesen des XML-Daten: "), EndsWith("NutzdatenTicket[1]"))},
       true,
       0},
      {"nicht-wohlgeformt.xml",
       610301006,
       {StartsWith("Fehler beim Lesen der XML-Daten: ")},
       false,
       0},
      {"leer.xml", 610301006, {StartsWith("Fehler beim Lesen der XML-Daten: ")}, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixture);
    Reading reading(c.fixture);
    EXPECT_EQ(reading.code, c.code);
    EXPECT_THAT(reading.fehlerZeilen(), ElementsAreArray(c.lines));
    EXPECT_EQ(reading.transfer.getNutzdaten(), nullptr);
    EXPECT_EQ(reading.transfer.hasDatenTeil(), c.datenTeilHandedOver);
    EXPECT_EQ(reading.reader.texts.size(), c.readerCalls);
  }
}

// The first block was read, yet the report for 1 of 3 does not appear. The report for a block
// therefore comes after the check of its Nutzdaten elements, and the refused second block does not
// get that far.
TEST(ReadNutzdaten, StopsAtTheBlockWithTwoNutzdatenAfterReadingTheOnesBefore) {
  Reading reading("zwei-nutzdaten.xml");
  EXPECT_EQ(reading.code, 610301109);
  EXPECT_THAT(reading.environment.progressReports(), ElementsAre(ProgressReport{10, 0, 3}));
}

// Here the report for 0 of 3 does appear, so it is sent before the reader is needed. A null reader
// is noticed at the first block and not at the start of the call.
TEST(ReadNutzdaten, WithoutReaderTheFirstBlockFailsAfterItsProgress) {
  testing::CapturedLog log;
  hostsim::HostEnvironment environment;
  hostsim::Transfer transfer(transferFixture("drei-bloecke.xml"));
  const auto context = environment.createContext();
  EXPECT_EQ(readNutzdaten(context.get(), transfer, nullptr, false), 610301001);
  EXPECT_THAT(log.lines(), ::testing::Contains("4 Kein IXU-Reader vorhanden"));
  EXPECT_THAT(environment.progressReports(), ElementsAre(ProgressReport{10, 0, 3}));
  EXPECT_EQ(transfer.getNutzdaten(), nullptr);
}

// The next test reads the same fixture and does get RABE data from the fake, so the empty result
// here comes from the mode and not from the input. The type of the block differs as well: without
// declaration mode it is not an IXUEErklDaten.
TEST(ReadNutzdaten, OutsideDeclarationModeTheRabeDataAndAliasesAreDropped) {
  Reading reading("rabe.xml");
  ASSERT_EQ(reading.code, 0);
  const IXUDaten& block = reading.liste()->at(0);
  EXPECT_TRUE(block.getRabeDaten().isEmpty());
  EXPECT_EQ(dynamic_cast<const IXUEErklDaten*>(&block), nullptr);
}

TEST(ReadNutzdaten, InDeclarationModeBlocksKeepRabeDataAndPrivateIdentifiers) {
  Reading reading("rabe.xml", true);
  ASSERT_EQ(reading.code, 0);
  const auto* block = dynamic_cast<const IXUEErklDaten*>(&reading.liste()->at(0));
  // The cast gives null for a plain block, so this has to stop the test before the pointer is
  // used.
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(block->getRabeDaten().getRabeId(), "R-fake");
  EXPECT_EQ(block->getPrivateKennnummer(IXUIdentifier("/Text", {1})), "alias-text");
}

// An XMLException gets the same code as a malformed transfer, while a runtime error gets a
// different one. The closing trace line must be absent, because it is written only after the
// reader has returned normally.
TEST(ReadXml, ReaderFailuresBecomeResultCodes) {
  struct Case {
    const char* name;
    FakeXmlReader::Hook hook;
    plugin2::iface::ResultCode code;
    std::string line;
  };
  const Case cases[] = {
      {"XMLException",
       [](const std::string&, auto&) {
         throw kalvorrules_54_0::XMLException("", "", "", "Fehler beim Parsen des qXMLs: x");
       },
       610301006, "XMLException aufgetreten, Nachricht: Fehler beim Parsen des qXMLs: x"},
      {"runtime error", [](const std::string&, auto&) { throw std::runtime_error("leerer Text"); },
       610001001, "Laufzeitfehler aufgetreten, Nachricht: leerer Text"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::CapturedLog log;
    FakeXmlReader reader;
    reader.hook = c.hook;
    IXUDaten block("/b");
    const std::string text = "<KTTAnmeldungHH version=\"3\"/>";
    EXPECT_EQ(readXml(nullptr, text.data(), text.size(), 1, reader, block, false), c.code);
    EXPECT_THAT(log.lines(), ::testing::Contains("4 " + c.line));
    EXPECT_THAT(log.lines(), ::testing::Not(::testing::Contains("1 Ende einlesen XML.")));
  }
}

// std::bad_alloc is not a std::runtime_error, so it must not end up as the code for one. It leaves
// readXml unchanged.
TEST(ReadXml, MemoryExhaustionPassesOn) {
  FakeXmlReader reader;
  reader.hook = [](const std::string&, auto&) { throw std::bad_alloc(); };
  IXUDaten block("/b");
  EXPECT_THROW(readXml(nullptr, "", 0, 1, reader, block, false), std::bad_alloc);
}

// A line at level 4 does not always mean failure. The plain block has no place for private
// identifiers, so these are skipped with a log line, while the other values are stored and the
// result stays 0.
TEST(ReadXml, InDeclarationModeAPlainBlockGetsNoPrivateIdentifiers) {
  testing::CapturedLog log;
  FakeXmlReader reader;
  IXUDaten block("/b");
  const std::string text = "<KTTAnmeldungHH version=\"3\"/>";
  EXPECT_EQ(readXml(nullptr, text.data(), text.size(), 1, reader, block, true), 0);
  EXPECT_THAT(log.lines(), ::testing::Contains("4 Nutzdaten liegen nicht im erwartetem Typ vor."));
  EXPECT_EQ(block.getAnhaengeVersion(), "3");
  EXPECT_EQ(block.getArt(), "FakeArt");
}

// The fake delivers an identifier for /Text[1], and the block already holds one for the same
// place. The second registration is refused, and readXml turns that into the runtime error code
// instead of replacing the first entry.
TEST(ReadXml, ARepeatedPrivateIdentifierIsARuntimeError) {
  testing::CapturedLog log;
  FakeXmlReader reader;
  IXUEErklDaten block;
  block.registerPrivateKennnummer(IXUIdentifier("/Text", {1}), "schon da");
  const std::string text = "<KTTAnmeldungHH version=\"3\"/>";
  EXPECT_EQ(readXml(nullptr, text.data(), text.size(), 1, reader, block, true), 610001001);
  EXPECT_THAT(log.lines(),
              ::testing::Contains(StartsWith("4 Laufzeitfehler aufgetreten, Nachricht: ")));
}

// The list is compared in full and in order, so any line added to readXml changes this test. The
// block number is logged as passed in, and the closing bracket line comes last, when the function
// is left.
TEST(ReadXml, TracesItsSteps) {
  testing::CapturedLog log;
  FakeXmlReader reader;
  IXUDaten block("/b");
  const std::string text = "<KTTAnmeldungHH version=\"3\"/>";
  ASSERT_EQ(readXml(nullptr, text.data(), text.size(), 7, reader, block, false), 0);
  EXPECT_THAT(log.lines(), ElementsAre("1 {{ >>vopa::ixu2::readXml<<", "1 nutzdatenIdx=7",
                                       "1 Beginne einlesen XML...", "1 Ende einlesen XML.",
                                       "1 }} >>vopa::ixu2::readXml<<"));
}

// The dataset reader as every dataset builds it: root group outside the paths, text wrapped in a
// Nutzdaten element, RABE attributes not stored.
kalvorrules_54_0::QXMLReader datasetReader() {
  return kalvorrules_54_0::QXMLReader("KTTAnmeldungHH", "", false, "", true, false);
}

TEST(ReadNutzdatenWithQxmlReader, ReadsTheValuesOfEveryBlock) {
  testing::CapturedLog log;
  hostsim::HostEnvironment environment;
  hostsim::Transfer transfer(transferFixture("drei-bloecke.xml"));
  const auto reader = datasetReader();
  const auto context = environment.createContext();
  // Must stop the test on failure, because the next line dereferences the list.
  ASSERT_EQ(readNutzdaten(context.get(), transfer, &reader, false), 0);
  const auto& liste = dynamic_cast<const IXUNutzdatenListe&>(*transfer.getNutzdaten());
  ASSERT_EQ(liste.size(), 3u);
  const char* zeitraeume[] = {"2024-01", "2024-02", "2024-03"};
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const IXUDaten& block = liste.at(i);
    std::vector<std::string> werte;
    // The iterator already stands on an entry when hasNext is true. The value is read first, and
    // next() only moves on; calling it earlier would skip the first entry.
    for (auto it = block.createIterator(); it->hasNext(); it->next()) {
      werte.push_back(it->getIdentifier()->getName() + "=" + it->getWert());
    }
    // The name is /Zeitraum without the root group in front, since this reader keeps that group
    // out of the paths. It is still available through getArt.
    EXPECT_THAT(werte, ElementsAre(std::string("/Zeitraum=") + zeitraeume[i]));
    EXPECT_EQ(block.getNutzdatenVersion(), "3");
    EXPECT_EQ(block.getArt(), "KTTAnmeldungHH");
  }
}

// The real reader has to report the same two error codes for einlesefehler.xml as the fake does.
// Only the beginnings of the lines are compared, which leaves the wording free. RABE attributes
// are no error for it, but they are not stored either.
TEST(ReadNutzdatenWithQxmlReader, ReportsModelErrorsAndDropsRabeAttributes) {
  struct Case {
    const char* fixture;
    plugin2::iface::ResultCode code;
    std::vector<Matcher<std::string>> lines;
  };
  const Case cases[] = {
      {"einlesefehler.xml",
       610301006,
       {"Das Einlesen durch den IXU-Reader hat 2 Fehler geliefert: ",
        StartsWith("Einlesefehler: Code VersionNotSet; Text \""),
        StartsWith("Einlesefehler: Code InvalidAttributesPresent; Text \"")}},
      {"rabe.xml", 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixture);
    testing::CapturedLog log;
    hostsim::HostEnvironment environment;
    hostsim::Transfer transfer(transferFixture(c.fixture));
    const auto reader = datasetReader();
    const auto context = environment.createContext();
    EXPECT_EQ(readNutzdaten(context.get(), transfer, &reader, false), c.code);
    EXPECT_THAT(log.lines(4), ElementsAreArray(c.lines));
    if (c.code == 0) {
      const auto& liste = dynamic_cast<const IXUNutzdatenListe&>(*transfer.getNutzdaten());
      EXPECT_TRUE(liste.at(0).getRabeDaten().isEmpty());
    }
  }
}

// A transfer of blocks T-1, T-2, ... whose Nutzdaten hold the field Zeitraum and then the
// elements given for the block.
std::string transferOf(const std::vector<std::string>& elements) {
  std::string text =
      "<Kalvor xmlns=\"http://www.lindmoor.example/kalvorxml/schema/v11\"><TransferHeader "
      "version=\"11\"><DatenArt>KTTAnmeldungHH</DatenArt></TransferHeader><DatenTeil>";
  // Tickets count from 1, so elements[1] belongs to T-2, the block named in the expected message.
  // The elements go in verbatim and have to be well-formed.
  for (std::size_t i = 0; i < elements.size(); ++i) {
    text += "<Nutzdatenblock><NutzdatenHeader version=\"11\"><NutzdatenTicket>T-" +
            std::to_string(i + 1) +
            "</NutzdatenTicket></NutzdatenHeader><Nutzdaten><KTTAnmeldungHH version=\"3\">"
            "<Zeitraum>2024-01</Zeitraum>" +
            elements[i] + "</KTTAnmeldungHH></Nutzdaten></Nutzdatenblock>";
  }
  return text + "</DatenTeil></Kalvor>";
}

std::string times(const std::string& element, std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) text += element;
  return text;
}

// The values no rule can use are counted over the blocks: at the bound the transfer is read,
// the block that brings one more is refused with its ticket and the transfer gets no list.
TEST(ReadNutzdatenWithQxmlReader, RefusesTheBlockThatBringsTheValuesNoRuleCanUseBeyondTheBound) {
  // The expected message spells out 8192, so a change of this constant also needs a change of that
  // text.
  constexpr std::size_t kMax = kalvorrules_54_0::QXMLUnusableValues::kMax;
  const std::string beyond =
      "Mit dem Nutzdatenblock \"T-2\" hat die Lieferung mehr als die erlaubten 8192 Werte von "
      "Feldern, zu denen es keine Meta-Informationen gibt";
  // Unusable values add up over the blocks. In the first case 1 + 8191 = 8192, which is accepted.
  // In the second 1 + 8192 = 8193, so T-2 is refused; the third block would bring one more, but a
  // single log line shows that reading has stopped. The last case reaches 8193 within one block.
  const struct {
    const char* name;
    std::vector<std::string> elements;
    plugin2::iface::ResultCode code;
    std::vector<std::string> lines;
  } cases[] = {
      {"at the bound", {"<U>1</U>", times("<Zeitraum/>", kMax - 1), ""}, 0, {}},
      {"beyond in the second block",
       {"<U>1</U>", times("<Zeitraum/>", kMax), "<U/>"},
       610001026,
       {beyond}},
      {"beyond in the second block alone", {"", times("<U/>", kMax + 1), ""}, 610001026, {beyond}},
  };
  // Only the first Zeitraum is known, and transferOf already writes one into each block. The
  // repeated ones therefore have no metadata and count like the unknown U. The object is declared
  // before the reader because the reader is given its address.
  kalvorrules_54_0::fakes::FakeMetaDataValidierung felder;
  felder.addFeld("/Zeitraum", "Zeitraum", {1});
  const kalvorrules_54_0::QXMLReader reader("KTTAnmeldungHH", "", false, "", true, false, &felder);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing::CapturedLog log;
    hostsim::HostEnvironment environment;
    hostsim::Transfer transfer(transferOf(c.elements));
    const auto context = environment.createContext();
    EXPECT_EQ(readNutzdaten(context.get(), transfer, &reader, false), c.code);
    EXPECT_EQ(log.lines(4), c.lines);
    if (c.code != 0) {
      EXPECT_EQ(transfer.getNutzdaten(), nullptr);
    } else {
      ASSERT_NE(transfer.getNutzdaten(), nullptr);
      EXPECT_EQ(dynamic_cast<const IXUNutzdatenListe&>(*transfer.getNutzdaten()).size(), 3u);
    }
  }
}

// A read's errors beyond the first ones are counted in one line.
TEST(ReadNutzdatenWithQxmlReader, LogsTheFirstReaderErrorsAndHowManyMore) {
  constexpr std::size_t kListed = kalvorrules_54_0::kMaxListedModelErrors;
  // At the limit every error is listed and no summary follows. With 50 more, the list stops at the
  // limit and one line counts the other 50.
  for (const std::size_t count : {kListed, kListed + 50}) {
    SCOPED_TRACE(count);
    testing::CapturedLog log;
    hostsim::HostEnvironment environment;
    // Each U carries one invalid attribute, so the number of elements equals the number of errors.
    hostsim::Transfer transfer(transferOf({times("<U a=\"1\">1</U>", count)}));
    const auto reader = datasetReader();
    const auto context = environment.createContext();
    EXPECT_EQ(readNutzdaten(context.get(), transfer, &reader, false), 610301006);
    // The headline gives the full number of errors, not the number of lines listed below it.
    std::vector<std::string> expected{"Das Einlesen durch den IXU-Reader hat " +
                                      std::to_string(count) + " Fehler geliefert: "};
    expected.insert(expected.end(), kListed,
                    "Einlesefehler: Code InvalidAttributesPresent; Text \"There are XML elements "
                    "with additional invalid attributes.\"");
    if (count > kListed) expected.push_back("Einlesefehler: 50 weitere nicht aufgefuehrt");
    EXPECT_EQ(log.lines(4), expected);
  }
}

}  // namespace
}  // namespace vopa::ixu2
