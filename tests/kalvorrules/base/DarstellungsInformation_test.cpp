#include "kalvorrules/base/DarstellungsInformation.h"

#include <gtest/gtest.h>

#include <boost/any.hpp>
#include <stdexcept>
#include <string>

namespace kalvorrules_54_0 {
namespace {

TEST(DarstellungsInformation, AnswersNullForAbsentEntries) {
  DarstellungsInformation info;
  EXPECT_EQ(info.get("WertWahr"), "null");
  info.add("WertWahr", "J");
  info.add("WertWahr", "X");
  EXPECT_EQ(info.get("WertWahr"), "X");
  EXPECT_EQ(info.get("WertWahr", ""), "X");
}

TEST(DarstellungsInformation, QualifiersAreSeparateEntries) {
  DarstellungsInformation info;
  info.add("DatumTrenner", "q", ".");
  EXPECT_EQ(info.get("DatumTrenner"), "null");
  EXPECT_EQ(info.get("DatumTrenner", "q"), ".");
  info.add("DatumTrenner", "-");
  EXPECT_EQ(info.get("DatumTrenner", "q"), ".");
  EXPECT_EQ(info.get("DatumTrenner"), "-");
}

TEST(DarstellungsInformation, EmptyKeyThrowsAndChangesNothing) {
  DarstellungsInformation info;
  info.add("DezimalTrenner", ",");
  for (const char* qualifier : {"", "q"}) {
    try {
      info.add("", qualifier, "wert");
      ADD_FAILURE();
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()),
                "Ungueltiger (leerer) Schluessel fuer Darstellungsinformation (Schluessel = '', "
                "Wert = 'wert')");
    }
  }
  EXPECT_EQ(info.get(""), "null");
  EXPECT_EQ(info.get("DezimalTrenner"), ",");
}

TEST(DarstellungsInformation, CopiesAreIndependent) {
  DarstellungsInformation source;
  source.add("KonvertiereSteuernummer", "j");
  const boost::any carried = source;
  DarstellungsInformation copy = boost::any_cast<DarstellungsInformation>(carried);
  copy.add("KonvertiereSteuernummer", "n");
  copy.add("DatumReihenfolge", "TMJ");
  EXPECT_EQ(source.get("KonvertiereSteuernummer"), "j");
  EXPECT_EQ(source.get("DatumReihenfolge"), "null");
  EXPECT_EQ(copy.get("KonvertiereSteuernummer"), "n");
}

}  // namespace
}  // namespace kalvorrules_54_0
