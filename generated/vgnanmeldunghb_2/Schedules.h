#pragma once

// The literals of the seven schedules of devices, for the rules that repeat once per schedule.
// Each schedule is a root of its own with up to 50 set-up places, each with up to 100 devices,
// and its total in "Gesamtsumme". The key suffixes count per key, not per schedule: schedule A2
// holds "Aufstellort_1" and "Aufstellung_0".
namespace vopa_vgnanmeldunghb_2 {

struct Schedule {
  const char* name;      // the root without its slash, "VGNAnmeldungHBA2"
  const char* root;      // "/VGNAnmeldungHBA2"
  const char* place;     // the set-up place container
  const char* device;    // the device container of a place
  const char* address;   // the address of a place
  const char* setUp;     // a device's set-up date; none on A1
  const char* removal;   // a device's removal date; none on A1
  const char* total;     // the schedule's total
  const char* onReturn;  // the schedule's tax as the return states it
};

inline constexpr Schedule kSchedules[7] = {
    {"VGNAnmeldungHBA1", "/VGNAnmeldungHBA1", "/VGNAnmeldungHBA1/GSG_mit_Zaehlwerk",
     "/VGNAnmeldungHBA1/GSG_mit_Zaehlwerk/Geraet", "Aufstellort_0", nullptr, nullptr,
     "Vergnuegungssteuer_Summe_A1", "A1"},
    {"VGNAnmeldungHBA2", "/VGNAnmeldungHBA2", "/VGNAnmeldungHBA2/GSG_ohne_Zaehlwerk",
     "/VGNAnmeldungHBA2/GSG_ohne_Zaehlwerk/Geraet", "Aufstellort_1", "Aufstellung_0",
     "Herausnahme_0", "Vergnuegungssteuer_Summe_A2", "A2"},
    {"VGNAnmeldungHBA3", "/VGNAnmeldungHBA3", "/VGNAnmeldungHBA3/GSG_ohne_Zaehlwerk_sonstig",
     "/VGNAnmeldungHBA3/GSG_ohne_Zaehlwerk_sonstig/Geraet", "Aufstellort_2", "Aufstellung_1",
     "Herausnahme_1", "Vergnuegungssteuer_Summe_A3", "A3"},
    {"VGNAnmeldungHBA4", "/VGNAnmeldungHBA4", "/VGNAnmeldungHBA4/GSG_ohne_Gewinn",
     "/VGNAnmeldungHBA4/GSG_ohne_Gewinn/Geraet", "Aufstellort_3", "Aufstellung_2", "Herausnahme_2",
     "Vergnuegungssteuer_Summe_A4", "A4"},
    {"VGNAnmeldungHBA5", "/VGNAnmeldungHBA5", "/VGNAnmeldungHBA5/GSG_ohne_Gewinn_sonstig",
     "/VGNAnmeldungHBA5/GSG_ohne_Gewinn_sonstig/Geraet", "Aufstellort_4", "Aufstellung_3",
     "Herausnahme_3", "Vergnuegungssteuer_Summe_A5", "A5"},
    {"VGNAnmeldungHBA6", "/VGNAnmeldungHBA6", "/VGNAnmeldungHBA6/Gewaltverherrlichende_Geraete",
     "/VGNAnmeldungHBA6/Gewaltverherrlichende_Geraete/Geraet", "Aufstellort_5", "Aufstellung_4",
     "Herausnahme_4", "Vergnuegungssteuer_Summe_A6", "A6"},
    {"VGNAnmeldungHBA7", "/VGNAnmeldungHBA7", "/VGNAnmeldungHBA7/Musikautomaten",
     "/VGNAnmeldungHBA7/Musikautomaten/Geraet", "Aufstellort_6", "Aufstellung_5", "Herausnahme_5",
     "Vergnuegungssteuer_Summe_A7", "A7"},
};

// Schedule An, n from 1 to 7.
constexpr const Schedule& schedule(int n) { return kSchedules[n - 1]; }

}  // namespace vopa_vgnanmeldunghb_2
