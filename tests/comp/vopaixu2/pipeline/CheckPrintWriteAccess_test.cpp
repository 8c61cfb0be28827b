#include "comp/vopaixu2/pipeline/CheckPrintWriteAccess.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "host/sim/HostFactories.h"
#include "tests/comp/vopaixu2/support/PipelineFixture.h"

namespace vopa::ixu2 {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::PipelineFixture;

// A fresh directory for the PDFs of one test, removed with it.
class PdfDirectory {
 public:
  PdfDirectory() {
    std::string pattern = (fs::temp_directory_path() / "lm-pdf-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
  }
  ~PdfDirectory() { fs::remove_all(path_); }
  std::string operator/(const std::string& name) const { return (path_ / name).string(); }
  std::size_t entries() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(path_), {}));
  }

 private:
  fs::path path_;
};

struct PrintFixture : PipelineFixture {
  PdfDirectory dir;
  plugin2::iface::ResultCode run() {
    return CheckPrintWriteAccess().run(transfer, context, results);
  }
  void wantPdf(const std::string& name) {
    flags().pdfGewuenscht = true;
    flags().pdfName = dir / name;
  }
};

TEST(CheckPrintWriteAccess, WithoutAPdfRequestNothingIsChecked) {
  PrintFixture f;
  f.useForeignBlockList();
  EXPECT_EQ(f.run(), 0);
  f.flags().pdfGewuenscht = true;
  f.flags().pdfNachTicketBenannt = true;
  EXPECT_EQ(f.run(), 0);
  EXPECT_THAT(f.log.lines(), IsEmpty());
}

TEST(CheckPrintWriteAccess, AMissingPdfIsCreatedAndRemovedAgain) {
  PrintFixture f;
  f.addBlocks({"A", "B"});
  f.wantPdf("erklaerung.pdf");
  EXPECT_EQ(f.run(), 0);
  EXPECT_EQ(f.dir.entries(), 0U);
  EXPECT_THAT(f.log.lines(), IsEmpty());
}

TEST(CheckPrintWriteAccess, AnExistingWritablePdfIsKept) {
  PrintFixture f;
  f.addBlock("A");
  f.wantPdf("erklaerung.pdf");
  std::ofstream(f.dir / "erklaerung.pdf") << "alt";
  EXPECT_EQ(f.run(), 0);
  EXPECT_EQ(f.dir.entries(), 1U);
}

TEST(CheckPrintWriteAccess, APdfThatCannotBeWrittenFails) {
  PrintFixture f;
  f.addBlocks({"A", "B"});
  f.wantPdf("erklaerung.pdf");
  // A directory in the place of the PDF cannot be opened for writing, whoever runs the test.
  fs::create_directory(f.dir / "erklaerung_B.pdf");
  EXPECT_EQ(f.run(), 610501004);
  // The name of a block's PDF is a Windows path; the line names the file as this system does,
  // as that of a single block's PDF.
  const std::string name = f.dir / "erklaerung_B.pdf";
  EXPECT_THAT(f.log.lines(),
              ElementsAre("4 PDF-Datei fuer Ausdruck kann nicht beschrieben werden: " + name));
}

// A FIFO at the PDF's name, or a link to one, is never opened: a writer opening it, even for a
// moment, would wake the reader waiting at it and hand it an end of file. The reader here is
// told so by a hang-up once that writer has gone.
TEST(CheckPrintWriteAccess, AFifoAtThePdfsNameIsRefusedUnopened) {
  for (const bool throughALink : {false, true}) {
    SCOPED_TRACE(throughALink);
    PrintFixture f;
    f.addBlock("A");
    f.wantPdf("erklaerung.pdf");
    const std::string fifo = f.dir / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    if (throughALink) {
      fs::create_symlink("fifo", f.dir / "erklaerung.pdf");
    } else {
      fs::rename(fifo, f.dir / "erklaerung.pdf");
    }
    const int reader = ::open((f.dir / "erklaerung.pdf").c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_EQ(f.run(), 610501004);
    EXPECT_THAT(f.log.lines(), ElementsAre("4 PDF-Datei fuer Ausdruck kann nicht beschrieben "
                                           "werden: " +
                                           (f.dir / "erklaerung.pdf")));
    struct pollfd waiting = {reader, POLLIN, 0};
    EXPECT_EQ(::poll(&waiting, 1, 0), 0) << waiting.revents;
    ::close(reader);
  }
}

TEST(CheckPrintWriteAccess, APdfThatCannotBeCreatedFails) {
  PrintFixture f;
  f.addBlock("A");
  f.wantPdf("fehlt/erklaerung.pdf");
  EXPECT_EQ(f.run(), 610501004);
  EXPECT_THAT(f.log.lines(), ElementsAre("4 PDF-Datei fuer Ausdruck kann nicht angelegt werden: " +
                                         (f.dir / "fehlt/erklaerung.pdf")));
}

TEST(CheckPrintWriteAccess, ATicketThatLeavesTheDirectoryGivesNoName) {
  PrintFixture f;
  f.addBlocks({"A", "../B"});
  f.wantPdf("erklaerung.pdf");
  EXPECT_EQ(f.run(), 610001032);
  EXPECT_THAT(f.log.lines(),
              ElementsAre("4 Vollstaendiger PDF-Dateiname kann nicht bestimmt werden"));
}

TEST(CheckPrintWriteAccess, NeedsTheHostsFileSystemAndTheBlocksOfThePlugIn) {
  {
    PrintFixture f;
    f.addBlock("A");
    f.wantPdf("erklaerung.pdf");
    f.environment.setOffered(3, false);
    EXPECT_EQ(f.run(), 610001032);
    EXPECT_THAT(f.log.lines(), ElementsAre("4 Dateisystemobjekt kann nicht instanziiert werden"));
  }
  {
    PrintFixture f;
    f.addBlock("A");
    f.wantPdf("erklaerung.pdf");
    hostsim::setFactoryOffered(3, false);
    const plugin2::iface::ResultCode code = f.run();
    hostsim::setFactoryOffered(3, true);
    EXPECT_EQ(code, 610001032);
    EXPECT_THAT(f.log.lines(),
                ElementsAre("4 Factory fuer Dateisystemobjekt kann nicht instanziiert werden"));
  }
  {
    PrintFixture f;
    f.useForeignBlockList();
    f.wantPdf("erklaerung.pdf");
    EXPECT_EQ(f.run(), 610001017);
  }
}

}  // namespace
}  // namespace vopa::ixu2
