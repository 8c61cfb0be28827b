// The shared attachment rules and the structural checks of the attachments part in every dataset,
// through checkAll of its real validator on its own complete block: only the file-type rule's
// path names the dataset.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/generated/common/support/AttachmentCases.h"
#include "tests/generated/common/support/FrameDatasets.h"

namespace vopa::generated::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const std::string kRequested = "/Anhaenge/Anhaenge/Rueckmeldung/RueckmeldungGewuenscht";
// Asks for a reply. Tests add it where the reply rules would otherwise add findings of their own.
const Values kReply = {{kRequested, "true"}};

// The rule path is the one expectation that differs between datasets; it is handed on to the case
// table and to the expected findings.
struct AttachmentRow {
  const char* dataset;
  const char* fileTypeRulePath;
};
// GoogleTest finds this overload by argument-dependent lookup and shows the dataset in messages
// instead of the raw bytes of the row.
void PrintTo(const AttachmentRow& row, std::ostream* out) { *out << row.dataset; }

// The table is a function-local static, so the reference stays valid for the whole run and callers
// may keep it.
const std::vector<AttachmentRow>& attachmentRows() {
  static const std::vector<AttachmentRow> rows = {
      {"KTTAnmeldungHH_3", "/Anhaenge/Dateitypbeschraenkung_Anh_KTTAnmeldungHH"},
      {"KTTAnzeigeHH_3", "/Anhaenge/Dateitypbeschraenkung_Anh_KTTAnzeigeHH"},
      {"UENSTAnmeldungBE_3", "/Anhaenge/Dateitypbeschraenkung_Anh_UENSTAnmeldungBE"},
      {"UENSTAnzeigeBE_3", "/Anhaenge/Dateitypbeschraenkung_Anh_UENSTAnzeigeBE"},
      {"VGNAnmeldungBE_2", "/Anhaenge/Dateitypbeschraenkung_Anh_VGNAnmeldungBE"},
      {"VGNAnmeldungHB_2", "/Anhaenge/Dateitypbeschraenkung_Anh_VGNAnmeldungHB"},
      {"VGNAnmeldungHH_2", "/Anhaenge/Dateitypbeschraenkung_Anh_VGNAnmeldungHH"},
      {"VGNAnzeigeBE_3", "/Anhaenge/Dateitypbeschraenkung_Anh_VGNAnzeigeBE"},
      {"VGNAnzeigeHH_3", "/Anhaenge/Dateitypbeschraenkung_Anh_VGNAnzeigeHH"},
      {"WTBAnmeldungHB_2", "/Anhaenge/Dateitypbeschraenkung_Anh_WTBAnmeldungHB"},
  };
  return rows;
}

// The suites below run over these rows only, so a dataset without a row would go untested
// unnoticed; this test makes that a failure.
TEST(AttachmentRows, OneAttachmentRowPerDataset) {
  EXPECT_THAT(rowsNotMatchingDatasets(attachmentRows()), IsEmpty());
}

// Every case of a table on every dataset; the test is named after the dataset and the case's
// place in the table.
template <class Case>
struct DatasetCase {
  // Row and case are held by value, because the vectors that everyDatasetWith takes the cases from
  // are gone when the tests run.
  AttachmentRow row;
  Case c;
  std::size_t index;
};
template <class Case>
void PrintTo(const DatasetCase<Case>& param, std::ostream* out) {
  *out << param.row.dataset << ": " << param.c.name;
}
template <class Case>
struct DatasetCaseName {
  // The index restarts at 0 for each dataset, so the first case of VGNAnzeigeBE_3 is named
  // "VGNAnzeigeBE_3_0". The case's own name is left to PrintTo, since GoogleTest allows only
  // letters, digits and underscores here.
  std::string operator()(const ::testing::TestParamInfo<DatasetCase<Case>>& info) const {
    return std::string(info.param.row.dataset) + "_" + std::to_string(info.param.index);
  }
};

// Case cannot be deduced from the callable and is named by the caller. The callable gets the row
// because expected findings may contain the dataset's rule path.
template <class Case, class Cases>
std::vector<DatasetCase<Case>> everyDatasetWith(const Cases& cases) {
  std::vector<DatasetCase<Case>> result;
  for (const AttachmentRow& row : attachmentRows()) {
    const std::vector<Case> all = cases(row);
    for (std::size_t i = 0; i < all.size(); ++i) result.push_back({row, all[i], i});
  }
  return result;
}

class AttachmentFamilyOf : public ::testing::TestWithParam<DatasetCase<AttachmentCase>> {};

