#pragma once

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "tests/generated/common/support/AttachmentValues.h"
#include "tests/generated/common/support/ValidatorTestSupport.h"

// The cases of the shared attachment rules (generated/common/AttachmentRules.h) with the findings
// they give, for every dataset that carries the attachments part: only the file-type rule's path
// names the dataset. A dataset's test runs each case on its own complete block.
namespace vopa::generated::testing {

// The ids of the nine plausibility rules of the family.
std::set<std::string> attachmentRuleIds();

// The finding of a rule of the family on a field, with the rule's path and message;
// fileTypeRulePath is the dataset's "/Anhaenge/Dateitypbeschraenkung_Anh_<Datenart>".
Finding attachmentFinding(const std::string& ruleId, const std::string& field,
                          const std::string& fileTypeRulePath);

struct AttachmentCase {
  std::string name;
  Values values;
  // The family's findings where errors and hints are asked for, in the order the lists file them.
  std::vector<Finding> expected;
};
void PrintTo(const AttachmentCase& row, std::ostream* out);

// Sizes at and above both limits, the file type, incomplete attachments, names differing in case,
// the reply part missing, or without attachments, or with the request "false".
std::vector<AttachmentCase> attachmentCases(const std::string& fileTypeRulePath);

}  // namespace vopa::generated::testing
