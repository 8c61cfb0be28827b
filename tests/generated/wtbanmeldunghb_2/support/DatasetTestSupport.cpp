#include "tests/generated/wtbanmeldunghb_2/support/DatasetTestSupport.h"

#include <string>

namespace vopa_wtbanmeldunghb_2::testing {

Values validReturn() {
  const std::string a = "/WTBAnmeldungHB";
  const std::string address = a + "/Persoenliche_Angaben/Adressangaben";
  return {
      {a + "/Finanzamt", "2460"},
      {a + "/Besteuerungszeitraum/Steuernummer", "2460012345672"},
      {a + "/Besteuerungszeitraum/Zeitraum", "05.25"},
      {address + "/AnredeId", "5"},
      {address + "/Firmenname", "Wettstube Weser GmbH"},
      {address + "/Inlandsadresse/Str", "Am Wall"},
      {address + "/Inlandsadresse/HausNr", "12"},
      {address + "/Inlandsadresse/Plz", "28195"},
      {address + "/Inlandsadresse/Ort", "Bremen"},
      {a + "/Anmeldung/Anzahl_Bildschirme", "7"},
      {a + "/Anmeldung/Wettbuerosteuer", "420"},
      {atSite(1, "Anschrift"), "Am Wall 12, 28195 Bremen"},
      {atSite(1, "Anzahl_Bildschirme"), "3"},
      {atSite(1, "Wettbuerosteuer"), "180"},
      {atSite(2, "Anschrift"), "Vor dem Steintor 40, 28203 Bremen"},
      {atSite(2, "Anzahl_Bildschirme"), "4"},
      {atSite(2, "Wettbuerosteuer"), "240"},
  };
}

Values withoutSites(const Values& values) {
  Values kept;
  for (const Value& v : values) {
    if (!v.path.starts_with("/WTBAnmeldungHBA1/")) kept.push_back(v);
  }
  return kept;
}

std::string atSite(int n, const std::string& field) {
  return "/WTBAnmeldungHBA1/Aufstellorte" +
         (n == 1 ? std::string() : "[" + std::to_string(n) + "]") + "/" + field;
}

}  // namespace vopa_wtbanmeldunghb_2::testing
