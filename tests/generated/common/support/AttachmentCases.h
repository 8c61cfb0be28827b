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

// A case of the attachments part with every finding of the run in short (brief), the structural
// checks' among them: what the structural checks mark takes no part in the rules after them.
struct AttachmentStructureCase {
  std::string name;
  Values values;
  std::vector<std::string> expected;
  // Whether the findings come in that order, else in any.
  bool ordered = false;
};
void PrintTo(const AttachmentStructureCase& row, std::ostream* out);

// Sizes at and about both limits, types in other letter case, each field missing, repeated and
// missing names, the reply part missing, incomplete or refusing, no attachment.
std::vector<AttachmentStructureCase> attachmentStructureCases();

}  // namespace vopa::generated::testing
