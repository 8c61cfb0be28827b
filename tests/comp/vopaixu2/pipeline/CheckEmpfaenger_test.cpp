/*
 * Runs one table of receivers through CheckEmpfaenger, which is built with a kind letter and holds
 * a block's receiver id and receiver value against it. The id is judged before the value: kind 'F'
 * with id 'L' and value "22A7" gives 610001869 for the id, not the 610001038 of a bad number. Each
 * case has its own fixture, so no log line carries over to the next.
 */
#include "comp/vopaixu2/pipeline/CheckEmpfaenger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/comp/vopaixu2/support/PipelineFixture.h"

namespace vopa::ixu2 {
namespace {

using testing::PipelineFixture;

const std::string kIdF =
    "4 Als Empfaenger id im NutzdatenHeader ist der Wert 'F' (fuer Finanzamtsnummer) anzugeben";
const std::string kIdL =
    "4 Als Empfaenger id im NutzdatenHeader ist der Wert 'L' (fuer Landeskuerzel) anzugeben";
const std::string kBufa =
    "4 Empfaenger im NutzdatenHeader enthaelt ungueltige Bundesfinanzamtnummer";

struct ReceiverCase {
  char kind;
  std::string id;
  std::string wert;
  plugin2::iface::ResultCode expected;
  std::string line;  // "" for none
};

TEST(CheckEmpfaenger, TheReceiverFitsTheDatasetsReceiverKind) {
  // White space around id and value does not count, as the second row shows. Kinds 'C' and 'O'
  // both want id 'L' and then one fixed value. Kind 'X' accepts any id and value here but logs
  // that the check is off, and the unknown kind 'Q' also answers 0, so only its log line tells it
  // from a pass.
  const ReceiverCase cases[] = {
      {'F', "F", "2201", 0, ""},
      {'F', " F\n", "\t2201 ", 0, ""},
      {'F', "F", "22A7", 610001038, kBufa},
      {'F', "F", "9999", 610001038, kBufa},
      {'F', "F", "HH", 610001038, kBufa},
      {'F', "F", "", 610001038, kBufa},
      {'F', "L", "HH", 610001869, kIdF},
      {'F', "L", "22A7", 610001869, kIdF},
      {'L', "L", "HH", 0, ""},
      {'L', "L", "XX", 610001528,
       "4 Der Empfaenger im NutzdatenHeader enthaelt ein ungueltiges Landeskuerzel"},
      {'L', "F", "2201", 610001869, kIdL},
      {'C', "L", "CS", 0, ""},
      {'C', "L", "OP", 610001869,
       "4 Als Empfaenger im NutzdatenHeader ist der Wert 'CS' anzugeben"},
      {'C', "F", "CS", 610001869, kIdL},
      {'O', "L", "OP", 0, ""},
      {'O', "L", "CS", 610001869,
       "4 Als Empfaenger im NutzdatenHeader ist der Wert 'OP' anzugeben"},
      {'X', "Q", "nichts", 0,
       "1 Die Pruefung des Elements <Empfaenger> in den Nutzdaten ist deaktiviert"},
      {'Q', "F", "2201", 0,
       "3 Interner Fehler: Unbekannter Empfaengertyp im NutzdatenHeader erwartet"},
  };
  for (const auto& c : cases) {
    PipelineFixture f;
    IXUDaten& block = f.addBlock("T");
    block.setEmpfaengerId(c.id);
    block.setEmpfaenger(c.wert);
    EXPECT_EQ(CheckEmpfaenger(c.kind).run(f.flags(), block, f.context, f.results), c.expected)
        << c.kind << " " << c.id << " " << c.wert;
    const std::vector<std::string> expectedLines =
        c.line.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.line};
    EXPECT_EQ(f.log.lines(), expectedLines) << c.kind << " " << c.id << " " << c.wert;
  }
}

}  // namespace
}  // namespace vopa::ixu2
