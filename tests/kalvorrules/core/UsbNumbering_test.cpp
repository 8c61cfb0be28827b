#include "kalvorrules/core/UsbNumbering.h"

#include <gtest/gtest.h>

#include <boost/lexical_cast.hpp>

#include "kalvorrules/base/RtInternalIdentifier.h"
#include "tests/kalvorrules/core/fakes/FakeMetaDataValidierung.h"

namespace kalvorrules_54_0 {
namespace {

class UsbNumberingTest : public ::testing::Test {
 protected:
  UsbNumberingTest() {
    metadata.addContainer("/U", {1});
    metadata.addFeld("/U/Nr", "UsbNr_1", {1, 1}).maxUsb = 10;
    metadata.addFeld("/U/Betrag", "UBetrag_1", {1, 1}).maxUsb = 10;
    metadata.addFeld("/U/Frei", "Frei_1", {1, 1});
  }
  static RtInternalIdentifier at(const std::string& name, int root) {
    return RtInternalIdentifier(name, {1, 1}, root);
  }
  fakes::FakeMetaDataValidierung metadata;
};

TEST_F(UsbNumberingTest, NumbersRootPositionsInOrderOfAppearance) {
  UsbNumbering usb(metadata);
  EXPECT_EQ(usb.toInternal(at("UBetrag_1", 5)), 1);
  EXPECT_EQ(usb.toInternal(at("UBetrag_1", 2)), 2);
  EXPECT_EQ(usb.toInternal(at("UsbNr_1", 5)), 1);
  EXPECT_EQ(usb.toExternal(at("UBetrag_1", 1)), 5);
  EXPECT_EQ(usb.toExternal(at("UBetrag_1", 2)), 2);
  EXPECT_EQ(usb.toExternal(at("UBetrag_1", 7)), 1) << "unknown";
  EXPECT_EQ(usb.externalText(1), "5");
  EXPECT_EQ(usb.externalText(3), "0");
  EXPECT_EQ(usb.getExternalOfInternal().size(), 2u);
  EXPECT_FALSE(usb.hasConflict());
}

TEST_F(UsbNumberingTest, KeepsIndicesOffUsbFormsAndTheCodes) {
  UsbNumbering usb(metadata);
  EXPECT_EQ(usb.toInternal(at("Frei_1", 5)), 5);
  EXPECT_EQ(usb.toInternal(at("UBetrag_1", 0)), 0);
  EXPECT_EQ(usb.toInternal(at("UBetrag_1", -2)), -2);
  EXPECT_EQ(usb.toExternal(at("UBetrag_1", -2)), -2);
}

TEST_F(UsbNumberingTest, NotedValuesWithoutIndexFieldsNumberTheirPositions) {
  UsbNumbering usb(metadata);
  usb.noteUsbValue(at("UBetrag_1", 3), "100");
  usb.noteUsbValue(at("UBetrag_1", 8), "100");
  EXPECT_EQ(usb.toInternal(at("UsbNr_1", 8)), 2);
  EXPECT_EQ(usb.externalText(1), "3");
}

TEST_F(UsbNumberingTest, IndexFieldValuesAreTheExternalNumbers) {
  metadata.usbIndexFelder = {"UsbNr_1"};
  UsbNumbering usb(metadata);
  usb.noteUsbValue(at("UsbNr_1", 1), "7");
  usb.noteUsbValue(at("UBetrag_1", 2), "99");  // not an index field: ignored
  usb.noteUsbValue(at("UsbNr_1", 2), "3");
  EXPECT_EQ(usb.toInternal(at("UBetrag_1", 2)), 2);
  EXPECT_EQ(usb.toInternal(at("UBetrag_1", 1)), 1);
  EXPECT_EQ(usb.externalText(2), "3");
  EXPECT_EQ(usb.toExternal(at("UBetrag_1", 2)), 2) << "the bound root position";
  EXPECT_EQ(usb.distinctExternalCount(), 2);
  EXPECT_FALSE(usb.hasConflict());
  EXPECT_THROW(usb.noteUsbValue(at("UsbNr_1", 4), "x"), boost::bad_lexical_cast);
}

TEST_F(UsbNumberingTest, SameUsbValueTwiceIsAConflict) {
  metadata.usbIndexFelder = {"UsbNr_1"};
  UsbNumbering usb(metadata);
  usb.noteUsbValue(at("UsbNr_1", 1), "7");
  usb.noteUsbValue(at("UsbNr_1", 2), "7");
  EXPECT_TRUE(usb.hasConflict());
}

TEST_F(UsbNumberingTest, UsbOccurrenceWithoutValueIsAConflict) {
  metadata.usbIndexFelder = {"UsbNr_1"};
  UsbNumbering usb(metadata);
  usb.noteUsbValue(at("UsbNr_1", 1), "7");
  EXPECT_EQ(usb.toInternal(at("UBetrag_1", 3)), 2);
  EXPECT_TRUE(usb.hasConflict());
}

}  // namespace
}  // namespace kalvorrules_54_0
