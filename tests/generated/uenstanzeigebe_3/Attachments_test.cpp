// The uniqueness rule of the attachments run without the structural checks before it; the cases
// of every dataset are in tests/generated/common/Attachments_test.cpp.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/generated/common/support/AttachmentCases.h"
#include "tests/generated/uenstanzeigebe_3/support/DatasetTestSupport.h"

namespace vopa_uenstanzeigebe_3::testing {
namespace {

const Values kRueckmeldung{{"/Anhaenge/Anhaenge/Rueckmeldung/RueckmeldungGewuenscht", "true"}};

// Two equal names never reach the uniqueness rule through a transfer: the structural check makes
// both not applicable first. Run after the formal check but without the structural checks, the
// rule gives one finding on the first attachment's name, however many repeat.
class NurBezeichnungEindeutig final : public kalvorrules_54_0::IValidatorIntern {
 public:
  void runVkRegeln(vopa::generated::Controller&) const override {}
  void runRegeln(vopa::generated::Controller& controller,
                 const kalvorrules_54_0::ValidationParameters&) const override {
    vopa::generated::attachment_rules::bezeichnungEindeutig(controller, {1});
  }
};

TEST(AnhaengeUENSTAnzeigeBE, EqualNamesGiveOneFindingWithoutTheStructuralCheck) {
  const Finding doppelt = attachmentFinding("Anhaenge_1", attachmentField(1, "Dateibezeichnung"),
                                            R_vopa_uenstanzeigebe_3::kFileTypeRulePath);
  const struct {
    std::vector<std::string> namen;
    std::vector<Finding> erwartet;
  } rows[] = {
      {{"a", "b"}, {}},
      {{"a", "a"}, {doppelt}},
      {{"a", "b", "a", "a"}, {doppelt}},
      {{"a", "A"}, {}},
  };
  const NurBezeichnungEindeutig regel;
  for (const auto& row : rows) {
    Values werte = kRueckmeldung;
    for (std::size_t n = 0; n < row.namen.size(); ++n) {
      werte =
          werte + attachment(static_cast<int>(n) + 1, row.namen[n], "application/pdf", "QUJD", "3");
    }
    const auto& meta = *Meta_vopa_uenstanzeigebe_3::instance()->getMetaDataValidierung();
    EXPECT_EQ(findingsOf(checkRuleSet(regel, meta, werte), attachmentRuleIds()), row.erwartet)
        << ::testing::PrintToString(row.namen);
  }
}

}  // namespace
}  // namespace vopa_uenstanzeigebe_3::testing
