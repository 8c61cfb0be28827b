/*
 * Builds attachment input for validators and reduces the findings of a run to short strings that a
 * test can compare as a list. Both list functions pass each chosen finding through the same
 * formatter and differ only in how they choose: by the start of the field path or by rule id.
 */
#include "tests/generated/common/support/AttachmentValues.h"

namespace vopa::generated::testing {

Values oneAttachment() {
  return {
      {"/Anhaenge/Anhaenge/Rueckmeldung/RueckmeldungGewuenscht", "true"},
      {"/Anhaenge/Anhaenge/Anhang/Dateibezeichnung", "Anlage"},
      {"/Anhaenge/Anhaenge/Anhang/Dateityp", "application/pdf"},
      {"/Anhaenge/Anhaenge/Anhang/Dateiinhalt", "JVBERi0="},
      {"/Anhaenge/Anhaenge/Anhang/Dateigroesse", "6"},
  };
}

Values attachment(int n, const std::string& name, const std::string& type,
                  const std::string& content, const std::string& size) {
  const std::string path = "/Anhaenge/Anhaenge/Anhang[" + std::to_string(n) + "]/";
  Values values;
  if (!name.empty()) values.push_back({path + "Dateibezeichnung", name});
  if (!type.empty()) values.push_back({path + "Dateityp", type});
  if (!content.empty()) values.push_back({path + "Dateiinhalt", content});
  if (!size.empty()) values.push_back({path + "Dateigroesse", size});
  return values;
}

std::string attachmentField(int n, const std::string& name) {
  const std::string attachment = n == 1 ? "/Anhang/" : "/Anhang[" + std::to_string(n) + "]/";
  return "/Anhaenge/Anhaenge" + attachment + name;
}

// An error of rule Anhaenge_3 on the second attachment's type reads "F Anhaenge_3
// /Anhaenge/Anhaenge/Anhang[2]/Dateityp".
std::string brief(const Finding& finding) {
  return (finding.isError ? "F " : "H ") + finding.ruleId + " " + finding.field;
}

std::vector<std::string> briefFindings(const ValidationRun& run, const std::string& prefix) {
  std::vector<std::string> result;
  for (const Finding& finding : run.findings) {
    // The prefix is compared as plain text, not by path step, so ".../Anhang" also takes in
    // ".../Anhang[2]/Dateityp". Even the default "/" drops a finding whose field is empty.
    if (finding.field.starts_with(prefix)) result.push_back(brief(finding));
  }
  return result;
}

std::vector<std::string> briefFindings(const ValidationRun& run,
                                       const std::set<std::string>& ruleIds) {
  std::vector<std::string> result;
  for (const Finding& finding : findingsOf(run, ruleIds)) result.push_back(brief(finding));
  return result;
}

}  // namespace vopa::generated::testing
