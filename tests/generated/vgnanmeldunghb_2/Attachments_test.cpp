// The attachment rules and structural checks of the Bremen return through checkAll of its real
// validator: the shared rules with this dataset's file-type rule path, run from its lists. Each
// case states the attachments as (name, type, size) and expects the findings on "/Anhaenge". A
// value a structural check has marked takes no part in the rules after it: repeated names give
// no "Anhaenge_1" beside their "uniqueIndex", a missing type no "Anhaenge_3".

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/generated/vgnanmeldunghb_2/support/DatasetTestSupport.h"

namespace vopa_vgnanmeldunghb_2 {
namespace {

using namespace testing;

struct Attachment {
  const char* name;  // "" leaves the name out
  const char* type;  // "" leaves the type out
  const char* size;
};

const std::string kList = "/Anhaenge/Anhaenge";
const std::string kReply = kList + "/Rueckmeldung/RueckmeldungGewuenscht";

std::string at(std::size_t n, const char* field) {
  return kList + "/Anhang" + (n == 1 ? "" : "[" + std::to_string(n) + "]") + "/" + field;
}

// The valid return with the attachments, each with a content, and the reply request (none for a
// null one).
Values withAttachments(const std::vector<Attachment>& attachments, const char* reply = "true") {
  Values values = gueltigeAnmeldung();
  if (reply != nullptr) values.push_back({kReply, reply});
  for (std::size_t i = 0; i < attachments.size(); ++i) {
    const Attachment& a = attachments[i];
    if (*a.name != '\0') values.push_back({at(i + 1, "Dateibezeichnung"), a.name});
    if (*a.type != '\0') values.push_back({at(i + 1, "Dateityp"), a.type});
    values.push_back({at(i + 1, "Dateiinhalt"), "JVBERi0xLjQK"});
    values.push_back({at(i + 1, "Dateigroesse"), a.size});
  }
  return values;
}

std::vector<std::string> attachmentFindings(const ValidationRun& run) {
  std::vector<std::string> result;
  for (const Finding& f : run.findings) {
    if (f.field.starts_with("/Anhaenge")) result.push_back(f.ruleId + " " + f.field);
  }
  return result;
}

const char* const kPdf = "application/pdf";

TEST(VgnHbAttachments, ReportsExactlyTheAttachmentFindingsOfEachCase) {
  const std::string notice = "Anhaenge_9 " + at(1, "Dateibezeichnung");
  const struct {
    const char* name;
    Values values;
    std::vector<std::string> expected;
  } rows[] = {
      {"one pdf", withAttachments({{"Liste", kPdf, "100"}}), {notice}},
      {"10 MiB and one byte",
       withAttachments({{"Liste", kPdf, "10485761"}}),
       {"Anhaenge_10 " + at(1, "Dateigroesse"), notice}},
      {"the type in capitals",
       withAttachments({{"Liste", "APPLICATION/PDF", "100"}}),
       {"Anhaenge_16 " + at(1, "Dateityp"), notice}},
      {"three alike",
       withAttachments({{"a", kPdf, "1"}, {"a", kPdf, "1"}, {"a", kPdf, "1"}}),
       {"uniqueIndex " + at(1, "Dateibezeichnung"), "uniqueIndex " + at(2, "Dateibezeichnung"),
        "uniqueIndex " + at(3, "Dateibezeichnung"), notice}},
      {"two without a name are no duplicates",
       withAttachments({{"", kPdf, "1"}, {"", kPdf, "1"}}),
       {"mandatoryField " + at(1, "Dateibezeichnung"),
        "mandatoryField " + at(2, "Dateibezeichnung"), notice}},
      {"a name without a type",
       withAttachments({{"Liste", "", "1"}}),
       {"mandatoryField " + at(1, "Dateityp"), notice}},
      {"the reply not wanted",
       withAttachments({{"Liste", kPdf, "1"}}, "false"),
       {"Anhaenge_21 " + kReply, notice}},
      {"no reply part",
       withAttachments({{"Liste", kPdf, "1"}}, nullptr),
       {"Anhaenge_21 " + kReply, "Anhaenge_15 " + kReply, notice}},
      {"the reply part alone", withAttachments({}), {"Anhaenge_2 " + at(1, "Dateiinhalt")}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_THAT(attachmentFindings(Support::check(row.values)),
                ::testing::UnorderedElementsAreArray(row.expected));
  }
}

TEST(VgnHbAttachments, TheFileTypeRuleCarriesThisDatasetsPathAndTheNoticeIsAHint) {
  const ValidationRun run = Support::check(withAttachments({{"Bild", "image/png", "1"}}));
  const std::vector<Finding> type = findingsOf(run, "Anhaenge_16");
  ASSERT_EQ(type.size(), 1u);
  EXPECT_EQ(type[0].rulePath, "/Anhaenge/Dateitypbeschraenkung_Anh_VGNAnmeldungHB");
  const std::vector<Finding> notice = findingsOf(run, "Anhaenge_9");
  ASSERT_EQ(notice.size(), 1u);
  EXPECT_FALSE(notice[0].isError);
  EXPECT_EQ(findingsOf(Support::check(withAttachments({{"Bild", kPdf, "1"}}), 0), "Anhaenge_9"),
            std::vector<Finding>{});
}

}  // namespace
}  // namespace vopa_vgnanmeldunghb_2
