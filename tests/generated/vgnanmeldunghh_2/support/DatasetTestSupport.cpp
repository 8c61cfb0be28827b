/*
 * Builds the example return as a new list of path and value pairs on every call, so a test can
 * change its own list without touching another test's.
 */
#include "tests/generated/vgnanmeldunghh_2/support/DatasetTestSupport.h"

#include <string>

namespace vopa_vgnanmeldunghh_2::testing {

Values validReturn() {
  // The values hang together, so change them together: the tax number starts with the office's
  // 2210, 61.72 is 5 percent of 1234.56 (61.728) cut to cents, and 61.72 + 240.00 gives 301.72.
  return {
      {kRoot + "/Finanzamt", "2210"},
      {kRoot + "/VGNAnmeldungHH_StNr/Steuernummer", "2210052384717"},
      {kRoot + "/VGNAnmeldungHH_AnmZeitraum/Jahr", "2025"},
      {kRoot + "/VGNAnmeldungHH_AnmZeitraum/Art", "11"},
      {kRoot + "/VGNAnmeldungHH_AnmZeitraum/Monat", "03"},
      {kPerson + "/AnredeId", "5"},
      {kPerson + "/Firmenname", "Spielhalle Elbblick GmbH"},
      {kAddress + "/Str", "Reeperbahn"},
      {kAddress + "/HausNr", "42"},
      {kAddress + "/Plz", "20359"},
      {kAddress + "/Ort", "Hamburg"},
      {kTaxes + "/Kategorie1/Spieleinsatz", "1234.56"},
      {kTaxes + "/Kategorie1/AnzSpielgeraete", "2"},
      {kTaxes + "/Kategorie1/Steuer", "61.72"},
      {kTaxes + "/Kategorie2/AnzSpielgeraete", "3"},
      {kTaxes + "/Kategorie2/Steuer", "240.00"},
      {kTaxes + "/Kategorie5/SteuerGesamt", "301.72"},
      {kRoot + "/VGNAnmeldungHH_Unterschrift/Erklaerung", "X"},
  };
}

}  // namespace vopa_vgnanmeldunghh_2::testing
