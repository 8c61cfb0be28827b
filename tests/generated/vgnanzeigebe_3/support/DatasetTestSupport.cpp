/*
 * Supplies the data and the fixed-day run that the dataset's tests build on. The two value lists
 * are complete notifications part by part, meant to be joined and then altered by a test. The run
 * helper feeds such a list to the real validator with the clock replaced by a set time, so that
 * date rules give the same result on any day.
 */
#include "tests/generated/vgnanzeigebe_3/support/DatasetTestSupport.h"

#include <boost/date_time/posix_time/posix_time.hpp>
#include <string>

namespace vopa_vgnanzeigebe_3::testing {

// Many tests expect exact findings on top of this list, so a change that makes any value faulty or
// incomplete breaks them all. The tax number starts with the digits of the tax office, "1123";
// keep the two together.
Values validNotification() {
  const std::string ang = "/VGNAnzeigeAngBE";
  const std::string person = ang + "/AllgAngaben";
  const std::string allg = "/VGNAnzeigeAllgBE";
  const std::string erfassung = allg + "/Ang_steuerl_Erfassung";
  const std::string ort = allg + "/Aufstellorte_Hinweise/Angaben_Aufstellorte";
  return {
      {ang + "/Finanzamt", "1123"},
      {ang + "/StNr", "1123012345670"},
      {person + "/AnredeId", "5"},
      {person + "/Firmenname", "Spielhallen Wedding GmbH"},
      {person + "/Inlandsadresse/Str", "Müllerstraße"},
      {person + "/Inlandsadresse/HausNr", "12"},
      {person + "/Inlandsadresse/Plz", "13353"},
      {person + "/Inlandsadresse/Ort", "Berlin"},
      {allg + "/Grund_der_Anzeige/Aufsteller_ja", "X"},
      {allg + "/Bankverbindung/Institut", "Berliner Sparkasse"},
      {allg + "/Bankverbindung/Kto_Inhaber", "Spielhallen Wedding GmbH"},
      {allg + "/Bankverbindung/Bankverbindung/IBAN", "DE02120300000000202051"},
      {erfassung + "/Est_Kst_erfasst/Est_Kst_erfasst_ja_nein", "2"},
      {erfassung + "/Ust_erfasst/Ust_erfasst_ja_nein", "2"},
      {erfassung + "/Ehem_selbstaendig_Aufsteller/Ehem_selbstaendig_Aufsteller_ja_nein", "2"},
      {ort + "/Name_Adresse_Aufstellort", "Café Leo, Leopoldplatz 1, 13353 Berlin"},
      {ort + "/Anzahl_Geraete", "2"},
      {ort + "/Datum_Aufstellung", "01.03.2025"},
  };
}

// The values depend on each other: stock 2 plus 1 addition gives the total 3, and the site and the
// stock entry share category "1". Changing one side alone raises a stock finding.
Values paragraph8Part() {
  const std::string p8 = "/VGNAnzeigeParag8BE";
  const std::string site = p8 + "/Bezeichnung_Aufstellorte/AngabeAufstellort";
  const std::string stock = p8 + "/Geraetebestandsentwicklung";
  return {
      {p8 + "/Grund_der_Anzeige/Abschnitt_Aufsteller/Aufsteller_Uebernahme_ja", "X"},
      {site + "/GKategorie", "1"},
      {site + "/Aufstellort", "Café Leo, Leopoldplatz 1, 13353 Berlin"},
      {site + "/Geraetebezeichnung", "Merkur Triple"},
      {site + "/Zulassungsnummer_aktuell", "PTB 4711"},
      {site + "/Tag_Aufstellung", "15.03.2025"},
      {stock + "/Geraetekategorie", "1"},
      {stock + "/Anzeige_Gesamtbestand", "2"},
      {stock + "/Anzeige_vom", "01.03.2025"},
      {stock + "/Zugaenge", "1"},
      {stock + "/Gesamtbestand", "3"},
  };
}

ValidationRun checkOnReferenceDay(const Values& values) {
  kalvorrules_54_0::ValidationParameters parameters;
  // Only the time of day is free here; the date is the border that the "today" and "tomorrow"
  // cases rely on.
  parameters.referenzzeit =
      boost::posix_time::ptime(boost::gregorian::date(2026, 3, 15), boost::posix_time::hours(10));
  ValidationRun run;
  // The helper writes its outcome into the run passed in, which is then returned by value.
  checkInto(run, Support::validator(), values, parameters);
  return run;
}

}  // namespace vopa_vgnanzeigebe_3::testing
