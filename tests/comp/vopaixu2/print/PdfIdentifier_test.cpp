#include "comp/vopaixu2/print/PdfIdentifier.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "tests/comp/vopaixu2/support/CapturedLog.h"

namespace vopa::ixu2 {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct NamingCase {
  std::string pdfName;
  bool nachTicket;
  bool mehrere;
  bool th11;
  std::string ticket;
  std::string expected;
};

TEST(PdfIdentifier, NamesThePdfOfATicketAsTheRequestDirects) {
  const NamingCase cases[] = {
      // One block keeps the requested name, whatever the pattern or the ticket holds.
      {"/out/erklaerung.pdf", false, false, false, "T1", "/out/erklaerung.pdf"},
      {"/out/erklaerung.pdf", false, false, false, "../x", "/out/erklaerung.pdf"},
      {"x_%t.pdf", false, false, false, "T1", "x_%t.pdf"},
      // Several blocks: the pattern as a Windows path with the ticket put in.
      {"out/Erkl.pdf", false, true, false, "T1", "out\\Erkl_T1.pdf"},
      {"out/Erkl.pdf", false, true, true, "T1", "out\\Erkl_T1.pdf"},
      {"x_%t_%t.pdf", false, true, false, "T1", "x_T1_T1.pdf"},
      {"/out/%t-beleg.pdf", false, true, false, "T1", "\\out\\T1-beleg.pdf"},
      {"Erkl", false, true, false, "T1", "Erkl_T1"},
      {"/out.d/erklaerung", false, true, false, "T1", "\\out.d\\erklaerung_T1"},
      {"C:\\out.d\\erklaerung", false, true, false, "T1", "C:\\out.d\\erklaerung_T1"},
      // Named after the tickets.
      {"/out/erklaerung.pdf", true, true, false, "T1", "T1"},
      {"/out/erklaerung.pdf", true, false, false, "", "Uebertragungsprotokoll"},
      {"/out/erklaerung.pdf", false, true, false, "", "\\out\\erklaerung_.pdf"},
      // Letters and other marks beside the refused controls stay usable.
      {"Erkl.pdf", true, true, false, "T\xC2\xA0\xE2\x80\x94\xE2\x81\xA0",
       "T\xC2\xA0\xE2\x80\x94\xE2\x81\xA0"},
  };
  for (const auto& c : cases) {
    const auto naming = createPdfIdentifier(c.pdfName, c.nachTicket, c.mehrere, c.th11);
    EXPECT_EQ(naming->getPdfName(c.ticket), c.expected) << c.pdfName << " / " << c.ticket;
  }
}

// A ticket that would lead out of the requested folder, or name a drive or stream, gives no
// name wherever the ticket becomes part of it.
TEST(PdfIdentifier, RejectsTicketWithPathSeparatorDriveNulOrParent) {
  const std::string tickets[] = {"../x", "a/b", "C:x", "a\\b", "..", std::string("a\0b", 3), "x\ty",
                                 // Invisible in a file list: C1 controls, separators, marks.
                                 "a\xC2\x85"
                                 "b",
                                 "a\xC2\x9F",
                                 "a\xE2\x80\xA8"
                                 "b",
                                 "a\xE2\x80\xA9",
                                 "\xE2\x80\x8E"
                                 "a",
                                 "a\xE2\x80\x8F",
                                 "\xE2\x80\xAE"
                                 "fdp.exe",
                                 "a\xE2\x80\xAA", "a\xE2\x81\xA6",
                                 "a\xE2\x81\xA9"
                                 "b"};
  for (const std::string& ticket : tickets) {
    SCOPED_TRACE(ticket);
    EXPECT_EQ(createPdfIdentifier("out/Erkl.pdf", false, true, false)->getPdfName(ticket), "");
    EXPECT_EQ(createPdfIdentifier("out/%t.pdf", false, true, false)->getPdfName(ticket), "");
    EXPECT_EQ(createPdfIdentifier("out/Erkl.pdf", false, true, true)->getPdfName(ticket), "");
    EXPECT_EQ(createPdfIdentifier("out/Erkl.pdf", true, false, false)->getPdfName(ticket), "");
    EXPECT_EQ(createPdfIdentifier("out/Erkl.pdf", true, true, false)->getPdfName(ticket), "");
  }
}

TEST(PdfIdentifier, ConvertsTheTicketToTheAnsiCodePageOnlyUnderHeaderVersion11) {
  testing::CapturedLog log;
  const auto th11 = createPdfIdentifier("Erkl.pdf", false, true, true);
  EXPECT_EQ(th11->getPdfName("T\xC3\xA4-1"), "Erkl_T\xE4-1.pdf");
  EXPECT_THAT(log.lines(3), IsEmpty());
  EXPECT_EQ(th11->getPdfName("T\xC5\x81-1"), "Erkl_T_-1.pdf");
  EXPECT_THAT(log.lines(3),
              ElementsAre("Problem bei der Konvertierung von UTF-8 in die aktuelle "
                          "ANSI-Codepage: Mindestens ein Zeichen konnte nicht konvertiert werden "
                          "und wurde durch einen Unterstrich ersetzt"));
  // The check reads the UTF-8 ticket: its code-page bytes C2 85 are no line break.
  EXPECT_EQ(th11->getPdfName("T\xC3\x82\xE2\x80\xA6"), "Erkl_T\xC2\x85.pdf");
  EXPECT_EQ(createPdfIdentifier("Erkl.pdf", false, true, false)->getPdfName("T\xC5\x81-1"),
            "Erkl_T\xC5\x81-1.pdf");
}

TEST(PdfIdentifier, ChoosesTheNamingByTicketThenBySeveralBlocks) {
  EXPECT_EQ(typeid(*createPdfIdentifier("a.pdf", true, true, true)),
            typeid(NutzdatenTicketPdfIdentifier));
  EXPECT_EQ(typeid(*createPdfIdentifier("a.pdf", false, true, true)),
            typeid(SammeldatenTh11PdfIdentifier));
  EXPECT_EQ(typeid(*createPdfIdentifier("a.pdf", false, true, false)),
            typeid(SammeldatenPdfIdentifier));
  EXPECT_EQ(typeid(*createPdfIdentifier("a.pdf", false, false, true)),
            typeid(FilenamePdfIdentifier));
}

}  // namespace
}  // namespace vopa::ixu2
