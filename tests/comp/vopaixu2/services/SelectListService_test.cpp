/*
 * Runs SelectListService against small hand-built metadata and compares the XML it writes, the
 * code it returns and the lines it logs. Most service tests build metadata with datenart() from
 * the constant tables below, or use BrokenDataset when a property has to be missing, and pass it
 * to ask(). That helper makes one call and returns an Answer to compare. Expected XML is written
 * with plain line feeds and goes through document() before the comparison. The last test drives
 * SelectListWriter directly.
 */
#include "comp/vopaixu2/services/SelectListService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <boost/any.hpp>
#include <memory>
#include <string>
#include <vector>

#include "comp/vopaixu2/services/SelectListWriter.h"
#include "kalvorrules/base/IMetaContainer.h"
#include "kalvorrules/formats/FormatOffeneEnumerationDef.h"
#include "kalvorrules/meta/MetaDatenartVZApp.h"
#include "tests/comp/vopaixu2/support/CapturedLog.h"
#include "tests/comp/vopaixu2/support/TestContext.h"
#include "tests/kalvorrules/core/fakes/FakeMetaEntity.h"
#include "tests/kalvorrules/meta/MetaTestTabellen.h"

namespace vopa::ixu2 {
namespace {

using kalvorrules_54_0::FormatOffeneEnumerationDef;
using kalvorrules_54_0::MetaContainerDef;
using kalvorrules_54_0::MetaDatenartDef;
using kalvorrules_54_0::MetaDatenartVZApp;
using kalvorrules_54_0::MetaFeldDef;
using kalvorrules_54_0::testing::feld;
using ::testing::ElementsAre;
using ::testing::StartsWith;

// Two open enumerations named "Anrede" (the first, in the root container, wins when keyed by
// name), one with an empty list, and a closed string field.
constexpr const char* kAnredeWerte[] = {"Herr", "Frau", "A&B <C>", "", nullptr};
// A value list ends at nullptr, not at an empty string. The "" in kAnredeWerte is therefore an
// entry of its own and is expected as an empty ListenElement.
constexpr const char* kGruppenAnredeWerte[] = {"Firma", nullptr};
constexpr FormatOffeneEnumerationDef kAnrede{20, kAnredeWerte};
constexpr FormatOffeneEnumerationDef kGruppenAnrede{20, kGruppenAnredeWerte};
// Has no value list at all, yet the field using it still counts as an open enumeration and is
// expected as a list with no elements.
constexpr FormatOffeneEnumerationDef kLeer{20, nullptr};
constexpr kalvorrules_54_0::FormatStringDef kText{1, 20, 1, 20, "", "", false, false};

constexpr MetaContainerDef kContainer[] = {
    {"/Erkl", 1, "", -1, "", nullptr},
    {"/Erkl/Gruppe", 3, "", -1, "", nullptr},
    {nullptr, -1, nullptr, -1, nullptr, nullptr},
};
// The Gruppe fields stand before those of the root, so the win of /Erkl/Anrede cannot come from
// the row order of this table.
constexpr MetaFeldDef kFelder[] = {
    feld(0, "GruppeAnrede", "/Erkl/Gruppe/Anrede", 8, &kGruppenAnrede),
    feld(1, "Titel", "/Erkl/Gruppe/Titel", 8, &kLeer),
    feld(2, "Anrede", "/Erkl/Anrede", 8, &kAnrede),
    feld(3, "Name", "/Erkl/Name", 1, &kText),
    feld(0, nullptr, nullptr, 10, nullptr),
};
constexpr const MetaFeldDef* kTabellen[] = {kFelder, nullptr};

std::unique_ptr<MetaDatenartVZApp> datenart(bool b77DV) {
  // Static because the metadata is handed its address and outlives this call. Every call
  // overwrites the same object, so finish with one metadata object before building another with a
  // different b77DV.
  static MetaDatenartDef kopf;
  kopf = kalvorrules_54_0::testing::kKopf;
  kopf.b77DV = b77DV;
  return std::make_unique<MetaDatenartVZApp>(&kopf, kTabellen, kContainer, nullptr);
}

const std::string kHead =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<VopaGetAuswahlListen "
    "xmlns=\"http://www.lindmoor.example/VopaXML/1.0/VopaGetAuswahlListen\">\n";

// Expected list for kAnrede: markup characters are escaped, and the values keep their table order.
const std::string kAnredeListe =
    "\t<AuswahlListe>\n"
    "\t\t<Feldkennung>Anrede</Feldkennung>\n"
    "\t\t<ListenElement>Herr</ListenElement>\n"
    "\t\t<ListenElement>Frau</ListenElement>\n"
    "\t\t<ListenElement>A&amp;B &lt;C&gt;</ListenElement>\n"
    "\t\t<ListenElement/>\n"
    "\t</AuswahlListe>\n";

// The writer breaks lines with CR LF and ends without a break.
std::string document(std::string text) {
  std::string result;
  // Turns "a\nb" into "a\r\nb". Callers append the closing root tag outside this function, since
  // no break follows it.
  for (char c : text) result += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return result;
}

// The outcome of one call: text is the caller's string after the call, and log holds entries of
// the form "level text".
struct Answer {
  plugin2::iface::ResultCode code;
  std::string text;
  std::vector<std::string> log;
};

// An empty feldkennung asks for every open enumeration. The text parameter is what the output
// string holds beforehand, which lets a test see whether the service appends to it or leaves it
// alone.
Answer ask(const kalvorrules_54_0::IMetaDatenartVZApp& metadata, const std::string& feldkennung,
           std::string text = "") {
  // Declared before the service so that capturing is already on when the service is constructed,
  // and still on when lines() is read.
  testing::CapturedLog log;
  SelectListService service(new testing::TestContext, metadata);
  const auto code = service.getSelectList(feldkennung, text);
  std::vector<std::string> lines;
  for (const auto& line : log.lines()) {
    // Lines with double braces are dropped, so the tests can list the remaining lines exactly with
    // ElementsAre.
    if (line.find("{{") == std::string::npos && line.find("}}") == std::string::npos) {
      lines.push_back(line);
    }
  }
  return {code, text, lines};
}

// Keyed by name, both Anrede fields fall on one key, so "Firma" is absent from the expected text.
// Titel appears without elements, and the closed field Name yields no list.
TEST(SelectListService, WritesAllOpenEnumerationsByNameWithTheFirstFieldOfANameWinning) {
  const auto metadata = datenart(false);
  const Answer answer = ask(*metadata, "");
  EXPECT_EQ(answer.code, 0);
  EXPECT_EQ(answer.text, document(kHead + kAnredeListe +
                                  "\t<AuswahlListe>\n"
                                  "\t\t<Feldkennung>Titel</Feldkennung>\n"
                                  "\t</AuswahlListe>\n") +
                             "</VopaGetAuswahlListen>");
}

// With b77DV set the keys are paths, so the two Anrede fields no longer collide and both are
// listed.
TEST(SelectListService, KeysByPathNameWhenTheDatasetSaysSo) {
  const auto metadata = datenart(true);
  const Answer answer = ask(*metadata, "");
  EXPECT_EQ(answer.code, 0);
  for (const char* key : {"/Erkl/Anrede", "/Erkl/Gruppe/Anrede", "/Erkl/Gruppe/Titel"}) {
    EXPECT_NE(answer.text.find(std::string("<Feldkennung>") + key + "</Feldkennung>"),
              std::string::npos)
        << key;
  }
  // Fields of the root container come before those of its sub-container. The shorter path is not a
  // substring of the longer one, so the two searches find different places.
  EXPECT_LT(answer.text.find("/Erkl/Anrede"), answer.text.find("/Erkl/Gruppe/Anrede"));
}

// The metadata is keyed by name, but the field is asked for by path, and the answer must repeat
// that path. The list is appended after "vorher".
TEST(SelectListService, AnswersOneFieldUnderTheFeldkennungAsGiven) {
  const auto metadata = datenart(false);
  const Answer answer = ask(*metadata, "/Erkl/Anrede", "vorher");
  EXPECT_EQ(answer.code, 0);
  std::string expected = kAnredeListe;
  // Replaces the 8 characters of ">Anrede<". Including the brackets ties the match to the element
  // content.
  expected.replace(expected.find(">Anrede<"), 8, ">/Erkl/Anrede<");
  EXPECT_EQ(answer.text, "vorher" + document(kHead + expected) + "</VopaGetAuswahlListen>");
}

// Both cases return the same code and leave the text untouched; just the log line, with its level
// in front, tells them apart.
TEST(SelectListService, AnswersNoDataForUnknownAndClosedFields) {
  struct Row {
    const char* feldkennung;
    const char* logLine;
  };
  const Row rows[] = {
      {"Unbekannt", "1 Keine Informationen zu Feld Unbekannt gefunden."},
      {"Name", "2 Keine Auswahllisten-Daten fuer die angegebene Datenart-Version vorhanden."},
  };
  const auto metadata = datenart(false);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.feldkennung);
    const Answer answer = ask(*metadata, row.feldkennung, "vorher");
    EXPECT_EQ(answer.code, 610001008);
    EXPECT_EQ(answer.text, "vorher");
    EXPECT_THAT(answer.log, ElementsAre(row.logLine));
  }
}

