#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "kalvorrules/core/IXRValidator.h"
#include "tests/generated/common/support/ValidatorTestSupport.h"

// The rows a dataset's rule family tables are written in, and the check of a row that expects one
// message, for the tests of every dataset.
namespace vopa::generated::testing {

// One row of a rule family's table: the values, the short findings of the family's ids (brief),
// the rule kind of the run.
struct Case {
  const char* name;
  Values values;
  std::vector<std::string> expected;
  int ruleKind = 3;
};
void PrintTo(const Case& row, std::ostream* out);

// A rule that fires once on the values (errors and hints asked), under its path, with its text,
// as error or hint.
struct Message {
  const char* ruleId;
  Values values;
  std::string rulePath;
  std::string text;
  bool isError = true;
};
// Runs each row through the validator and checks its one finding.
void expectMessages(kalvorrules_54_0::IXRValidator& validator,
                    const std::vector<Message>& messages);

// A rule as its findings show it: rule path, rule id and message.
struct RuleText {
  const char* path;
  const char* id;
  const char* text;
};
// Its finding on the field, the path of the values ("/UENSTAnmeldungBE/BMG[2]/BMG_Name").
Finding error(const RuleText& rule, const std::string& field);
Finding hint(const RuleText& rule, const std::string& field);

}  // namespace vopa::generated::testing
