/*
 * Builds the example block as a list of pairs of field path and value, from which the tests make
 * their cases by adding, replacing or dropping entries. Each call returns a new list, so a test
 * can change its copy freely.
 */
#include "tests/generated/uenstanzeigebe_3/support/DatasetTestSupport.h"

#include <string>

namespace vopa_uenstanzeigebe_3::testing {

Values validNotification() {
  const std::string a = "/UENSTAnzeigeBE";
  const std::string object = a + "/AllgAngaben/Belegenheit";
  const std::string address = object + "/Adressdaten";
  const std::string operatorSection = a + "/Anzeige_Betreiber";
  // Beratung_j_n is the only entry under StlBeratung, so dropping it removes the whole part. The
  // address has a Firmenname and no Name, and the bank details have no BIC.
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

}  // namespace vopa_uenstanzeigebe_3::testing