// Asking for everything gives the same code as an unknown single field when there is nothing to
// list, and the text stays empty.
TEST(SelectListService, AnswersNoDataForADatasetWithoutOpenEnumerations) {
  const auto metadata = kalvorrules_54_0::testing::buildDatenart();
  const Answer answer = ask(*metadata, "");
  EXPECT_EQ(answer.code, 610001008);
  EXPECT_EQ(answer.text, "");
}

// One root container of hand-made fields: the first an open enumeration, the second broken.
struct BrokenDataset {
  // The members are declared further down but are constructed before this body runs, so their
  // addresses can be stored. The lists point into this object, so it must not be copied or moved.
  BrokenDataset() {
    datenart.set("B77DV", false)
        .set("ContainerListe", std::vector<const kalvorrules_54_0::IMetaContainer*>{&root});
    root.set("ContainerListe", std::vector<const kalvorrules_54_0::IMetaContainer*>{})
        .set("FelderListe", std::vector<const kalvorrules_54_0::IMetaFeld*>{&erstes, &zweites});
    for (auto* f : {&erstes, &zweites}) {
      // Both fields start out complete. A test then spoils one property of zweites, which leaves
      // erstes as the good field found first.
      f->set("Feldtyp", std::string("NichtAbgeschlosseneEnumeration"))
          .set("EnumerationWerte", std::vector<std::string>{"x"});
    }
    erstes.set("Name", std::string("Erstes"));
    zweites.set("Name", std::string("Zweites"));
  }

