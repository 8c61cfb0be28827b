#include "lindmoor/LindmoorDataProcessingService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <boost/any.hpp>
#include <ios>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "comp/vopaixu2/data/IXUNutzdatenListe.h"
#include "comp/vopaixu2/services/NutzdatenblockWriter.h"
#include "generated/kttanmeldunghh_3/XRValidator_vopa_kttanmeldunghh_3.h"
#include "host/sim/HostEnvironment.h"
#include "host/sim/ResultList.h"
#include "host/sim/SteuernummerDefinitionen.h"
#include "host/sim/Transfer.h"
#include "tests/comp/vopaixu2/print/PrintFixture.h"
#include "tests/comp/vopaixu2/support/CapturedLog.h"
#include "tests/comp/vopaixu2/support/FakeQxml.h"
#include "tests/comp/vopaixu2/support/FakeValidator.h"
#include "tests/comp/vopaixu2/support/TestContext.h"
#include "tests/comp/vopaixu2/support/TransferFixtures.h"
#include "tests/lindmoor/FakePrinting.h"
#include "tests/lindmoor/LindmoorFixture.h"
#include "util/Base64.h"
#include "util/exception/VopaException.h"

namespace vopa::lindmoor {
namespace {

using hostsim::ProgressReport;
using ixu2::testing::CapturedLog;
using ixu2::testing::FakeQxmlMetadata;
using ixu2::testing::FakeValidator;
using ixu2::testing::FakeXmlReader;
using ixu2::testing::FakeXmlWriter;
using ixu2::testing::transferFixture;
using ::testing::Contains;
using ::testing::ElementsAre;
using testing::FakePrinter;
using testing::FakePrintSupport;
using ::testing::IsEmpty;
using ::testing::StartsWith;

const unsigned char kTemplate[] = {0x78, 0x9c};

// A service of a dataset with fake reader and writer over the stand-in host.
struct Service {
  explicit Service(const ixu2::IPrintSupport* printSupport = nullptr,
                   ixu2::PropertyList list = {{"verfahren", "KalvorAnmeldung"}})
      : properties(std::move(list)),
        service(validator, kTemplate, sizeof kTemplate, 100, properties,
                environment.createContext().release(), kCompressedSizeLimit, printSupport) {}

  // n blocks in the transfer, as a reading leaves them.
  void giveBlocks(std::size_t n) {
    auto liste = std::make_unique<ixu2::IXUNutzdatenListe>();
    for (std::size_t i = 0; i < n; ++i) {
      auto block = std::make_unique<ixu2::IXUDaten>("/b" + std::to_string(i + 1));
      block->setNutzdatenTicket("T-" + std::to_string(i + 1));
      liste->append(std::move(block));
    }
    transfer.setNutzdaten(std::move(liste));
  }
  // The XML of block i (from 0) with the fake printer's PDF, as the block writer writes it.
  std::string blockXml(std::size_t i) {
    const auto& liste = dynamic_cast<const ixu2::IXUNutzdatenListe&>(*transfer.getNutzdaten());
    std::string output;
    ixu2::writeNutzdatenblock(nullptr, writer, liste.at(i), output, false,
                              util::base64Encode("PDF-" + std::to_string(i), 0),
                              ixu2::makeXmlWriterModus());
    return output;
  }

