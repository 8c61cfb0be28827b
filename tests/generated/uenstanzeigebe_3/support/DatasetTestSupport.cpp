#include "tests/generated/uenstanzeigebe_3/support/DatasetTestSupport.h"

#include <string>

namespace vopa_uenstanzeigebe_3::testing {

Values validNotification() {
  const std::string a = "/UENSTAnzeigeBE";
  const std::string object = a + "/AllgAngaben/Belegenheit";
  const std::string address = object + "/Adressdaten";
  const std::string operatorSection = a + "/Anzeige_Betreiber";
  return {
      {a + "/Finanzamt", "1133"},
      {a + "/Steuernummer/StNr", "1133012345679"},
      {object + "/Str", "Alt-Marzahn"},
      {object + "/HausNr", "23"},
      {object + "/Plz", "12685"},
      {object + "/Ort", "Berlin"},
      {address + "/AnredeId", "5"},
      {address + "/Firmenname", "Dorfkrug Marzahn GmbH"},
      {address + "/Inlandsadresse/Str", "Alt-Marzahn"},
      {address + "/Inlandsadresse/HausNr", "23"},
      {address + "/Inlandsadresse/Plz", "12685"},
      {address + "/Inlandsadresse/Ort", "Berlin"},
      {a + "/StlBeratung/Beratung_j_n", "2"},
      {a + "/Bankverbindung/Bankverbindung/IBAN", "DE02120300000000202051"},
      {operatorSection + "/Beginn/Beginn_j", "X"},
      {operatorSection + "/Beginn/Beginn_Datum", "01.03.2025"},
      {operatorSection + "/Besteuerungszeitraum/Monat", "X"},
      {operatorSection + "/Besteuerungszeitraum/Anzahl_Betten", "24"},
  };
}

Values oneAttachment() {
  return {
      {"/Anhaenge/Anhaenge/Rueckmeldung/RueckmeldungGewuenscht", "true"},
      {"/Anhaenge/Anhaenge/Anhang/Dateibezeichnung", "Gewerbeanmeldung"},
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

std::string brief(const Finding& finding) {
  return (finding.isError ? "F " : "H ") + finding.ruleId + " " + finding.field;
}

std::vector<std::string> briefFindings(const ValidationRun& run, const std::string& prefix) {
  std::vector<std::string> result;
  for (const Finding& finding : run.findings) {
    if (finding.field.starts_with(prefix)) result.push_back(brief(finding));
  }
  return result;
}

}  // namespace vopa_uenstanzeigebe_3::testing
