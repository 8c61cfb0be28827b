/*
 * Pins the exact text that is written for a block: its header, the output of the dataset writer
 * and an optional Pdf element. A FakeXmlWriter plays the dataset writer; it supplies fixed text,
 * records its calls and can throw through its failure hook. The helper header runs the header
 * alone without indentation, write runs a whole block, and the last tests send a list through
 * writeNutzdatenListe. Comparisons are mostly on whole strings, so a change in line breaks, tabs
 * or the order of elements shows up here.
 */
#include "comp/vopaixu2/services/NutzdatenblockWriter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <boost/any.hpp>
#include <functional>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>

#include "host/sim/HostEnvironment.h"
#include "kalvorrules/qxml/XMLException.h"
#include "tests/comp/vopaixu2/support/CapturedLog.h"
#include "tests/comp/vopaixu2/support/FakeQxml.h"
#include "util/xml/XmlStreamWriter.h"

namespace vopa::ixu2 {
namespace {

using testing::FakeXmlWriter;

// Fills every value that the header test expects to see. The supplier name holds a two-byte UTF-8
// letter, which has to pass through unchanged, and an ampersand, which has to be escaped.
IXUDaten fullBlock() {
  IXUDaten block("/b");
  block.setNdhVersion("11");
  block.setNutzdatenTicket("T-1");
  block.setEmpfaenger("2207");
  block.setEmpfaengerId("F");
  block.setProduktName("Kassenbuch");
  block.setProduktVersion("2.4");
  block.setDatenLieferant("M\xC3\xBCller & Sohn");
  block.addZusatzInfo("eins");
  return block;
}

// The transfer namespace has to be set as the default, because the header cannot be written
// without it. Marking it as declared keeps an xmlns attribute out of the result, and with
// indentation off the elements follow each other directly, which the substring checks below rely
// on.
std::string header(const IXUDaten& block, const std::string& zusatzInfo) {
  std::string output;
  util::xml::XmlStreamWriter xml(output, "UTF-8", false);
  xml.setDefaultNamespace(getKalvorXmlNamespace());
  xml.setDefaultNamespaceDeclared(true);
  block.writeNutzdatenHeader(xml, zusatzInfo);
  return output;
}

// A result code other than 0 is reported as a test failure here, but the output is still returned
// to the caller. The context is null, so writing a single block has to work without one.
std::string write(const IXUDaten& block, const FakeXmlWriter& writer, const std::string& pdf,
                  bool rabe = false) {
  std::string output;
  EXPECT_EQ(writeNutzdatenblock(nullptr, writer, block, output, rabe, pdf, makeXmlWriterModus()),
            0);
  return output;
}

TEST(NutzdatenblockWriter, TheNamespaceIsTheTransferEnvelopes) {
  EXPECT_THAT(getKalvorXmlNamespace(), ::testing::EndsWith("/kalvorxml/schema/v11"));
}

// The text of the dataset writer follows the Nutzdaten start tag with no line break, while the Pdf
// element after it is indented again. The block starts without an XML declaration or a namespace
// attribute, which leaves both to whatever text surrounds it.
TEST(NutzdatenblockWriter, WritesHeaderNutzdatenAndPdf) {
  const FakeXmlWriter writer("<KTTAnmeldungHH version=\"3\"/>");
  EXPECT_EQ(write(fullBlock(), writer, "JVBERi0="),
            "<Nutzdatenblock>"
            "\r\n\t<NutzdatenHeader version=\"11\">"
            "\r\n\t\t<NutzdatenTicket>T-1</NutzdatenTicket>"
            "\r\n\t\t<Empfaenger id=\"F\">2207</Empfaenger>"
            "\r\n\t\t<Hersteller>"
            "\r\n\t\t\t<ProduktName>Kassenbuch</ProduktName>"
            "\r\n\t\t\t<ProduktVersion>2.4</ProduktVersion>"
            "\r\n\t\t</Hersteller>"
            "\r\n\t\t<DatenLieferant>M\xC3\xBCller &amp; Sohn</DatenLieferant>"
            "\r\n\t\t<Zusatz>"
            "\r\n\t\t\t<Info>eins</Info>"
            "\r\n\t\t</Zusatz>"
            "\r\n\t</NutzdatenHeader>"
            "\r\n\t<Nutzdaten><KTTAnmeldungHH version=\"3\"/>"
            "\r\n\t\t<Pdf>JVBERi0=</Pdf>"
            "\r\n\t</Nutzdaten>"
            "\r\n</Nutzdatenblock>");
}

TEST(NutzdatenblockWriter, AFailedHeaderLeavesTheEnclosingElementsOpen) {
  std::string output;
  util::xml::XmlStreamWriter xml(output, "UTF-8", false);
  xml.setDefaultNamespace("urn:other");
  xml.writeStartElement("Nutzdatenblock");
  // The transfer namespace has no prefix in this writer, so the header cannot be written.
  EXPECT_THROW(fullBlock().writeNutzdatenHeader(xml, ""), util::xml::XmlStreamWriterException);
  // The count must still be 1 after the exception: the header has not closed an element it did not
  // open, nor left one of its own behind. The caller can therefore close Nutzdatenblock normally,
  // and no part of the header shows up in the output.
  EXPECT_EQ(xml.openElementCount(), 1u);
  xml.writeEndElement();
  EXPECT_EQ(output, "<Nutzdatenblock xmlns=\"urn:other\"></Nutzdatenblock>");
}

// One of the two product values is enough for Hersteller, and the empty one gets no child element.
// Ticket and Empfaenger behave differently: they are written even when empty, the first as a
// single tag and the second as a start and end tag.
TEST(NutzdatenblockWriter, WritesHerstellerOnlyWithAProductValue) {
  struct Case {
    const char* name;
    const char* version;
    const char* expected;
  };
  const Case cases[] = {
      {"", "", ""},
      {"", "2.4", "<Hersteller><ProduktVersion>2.4</ProduktVersion></Hersteller>"},
      {"Kassenbuch", "", "<Hersteller><ProduktName>Kassenbuch</ProduktName></Hersteller>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + "/" + c.version);
    IXUDaten block("/b");
    block.setProduktName(c.name);
    block.setProduktVersion(c.version);
    EXPECT_EQ(header(block, ""), std::string("<NutzdatenHeader version=\"\"><NutzdatenTicket/>"
                                             "<Empfaenger id=\"\"></Empfaenger>") +
                                     c.expected + "</NutzdatenHeader>");
  }
}

// Ten Info elements are the limit. With 9 entries the further one becomes the tenth; with 10 it is
// dropped without an error. An empty further text adds nothing, and without any entry the Zusatz
// element is left out too.
TEST(NutzdatenblockWriter, AddsTheFurtherInfoOnlyBelowTenEntries) {
  struct Case {
    int infos;
    const char* zusatzInfo;
    int expectedInfos;
    bool furtherInfoLast;
  };
  const Case cases[] = {
      {0, "", 0, false},      {0, "neu", 1, true}, {9, "neu", 10, true},
      {10, "neu", 10, false}, {3, "", 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.infos) + " " + c.zusatzInfo);
    IXUDaten block("/b");
    for (int i = 0; i < c.infos; ++i) block.addZusatzInfo("i" + std::to_string(i));
    const std::string text = header(block, c.zusatzInfo);
    int count = 0;
    for (std::size_t at = text.find("<Info>"); at != std::string::npos;
         at = text.find("<Info>", at + 1)) {
      ++count;
    }
    EXPECT_EQ(count, c.expectedInfos);
    EXPECT_EQ(text.find("<Zusatz>") != std::string::npos, c.expectedInfos > 0);
    // Expecting the closing Zusatz tag right behind the text proves that the further info comes
    // last, not just that it is there.
    EXPECT_EQ(text.find("<Info>neu</Info></Zusatz>") != std::string::npos, c.furtherInfoLast);
  }
}

// Looks for the bare letters instead of a full tag, so an empty Pdf element would fail as well.
TEST(NutzdatenblockWriter, WritesNoPdfElementForAnEmptyPdf) {
  const FakeXmlWriter writer;
  EXPECT_THAT(write(IXUDaten("/b"), writer, ""), ::testing::Not(::testing::HasSubstr("Pdf")));
}

// The text already in output has to survive, since a single block is appended.
// writeNutzdatenListe, by contrast, replaces what it finds in its output.
TEST(NutzdatenblockWriter, AppendsBlocksOneAfterTheOther) {
  const FakeXmlWriter writer;
  std::string output = "<Vorher/>";
  for (int i = 0; i < 2; ++i) {
    ASSERT_EQ(writeNutzdatenblock(nullptr, writer, IXUDaten("/b"), output, false, "",
                                  makeXmlWriterModus()),
              0);
  }
  const std::string one = write(IXUDaten("/b"), writer, "");
  EXPECT_EQ(output, "<Vorher/>" + one + one);
}

// A new writer is made in each round because it collects its calls, and exactly one is expected.
// Only the RABE data depends on the flag; the additional data is handed over both times.
TEST(NutzdatenblockWriter, HandsTheDatasetWriterRabeDataOnlyWhenAsked) {
  for (const bool rabe : {false, true}) {
    SCOPED_TRACE(rabe);
    const FakeXmlWriter writer;
    write(IXUDaten("/b"), writer, "", rabe);
    ASSERT_EQ(writer.calls.size(), 1u);
    EXPECT_EQ(writer.calls[0].rabeGiven, rabe);
    EXPECT_TRUE(writer.calls[0].zusatzDatenGiven);
    EXPECT_EQ(writer.calls[0].vorsatz, "");
    EXPECT_TRUE(writer.calls[0].sonderzeichenErsetzen);
  }
}

// The same code stands for every kind of failure, so only the log line tells them apart. The PDF
// text is not empty, which means its element would appear if writing went on after the failure.
// Nothing is promised about the rest of the output, so callers have to go by the code.
TEST(NutzdatenblockWriter, DatasetWriterFailuresBecomeAnInternalError) {
  struct Case {
    const char* name;
    std::function<void()> failure;
    std::string line;
  };
  const Case cases[] = {
      {"XMLException", [] { throw kalvorrules_54_0::XMLException("", "", "", "nicht schreibbar"); },
       "nicht schreibbar"},
      // The dataset writer refuses gaps and unknown fields with standard errors; they must not
      // reach the host either.
      {"gaps", [] { throw std::invalid_argument("The given data contains gaps (see /A/B)."); },
       "The given data contains gaps (see /A/B)."},
      {"metadata value", [] { throw boost::bad_any_cast(); }, boost::bad_any_cast().what()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::CapturedLog log;
    FakeXmlWriter writer;
    writer.failure = c.failure;
    std::string output;
    EXPECT_EQ(writeNutzdatenblock(nullptr, writer, fullBlock(), output, false, "pdf",
                                  makeXmlWriterModus()),
              610001032);
    EXPECT_THAT(log.lines(),
                ::testing::Contains("4 Fehler beim Erstellen der Nutzdaten: " + c.line));
    EXPECT_THAT(output, ::testing::Not(::testing::HasSubstr("Pdf")));
  }
}

// std::bad_alloc is a std::exception too. A handler that turns standard exceptions into a result
// code therefore has to let this one through first.
TEST(NutzdatenblockWriter, MemoryExhaustionPassesOn) {
  FakeXmlWriter writer;
  writer.failure = [] { throw std::bad_alloc(); };
  std::string output;
  EXPECT_THROW(
      writeNutzdatenblock(nullptr, writer, IXUDaten("/b"), output, false, "", makeXmlWriterModus()),
      std::bad_alloc);
}

// The entry can hold a value of any type. One of the wrong type counts as no writer and gives
// null, not an exception.
TEST(NutzdatenblockWriter, GetXmlWriterAnswersNoneForAnotherKindOfValue) {
  const FakeXmlWriter writer;
  testing::FakeQxmlMetadata meta(nullptr, &writer);
  EXPECT_EQ(getXmlWriter(meta), &writer);
  meta.set("XMLWriter", std::string("kein Writer"));
  EXPECT_EQ(getXmlWriter(meta), nullptr);
}

TEST(WriteNutzdatenListe, WritesEveryBlockWithoutPdf) {
  const FakeXmlWriter writer;
  const testing::FakeQxmlMetadata meta(nullptr, &writer);
  IXUNutzdatenListe liste;
  liste.append(std::make_unique<IXUDaten>(fullBlock()));
  liste.append(std::make_unique<IXUDaten>("/b2"));
  hostsim::HostEnvironment environment;
  const auto context = environment.createContext();
  // The old text must be gone afterwards: the expected result holds just the two blocks, joined
  // without a separator.
  std::string output = "alt";
  ASSERT_EQ(writeNutzdatenListe(context.get(), meta, liste, output, false), 0);
  EXPECT_EQ(output, write(fullBlock(), writer, "") + write(IXUDaten("/b2"), writer, ""));
  using hostsim::ProgressReport;
  // Two blocks give three reports, because counting starts at 0 and ends at the total.
  EXPECT_THAT(environment.progressReports(),
              ::testing::ElementsAre(ProgressReport{20, 0, 2}, ProgressReport{20, 1, 2},
                                     ProgressReport{20, 2, 2}));
}

// Each row breaks just one condition, so the code and the log line belong to that cause alone. The
// old output is cleared even though the call fails, and a null context is accepted on both paths.
TEST(WriteNutzdatenListe, EmptyListOrNoWriterFail) {
  const FakeXmlWriter writer;
  struct Case {
    const char* name;
    bool withBlock;
    bool withWriter;
    plugin2::iface::ResultCode code;
    const char* line;
  };
  const Case cases[] = {
      {"empty", false, true, 610001017,
       "4 Inkonsistenter Zustand: Nutzdaten liegen nicht im erwarteten Format vor"},
      {"no writer", true, false, 610001032, "4 XML-Writer konnte nicht gefunden werden"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::CapturedLog log;
    const testing::FakeQxmlMetadata meta(nullptr, c.withWriter ? &writer : nullptr);
    IXUNutzdatenListe liste;
    if (c.withBlock) liste.append(std::make_unique<IXUDaten>("/b"));
    std::string output = "alt";
    EXPECT_EQ(writeNutzdatenListe(nullptr, meta, liste, output, false), c.code);
    EXPECT_THAT(log.lines(), ::testing::Contains(c.line));
    EXPECT_EQ(output, "");
  }
}

}  // namespace
}  // namespace vopa::ixu2