  CapturedLog log;
  hostsim::HostEnvironment environment;
  FakeXmlReader reader;
  FakeXmlWriter writer;
  FakeQxmlMetadata meta{&reader, &writer};
  FakeValidator validator{&meta};
  ixu2::PropertyList properties;
  hostsim::Transfer transfer{transferFixture("drei-bloecke.xml")};
  LindmoorDataProcessingService service;
};

TEST(LindmoorDataProcessingService, OwnsTheHostContext) {
  CapturedLog log;
  bool deleted = false;
  hostsim::HostEnvironment environment;
  FakeQxmlMetadata meta(nullptr, nullptr);
  FakeValidator validator(&meta);
  {
    LindmoorDataProcessingService service(validator, nullptr, 0, 0, {},
                                          new ixu2::testing::TestContext(&deleted),
                                          kCompressedSizeLimit);
    EXPECT_THAT(log.lines(), Contains("1 KalvorDataProcessingService instanziiert"));
  }
  EXPECT_TRUE(deleted);
  EXPECT_EQ(kCompressedSizeLimit, 52420800u);
}

TEST(LindmoorDataProcessingService, NotSupportedAnswersItsCodeWhateverTheState) {
  Service s;
  EXPECT_EQ(s.service.notSupported(), 610001863);
  ASSERT_EQ(s.service.readNutzdaten(s.transfer), 0);
  EXPECT_EQ(s.service.notSupported(), 610001863);
}

TEST(LindmoorDataProcessingService, ReadsTheTransferWithTheDatasetReader) {
  Service s;
  ASSERT_EQ(s.service.readNutzdaten(s.transfer), 0);
  const auto* liste = dynamic_cast<const ixu2::IXUNutzdatenListe*>(s.transfer.getNutzdaten());
  ASSERT_NE(liste, nullptr);
  EXPECT_EQ(liste->size(), 3u);
  EXPECT_EQ(s.reader.texts.size(), 3u);
  EXPECT_THAT(s.environment.progressReports(),
              ElementsAre(ProgressReport{10, 0, 3}, ProgressReport{10, 1, 3},
                          ProgressReport{10, 2, 3}, ProgressReport{10, 3, 3}));
}

TEST(LindmoorDataProcessingService, AFailedReadingIsLoggedAfterTheReadersLines) {
  Service s;
  hostsim::Transfer transfer(transferFixture("ohne-datenteil.xml"));
  EXPECT_EQ(s.service.readNutzdaten(transfer), 610301252);
  EXPECT_THAT(s.log.lines(4), ElementsAre("Keinen DatenTeil in den XML-Daten gefunden",
                                          "Fehler beim Einlesen der Nutzdaten"));
}

// What an operation does not expect leaves it as a code with a level-4 line, never as an
// exception: the host would otherwise see the plug-in fail as a whole.
TEST(LindmoorDataProcessingService, AnExceptionInAnOperationAnswersACode) {
  using plugin2::iface::ResultCode;
  struct Case {
    const char* name;
    ixu2::PropertyList properties;
    std::function<void(Service&, FakePrintSupport&)> prepare;
    std::function<ResultCode(Service&, FakePrinter&)> call;
    ResultCode code;
    std::string line;  // the start of the level-4 line
  };
  const auto pageDescriptionThrows = [](auto exception) {
    return [exception](Service&, FakePrintSupport& support) {
      support.pageDescriptionHook = [exception] { throw exception; };
    };
  };
  const auto print = [](Service& s, FakePrinter& printer) {
    return s.service.print(s.transfer, nullptr, printer);
  };
  const auto transform = [](Service& s, FakePrinter& printer) {
    s.giveBlocks(2);
    return s.service.transformNutzdaten(s.transfer, nullptr, printer);
  };
  const std::ios_base::failure readFailure("basic_filebuf::underflow error reading the file");
  const Case cases[] = {
      {"metadata without reader",
       {},
       [](Service& s, FakePrintSupport&) { s.meta.set("XMLReader", std::string("kein Reader")); },
       [](Service& s, FakePrinter&) { return s.service.readNutzdaten(s.transfer); },
       610001001,
       "Unerwarteter Fehler in LindmoorDataProcessingService::readNutzdaten(): "},
      {"a property the pipeline cannot read",
       {{"allowMultipleData", "viele"}},
       [](Service&, FakePrintSupport&) {},
       [](Service& s, FakePrinter&) {
         hostsim::ResultList results;
         hostsim::SteuernummerDefinitionen definitionen;
         return s.service.process(s.transfer, definitionen, results);
       },
       610001001,
       "Unerwarteter Fehler in LindmoorDataProcessingService::process(): "},
      {"print, a template read that throws",
       {},
       pageDescriptionThrows(readFailure),
       print,
       610001001,
       "Es wurde eine Ausnahme beim Druck erzeugt und gefangen: basic_filebuf::underflow"},
      {"transform, a template read that throws",
       {},
       pageDescriptionThrows(readFailure),
       transform,
       610001001,
       "Es wurde eine Ausnahme beim Druck erzeugt und gefangen: basic_filebuf::underflow"},
      {"print, a failure with a code of its own",
       {},
       pageDescriptionThrows(exception::VopaException(610001053, "Zugriff verweigert")),
       print,
       610001053,
       "Es wurde eine Ausnahme beim Druck erzeugt und gefangen: Zugriff verweigert"},
      {"transform, something that is no standard exception",
       {},
       pageDescriptionThrows(42),
       transform,
       610001001,
       "Es wurde eine Ausnahme beim Druck erzeugt und gefangen: unbekannte Ausnahme"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakePrintSupport support;
    Service s(&support, c.properties);
    c.prepare(s, support);
    FakePrinter printer;
    ResultCode code = 0;
    EXPECT_NO_THROW(code = c.call(s, printer));
    EXPECT_EQ(code, c.code);
    EXPECT_THAT(s.log.lines(4), ElementsAre(StartsWith(c.line)));
    EXPECT_THAT(printer.calls, IsEmpty());
  }
}

TEST(LindmoorDataProcessingService, ProcessRunsTheLindmoorPipeline) {
  Service s;
  ASSERT_EQ(s.service.readNutzdaten(s.transfer), 0);
  // The pipeline's steps read the dataset's fields, which the reading metadata lacks.
  ixu2::testing::FakeDataset meta{{"qXMLSchemaSpecificationVersion"}};
  testing::addLindmoorFields(meta);
  meta.set("qXMLSchemaSpecificationVersion", std::string("1.0"));
  FakeValidator validator(&meta);
  LindmoorDataProcessingService service(validator, kTemplate, sizeof kTemplate, 100, s.properties,
                                        s.environment.createContext().release(),
                                        kCompressedSizeLimit);
  hostsim::ResultList results;
  hostsim::SteuernummerDefinitionen definitionen;
  // Three blocks where the properties allow one.
  EXPECT_EQ(service.process(s.transfer, definitionen, results), 610301110);
  EXPECT_THAT(s.log.lines(), Contains("1 Beginne Verarbeitung von Lindmoor-Verarbeitung"));
  EXPECT_THAT(s.log.lines(), Contains("1 Beende Lindmoor-Verarbeitung step[1]: "
                                      "VOPA_IO_READER_MEHRFACHE_NUTZDATENBLOCK_ELEMENTE"));
}

// A service of KTTAnmeldungHH_3 with the plug-in's own print support over two copies of the
// fixture return, tickets T1 and T2.
struct KttService {
  KttService()
      : service(validator, nullptr, 0, 0, {}, environment.createContext().release(),
                kCompressedSizeLimit) {
    auto liste = std::make_unique<ixu2::IXUNutzdatenListe>();
    for (const char* ticket : {"T1", "T2"}) {
      auto block = ixu2::testing::kttBlock({"Beleg 1"});
      block->setNutzdatenTicket(ticket);
      liste->append(std::move(block));
    }
    transfer.setNutzdaten(std::move(liste));
  }

  CapturedLog log;
  hostsim::HostEnvironment environment;
  vopa_kttanmeldunghh_3::XRValidator_vopa_kttanmeldunghh_3 validator;
  hostsim::Transfer transfer{""};
  LindmoorDataProcessingService service;
};

// Without a print support of its own the service prints through the plug-in's: every block goes
// to the printer with its print view, under its PDF name.
TEST(LindmoorDataProcessingService, PrintsThroughThePluginsPrintSupport) {
  KttService s;
  s.transfer.getRequestFlags().pdfName = "out/Erkl.pdf";
  FakePrinter printer;
  EXPECT_EQ(s.service.print(s.transfer, nullptr, printer), 0);
  ASSERT_EQ(printer.calls.size(), 2u);
  EXPECT_EQ(printer.calls[1].blockIndex, 1);
  EXPECT_TRUE(printer.calls[1].mehrereBloecke);
  EXPECT_EQ(printer.calls[0].pdfName, "out\\Erkl_T1.pdf");
  EXPECT_EQ(printer.calls[1].pdfName, "out\\Erkl_T2.pdf");
  EXPECT_THAT(s.log.lines(2), Contains("Beende PDF-Erstellung: Keine Fehler"));
}

TEST(LindmoorDataProcessingService, TransformsThroughThePluginsPrintSupport) {
  KttService s;
  FakePrinter printer;
  EXPECT_EQ(s.service.transformNutzdaten(s.transfer, nullptr, printer), 0);
  ASSERT_EQ(printer.calls.size(), 2u);
  EXPECT_EQ(printer.calls[1].pdfName, "");
  const std::string& xml = s.transfer.getTransformedXml();
  EXPECT_NE(xml.find("<Pdf>" + util::base64Encode("PDF-0", 0) + "</Pdf>"), std::string::npos);
  EXPECT_NE(xml.find("<Pdf>" + util::base64Encode("PDF-1", 0) + "</Pdf>"), std::string::npos);
}

TEST(LindmoorDataProcessingService, PrintHandsEverythingToTheCreationOfPdfs) {
  FakePrintSupport support;
  support.pdfsCode = 610501004;
  Service s(&support);
  FakePrinter printer;
  EXPECT_EQ(s.service.print(s.transfer, nullptr, printer), 610501004);
  EXPECT_THAT(support.sets, ElementsAre(ixu2::PrintClassSet::kPrint));
  EXPECT_THAT(support.templates, ElementsAre(kTemplate));
  ASSERT_EQ(support.pdfsCalls.size(), 1u);
  EXPECT_EQ(support.pdfsCalls[0].pageDescription, "<vopaprint/>");
  EXPECT_EQ(support.pdfsCalls[0].properties, s.properties);
  EXPECT_FALSE(support.pdfsCalls[0].firstBlockOnly);
  EXPECT_FALSE(support.pdfsCalls[0].abschluss);
}

TEST(LindmoorDataProcessingService, TransformWritesEveryBlockWithItsPdf) {
  for (const std::size_t n : {1u, 2u}) {
    SCOPED_TRACE(n);
    FakePrintSupport support;
    Service s(&support);
    s.giveBlocks(n);
    s.transfer.getRequestFlags().druck = true;
    FakePrinter printer;
    EXPECT_EQ(s.service.transformNutzdaten(s.transfer, nullptr, printer), 0);
    std::string expected;
    for (std::size_t i = 0; i < n; ++i) expected += s.blockXml(i);
    EXPECT_EQ(s.transfer.getTransformedXml(), expected);
    EXPECT_THAT(support.sets, ElementsAre(ixu2::PrintClassSet::kTransform));
    ASSERT_EQ(printer.calls.size(), n);
    for (const auto& call : printer.calls) {
      EXPECT_EQ(call.mehrereBloecke, n > 1);
      EXPECT_FALSE(call.druckWhilePrinting);
      EXPECT_EQ(call.pageDescription, "<vopaprint/>");
    }
    EXPECT_TRUE(s.transfer.getRequestFlags().isDruck());
    std::vector<ProgressReport> progress;
    for (std::size_t i = 0; i <= n; ++i) progress.push_back({20, int(i), int(n)});
    EXPECT_EQ(s.environment.progressReports(), progress);
  }
}

TEST(LindmoorDataProcessingService, TransformStopsAtAFailedPrintAndHandsOverTheBlocksBefore) {
  FakePrintSupport support;
  Service s(&support);
  s.giveBlocks(3);
  s.transfer.getRequestFlags().druck = true;
  FakePrinter printer;
  printer.hook = [](int block) { return block == 1 ? 610501004 : 0; };
  EXPECT_EQ(s.service.transformNutzdaten(s.transfer, nullptr, printer), 610501004);
  EXPECT_EQ(s.transfer.getTransformedXml(), s.blockXml(0));
  std::vector<std::string> zeilen;
  for (const std::string& line : s.log.lines()) {
    if (line.find("PDF-Erstellung") != std::string::npos) zeilen.push_back(line);
  }
  EXPECT_THAT(zeilen, ElementsAre("1 Beginn PDF-Erstellung des 0-ten Nutzdatenblocks",
                                  "1 Beende PDF-Erstellung des 0-ten Nutzdatenblocks: Keine Fehler",
                                  "1 Beginn PDF-Erstellung des 1-ten Nutzdatenblocks",
                                  "4 Aufruf der PDF-Erstellung ist gescheitert, Fehlercode = "
                                  "VOPA_PRINT_UNGUELTIGER_DATEI_PFAD"));
  EXPECT_THAT(
      s.environment.progressReports(),
      ElementsAre(ProgressReport{20, 0, 3}, ProgressReport{20, 1, 3}, ProgressReport{20, 3, 3}));
  // The print flag is the host's again, though the print failed.
  EXPECT_TRUE(s.transfer.getRequestFlags().isDruck());
}

struct FailedBlockCase {
  const char* name;
  std::function<void(FakePrintSupport&, FakePrinter&)> breakSecondBlock;
  std::string line;  // the level-4 line of the failure
};

// Whatever ends the print of a block ends the transform with 610001001 after the blocks before
// it, logged, with the host's print flag as it was and no exception reaching the host.
TEST(LindmoorDataProcessingService, TransformFailsABlockWhosePrintCannotRun) {
  const FailedBlockCase cases[] = {
      {"printer throws",
       [](FakePrintSupport&, FakePrinter& printer) {
         printer.hook = [](int block) -> plugin2::iface::ResultCode {
           if (block == 1) throw std::runtime_error("Seite kaputt");
           return 0;
         };
       },
       "Es wurde eine Ausnahme beim Druck erzeugt und gefangen: Seite kaputt"},
      {"view cannot be built",
       [](FakePrintSupport& support, FakePrinter&) {
         support.viewHook = [](std::size_t block) -> bool {
           if (block == 1) throw std::invalid_argument("Indexwert 'zehn'");
           return true;
         };
       },
       "Es wurde eine Ausnahme beim Druck erzeugt und gefangen: Indexwert 'zehn'"},
      {"no view",
       [](FakePrintSupport& support, FakePrinter&) {
         support.viewHook = [](std::size_t block) { return block != 1; };
       },
       "Die Druckdaten des 1-ten Nutzdatenblocks konnten nicht erstellt werden"},
  };
  for (const bool druck : {true, false}) {
    for (const FailedBlockCase& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (druck ? ", print flag on" : ", print flag off"));
      FakePrintSupport support;
      Service s(&support);
      s.giveBlocks(3);
      s.transfer.getRequestFlags().druck = druck;
      FakePrinter printer;
      c.breakSecondBlock(support, printer);
      plugin2::iface::ResultCode code = 0;
      EXPECT_NO_THROW(code = s.service.transformNutzdaten(s.transfer, nullptr, printer));
      EXPECT_EQ(code, 610001001);
      EXPECT_EQ(s.transfer.getTransformedXml(), s.blockXml(0));
      EXPECT_THAT(s.log.lines(4), ElementsAre(c.line));
      EXPECT_EQ(s.transfer.getRequestFlags().isDruck(), druck);
    }
  }
}

TEST(LindmoorDataProcessingService, TransformCatchesAnExceptionOfThePrinter) {
  FakePrintSupport support;
  Service s(&support);
  s.giveBlocks(2);
  FakePrinter printer;
  printer.hook = [](int) -> plugin2::iface::ResultCode {
    throw std::runtime_error("Seite kaputt");
  };
  EXPECT_EQ(s.service.transformNutzdaten(s.transfer, nullptr, printer), 610001001);
  EXPECT_THAT(s.log.lines(),
              Contains("4 Es wurde eine Ausnahme beim Druck erzeugt und gefangen: Seite kaputt"));
  EXPECT_EQ(printer.calls.size(), 1u);
  EXPECT_EQ(s.transfer.getTransformedXml(), "");
}

TEST(LindmoorDataProcessingService, TransformRefusesBlocksNotReadByThePlugin) {
  class ForeignNutzdaten final : public plugin2::iface::INutzdaten {
    void dump() const override {}
  };
  struct Case {
    const char* name;
    std::function<void(Service&)> prepare;
  };
  const Case cases[] = {
      {"none", [](Service&) {}},
      {"foreign",
       [](Service& s) { s.transfer.setNutzdaten(std::make_unique<ForeignNutzdaten>()); }},
      {"empty", [](Service& s) { s.giveBlocks(0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakePrintSupport support;
    Service s(&support);
    c.prepare(s);
    FakePrinter printer;
    EXPECT_EQ(s.service.transformNutzdaten(s.transfer, nullptr, printer), 610001017);
    EXPECT_THAT(
        s.log.lines(),
        Contains("4 Inkonsistenter Zustand: Nutzdaten liegen nicht im erwarteten Format vor"));
    EXPECT_THAT(printer.calls, IsEmpty());
  }
}

TEST(LindmoorDataProcessingService, TransformNeedsTheDatasetWriter) {
  FakePrintSupport support;
  Service s(&support);
  s.giveBlocks(1);
  s.meta.set("XMLWriter", boost::any());
  FakePrinter printer;
  EXPECT_EQ(s.service.transformNutzdaten(s.transfer, nullptr, printer), 610001032);
  EXPECT_THAT(s.log.lines(), Contains("4 XML-Writer konnte nicht gefunden werden"));
  EXPECT_THAT(printer.calls, IsEmpty());
}

TEST(LindmoorDataProcessingService, AFailingBlockWriterHandsNothingOver) {
  FakePrintSupport support;
  Service s(&support);
  s.giveBlocks(2);
  int calls = 0;
  s.writer.failure = [&calls] {
    if (++calls == 2) throw std::invalid_argument("The given data contains gaps (see /A).");
  };
  FakePrinter printer;
  EXPECT_EQ(s.service.transformNutzdaten(s.transfer, nullptr, printer), 610001032);
  EXPECT_THAT(s.log.lines(), Contains("4 Fehler beim Erstellen der Nutzdaten: The given data "
                                      "contains gaps (see /A)."));
  EXPECT_EQ(s.transfer.getTransformedXml(), "");
}

}  // namespace
}  // namespace vopa::lindmoor
