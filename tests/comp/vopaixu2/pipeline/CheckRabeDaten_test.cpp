/*
 * Checks the RABE information of a block, first through the free functions for ids, UUIDs and pipe
 * lists, then through whole runs of CheckRabeDaten. A run asks in turn whether such information is
 * allowed at all, whether the block's ids are well formed, and whether each reference id belongs
 * to a filled field that may carry one. RabeFixture starts from a state that passes, and each test
 * changes just what it is about.
 */
#include "comp/vopaixu2/pipeline/CheckRabeDaten.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "tests/comp/vopaixu2/support/FakeMetadata.h"
#include "tests/comp/vopaixu2/support/PipelineFixture.h"

namespace vopa::ixu2 {
namespace {

using ::testing::ElementsAre;
using testing::FakeDataset;
using ::testing::IsEmpty;
using testing::PipelineFixture;

const std::string kRabeId = "rc123abcdefghijkmnopqrstuvwxyz0r";
const std::string kUuid = "0f8fad5b-d9cb-469f-a165-70867728950e";

TEST(CheckRabeDaten, RecognisesRabeIds) {
  // The three digits after "rc" have a range: 366 is accepted, 000 and 367 are not. The "+12" row
  // keeps out a sign that a number parser would take. The same text passes ending in 'r' and fails
  // ending in 's', so the last character is checked as well.
  const std::pair<std::string, bool> cases[] = {
      {kRabeId, true},
      {"rc36600000000000000000000000000n", true},
      {"RC123abcdefghijkmnopqrstuvwxyz0r", false},
      {"rc000abcdefghijkmnopqrstuvwxyz0r", false},
      {"rc367abcdefghijkmnopqrstuvwxyz0r", false},
      {"rc123abcdefghijklmnopqrstuvwxyzr", false},
      {"rc123abcdefghijkmnopqrstuvwxyz0s", false},
      {"rc123abcdefghijkmnopqrstuvwxyz0", false},
      {"rc+12abcdefghijkmnopqrstuvwxyz0r", false},
  };
  for (const auto& [text, valid] : cases) EXPECT_EQ(isValidRabeId(text), valid) << text;
}

TEST(CheckRabeDaten, ChecksTheFormOfAVersion4Uuid) {
  // Every bad row breaks one rule, so the error text shows which check caught it. The third group
  // must start with 4, and the fourth passes here with 'a' or '8' but not with 'c'. Upper case is
  // accepted.
  const std::pair<std::string, std::string> cases[] = {
      {kUuid, ""},
      {"0F8FAD5B-D9CB-469F-A165-70867728950E", ""},
      {"0f8fad5b-d9cb-469f-8165-70867728950e", ""},
      {"0f8fad5b-d9cb-469f-a165-70867728950", "Falsche Laenge"},
      {"0f8fad5bd-9cb-469f-a165-70867728950e", "Bindestriche \"-\" nicht richtig gesetzt"},
      {"0f8fad5b-d9cb-369f-a165-70867728950e", "Falsche UUID-Version"},
      {"0f8fad5b-d9cb-469f-a165-7086772895zz", "Unerlaubte Zeichen"},
      {"0f8fad5b-d9cb-469f-c165-70867728950e", "Falsche Variant-Bits"},
  };
  for (const auto& [text, error] : cases) {
    std::string actual;
    EXPECT_EQ(checkUuidFormat(text, actual), error.empty()) << text;
    EXPECT_EQ(actual, error) << text;
  }
}

TEST(CheckRabeDaten, FindsAValueInAPipeList) {
  // An empty list means no restriction, yet an empty value is not found even there. Entries are
  // compared whole: "70000000" is a prefix of both entries and still no match.
  EXPECT_FALSE(isInPipeList("", ""));
  EXPECT_TRUE(isInPipeList("700000004", ""));
  EXPECT_TRUE(isInPipeList("700000004", "700000001|700000004"));
  EXPECT_FALSE(isInPipeList("70000000", "700000001|700000004"));
}

// The references are set up in the order of their declaration, so block has to stay before rabe,
// which is taken from it. The base class is complete by then, which is why addBlock can be called
// here.
struct RabeFixture : PipelineFixture {
  FakeDataset meta;
  IXUDaten& block = addBlock("T1");
  IXURabeDaten& rabe = block.getRabeDaten();

