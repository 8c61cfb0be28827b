#include "host/sim/Transfer.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "host/sim/TransferHeaderReader.h"

namespace vopa::hostsim {
namespace {

TEST(Transfer, NotesDataPartInsideDocumentOnly) {
  Transfer transfer("<Kalvor><DatenTeil>x</DatenTeil></Kalvor>");
  EXPECT_FALSE(transfer.hasDatenTeil());
  EXPECT_TRUE(transfer.getDatenTeil().empty());
  const std::string_view document = transfer.getDocument();
  transfer.setDatenTeil(document.data() + 8, 24);
  EXPECT_EQ(transfer.getDatenTeil(), "<DatenTeil>x</DatenTeil>");
  transfer.setDatenTeil(document.data() + document.size(), 0);
  EXPECT_TRUE(transfer.getDatenTeil().empty());
  const std::string elsewhere = "<DatenTeil/>";
  EXPECT_THROW(transfer.setDatenTeil(elsewhere.data(), elsewhere.size()), std::out_of_range);
  EXPECT_THROW(transfer.setDatenTeil(document.data() + 1, document.size()), std::out_of_range);
}

TEST(TransferHeaderReader, ReadsHeaderByLocalNames) {
  const TransferHeaderReading reading = readTransferHeader(
      "<?xml version=\"1.0\"?><Kalvor xmlns=\"http://example.org/kalvorxml/schema/v11\">"
      "<TransferHeader version=\"11\"><DatenArt>KTTAnmeldungHH</DatenArt>"
      "<Testmerker>700000004</Testmerker><HerstellerID>74931</HerstellerID>"
      "<Signiert>true</Signiert></TransferHeader><DatenTeil/></Kalvor>");
  ASSERT_TRUE(reading.wellFormed);
  EXPECT_EQ(reading.header.datenart, "KTTAnmeldungHH");
  EXPECT_EQ(reading.header.version, "11");
  EXPECT_EQ(reading.header.testmerker, "700000004");
  EXPECT_EQ(reading.header.herstellerId, "74931");
  EXPECT_TRUE(reading.header.signiert);
  EXPECT_EQ(reading.header.hashCode, "");
}

TEST(TransferHeaderReader, TellsBadDocumentsApart) {
  struct Row {
    const char* document;
    bool wellFormed;
  };
  const Row rows[] = {
      {"", false},
      {"<Kalvor><TransferHeader>", false},
      {"kein xml", false},
      {"<Anderes><TransferHeader><DatenArt>X</DatenArt></TransferHeader></Anderes>", true},
      {"<Kalvor/>", true}};
  for (const Row& row : rows) {
    const TransferHeaderReading reading = readTransferHeader(row.document);
    EXPECT_EQ(reading.wellFormed, row.wellFormed) << row.document;
    EXPECT_EQ(reading.fehler.empty(), row.wellFormed) << row.document;
    EXPECT_EQ(reading.header.datenart, "") << row.document;
  }
}

}  // namespace
}  // namespace vopa::hostsim