  kalvorrules_54_0::fakes::FakeMetaDatenartVZApp datenart{{"B77DV", "ContainerListe"}};
  kalvorrules_54_0::fakes::FakeEntity<kalvorrules_54_0::IMetaContainer> root{
      {"ContainerListe", "FelderListe"}};
  kalvorrules_54_0::fakes::FakeMetaFeld erstes{{"Name", "Feldtyp", "EnumerationWerte"}};
  kalvorrules_54_0::fakes::FakeMetaFeld zweites{{"Name", "Feldtyp", "EnumerationWerte"}};
};

TEST(SelectListService, WritesWhatWasFoundBeforeAFieldWithoutName) {
  BrokenDataset metadata;
  // An empty any stands for a name that is not set. The list of Erstes must still be written,
  // although the call ends with an error code.
  metadata.zweites.set("Name", boost::any());
  const Answer answer = ask(metadata.datenart, "");
  EXPECT_EQ(answer.code, 610001032);
  EXPECT_NE(answer.text.find("<Feldkennung>Erstes</Feldkennung>"), std::string::npos);
  EXPECT_THAT(answer.log, ElementsAre("4 Keine Informationen zu Feld Feldkennung gefunden."));
}

TEST(SelectListService, WritesWhatWasFoundBeforeAValueOfTheWrongTypeAndAnswersACode) {
  BrokenDataset metadata;
  metadata.zweites.set("EnumerationWerte", boost::any());
  // Declared outside the macro, because EXPECT_NO_THROW runs its statement in a scope of its own.
  Answer answer{};
  EXPECT_NO_THROW(answer = ask(metadata.datenart, ""));
  EXPECT_EQ(answer.code, 610001001);
  EXPECT_NE(answer.text.find("<Feldkennung>Erstes</Feldkennung>"), std::string::npos);
  // The closing tag shows that the document was completed despite the error. The log check below
  // compares just the beginning, since the rest of the line is left open.
  EXPECT_NE(answer.text.find("</VopaGetAuswahlListen>"), std::string::npos);
  EXPECT_THAT(
      answer.log,
      ElementsAre(StartsWith("4 Unerwarteter Fehler in SelectListService::getSelectList(): ")));
}

TEST(SelectListWriter, WritesNothingWithoutListsAndOnlyOnce) {
  std::string text;
  SelectListWriter writer(text);
  writer.write();
  EXPECT_EQ(text, "");
  writer.add("A", {"1"});
  // A second list under a key already present is refused. This writer is not written again, so
  // text is still empty when the next one starts.
  EXPECT_FALSE(writer.add("A", {"2"}));
  SelectListWriter second(text);
  second.add("A", {"1"});
  second.write();
  const std::string once = text;
  // A repeated write() must not append the document a second time.
  second.write();
  EXPECT_EQ(text, once);
  EXPECT_NE(once.find("<ListenElement>1</ListenElement>"), std::string::npos);
}

}  // namespace
}  // namespace vopa::ixu2