// Errors and hints asked for: the family's findings in the order the lists file them.
TEST_P(AttachmentFamilyOf, ReportsExactlyTheFamilysFindings) {
  const FrameDataset& dataset = frameDataset(GetParam().row.dataset);
  // The case's values are laid over a complete block, and only findings with the attachment rule
  // ids are compared, so the order among those is checked as well.
  EXPECT_EQ(
      findingsOf(dataset.check(dataset.validBlock() + GetParam().c.values), attachmentRuleIds()),
      GetParam().c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Datasets, AttachmentFamilyOf,
    ::testing::ValuesIn(everyDatasetWith<AttachmentCase>([](const AttachmentRow& row) {
      return attachmentCases(row.fileTypeRulePath);
    })),
    DatasetCaseName<AttachmentCase>());

class AttachmentStructureOf
    : public ::testing::TestWithParam<DatasetCase<AttachmentStructureCase>> {};

TEST_P(AttachmentStructureOf, ReportsExactlyTheAttachmentFindings) {
  const FrameDataset& dataset = frameDataset(GetParam().row.dataset);
  const AttachmentStructureCase& c = GetParam().c;
  // Kind 3 brings errors and hints together. No filter by rule id follows, so a finding from
  // elsewhere in the block would fail the case too.
  const std::vector<std::string> found =
      briefFindings(dataset.check(dataset.validBlock() + c.values, 3));
  if (c.ordered) {
    EXPECT_EQ(found, c.expected);
  } else {
    // Order is ignored here but the match is still exact: a missing, extra or duplicated finding
    // fails.
    EXPECT_THAT(found, ::testing::UnorderedElementsAreArray(c.expected));
  }
}

// The structural cases are the same for every dataset, so the callable ignores its row.
INSTANTIATE_TEST_SUITE_P(Datasets, AttachmentStructureOf,
                         ::testing::ValuesIn(everyDatasetWith<AttachmentStructureCase>(
                             [](const AttachmentRow&) { return attachmentStructureCases(); })),
                         DatasetCaseName<AttachmentStructureCase>());

class AttachmentsOf : public ::testing::TestWithParam<AttachmentRow> {
 protected:
  const FrameDataset& dataset() const { return frameDataset(GetParam().dataset); }
  // Builds the expected finding with the current dataset's file-type rule path, so that one
  // expectation serves all rows.
  Finding finding(const char* ruleId, const std::string& field) const {
    return attachmentFinding(ruleId, field, GetParam().fileTypeRulePath);
  }
};

// The number goes into the designation, "Beleg1.pdf" and "Beleg2.pdf", which keeps several
// attachments from breaking the unique index on that field.
Values pdf(int n, const std::string& size = "9") {
  return attachment(n, "Beleg" + std::to_string(n) + ".pdf", "application/pdf", "JVBERi0xLjQK",
                    size);
}

// The file-type rule files under the dataset's own path; the notice is the family's one hint, so
// a hints-only run gives it alone and an errors-only run never.
TEST_P(AttachmentsOf, TheFileTypeRuleNamesTheDatasetAndTheNoticeIsAHint) {
  const Values image =
      dataset().validBlock() + kReply + attachment(1, "a.png", "image/png", "QUJD", "3");
  // The file-type finding is an error, so it must appear both when errors alone are asked for (0)
  // and together with hints (3).
  for (const int ruleKind : {0, 3}) {
    SCOPED_TRACE(ruleKind);
    EXPECT_THAT(findingsOf(dataset().check(image, ruleKind), "Anhaenge_16"),
                ElementsAre(finding("Anhaenge_16", attachmentField(1, "Dateityp"))));
  }
  EXPECT_THAT(findingsOf(dataset().check(image, 1), attachmentRuleIds()),
              ElementsAre(finding("Anhaenge_9", attachmentField(1, "Dateibezeichnung"))));
  EXPECT_THAT(findingsOf(dataset().check(image, 0), attachmentRuleIds()),
              ElementsAre(finding("Anhaenge_16", attachmentField(1, "Dateityp"))));

  // Two attachments still give a single notice, and the errors-only run gives none.
  const Values two = dataset().validBlock() + pdf(1) + pdf(2) + kReply;
  EXPECT_THAT(findingsOf(dataset().check(two, 0), "Anhaenge_9"), IsEmpty());
  const std::vector<Finding> hints = findingsOf(dataset().check(two, 1), "Anhaenge_9");
  ASSERT_EQ(hints.size(), 1u);
  EXPECT_FALSE(hints[0].isError);
  EXPECT_EQ(hints[0].rulePath, "/Anhaenge/Anhaenge/Verarbeitung_Anhaenge_HW");
  // The length is counted in bytes, not characters. Together with the start and end below it pins
  // the long text without repeating it, so any edit to the message has to update this number.
  EXPECT_EQ(hints[0].text.size(), 1711u);
  EXPECT_THAT(hints[0].text,
              ::testing::AllOf(::testing::StartsWith("Ihre Anhänge werden auf den Servern der "
                                                     "Finanzverwaltung automatisiert"),
                               ::testing::EndsWith("Bitte verwahren Sie daher weiterhin das "
                                                   "Original.")));
}

// The reply rules stand in the document-level list, so they fire also for data without the
// dataset's own part.
TEST_P(AttachmentsOf, TheReplyRulesNeedNoOtherPart) {
  // No dataset block is added, only one attachment without a reply request. Both rules file on the
  // request field, and Anhaenge_21 must come before Anhaenge_15.
  EXPECT_THAT(
      briefFindings(dataset().check(attachment(1, "a.pdf", "application/pdf", "QUJD", "3"), 0),
                    attachmentRuleIds()),
      ElementsAre("F Anhaenge_21 " + kRequested, "F Anhaenge_15 " + kRequested));
  // The opposite case: a reply request without an attachment is reported on the content of
  // attachment 1, although that attachment does not exist in the data.
  EXPECT_THAT(findingsOf(dataset().check(kReply, 3), "Anhaenge_2"),
              ElementsAre(finding("Anhaenge_2", attachmentField(1, "Dateiinhalt"))));
}

TEST_P(AttachmentsOf, TheTotalRuleReportsItsMessageOnTheFirstSize) {
  Values values = dataset().validBlock();
  // Nineteen sizes of 2000000 and one of 700001 add up to 38700001. The error is expected on
  // attachment 1, not on the last one that completes the sum.
  for (int n = 1; n <= 20; ++n) values = values + pdf(n, n == 20 ? "700001" : "2000000");
  EXPECT_THAT(findingsOf(dataset().check(values + kReply, 0), "Anhaenge_11"),
              ElementsAre(finding("Anhaenge_11", attachmentField(1, "Dateigroesse"))));
}

// The structural checks run under every kind, but only a run that asks for errors files what
// they find.
TEST_P(AttachmentsOf, OnlyARunAskingForErrorsFilesTheStructuralFindings) {
  // Both attachments are designated "a", so the unique index is broken on each of them, and the
  // second also has an empty type.
  const Values values = dataset().validBlock() +
                        attachment(1, "a", "application/pdf", "JVBERi0xLjQK", "9") +
                        attachment(2, "a", "", "JVBERi0xLjQK", "9") + kReply;
  const std::vector<std::string> expected = {
      "uniqueIndex " + attachmentField(1, "Dateibezeichnung"),
      "uniqueIndex " + attachmentField(2, "Dateibezeichnung"),
      "mandatoryField " + attachmentField(2, "Dateityp")};
  for (const int ruleKind : {0, 1, 2, 3}) {
    SCOPED_TRACE(ruleKind);
    std::vector<std::string> formal;
    // The other findings of the run, such as those of the attachment rules, depend on the kind and
    // are left out of the comparison.
    for (const Finding& f : dataset().check(values, ruleKind).findings) {
      if (f.ruleId == "mandatoryField" || f.ruleId == "uniqueIndex") {
        formal.push_back(f.ruleId + " " + f.field);
      }
    }
    // Kinds 0 and 3 ask for errors and must give all three findings; kinds 1 and 2 must give none.
    EXPECT_THAT(formal, ::testing::UnorderedElementsAreArray(ruleKind == 0 || ruleKind == 3
                                                                 ? expected
                                                                 : std::vector<std::string>{}));
  }
}

// The content of an attachment is passed on unchecked by the formal check of a run: any length,
// line breaks included; a designation over its 50 characters is refused there.
TEST_P(AttachmentsOf, TheFormalCheckPassesAttachmentContentUnchecked) {
  const Values values =
      dataset().validBlock() + kReply +
      attachment(1, "Aufstellvertrag", "application/pdf", std::string(200, 'Q') + "\nQUJD", "");
  // The whole list is empty, not just the part for the content field, so neither the line break
  // nor the empty size may cause an error.
  EXPECT_THAT(dataset().check(values, 0).findings, IsEmpty());
  const ValidationRun tooLong = dataset().check(
      with(values, "/Anhaenge/Anhaenge/Anhang[1]/Dateibezeichnung", std::string(51, 'a')), 0);
  // The 51 characters are one over the limit. Exactly one finding means that the overlong
  // designation is not reported a second time by another check.
  ASSERT_EQ(tooLong.findings.size(), 1u);
  EXPECT_EQ(tooLong.findings[0].field, attachmentField(1, "Dateibezeichnung"));
}

INSTANTIATE_TEST_SUITE_P(Datasets, AttachmentsOf, ::testing::ValuesIn(attachmentRows()),
                         DatasetName());

}  // namespace
}  // namespace vopa::generated::testing
