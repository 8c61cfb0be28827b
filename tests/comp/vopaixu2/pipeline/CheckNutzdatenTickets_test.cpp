/*
 * Checks that the tickets of a transfer are unique and, where they end up in file names, hold
 * nothing a file name must not have. The characters are judged before uniqueness, so a pair of
 * equal tickets "A:1" is reported for its colon and not as a duplicate. Whether the characters
 * count at all depends on the number of blocks and on a flag of the transfer.
 */
#include "comp/vopaixu2/pipeline/CheckNutzdatenTickets.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/comp/vopaixu2/support/PipelineFixture.h"

namespace vopa::ixu2 {
namespace {

using ::testing::ElementsAre;
using testing::PipelineFixture;

const std::string kSammeldatenLine =
    "4 Bei Sammeldaten duerfen die Nutzdatentickets keine Zeichen enthalten, die in Dateinamen "
    "nicht zulaessig sind. Unzulaessig: <>?\":|\\/*";
const std::string kDateinameLine =
    "4 Nutzdatentickets, die Teil eines Dateinamens werden, duerfen keine Zeichen enthalten, die "
    "in Dateinamen nicht zulaessig sind. Unzulaessig: <>?\":|\\/*, Steuerzeichen und \"..\"";

struct TicketCase {
  std::vector<std::string> tickets;
  bool nachTicketBenannt;
  plugin2::iface::ResultCode expected;
  std::string line;  // the level-4 line, "" for none
};

TEST(CheckNutzdatenTickets, TicketsAreUniqueAndUsableWhereTheyNameAFile) {
  // Which line appears depends on the cause. Among several blocks "A:1" gives the Sammeldaten
  // line, while ".." and control characters give the file name line; with the flag set, a single
  // "C:x" gives the file name line as well. Empty tickets are compared like others, so two of them
  // are duplicates. A single dot, as in "Ticket-1.a", is allowed.
  const TicketCase cases[] = {
      {{"A", "B"}, false, 0, ""},
      {{"A:1", "B"}, false, 610301107, kSammeldatenLine},
      {{"A:1"}, false, 0, ""},
      {{"X", "X"}, false, 610001865, "4 Nutzdatenticket X kommt mehrfach vor"},
      {{"A:1", "A:1"}, false, 610301107, kSammeldatenLine},
      {{"B", "A:1", "A:1"}, false, 610301107, kSammeldatenLine},
      {{"", "B"}, false, 0, ""},
      {{"", ""}, false, 610001865, "4 Nutzdatenticket  kommt mehrfach vor"},
      {{"A", "B", "A"}, false, 610001865, "4 Nutzdatenticket A kommt mehrfach vor"},
      // Several blocks give file names of their tickets: no way out of the directory.
      {{"..", "B"}, false, 610301107, kDateinameLine},
      {{"a..b", "B"}, false, 610301107, kDateinameLine},
      {{"A\tB", "C"}, false, 610301107, kDateinameLine},
      {{"A\x7F", "C"}, false, 610301107, kDateinameLine},
      // One block names a file only when the PDFs are named after the tickets.
      {{"../etc/x"}, false, 0, ""},
      {{"../etc/x"}, true, 610301107, kDateinameLine},
      {{"C:x"}, true, 610301107, kDateinameLine},
      {{"a\nb"}, true, 610301107, kDateinameLine},
      {{"Ticket-1.a"}, true, 0, ""},
  };
  for (const auto& c : cases) {
    PipelineFixture f;
    f.flags().pdfNachTicketBenannt = c.nachTicketBenannt;
    f.addBlocks(c.tickets);
    EXPECT_EQ(CheckNutzdatenTickets().run(f.transfer, f.context, f.results), c.expected)
        << ::testing::PrintToString(c.tickets);
    // The opening line is logged in every run over usable blocks, also in one that fails
    // afterwards.
    std::vector<std::string> expectedLines{"1 NutzdatenTickets-Checks"};
    if (!c.line.empty()) expectedLines.push_back(c.line);
    EXPECT_EQ(f.log.lines(), expectedLines) << ::testing::PrintToString(c.tickets);
  }
}

TEST(CheckNutzdatenTickets, NeedsTheBlocksOfThePlugIn) {
  PipelineFixture none;
  none.blocks();
  EXPECT_EQ(CheckNutzdatenTickets().run(none.transfer, none.context, none.results), 610001032);
  // The opening line is absent here, so the blocks are looked for before anything else is logged.
  EXPECT_THAT(none.log.lines(), ElementsAre("4 Interner Fehler: Es liegen keine Nutzdaten vor"));

  PipelineFixture foreign;
  foreign.useForeignBlockList();
  EXPECT_EQ(CheckNutzdatenTickets().run(foreign.transfer, foreign.context, foreign.results),
            610001017);
}

}  // namespace
}  // namespace vopa::ixu2
