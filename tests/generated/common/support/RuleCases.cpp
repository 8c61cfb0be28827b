/*
 * Checks rules that must fire exactly once on given values, and builds the expected findings of a
 * rule as error or hint, which differ only in the flag.
 */
#include "tests/generated/common/support/RuleCases.h"

#include <gtest/gtest.h>

namespace vopa::generated::testing {

void PrintTo(const Case& row, std::ostream* out) { *out << row.name; }

void expectMessages(kalvorrules_54_0::IXRValidator& validator,
                    const std::vector<Message>& messages) {
  for (const Message& message : messages) {
    SCOPED_TRACE(message.ruleId);
    const std::vector<Finding> findings =
        findingsOf(checkWith(validator, message.values), message.ruleId);
    // Guards the access to findings[0] below. Being fatal, it also leaves the function, so later
    // rows are not run once a row has no finding or several.
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].rulePath, message.rulePath);
    EXPECT_EQ(findings[0].text, message.text);
    EXPECT_EQ(findings[0].isError, message.isError);
  }
}

Finding error(const RuleText& rule, const std::string& field) {
  return {rule.path, rule.id, field, rule.text, true};
}

Finding hint(const RuleText& rule, const std::string& field) {
  return {rule.path, rule.id, field, rule.text, false};
}

}  // namespace vopa::generated::testing
