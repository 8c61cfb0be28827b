/*
 * Checks that the result list gives findings back unchanged, however it stores their texts. The
 * first test builds records from a small table, adds them by the two record calls and one by the
 * call with eleven separate parts, and compares the entries with copies kept beside the list. The
 * second adds 100000 distinct fields and samples a few by index.
 */
#include "host/sim/ResultList.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace vopa::hostsim {
namespace {

namespace iface = vopa::plugin2::iface;

struct Given {
  const char* name;
  std::string feld;
  std::string text;
  iface::NameValueList containerIndexWerte;
};

// The counter i varies the rest of the record with different periods: tickets repeat every 3, rule
// paths every 4, the alias every 5, while letzterIndex differs for each i. So repeated and new
// values, empty and filled ones, occur in changing combinations.
ResultRecord recordOf(const Given& given, int i) {
  ResultRecord record;
  record.setNutzdatenTicket("T" + std::to_string(i % 3));
  record.setFeld(given.feld);
  record.setLetzterIndex(std::to_string(i));
  record.setErsterIndex("1");
  record.setUsb(i % 2 == 0 ? "" : "2");
  record.setPrivateKennnummer(i % 5 == 0 ? "alias" : "");
  record.setVordruckZeilennummer("12");
  record.setContainerIndexWerte(given.containerIndexWerte);
  record.setRegelpfad("/regel/" + std::to_string(i % 4));
  record.setRegelId("R" + std::to_string(i % 4));
  record.setText(given.text);
  return record;
}

void expectSame(const iface::IResultRecord& read, const iface::IResultRecord& given) {
  EXPECT_EQ(read.getNutzdatenTicket(), given.getNutzdatenTicket());
  EXPECT_EQ(read.getFeld(), given.getFeld());
  EXPECT_EQ(read.getLetzterIndex(), given.getLetzterIndex());
  EXPECT_EQ(read.getErsterIndex(), given.getErsterIndex());
  EXPECT_EQ(read.getUsb(), given.getUsb());
  EXPECT_EQ(read.getPrivateKennnummer(), given.getPrivateKennnummer());
  EXPECT_EQ(read.getVordruckZeilennummer(), given.getVordruckZeilennummer());
  EXPECT_EQ(read.getContainerIndexWerte(), given.getContainerIndexWerte());
  EXPECT_EQ(read.getRegelpfad(), given.getRegelpfad());
  EXPECT_EQ(read.getRegelId(), given.getRegelId());
  EXPECT_EQ(read.getText(), given.getText());
}

// Each record reads back as it was given, whatever of its text the list keeps once for all and
// wherever its field lands among the chunks; the kinds and the order stay.
TEST(ResultList, ReadsEveryRecordBackAsGiven) {
  // 71689 bytes long: 70 * 1024 plus the 6 in front and the 3 behind.
  const std::string longFeld = "/A[1]/" + std::string(70 * 1024, 'x') + "[0]";
  const iface::NameValueList keys = {{"Schluessel", "1"}, {"Art", "b"}};
  // The last text is built with an explicit length of 10 because a plain literal would end at its
  // zero byte; that byte and the ! after it have to come back too.
  const std::vector<Given> rows = {
      {"text naming its field", "/A[0]/u0[0]", "Das Feld '$/K[1]/A[0]/u0[0]$' fehlt.", {}},
      {"field twice in the text", "/A[0]/B[0]", "/A[0]/B[0] und /A[0]/B[0]", keys},
      {"field at the text's start and end", "/F[1]", "/F[1]", {}},
      {"text without its field", "/A[0]/F[0]", "Der Wert ist zu gross.", keys},
      {"no field", "", "Der Block hat keinen Wert.", {}},
      {"empty text", "/A[0]/F[0]", "", {{"Schluessel", "2"}}},
      {"field beyond a chunk", longFeld, "Feld " + longFeld + " unbekannt", {}},
      {"non-ASCII and a zero byte", "/\xC3\x9C[1]", std::string("'/\xC3\x9C[1]'\0!", 10), keys},
  };
  ResultList list;
  std::vector<ResultRecord> given;
  std::vector<ResultKind> kinds;
  // Three rounds of the 8 rows give 24 records, so the same fields and texts are added again with
  // other index values.
  for (int round = 0; round < 3; ++round) {
    for (const Given& row : rows) {
      const int i = static_cast<int>(given.size());
      given.push_back(recordOf(row, i));
      if (i % 3 == 0) {
        list.addHinweis(given.back());
        kinds.push_back(ResultKind::kHinweis);
      } else {
        list.addFehler(given.back());
        kinds.push_back(ResultKind::kFehler);
      }
    }
  }
  const ResultRecord& r = given[1];
  // The call with separate parts records an error, so kFehler is expected for this 25th entry.
  list.addEintrag(r.getNutzdatenTicket(), r.getFeld(), r.getLetzterIndex(), r.getErsterIndex(),
                  r.getUsb(), r.getContainerIndexWerte(), r.getPrivateKennnummer(),
                  r.getVordruckZeilennummer(), r.getRegelpfad(), r.getRegelId(), r.getText());
  // r refers into given and may dangle once this push reallocates, so it must not be used
  // afterwards.
  given.push_back(r);
  kinds.push_back(ResultKind::kFehler);
  ASSERT_EQ(list.entries().size(), given.size());
  std::size_t at = 0;
  for (const ResultEntry& entry : list.entries()) {
    SCOPED_TRACE(rows[at % rows.size()].name);
    EXPECT_EQ(entry.kind, kinds[at]);
    expectSame(entry.record, given[at]);
    ++at;
  }
  EXPECT_EQ(at, given.size());
  // Valid positions end at the size less one; access one past them throws.
  EXPECT_THROW(list.entries().at(given.size()), std::out_of_range);
}

// Findings of many distinct fields fill many chunks; each keeps its own field and its text.
TEST(ResultList, KeepsManyDistinctFieldsApart) {
  ResultList list;
  constexpr int kCount = 100000;
  for (int i = 0; i < kCount; ++i) {
    const std::string feld = "/A[0]/u" + std::to_string(i) + "[0]";
    list.addEintrag("T", feld, "0", "0", "", {}, "", "", "", "feldUnbekannt",
                    "Das Feld '$/K[1]" + feld + "$' wird nicht unterstuetzt.");
  }
  ASSERT_EQ(list.size(), static_cast<std::size_t>(kCount));
  // Samples both ends, two neighbouring pairs and the middle; a mixed-up field would show in the
  // number inside it, which the text must repeat.
  for (const int i : {0, 1, 4095, 4096, 50000, kCount - 1}) {
    const std::string feld = "/A[0]/u" + std::to_string(i) + "[0]";
    const ResultEntry entry = list.entry(static_cast<std::size_t>(i));
    EXPECT_EQ(entry.record.getFeld(), feld);
    EXPECT_EQ(entry.record.getText(), "Das Feld '$/K[1]" + feld + "$' wird nicht unterstuetzt.");
  }
}

}  // namespace
}  // namespace vopa::hostsim
