// The yes and no values of this dataset's fields under the display information of a run; the
// formats every dataset's tables give are checked in tests/generated/common/FieldFormats_test.cpp.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "generated/uenstanzeigebe_3/MetaTabellen.h"
#include "kalvorrules/meta/FormatDefinitionFactory.h"
#include "tests/generated/common/support/MetaTableLookup.h"
#include "tests/kalvorrules/formats/FormatCheckRun.h"

namespace vopa_uenstanzeigebe_3 {
namespace {

using namespace kalvorrules_54_0;

std::unique_ptr<IFormatDefinition> formatOf(std::string_view uniqueName) {
  const MetaFeldDef& f = vopa::generated::testing::fieldNamed(kTabellen, uniqueName);
  return createCheckedFormatDefinition(f.feldtyp, f.formatParameter, {});
}

// The display information of a run may name other yes and no values.
TEST(FeldFormateUENSTAnzeigeBE, YesAndNoValuesFollowTheDisplayInformation) {
  const auto info =
      kalvorrules_54_0::testing::information({{"WertWahr", "J"}, {"WertFalsch", "N"}});
  const struct {
    const char* feld;
    const char* wert;
    std::int32_t ergebnis;
  } rows[] = {
      {"Beginn_j", "J", 0},
      {"Beratung_j_n", "J", 0},
      {"Beratung_j_n", "N", 0},
      {"RueckmeldungGewuenscht", "N", 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.feld) + " = " + row.wert);
    const auto format = formatOf(row.feld);
    kalvorrules_54_0::testing::FormatCheckRun run(info);
    EXPECT_EQ(run.check(*format, row.wert), row.ergebnis) << run.lastKey();
  }
}

}  // namespace
}  // namespace vopa_uenstanzeigebe_3
