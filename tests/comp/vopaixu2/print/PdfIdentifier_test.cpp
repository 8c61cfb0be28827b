#include "comp/vopaixu2/print/PdfIdentifier.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

namespace vopa::ixu2 {
namespace {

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
      {"/out/erklaerung.pdf", false, false, false, "T1", "/out/erklaerung.pdf"},
      {"/out/erklaerung.pdf", false, false, false, "../x", "/out/erklaerung.pdf"},
      {"/out/erklaerung.pdf", false, true, false, "T1", "/out/erklaerung_T1.pdf"},
      {"/out/erklaerung.pdf", false, true, true, "T1", "/out/erklaerung_T1.pdf"},
      {"/out/%t-beleg.pdf", false, true, false, "T1", "/out/T1-beleg.pdf"},
      {"/out.d/erklaerung", false, true, false, "T1", "/out.d/erklaerung_T1"},
      {"C:\\out.d\\erklaerung", false, true, false, "T1", "C:\\out.d\\erklaerung_T1"},
      {"/out/erklaerung.pdf", true, true, false, "T1", "T1"},
      {"/out/erklaerung.pdf", true, false, false, "", "Uebertragungsprotokoll"},
      // A ticket that would lead out of the directory gives no name.
      {"/out/erklaerung.pdf", false, true, false, "../../etc/passwd", ""},
      {"/out/%t.pdf", false, true, false, "..", ""},
      {"/out/%t.pdf", false, true, true, "a/b", ""},
      {"/out/erklaerung.pdf", true, false, false, "../x", ""},
      {"/out/erklaerung.pdf", true, false, false, "x\\y", ""},
      {"/out/erklaerung.pdf", true, false, false, "x\ty", ""},
  };
  for (const auto& c : cases) {
    const auto naming = createPdfIdentifier(c.pdfName, c.nachTicket, c.mehrere, c.th11);
    EXPECT_EQ(naming->getFileName(c.ticket), c.expected) << c.pdfName << " / " << c.ticket;
  }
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
