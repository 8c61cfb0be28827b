#pragma once

#include <set>
#include <string>

#include "tests/generated/common/support/ValidatorTestSupport.h"

// The attachments part as the tests of every dataset write it, and the findings of the shared
// attachment rules (generated/common/AttachmentRules.h), so that a dataset's tests state only its
// cases.
namespace vopa::generated::testing {

// The attachments part with the reply request "true".
Values replyRequested();
// Attachment n ("/Anhaenge/Anhaenge/Anhang[n]/...") with those of its fields that are not empty.
Values attachment(int n, const std::string& name, const std::string& type,
                  const std::string& content, const std::string& size);
// A field of attachment n as the findings write it (the first occurrence without brackets).
std::string attachmentField(int n, const std::string& name);

// The ids of the shared attachment rules.
std::set<std::string> attachmentRuleIds();
// The finding of a shared attachment rule on the field: its rule path, message and kind; the
// file-type rule "Anhaenge_16" stands under the dataset's own path. Throws std::out_of_range for
// an id outside the family.
Finding attachmentFinding(const std::string& ruleId, const std::string& field,
                          const std::string& fileTypeRulePath);

}  // namespace vopa::generated::testing
