/*
 * Checks the step that derives each attachment's size from its base64 content and stores it in the
 * block beside that content. The tests fill a block, run the step and read the sizes back by path
 * and index. They cover the arithmetic, the pairing of content and size by index, the order of the
 * block after many insertions, and the path prefix that limits which contents count.
 */
#include "comp/vopaixu2/pipeline/AnreichernAnhaengeDateigroesse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/comp/vopaixu2/support/FakeMetadata.h"
#include "tests/comp/vopaixu2/support/PipelineFixture.h"

namespace vopa::ixu2 {
namespace {

using testing::FakeDataset;
using testing::PipelineFixture;

const std::string kInhalt = "/Anhaenge/Anhaenge/Anhang/Dateiinhalt";
const std::string kGroesse = "/Anhaenge/Anhaenge/Anhang/Dateigroesse";

TEST(AnreichernAnhaengeDateigroesse, TheSizeCountsThreeBytesPerFourBase64Characters) {
  // The results equal the characters other than "=" and whitespace, times three, divided by four
  // and rounded down. "QUJDRA==" has six such characters, 18 / 4 gives 4; "QUJDREVGR0g=" has
  // eleven, 33 / 4 gives 8. Surplus padding, as in the third entry, changes nothing, and empty
  // content gets the size "0" rather than none.
  const std::pair<std::string, std::string> cases[] = {
      {"QUJDRA==", "4"}, {"QUJDREVGR0g=", "8"}, {"QUJDREVG==", "6"},
      {"QUJD\r\n", "3"}, {"QU JD\n", "3"},      {"", "0"},
      {"QQ==", "1"},     {"+/+/", "3"},
  };
  for (const auto& [inhalt, groesse] : cases) {
    PipelineFixture f;
    FakeDataset meta;
    IXUDaten& block = f.addBlock("T");
    block.addWert(IXUIdentifier(kInhalt, {1, 1, 1, 1}), inhalt);
    EXPECT_EQ(AnreichernAnhaengeDateigroesse(meta).run(f.flags(), block, f.context, f.results), 0);
    EXPECT_EQ(block.getWert(IXUIdentifier(kGroesse, {1, 1, 1, 1})), groesse) << inhalt;
  }
}

TEST(AnreichernAnhaengeDateigroesse, EachAttachmentGetsItsOwnSizeReplacingAGivenOne) {
  PipelineFixture f;
  FakeDataset meta;
  IXUDaten& block = f.addBlock("T");
  block.addWert(IXUIdentifier(kInhalt, {1, 1, 1, 1}), "QUJDRA==");
  // The third index numbers the attachment, so this content belongs to the second one, whose given
  // size 999 must give way to 3.
  block.addWert(IXUIdentifier(kInhalt, {1, 1, 2, 1}), "QUJD");
  block.addWert(IXUIdentifier(kGroesse, {1, 1, 2, 1}), "999");
  EXPECT_EQ(AnreichernAnhaengeDateigroesse(meta).run(f.flags(), block, f.context, f.results), 0);
  EXPECT_EQ(block.getWert(IXUIdentifier(kGroesse, {1, 1, 1, 1})), "4");
  EXPECT_EQ(block.getWert(IXUIdentifier(kGroesse, {1, 1, 2, 1})), "3");
}

// Many attachments beyond the bound, among the block's other values and a size given for one:
// each gets its own, and the block stays one value per key in key order.
TEST(AnreichernAnhaengeDateigroesse, SizesOfManyAttachmentsJoinTheBlockInKeyOrder) {
  PipelineFixture f;
  FakeDataset meta;
  IXUDaten& block = f.addBlock("T");
  const std::string bezeichnung = "/Anhaenge/Anhaenge/Anhang/Dateibezeichnung";
  const std::string email = "/Anhaenge/Anhaenge/Rueckmeldung/EmailRueckmeldung";
  block.addWert(IXUIdentifier(email, {1, 1, 1, 1}), "a@b.de");
  for (int i = 1; i <= 30; ++i) {
    // Each content has its own length without padding, so a size written to the wrong attachment
    // is noticed: number 7 has 28 characters and must get 21.
    block.addWert(IXUIdentifier(kInhalt, {1, 1, i, 1}),
                  std::string(static_cast<std::size_t>(i) * 4, 'Q'));
    block.addWert(IXUIdentifier(bezeichnung, {1, 1, i, 1}), "Anlage " + std::to_string(i));
  }
  block.addWert(IXUIdentifier(kGroesse, {1, 1, 7, 1}), "999");
  // A value outside the attachments' paths, which has to survive the insertion of the sizes.
  block.addWert(IXUIdentifier("/Z/Letztes", {1, 1}), "z");
  const std::size_t before = block.getWerte().size();
  EXPECT_EQ(AnreichernAnhaengeDateigroesse(meta).run(f.flags(), block, f.context, f.results), 0);
  for (int i = 1; i <= 30; ++i) {
    EXPECT_EQ(block.getWert(IXUIdentifier(kGroesse, {1, 1, i, 1})), std::to_string(i * 3)) << i;
  }
  // Thirty sizes are written, but the one for attachment 7 replaces a given value, so the block
  // grows by 29.
  EXPECT_EQ(block.getWerte().size(), before + 29);
  EXPECT_EQ(block.getWert(IXUIdentifier(email, {1, 1, 1, 1})), "a@b.de");
  EXPECT_EQ(block.getWert(IXUIdentifier("/Z/Letztes", {1, 1})), "z");
  const auto& werte = block.getWerte();
  // The predicate matches neighbours that are not strictly ascending, so reaching the end proves
  // both the order and the absence of duplicate keys.
  EXPECT_EQ(std::adjacent_find(werte.begin(), werte.end(),
                               [](const auto& a, const auto& b) { return !(a.first < b.first); }),
            werte.end());
}

TEST(AnreichernAnhaengeDateigroesse, OnlyContentsBelowThePrefixCount) {
  PipelineFixture f;
  FakeDataset meta;
  IXUDaten& block = f.addBlock("T");
  block.addWert(IXUIdentifier(kInhalt, {1, 1, 1, 1}), "QUJDRA==");
  block.addWert(IXUIdentifier("/Beleg/Dateiinhalt", {1, 1}), "QUJD");
  EXPECT_EQ(
      AnreichernAnhaengeDateigroesse(meta, "/Beleg/").run(f.flags(), block, f.context, f.results),
      0);
  // The size takes the content's path with the last element exchanged, and keeps its indices.
  EXPECT_EQ(block.getWert(IXUIdentifier("/Beleg/Dateigroesse", {1, 1})), "3");
  EXPECT_FALSE(block.hasWert(IXUIdentifier(kGroesse, {1, 1, 1, 1})));

  // An empty prefix is accepted, yet no size may appear under the bare element name.
  EXPECT_EQ(AnreichernAnhaengeDateigroesse(meta, "").run(f.flags(), block, f.context, f.results),
            0);
  EXPECT_FALSE(block.hasWert(IXUIdentifier("Dateigroesse", {1})));
}

}  // namespace
}  // namespace vopa::ixu2
