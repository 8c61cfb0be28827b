/*
 * Supplies the valid example block of this dataset as a list of path and value pairs, which tests
 * copy and alter.
 */
#include "tests/generated/kttanmeldunghh_3/support/DatasetTestSupport.h"

#include <string>

namespace vopa_kttanmeldunghh_3::testing {

// The figures agree with each other: GesUe 120 less NStb 20 leaves Stpfl 100, repeated in AnzUe,
// and SummeUE25 equals SteuerGesamt. A test that changes one of them alone gives up that
// agreement.
Values gueltigeAnmeldung() {
  const std::string a = "/Anmeldung_der_KTT";
  const std::string angaben = a + "/AnmPfl/AllgemeineAngaben";
  return {
      {a + "/Finanzamt", "2210"},
      {a + "/StNr", "2210012345678"},
      {a + "/AnZr/Jahr", "2025"},
      {a + "/AnZr/AnmZR", "1"},
      {a + "/AnZr/ArtA", "11"},
      {angaben + "/NNatPers/AnredeId", "5"},
      {angaben + "/NNatPers/Firmenname", "Hotel an der Alster GmbH"},
      {angaben + "/Inlandsadresse/Str", "Jungfernstieg"},
      {angaben + "/Inlandsadresse/HausNr", "7"},
      {angaben + "/Inlandsadresse/Plz", "20354"},
      {angaben + "/Inlandsadresse/Ort", "Hamburg"},
      {a + "/UeN/GesUe", "120"},
      {a + "/UeN/NStb", "20"},
      {a + "/UeN/Stpfl", "100"},
      {a + "/Stpfl_UE_V3/Stpfl_UE25_100/AnzUe", "100"},
      {a + "/Stpfl_UE_V3/Stpfl_UE25_100/SummeUE25", "240.00"},
      {a + "/StGesamt/SteuerGesamt", "240.00"},
      {a + "/StGesamt/Hinweis/Hinweis", "1"},
  };
}

}  // namespace vopa_kttanmeldunghh_3::testing
