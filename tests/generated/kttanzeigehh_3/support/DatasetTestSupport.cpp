/*
 * Builds the list of path and value pairs that the tests of this dataset start from, adding to it
 * or changing it for each case.
 */
#include "tests/generated/kttanzeigehh_3/support/DatasetTestSupport.h"

#include <string>

namespace vopa_kttanzeigehh_3::testing {

Values validNotification() {
  const std::string root = "/Anzeige_der_KTT";
  // The operator's address lies below NNatPers, while the business has its address fields directly
  // below BehBet and under other names, such as HNr instead of HausNr.
  const std::string operatorPath = root + "/Betreiber/NNatPers";
  return {
      {root + "/Finanzamt", "2210"},
      {root + "/StNr", "2210052384717"},
      {root + "/BehBet/Anrede", "5"},
      {root + "/BehBet/Name", "Gästehaus Elbblick"},
      {root + "/BehBet/Strasse", "Große Elbstraße"},
      {root + "/BehBet/HNr", "145"},
      {root + "/BehBet/Plz", "22767"},
      {operatorPath + "/AnredeId", "5"},
      {operatorPath + "/Firmenname", "Hotel Elbblick GmbH"},
      {operatorPath + "/Inlandsadresse/Str", "Elbchaussee"},
      {operatorPath + "/Inlandsadresse/HausNr", "118"},
      {operatorPath + "/Inlandsadresse/Plz", "22763"},
      {operatorPath + "/Inlandsadresse/Ort", "Hamburg"},
      {root + "/GrundAnzeige/Beginn/DatumT", "01.03.2025"},
  };
}

}  // namespace vopa_kttanzeigehh_3::testing
