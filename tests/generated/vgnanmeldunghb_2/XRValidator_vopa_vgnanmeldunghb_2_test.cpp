/*
 * Exercises the dataset's validator from the bare object up to whole runs. A plainly constructed
 * validator answers its properties but has no rules yet; one made by createValidator has them,
 * bound to the metadata singleton, until releaseValidator ends its life. The later tests go
 * through Support::check and vary the rule kind, and in the last test the run mode, to tell rule
 * findings from formal ones.
 */
#include "generated/vgnanmeldunghb_2/XRValidator_vopa_vgnanmeldunghb_2.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <boost/any.hpp>
#include <stdexcept>
#include <string>

#include "tests/generated/common/support/AttachmentValues.h"
#include "tests/generated/vgnanmeldunghb_2/support/DatasetTestSupport.h"

namespace vopa_vgnanmeldunghb_2 {
namespace {

using namespace testing;

TEST(XRValidator_vopa_vgnanmeldunghb_2, PropertiesNeedNoSetUp) {
  XRValidator_vopa_vgnanmeldunghb_2 validator;
  EXPECT_EQ(boost::any_cast<std::string>(validator.getProperty("Datenart")), "VGNAnmeldungHB");
  // Each property has its own stored type, and any_cast wants exactly that one: asking for this
  // char as a std::string would throw.
  EXPECT_EQ(boost::any_cast<char>(validator.getProperty("Dezimaltrenner")), '.');
  EXPECT_FALSE(boost::any_cast<bool>(validator.getProperty("VZbasiert")));
  EXPECT_TRUE(boost::any_cast<bool>(validator.getProperty("B77DV")));
  EXPECT_THROW(validator.getProperty(""), std::runtime_error);
  EXPECT_EQ(validator.getRegeln(), nullptr);
}

// A validator made through the export's template sets up over the one metadata, and its release
// leaves that metadata to the process-wide validator.
TEST(XRValidator_vopa_vgnanmeldunghb_2, EveryValidatorSetsUpOverTheMetadataSingleton) {
  auto* made = const_cast<XRValidator_vopa_vgnanmeldunghb_2*>(
      vopa::generated::createValidator<XRValidator_vopa_vgnanmeldunghb_2>());
  EXPECT_EQ(made->getMetaDatenartVZApp(), Meta_vopa_vgnanmeldunghb_2::instance());
  ASSERT_NE(made->getRegeln(), nullptr);
  EXPECT_EQ(made->getRegeln()->getMeta(), Meta_vopa_vgnanmeldunghb_2::instance());
  // The pointer is dead after this call. Releasing null has to be harmless, and the full run that
  // follows shows that the shared metadata outlived the released validator.
  vopa::generated::releaseValidator<XRValidator_vopa_vgnanmeldunghb_2>(made);
  vopa::generated::releaseValidator<XRValidator_vopa_vgnanmeldunghb_2>(nullptr);
  EXPECT_THAT(Support::check(validReturn()).findings, ::testing::IsEmpty());
}

// With an attachment, only the attachment notice, and only where hints are asked for.
TEST(XRValidator_vopa_vgnanmeldunghb_2, TheCompleteReturnGivesNoFinding) {
  for (const int ruleKind : {0, 1, 3}) {
    SCOPED_TRACE(ruleKind);
    EXPECT_THAT(Support::check(validReturn(), ruleKind).findings, ::testing::IsEmpty());
    // The notice is a hint, so kind 0 (errors) stays empty, while 1 (hints) and 3 (both) file it
    // once, on the first attachment's name.
    EXPECT_THAT(briefFindings(Support::check(validReturn() + oneAttachment(), ruleKind)),
                ruleKind == 0 ? std::vector<std::string>{}
                              : std::vector<std::string>{"H Anhaenge_9 " +
                                                         attachmentField(1, "Dateibezeichnung")});
  }
}

// Run mode 0: only the formal check runs, against the dataset's own formats and characters.
TEST(XRValidator_vopa_vgnanmeldunghb_2, FormalCheckUsesTheDatasetsFormatsAndCharacters) {
  const std::string name = kPerson + "/Firmenname";
  const std::string a1 = "/VGNAnmeldungHBA1/GSG_mit_Zaehlwerk";
  // Non-ASCII characters are written as UTF-8 bytes, C3 BC for ü and E2 82 AC for the euro sign.
  // The escape \xBC ends before "ger" only because g is no hex digit; a following letter from a to
  // f would be read into it.
  const struct {
    std::string path;
    std::string value;
    bool finding;
  } rows[] = {
      {name, "Kr\xC3\xBCger Automaten", false},
      {name, "Tab\tulator", true},
      {name, "Euro \xE2\x82\xAC", false},
      {kReturn + "/Finanzamt", "2497", true},
      {kReturn + "/Besteuerungszeitraum/Angabe", "13.25", true},
      {kReturn + "/Besteuerungszeitraum/Steuernummer", "246001234567", true},
      {a1 + "/Geraet/Einspielergebnis", "0.50", true},
      {a1 + "/Geraet/Vergnuegungssteuer_Geraet", "0.00", false},
      {"/VGNAnmeldungHBA2/GSG_ohne_Zaehlwerk/Geraet/Aufstellung", "31.12.1899", true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.path + "=" + row.value);
    // Kind 3 asks for errors and hints, so it is the last argument, run mode 0, that keeps the
    // dataset's rules from running.
    const ValidationRun run = Support::check(with(validReturn(), row.path, row.value), 3, false, 0);
    bool found = false;
    for (const Finding& f : run.findings) {
      EXPECT_EQ(f.rulePath, "formalePruefung") << ::testing::PrintToString(f);
      // Only a finding on the changed path counts for the row; one on another path still has to be
      // formal, but does not decide the result.
      found = found || f.field == row.path;
    }
    EXPECT_EQ(found, row.finding) << ::testing::PrintToString(run.findings);
  }
}

}  // namespace
}  // namespace vopa_vgnanmeldunghb_2