  RabeFixture() {
    // The same answer works in opposite directions: "ja" on the dataset permits RABE information,
    // while "ja" on a container or a field bars reference ids there. So A and B are open, C is
    // barred by itself and D by its container.
    meta.answer("Annotation", std::string("ja"));
    meta.addContainer("/Frei", nullptr, {"Annotation"});
    meta.addContainer("/Gesperrt", nullptr, {"Annotation"}).set("Annotation", std::string("ja"));
    meta.addFeld("/Frei/A", "A", {"Annotation"});
    meta.addFeld("/Frei/B", "B", {"Annotation"});
    meta.addFeld("/Frei/C", "C", {"Annotation"}).set("Annotation", std::string("ja"));
    meta.addFeld("/Gesperrt/D", "D", {"Annotation"});
    rabe.setRabeId(kRabeId);
  }
  // An empty wert leaves the field without a value, so that only the reference id exists. The
  // indices {1, 1} go with the two parts of the path and show up in messages as "/Frei[1]/A[1]".
  void referenz(const std::string& pfad, const std::string& uuid, const std::string& wert = "x") {
    const IXUIdentifier id(pfad, {1, 1});
    if (!wert.empty()) block.addWert(id, wert);
    rabe.addWert(id, uuid);
  }
  plugin2::iface::ResultCode run(bool erlaubt = true, bool nurTestmerker = false,
                                 const std::string& testmerker = "") {
    return CheckRabeDaten(meta, erlaubt, nurTestmerker, testmerker)
        .run(flags(), block, context, results);
  }
};

TEST(CheckRabeDaten, AsThePipelineBuildsItOnlyBlocksWithoutRabeInformationPass) {
  RabeFixture f;
  // Without any RABE information the block passes even where none is allowed; a VerifikationsId
  // alone is enough to be refused.
  f.rabe.setRabeId("");
  EXPECT_EQ(f.run(false), 0);
  f.rabe.setVerifikationsId("v");
  EXPECT_EQ(f.run(false), 610301170);
  EXPECT_THAT(f.log.lines(), ElementsAre("4 Fuer diese Kombination von Datenart und Testmerker "
                                         "duerfen keine RABE-bezogenen Angaben gemacht werden"));
}

TEST(CheckRabeDaten, RestrictedToTestMarksOnlyThoseMayCarryRabeInformation) {
  RabeFixture f;
  f.flags().transferHeader.data.testmerker = "700000004";
  EXPECT_EQ(f.run(true, true, "700000001|700000004"), 0);
  EXPECT_EQ(f.run(true, true, "700000001"), 610301170);
  // A missing test mark is refused although the list is empty, which follows from isInPipeList
  // finding no empty value.
  f.flags().transferHeader.data.testmerker = "";
  EXPECT_EQ(f.run(true, true, ""), 610301170);
}

TEST(CheckRabeDaten, TheDatasetMustAllowRabeInformation) {
  RabeFixture f;
  // An empty any stands for a dataset that gives no answer, and that counts as not allowed.
  f.meta.answer("Annotation", boost::any());
  EXPECT_EQ(f.run(), 610301170);
  EXPECT_THAT(f.log.lines(), ElementsAre("4 Fuer diese Datenart duerfen keine RABE-bezogenen "
                                         "Angaben gemacht werden"));
}

TEST(CheckRabeDaten, TheBlockNeedsAWellFormedRabeIdAndVerifikationsId) {
  struct Case {
    std::string rabeId;
    std::string verifikationsId;
    plugin2::iface::ResultCode expected;
    std::string line;
  };
  // The limit of 250 characters is inclusive, and '~', the last printable ASCII character, is
  // still accepted. A blank and the bytes of a UTF-8 umlaut are not.
  const Case cases[] = {
      {kRabeId, std::string(250, '~'), 0, ""},
      {"", "v", 610301171,
       "1 RabeDaten: Nutzdatenblock \"T1\" enthaelt RABE-bezogene Angaben, aber keine RabeId"},
      {"RC123abcdefghijkmnopqrstuvwxyz0r", "", 610301172,
       "1 RabeDaten: Ungueltig formatierte RabeId in Nutzdatenblock \"T1\""},
      {kRabeId, std::string(251, 'v'), 610301173,
       "1 RabeDaten: VerifikationsId in Nutzdatenblock \"T1\" enthaelt zu viele Zeichen"},
      {kRabeId, "v v", 610301173,
       "1 RabeDaten: VerifikationsId in Nutzdatenblock \"T1\" enthaelt unerlaubte Zeichen"},
      {kRabeId, "v\xC3\xA4", 610301173,
       "1 RabeDaten: VerifikationsId in Nutzdatenblock \"T1\" enthaelt unerlaubte Zeichen"},
  };
  for (const auto& c : cases) {
    RabeFixture f;
    f.rabe.setRabeId(c.rabeId);
    f.rabe.setVerifikationsId(c.verifikationsId);
    EXPECT_EQ(f.run(), c.expected) << c.rabeId << " " << c.verifikationsId;
    if (c.line.empty()) {
      EXPECT_THAT(f.log.lines(), IsEmpty());
    } else {
      EXPECT_THAT(f.log.lines(), ElementsAre(c.line));
    }
  }
}

TEST(CheckRabeDaten, ReferenzIdsAreUuidsOfFilledFieldsThatMayCarryThem) {
  {
    RabeFixture f;
    f.referenz("/Frei/A", "0F8FAD5B-D9CB-469F-A165-70867728950E");
    f.referenz("/Frei/B", "0f8fad5b-d9cb-469f-a165-70867728950f");
    EXPECT_EQ(f.run(), 0);
  }
  {
    RabeFixture f;
    f.referenz("/Frei/A", "0F8FAD5B-D9CB-469F-A165-70867728950E");
    // This is the UUID of field A in lower case; duplicates are found regardless of case.
    f.referenz("/Frei/B", kUuid);
    EXPECT_EQ(f.run(), 610301176);
    EXPECT_THAT(f.log.lines(), ElementsAre("1 RabeDaten: Der Nutzdatenblock \"T1\" enthaelt "
                                           "mehrfach vorkommende ReferenzIDs"));
  }
  {
    RabeFixture f;
    f.referenz("/Frei/A", "keine-uuid");
    EXPECT_EQ(f.run(), 610301174);
    EXPECT_THAT(f.log.lines(),
                ElementsAre("1 RabeDaten: Nutzdatenblock \"T1\", ReferenzID von Feld "
                            "\"/Frei[1]/A[1]\" ist nicht im UUID-Format: Falsche Laenge"));
  }
  {
    RabeFixture f;
    // The UUID itself is fine, so the failure comes from the missing value alone, though it shares
    // its code with a malformed UUID.
    f.referenz("/Frei/A", kUuid, "");
    EXPECT_EQ(f.run(), 610301174);
    EXPECT_THAT(f.log.lines(),
                ElementsAre("1 RabeDaten: Nutzdatenblock \"T1\", fuer das Feld \"/Frei[1]/A[1]\" "
                            "wurde eine ReferenzId aber kein Wert angegeben."));
  }
  {
    RabeFixture f;
    f.referenz("/Gesperrt/D", kUuid);
    EXPECT_EQ(f.run(), 610301175);
    EXPECT_THAT(f.log.lines(), ElementsAre("1 RabeDaten: Fuer das Feld \"/Gesperrt/D\" darf keine "
                                           "ReferenzId angegeben werden."));
  }
  {
    RabeFixture f;
    f.referenz("/Frei/C", kUuid);
    EXPECT_EQ(f.run(), 610301175);
  }
  {
    RabeFixture f;
    // A path the metadata does not know ends in the internal code 610001032, not in the 610301175
    // of a barred field. Container and field are looked up separately, hence the different line
    // for "/Frei/E" below.
    f.referenz("/Fremd/E", kUuid);
    EXPECT_EQ(f.run(), 610001032);
    EXPECT_THAT(f.log.lines(), ElementsAre("4 Kann nicht auf Metacontainer zugreifen"));
  }
  {
    RabeFixture f;
    f.referenz("/Frei/E", kUuid);
    EXPECT_EQ(f.run(), 610001032);
    EXPECT_THAT(f.log.lines(), ElementsAre("4 Kann nicht auf Metafeld zugreifen"));
  }
  {
    RabeFixture f;
    // The value is added too, so the missing-value check cannot answer first. A path without a
    // slash yields no form name.
    f.block.addWert(IXUIdentifier("Ohne", {1}), "x");
    f.rabe.addWert(IXUIdentifier("Ohne", {1}), kUuid);
    EXPECT_EQ(f.run(), 610001032);
    EXPECT_THAT(f.log.lines(), ElementsAre("4 Name des Vordrucks konnte nicht bestimmt werden"));
  }
}

}  // namespace
}  // namespace vopa::ixu2
