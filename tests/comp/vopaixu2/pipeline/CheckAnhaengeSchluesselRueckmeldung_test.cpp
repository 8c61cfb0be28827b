/*
 * Checks the step that examines the public key given for feedback on attachments: the text must be
 * valid base64, and the host must accept the decoded bytes as a key. Each test puts the value into
 * a block, runs the step and compares both the result code and the exact log, since different
 * causes can share a code.
 */
#include "comp/vopaixu2/pipeline/CheckAnhaengeSchluesselRueckmeldung.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/comp/vopaixu2/support/PipelineFixture.h"

namespace vopa::ixu2 {
namespace {

using testing::PipelineFixture;

// Log lines name the element with an index at each level; this is the written form of the path
// used below with the indices {1, 1, 1, 1}.
const std::string kElement = "/Anhaenge[1]/Anhaenge[1]/Rueckmeldung[1]/SchluesselRueckmeldung[1]";

struct KeyCase {
  std::string wert;
  plugin2::iface::ResultCode expected;
  std::string line;  // "" for none
};

TEST(CheckAnhaengeSchluesselRueckmeldung, TheKeyMustBeBase64OfAKeyTheHostAccepts) {
  // Whitespace around a key is ignored and an empty value passes like no key. "QUJDRA==" is
  // well-formed base64 that the host rejects, while "QUJDR" with its five characters already fails
  // to decode; only the log line tells these two apart.
  const KeyCase cases[] = {
      // A DER SEQUENCE holding one INTEGER: what the stand-in host accepts as a key.
      {"MAMCAQA=", 0, ""},
      {" \tMAMCAQA=\r\n", 0, ""},
      {"", 0, ""},
      {"QUJDRA==", 610001048,
       "4 Das Element " + kElement + " enthaelt keinen gueltigen oeffentlichen Schluessel"},
      {"QUJDR", 610001048,
       "4 Der Inhalt des Elements " + kElement +
           " liegt nicht in einer gueltigen Base64-Kodierung vor: Invalid source, size is not a "
           "multiple of 4"},
  };
  for (const auto& c : cases) {
    PipelineFixture f;
    IXUDaten& block = f.addBlock("T");
    block.addWert(
        IXUIdentifier("/Anhaenge/Anhaenge/Rueckmeldung/SchluesselRueckmeldung", {1, 1, 1, 1}),
        c.wert);
    EXPECT_EQ(CheckAnhaengeSchluesselRueckmeldung().run(f.flags(), block, f.context, f.results),
              c.expected)
        << c.wert;
    const std::vector<std::string> expectedLines =
        c.line.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.line};
    EXPECT_EQ(f.log.lines(), expectedLines) << c.wert;
  }
}

TEST(CheckAnhaengeSchluesselRueckmeldung, ABlockWithoutTheKeyDoesNotAskTheHost) {
  PipelineFixture f;
  // The same setting makes the check of a key impossible in the next test, so the success here
  // shows that the step does not need the host for a block without a key.
  f.environment.setOffered(6, false);
  IXUDaten& block = f.addBlock("T");
  block.addWert(IXUIdentifier("/Anhaenge/Anhaenge/Anhang/Dateiname", {1, 1, 1, 1}), "a.pdf");
  EXPECT_EQ(CheckAnhaengeSchluesselRueckmeldung().run(f.flags(), block, f.context, f.results), 0);
  EXPECT_TRUE(f.log.lines().empty());
}

TEST(CheckAnhaengeSchluesselRueckmeldung, AKeyCannotBeCheckedWithoutTheHostsChecker) {
  PipelineFixture f;
  f.environment.setOffered(6, false);
  IXUDaten& block = f.addBlock("T");
  block.addWert(
      IXUIdentifier("/Anhaenge/Anhaenge/Rueckmeldung/SchluesselRueckmeldung", {1, 1, 1, 1}),
      "MAMCAQA=");
  // The key is one that passes above, so the failure comes from the host alone. The code differs
  // from that of a bad key.
  EXPECT_EQ(CheckAnhaengeSchluesselRueckmeldung().run(f.flags(), block, f.context, f.results),
            610001032);
  EXPECT_EQ(f.log.lines(),
            std::vector<std::string>{"4 Das Element " + kElement +
                                     " kann mit der vorliegenden Version des VOPA-Kerns nicht "
                                     "geprueft werden"});
}

}  // namespace
}  // namespace vopa::ixu2
