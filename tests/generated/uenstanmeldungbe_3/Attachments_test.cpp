// The attachment rules and structural checks of the return through checkAll of its real
// validator: the shared rules with this dataset's file-type rule path, in its lists.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/generated/uenstanmeldungbe_3/support/DatasetTestSupport.h"

namespace vopa_uenstanmeldungbe_3 {
namespace {

using namespace testing;

const std::string kGruppe = "/Anhaenge/Anhaenge";
const std::string kGewuenscht = kGruppe + "/Rueckmeldung/RueckmeldungGewuenscht";

// The field of attachment n as the block and the findings write it.
std::string anhangAt(int n, const std::string& feld) {
  // The first attachment is written without an index: n = 1 gives
  // /Anhaenge/Anhaenge/Anhang/Dateityp and n = 2 gives /Anhaenge/Anhaenge/Anhang[2]/Dateityp.
  // Values and expected findings both use this form, so they match as text.
  return kGruppe + "/Anhang" + (n == 1 ? std::string() : "[" + std::to_string(n) + "]") + "/" +
         feld;
}

// Attachment n with those of its fields that are not empty; the size stands for what the
// processing step writes before validation.
Values anhang(int n, const std::string& bezeichnung, const std::string& typ,
              const std::string& groesse = "9") {
  // An empty name or type leaves the field out instead of writing an empty value, which is how the
  // missing-name case arises. Content and size are always written, and the size is a free text
  // beside the content, so the limits can be tested without large data.
  Values werte;
  if (!bezeichnung.empty()) werte.push_back({anhangAt(n, "Dateibezeichnung"), bezeichnung});
  if (!typ.empty()) werte.push_back({anhangAt(n, "Dateityp"), typ});
  werte.push_back({anhangAt(n, "Dateiinhalt"), "JVBERi0xLjQK"});
  werte.push_back({anhangAt(n, "Dateigroesse"), groesse});
  return werte;
}
// The number goes into the name, as in Beleg1.pdf and Beleg2.pdf, so several attachments do not
// trip the uniqueness check by accident.
Values pdf(int n, const std::string& groesse = "9") {
  return anhang(n, "Beleg" + std::to_string(n) + ".pdf", "application/pdf", groesse);
}
const Values kRueckmeldungTrue{{kGewuenscht, "true"}};

// The findings on the attachments part in short, in the order filed.
std::vector<std::string> anhangBefunde(const ValidationRun& run) {
  std::vector<std::string> result;
  for (const Finding& f : run.findings) {
    // Findings on other parts of the return are dropped, so the rows need to list only what
    // concerns the attachments.
    if (f.field.starts_with("/Anhaenge")) {
      // One finding becomes a line such as "F Anhaenge_10 /Anhaenge/Anhaenge/Anhang/Dateigroesse",
      // with F for an error and H for a hint.
      result.push_back((f.isError ? "F " : "H ") + f.ruleId + " " + f.field);
    }
  }
  return result;
}

// Expected once in every row that has an attachment, always on the first one, however many there
// are.
const std::string kHinweis9 = "H Anhaenge_9 " + anhangAt(1, "Dateibezeichnung");

TEST(UenstAttachments, ReportsExactlyTheAttachmentFindings) {
  // 10 * 1024 * 1024 bytes, the largest size a single attachment may have. Three of these plus
  // 7242720 make 38700000, the largest total that passes; 7242721 in the fourth exceeds it by one
  // byte while each file stays within its own limit.
  const std::string gross = "10485760";
  // For equal names each holder is reported, so a, b, a gives findings on 1 and 3. A reply part
  // that is missing altogether gives Anhaenge_15 and Anhaenge_21, but one that exists without the
  // request gives mandatoryField instead. The total size is reported on the first attachment.
  const struct {
    const char* name;
    Values werte;
    std::vector<std::string> expected;
  } rows[] = {
      {"two complete attachments: one notice", pdf(1) + pdf(2) + kRueckmeldungTrue, {kHinweis9}},
      {"size at the limit passes", pdf(1, gross) + kRueckmeldungTrue, {kHinweis9}},
      {"one byte above the limit",
       pdf(1, "10485761") + kRueckmeldungTrue,
       {"F Anhaenge_10 " + anhangAt(1, "Dateigroesse"), kHinweis9}},
      {"total at the limit passes",
       pdf(1, gross) + pdf(2, gross) + pdf(3, gross) + pdf(4, "7242720") + kRueckmeldungTrue,
       {kHinweis9}},
      {"total one byte above",
       pdf(1, gross) + pdf(2, gross) + pdf(3, gross) + pdf(4, "7242721") + kRueckmeldungTrue,
       {"F Anhaenge_11 " + anhangAt(1, "Dateigroesse"), kHinweis9}},
      {"not a pdf",
       anhang(1, "Bild.png", "image/png") + kRueckmeldungTrue,
       {"F Anhaenge_16 " + anhangAt(1, "Dateityp"), kHinweis9}},
      {"names a, b, a",
       anhang(1, "a", "application/pdf") + anhang(2, "b", "application/pdf") +
           anhang(3, "a", "application/pdf") + kRueckmeldungTrue,
       {"F uniqueIndex " + anhangAt(1, "Dateibezeichnung"),
        "F uniqueIndex " + anhangAt(3, "Dateibezeichnung"), kHinweis9}},
      {"an attachment without a name",
       anhang(1, "", "application/pdf") + kRueckmeldungTrue,
       {"F mandatoryField " + anhangAt(1, "Dateibezeichnung"), kHinweis9}},
      {"reply request false",
       pdf(1) + Values{{kGewuenscht, "false"}},
       {"F Anhaenge_21 " + kGewuenscht, kHinweis9}},
      {"no reply part",
       pdf(1),
       {"F Anhaenge_15 " + kGewuenscht, "F Anhaenge_21 " + kGewuenscht, kHinweis9}},
      {"reply part without the request",
       pdf(1) + Values{{kGruppe + "/Rueckmeldung/EmailRueckmeldung", "info@example.org"}},
       {"F mandatoryField " + kGewuenscht, kHinweis9}},
      {"feedback data but no attachment",
       kRueckmeldungTrue,
       {"F Anhaenge_2 " + anhangAt(1, "Dateiinhalt")}},
      {"no attachments part", {}, {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // Kind 3 runs errors and hints together. The matcher ignores the order but not the number, so
    // an extra or a repeated finding fails the row.
    EXPECT_THAT(anhangBefunde(Support::check(gueltigeAnmeldung() + row.werte, 3)),
                ::testing::UnorderedElementsAreArray(row.expected));
  }
}

TEST(UenstAttachments, TheNoticeIsAHintOnlyAndTheFileTypeRuleNamesTheDataset) {
  const Values werte = gueltigeAnmeldung() + pdf(1) + pdf(2) + kRueckmeldungTrue;
  // Kind 0 runs errors only, so the notice must be absent although the data would trigger it.
  EXPECT_EQ(findingsOf(Support::check(werte, 0), "Anhaenge_9"), std::vector<Finding>{});
  const std::vector<Finding> hinweise = findingsOf(Support::check(werte, 1), "Anhaenge_9");
  // ASSERT stops the test here, because the lines below read element 0.
  ASSERT_EQ(hinweise.size(), 1u);
  EXPECT_FALSE(hinweise[0].isError);
  EXPECT_EQ(hinweise[0].rulePath, "/Anhaenge/Anhaenge/Verarbeitung_Anhaenge_HW");
  EXPECT_THAT(hinweise[0].text, ::testing::EndsWith("Bitte verwahren Sie daher weiterhin das "
                                                    "Original."));

  const std::vector<Finding> typ = findingsOf(
      Support::check(gueltigeAnmeldung() + anhang(1, "B.png", "image/png") + kRueckmeldungTrue, 0),
      "Anhaenge_16");
  ASSERT_EQ(typ.size(), 1u);
  // This rule path ends in the name of the dataset, whereas the notice above has a path without
  // it. The shared rule must therefore be given this dataset's own path.
  EXPECT_EQ(typ[0].rulePath, "/Anhaenge/Dateitypbeschraenkung_Anh_UENSTAnmeldungBE");
  EXPECT_EQ(typ[0].text,
            "Aktuell werden nur Anhänge vom Dateityp \"application/pdf\" unterstützt.");
}

}  // namespace
}  // namespace vopa_uenstanmeldungbe_3
