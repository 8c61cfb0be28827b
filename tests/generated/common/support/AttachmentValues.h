#pragma once

#include <set>
#include <string>
#include <vector>

#include "tests/generated/common/support/ValidatorTestSupport.h"

// The attachments part as the tests of every dataset write it, and findings in short. The part is
// the same in every dataset ("/Anhaenge"), so are its blocks and the paths of its findings.
namespace vopa::generated::testing {

// The attachments part with the reply request "true" and one PDF attachment of 6 bytes.
Values oneAttachment();
// Attachment n ("/Anhaenge/Anhaenge/Anhang[n]/...") with those of its fields that are not empty.
Values attachment(int n, const std::string& name, const std::string& type,
                  const std::string& content, const std::string& size);
// A field of attachment n as the findings write it (the first occurrence without brackets).
std::string attachmentField(int n, const std::string& name);

// A finding in short: "F" or "H", the id and the reported field path with its occurrences.
std::string brief(const Finding& finding);
// The short findings of a run whose field path begins with the prefix, in the order filed.
std::vector<std::string> briefFindings(const ValidationRun& run, const std::string& prefix = "/");
// The short findings of a run filed under those ids, in the order filed.
std::vector<std::string> briefFindings(const ValidationRun& run,
                                       const std::set<std::string>& ruleIds);

}  // namespace vopa::generated::testing
