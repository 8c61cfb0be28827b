#pragma once

#include <string>

#include "generated/uenstanmeldungbe_3/Meta_vopa_uenstanmeldungbe_3.h"
#include "generated/uenstanmeldungbe_3/R_vopa_uenstanmeldungbe_3.h"
#include "generated/uenstanmeldungbe_3/XRValidator_vopa_uenstanmeldungbe_3.h"
#include "tests/generated/common/support/ValidatorTestSupport.h"

// The validator test support instantiated for UENSTAnmeldungBE_3, with its valid example block.
namespace vopa_uenstanmeldungbe_3::testing {

using namespace vopa::generated::testing;
using Support = ValidatorTestSupport<XRValidator_vopa_uenstanmeldungbe_3, R_vopa_uenstanmeldungbe_3,
                                     Meta_vopa_uenstanmeldungbe_3>;

// A complete return (a firm running one location at the current rate, statistics, the
// computation) without attachments; tests change or drop values of it.
Values gueltigeAnmeldung();
// The same under the name the tests of every dataset use (FrameDatasets.h).
inline Values validBlock() { return gueltigeAnmeldung(); }

// checkAll of the dataset's validator with the run's reference date at noon of that day.
ValidationRun checkOn(const Values& values, int year, int month, int day, int ruleKind = 3);

// A rule as its findings show it: rule path, rule id and message.
struct RuleText {
  const char* path;
  const char* id;
  const char* text;
};
// Its finding on the field (the path of the values, "/UENSTAnmeldungBE/BMG[2]/BMG_Name").
Finding error(const RuleText& rule, const std::string& field);
Finding hint(const RuleText& rule, const std::string& field);

}  // namespace vopa_uenstanmeldungbe_3::testing
