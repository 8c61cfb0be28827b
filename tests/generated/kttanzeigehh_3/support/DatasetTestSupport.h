#pragma once

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "generated/kttanzeigehh_3/Meta_vopa_kttanzeigehh_3.h"
#include "generated/kttanzeigehh_3/R_vopa_kttanzeigehh_3.h"
#include "generated/kttanzeigehh_3/XRValidator_vopa_kttanzeigehh_3.h"
#include "tests/generated/common/support/ValidatorTestSupport.h"

// The validator test support instantiated for KTTAnzeigeHH_3, with its valid example block and
// the rows its family tables share.
namespace vopa_kttanzeigehh_3::testing {

using namespace vopa::generated::testing;
using Support = ValidatorTestSupport<XRValidator_vopa_kttanzeigehh_3, R_vopa_kttanzeigehh_3,
                                     Meta_vopa_kttanzeigehh_3>;

// A complete notification without attachments: a firm as operator with a domestic address, one
// business and the start date. Tests change or drop values of it.
Values validNotification();
// The same under the name the tests of every dataset use (FrameDatasets.h).
inline Values validBlock() { return validNotification(); }

// The findings filed under those ids in short, in the order filed: "F " or "H ", the id, the
// reported field.
std::vector<std::string> shortFindings(const ValidationRun& run, const std::set<std::string>& ids);

// One row of a rule family's table: the values, the short findings of the family's ids, the
// rule kind of the run.
struct Case {
  const char* name;
  Values values;
  std::vector<std::string> expected;
  int ruleKind = 3;
};
void PrintTo(const Case& row, std::ostream* out);

// A rule that fires once on the values, under its path, with its text, as error or hint.
struct Message {
  const char* ruleId;
  Values values;
  const char* rulePath;
  std::string text;
  bool isError = true;
};
// Runs each row (errors and hints asked) and checks its one finding.
void expectMessages(const std::vector<Message>& messages);

}  // namespace vopa_kttanzeigehh_3::testing
