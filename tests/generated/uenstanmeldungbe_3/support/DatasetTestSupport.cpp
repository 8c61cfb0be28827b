/*
 * Assembles the path and value pairs of one complete return. Each call builds a new list, so a
 * test can change or drop entries in its own copy without affecting another test.
 */
#include "tests/generated/uenstanmeldungbe_3/support/DatasetTestSupport.h"

#include <string>

namespace vopa_uenstanmeldungbe_3::testing {

// The values agree with one another: 75.00 is 7.5 percent of 1000.00, the count 10 stands under
// BMG and again under Stat_Anzahl_UE, and the Steuernummer begins with the Finanzamt 1133.
// Changing one of them alone breaks that agreement.
Values gueltigeAnmeldung() {
  const std::string a = "/UENSTAnmeldungBE";
  const std::string person = a + "/Beherbergungsbetrieb/NichtNurNatuerlichePerson";
  const std::string abs1 = a + "/Berechnung_UENST/Berechnung_Par4_Abs1";
  return {
      {a + "/Finanzamt", "1133"},
      {a + "/StNr/Steuernummer", "1133012345678"},
      {a + "/Anmeldezeitraum/Anm_Jahr", "2025"},
      {a + "/Anmeldezeitraum/Anm_vierteljaehrlich", "2"},
      {a + "/Anmeldezeitraum/Anm_Art", "11"},
      {person + "/AnredeId", "5"},
      {person + "/Firmenname", "Hotel am Spreeufer GmbH"},
      {person + "/Inlandsadresse/Str", "Hellersdorfer Straße"},
      {person + "/Inlandsadresse/HausNr", "12"},
      {person + "/Inlandsadresse/Plz", "12627"},
      {person + "/Inlandsadresse/Ort", "Berlin"},
      {a + "/BMG/BMG_Name", "Haus am See"},
      {a + "/BMG/BMG_Anschrift", "Seestraße 1, 12627 Berlin"},
      {a + "/BMG/BMG_Summe_UE_mit_Aufwand", "1000.00"},
      {a + "/BMG/BMG_Anzahl_UE_mit_Aufwand", "10"},
      {a + "/BMG/BMG_Anzahl_stpfl_UE_gesamt", "10"},
      {a + "/BMG/BMG_Gesamtzahl_UE", "10"},
      {abs1 + "/Summe_BMG_Par4_Abs1", "1000.00"},
      {abs1 + "/ZwSumme_Par4_Abs1/Summe_BMGxSteuersatz_Par4_Abs1", "75.00"},
      {a + "/Berechnung_UENST/Summe_UENST/Zu_entrichtende_UENST", "75.00"},
      {a + "/Stat_Anzahl_UE/Stat_Anzahl_stpfl_UE", "10"},
      {a + "/Stat_Anzahl_UE/Stat_Gesamtzahl_UE", "10"},
      {a + "/SonstigeAngaben/Mitwirkung", "2"},
  };
}

}  // namespace vopa_uenstanmeldungbe_3::testing
