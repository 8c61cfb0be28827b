#include "tests/generated/kttanzeigehh_3/support/DatasetTestSupport.h"

#include <gtest/gtest.h>

namespace vopa_kttanzeigehh_3::testing {

Values validNotification() {
  const std::string root = "/Anzeige_der_KTT";
  const std::string operatorPath = root + "/Betreiber/NNatPers";
  return {
      {root + "/Finanzamt", "2210"},
      {root + "/StNr", "2210052384717"},
      {root + "/BehBet/Anrede", "5"},
      {root + "/BehBet/Name", "Gästehaus Elbblick"},
      {root + "/BehBet/Strasse", "Große Elbstraße"},
      {root + "/BehBet/HNr", "145"},
      {root + "/BehBet/Plz", "22767"},
      {operatorPath + "/AnredeId", "5"},
      {operatorPath + "/Firmenname", "Hotel Elbblick GmbH"},
      {operatorPath + "/Inlandsadresse/Str", "Elbchaussee"},
      {operatorPath + "/Inlandsadresse/HausNr", "118"},
      {operatorPath + "/Inlandsadresse/Plz", "22763"},
      {operatorPath + "/Inlandsadresse/Ort", "Hamburg"},
      {root + "/GrundAnzeige/Beginn/DatumT", "01.03.2025"},
  };
}

std::vector<std::string> shortFindings(const ValidationRun& run, const std::set<std::string>& ids) {
  std::vector<std::string> result;
  for (const Finding& f : findingsOf(run, ids)) {
    result.push_back((f.isError ? "F " : "H ") + f.ruleId + " " + f.field);
  }
  return result;
}

void PrintTo(const Case& row, std::ostream* out) { *out << row.name; }

void expectMessages(const std::vector<Message>& messages) {
  for (const Message& message : messages) {
    SCOPED_TRACE(message.ruleId);
    const std::vector<Finding> findings =
        findingsOf(Support::check(message.values), message.ruleId);
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].rulePath, message.rulePath);
    EXPECT_EQ(findings[0].text, message.text);
    EXPECT_EQ(findings[0].isError, message.isError);
  }
}

}  // namespace vopa_kttanzeigehh_3::testing
