/*
 * Checks the debug line that writeReaderDebugOutput sends to a logger, and the form of the indexed
 * paths it lists. A RecordingLogger keeps the lines, so the tests can compare their text exactly.
 * The expected texts share their pieces: kKopf opens them, and kTestfall and kEnde enclose the
 * field list, which a failure replaces with the exception's message.
 */
#include "kalvorrules/qxml/QXMLReaderDebugOutput.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "kalvorrules/base/DatenImpl.h"
#include "kalvorrules/base/RtExternalIdentifier.h"
#include "tests/kalvorrules/core/fakes/RecordingLogger.h"

namespace kalvorrules_54_0 {
namespace {

TEST(QXMLReaderDebugOutput, WritesTheIndexedPathInTheFormTheCountsAllow) {
  // Two indices for more than two names go to the first and the last: "/W/X/Y/Z" with {3, 4} gives
  // W[3] and Z[4], with empty brackets between. Surplus indices follow as brackets without a name,
  // missing ones leave empty brackets, and a root of -2 prints no number while 0 does.
  const struct {
    const char* name;
    std::vector<int> indizes;
    int root;
    const char* pfad;
  } faelle[] = {
      {"/X", {1}, -2, "/[]/X[1]"},
      {"/X/Y", {1, 2}, -2, "/[]/X[1]/Y[2]"},
      {"/X/Y/Z", {1, 2}, -2, "/[]/X[1]/Y[]/Z[2]"},
      {"/W/X/Y/Z", {3, 4}, 7, "/[7]/W[3]/X[]/Y[]/Z[4]"},
      {"/X/Y/Z", {1, 2, 3}, -2, "/[]/X[1]/Y[2]/Z[3]"},
      {"", {1, 2}, -2, "/[]/[1]/[2]"},
      {"/X/Y/Z", {1}, -2, "/[]/X[1]/Y[]/Z[]"},
      {"/X/Y/Z", {1, 2, 3, 4}, -2, "/[]/X[1]/Y[2]/Z[3]/[4]"},
      {"/X/", {1, 2}, -2, "/[]/X[1]/[2]"},
      {"/X", {}, 0, "/[0]/X[]"},
  };
  for (const auto& f : faelle) {
    EXPECT_EQ(getIndexedPath(RtExternalIdentifier(f.name, f.indizes, f.root)), f.pfad) << f.pfad;
  }
}

const std::string kKopf = "Ergebnis des qXML-Readers (Art_2): ";
const std::string kTestfall =
    "<Testfall aktiv=\"ja\" nr=\"0\" beschreibung=\"Datenartversion laut qXML-Reader: Art-2\" "
    "methodName=\"checkAll\"><Daten>";
const std::string kEnde = "</Daten><Ergebnis></Ergebnis></Testfall>";

TEST(QXMLReaderDebugOutput, ListsEveryValuesPathInIteratorOrder) {
  DatenImpl daten;
  // F goes in before A but is expected after it, so the list does not follow insertion order. The
  // exact comparison also proves that the value "geheim" stays out of the log.
  daten.addWert(RtExternalIdentifier("/G/F", {1, 2}, -2), "geheim");
  daten.addWert(RtExternalIdentifier("/G/A", {1, 1}, -2), "geheim");
  fakes::RecordingLogger logger;
  writeReaderDebugOutput(&daten, "Art", "2", logger);
  ASSERT_EQ(logger.lines.size(), 1u);
  EXPECT_EQ(logger.lines[0].level, "debug");
  EXPECT_EQ(logger.lines[0].text, kKopf + kTestfall +
                                      "<Feld name=\"/[]/G[1]/A[1]\"/>"
                                      "<Feld name=\"/[]/G[1]/F[2]\"/>" +
                                      kEnde);
  // Null data still gives a complete line, with no fields in it.
  writeReaderDebugOutput(nullptr, "Art", "2", logger);
  EXPECT_EQ(logger.lines[1].text, kKopf + kTestfall + kEnde);
}

// Fails only when an iterator is requested, which is how the output reaches its error path.
class KaputteDaten final : public IDaten {
 public:
  std::string getWert(const IIdentifier&) const override { return ""; }
  std::string getPfad(const IIdentifier&) const override { return ""; }
  std::unique_ptr<IDatenIterator> createIterator() const override {
    throw std::runtime_error("kein Iterator");
  }
  void addWert(const IIdentifier&, std::string) override {}
};

TEST(QXMLReaderDebugOutput, LogsAFailureInsteadOfTheList) {
  KaputteDaten daten;
  fakes::RecordingLogger logger;
  writeReaderDebugOutput(&daten, "Art", "2", logger);
  ASSERT_EQ(logger.lines.size(), 1u);
  EXPECT_EQ(logger.lines[0].text,
            kKopf + "Beim Erstellen der Debug-Ausgabe fliegt folgende Exception: kein Iterator");
}

}  // namespace
}  // namespace kalvorrules_54_0
