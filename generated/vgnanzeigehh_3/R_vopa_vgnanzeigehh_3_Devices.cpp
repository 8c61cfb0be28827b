// The single entries (AngabenSpielgeraet, up to 99 per section) and their devices (Geraet, up to
// 99 per entry) of the two sections: each rule visits the existing entries or devices of its
// section in the bounded form and reports at the one it visits. Each twin pair is one body over
// its section's literals.

#include <initializer_list>

#include "generated/common/PresenceRules.h"
#include "generated/common/RuleToolkit.h"
#include "generated/vgnanzeigehh_3/R_vopa_vgnanzeigehh_3.h"

namespace vopa_vgnanzeigehh_3 {

using namespace vopa::generated;
using Test = PresenceRule::Test;

namespace {

// The entry level (path level 2) and the device level (path level 3) with their maxima.
constexpr Bound kEntries{2, 99};
constexpr Bound kDevices{3, 99};
constexpr std::initializer_list<int> kEntryTemplate = {-2, 1, 1, 1, 1};
constexpr std::initializer_list<int> kDeviceTemplate = {-2, 1, 1, 1, 1, 1};
// A field of the visited entry, every device of it, the visited device, a field of it.
constexpr Layers kEntryField = {-2, 1, 1, -1, 1};
constexpr Layers kDevicesOfEntry = {-2, 1, 1, -1, range(1, 99)};
constexpr Layers kDevice = {-2, 1, 1, -1, -1};
constexpr Layers kDeviceField = {-2, 1, 1, -1, -1, 1};

// One section's keys and container, and the paths and ids of its rules in the order of the
// families below.
struct Section {
  const char* devices;
  const char* place;
  const char* holder;
  const char* installed;
  const char* installationDay;
  const char* removed;
  const char* removalDay;
  const char* designation;
  // The two fields that identify a device, in the order its rule names them.
  const char* identification[2];
  const char* previousDate;
  const char* entryPath;
  const char* entryId;
  const char* kindPath;
  const char* kindId;
  const char* bothKindsPath;
  const char* bothKindsId;
  const char* identificationPath;
  const char* identificationId;
  const char* identificationMessage;
  const char* datePath;
  const char* dateId;
  const char* dateMessage;
};

constexpr Section kSection1{
    "/VGNAnzeigeHH/VGNAnzeigeHH_Spielgeraete1/AngabenSpielgeraet/Geraet",
    "Aufstellort_0",
    "Inhaber_0",
    "AbfAufstellung_0",
    "Aufstellungstag_0",
    "AbfEntfernung_0",
    "Entfernungstag_0",
    "Bezeichnung_0",
    {"Bezeichnung_0", "Zulassungsnummer"},
    "DatumVom_0",
    "/VGNAnzeigeHH/VGNAnzeigeHH_Spielgeraete1/AngabenSpielgeraet/VGNAnzeigeHH_1010",
    "VGNAnzeigeHH_1010",
    "/VGNAnzeigeHH/VGNAnzeigeHH_Spielgeraete1/AngabenSpielgeraet/Geraet/VGNAnzeigeHH_1017",
    "VGNAnzeigeHH_1017",
    "/VGNAnzeigeHH/VGNAnzeigeHH_Spielgeraete1/AngabenSpielgeraet/Geraet/VGNAnzeigeHH_1026",
    "VGNAnzeigeHH_1026",
    "/VGNAnzeigeHH/VGNAnzeigeHH_Spielgeraete1/AngabenSpielgeraet/Geraet/VGNAnzeigeHH_1033",
    "VGNAnzeigeHH_1033",
    "Bitte geben Sie die Bezeichnung und die Zulassungsnummer des Gerätes an.",
    "/VGNAnzeigeHH/VGNAnzeigeHH_Spielgeraete1/AngabenSpielgeraet/Geraet/VGNAnzeigeHH_1042",
    "VGNAnzeigeHH_1042",
    // The placeholder came damaged ("...@e@user@example.com$"); it names the designation of the
    // reported device, so it takes its value at the layers (-2, 1, 1, e, e, 1).
    "Das Datum der vorangegangenen Anzeige liegt nach dem Aufstellungs- oder Entfernungstag des "
    "Gerätes '$Bezeichnung_0@-2@1@1@e@e@1.Wert$'.",
};

constexpr Section kSection2{
    "/VGNAnzeigeHH/VGNAnzeigeHH_Spielgeraete2/AngabenSpielgeraet/Geraet",
    "Aufstellort_1",
    "Inhaber_1",
    "AbfAufstellung_1",
    "Aufstellungstag_1",
    "AbfEntfernung_1",
    "Entfernungstag_1",
    "Bezeichnung_1",
    {"Kat", "Bezeichnung_1"},
    "DatumVom_1",
    "/VGNAnzeigeHH/VGNAnzeigeHH_Spielgeraete2/AngabenSpielgeraet/VGNAnzeigeHH_1018",
    "VGNAnzeigeHH_1018",
    "/VGNAnzeigeHH/VGNAnzeigeHH_Spielgeraete2/AngabenSpielgeraet/Geraet/VGNAnzeigeHH_1019",
    "VGNAnzeigeHH_1019",
    "/VGNAnzeigeHH/VGNAnzeigeHH_Spielgeraete2/AngabenSpielgeraet/Geraet/VGNAnzeigeHH_1027",
    "VGNAnzeigeHH_1027",
    "/VGNAnzeigeHH/VGNAnzeigeHH_Spielgeraete2/AngabenSpielgeraet/Geraet/VGNAnzeigeHH_1034",
    "VGNAnzeigeHH_1034",
    "Bitte geben Sie die Kategorie und die Bezeichnung des Gerätes an.",
    "/VGNAnzeigeHH/VGNAnzeigeHH_Spielgeraete2/AngabenSpielgeraet/Geraet/VGNAnzeigeHH_1043",
    "VGNAnzeigeHH_1043",
    // Mended as in section 1: the damaged placeholder names the reported device's designation.
    "Das Datum der vorangegangenen Anzeige liegt nach dem Aufstellungs- oder Entfernungstag des "
    "Gerätes '$Bezeichnung_1@-2@1@1@e@e@1.Wert$'.",
};

// 1010, 1018: an entry with place, holder or a device has all of them. The three alternatives
// are tried in order; the second counts the entry's filled devices against zero.
void entryIncomplete(Controller& c, const ContextIndex& contextIndex, const Section& s) {
  RuleScope rule(c, s.entryPath, kFehler);
  if (!rule.bounded(kEntryTemplate, {kEntries}, contextIndex)) return;
  const RefList entryL = fields({s.place, s.holder}, kEntryField);
  const RefList& devicesL = rule.refs(container(s.devices, kDevicesOfEntry));
  rule.check(
      s.place, s.entryId,
      "Die Angaben zum Spielgerät müssen vollständig sein, bitte ergänzen Sie die übrigen "
      "fehlenden Felder.",
      [&](const IterationState& state) {
        if (holds(c.isAnyPresent(state, entryL)) && holds(c.isPartiallyFilled(state, entryL))) {
          return true;
        }
        if (holds(c.isAnyPresent(state, entryL))) {
          const IXURationalNumber zero("0");
          const IXURationalNumber filled = c.countFilled(state, devicesL);
          if (holds(c.compareNumbers(OP_EQUAL, filled, zero))) return true;
        }
        return holds(c.isAnyFilled(state, devicesL)) && holds(c.isAbsent(state, entryL));
      });
}

// 1017, 1019: an existing device gives neither its installation nor its removal completely.
void kindIncomplete(Controller& c, const ContextIndex& contextIndex, const Section& s) {
  checkPresence(
      c, contextIndex,
      {.path = s.kindPath,
       .severity = kFehler,
       .reportedField = s.installed,
       .ruleId = s.kindId,
       .message = "Bitte geben Sie an, ob es sich um eine erste Aufstellung / Übernahme / "
                  "Umrüstung oder um eine endgültige Entfernung / Übergabe / Umrüstung handelt. "
                  "Es müssen sowohl das Ankreuzfeld als auch das dazugehörige Datum angegeben "
                  "werden.",
       .occurrences = kDeviceTemplate,
       .bounds = {kEntries, kDevices},
       .steps = {
           {Test::isFilled, {{s.devices, kDevice}}},
           {Test::isAnyAbsent, {{s.installed, kDeviceField}, {s.installationDay, kDeviceField}}},
           {Test::isAnyAbsent, {{s.removed, kDeviceField}, {s.removalDay, kDeviceField}}}}});
}

// 1026, 1027: a device gives something of both its installation and its removal.
void bothKinds(Controller& c, const ContextIndex& contextIndex, const Section& s) {
  checkPresence(
      c, contextIndex,
      {.path = s.bothKindsPath,
       .severity = kFehler,
       .reportedField = s.installed,
       .ruleId = s.bothKindsId,
       .message = "Angaben zur ersten Aufstellung / Übernahme / Umrüstung und zur endgültigen "
                  "Entfernung / Übergabe / Umrüstung schließen sich aus.",
       .occurrences = kDeviceTemplate,
       .bounds = {kEntries, kDevices},
       .steps = {
           {Test::isAnyPresent, {{s.installed, kDeviceField}, {s.installationDay, kDeviceField}}},
           {Test::isAnyPresent, {{s.removed, kDeviceField}, {s.removalDay, kDeviceField}}}}});
}

// 1033, 1034: an existing device without one of its two identifying fields.
void identificationMissing(Controller& c, const ContextIndex& contextIndex, const Section& s) {
  checkPresence(
      c, contextIndex,
      {.path = s.identificationPath,
       .severity = kFehler,
       .reportedField = s.designation,
       .ruleId = s.identificationId,
       .message = s.identificationMessage,
       .occurrences = kDeviceTemplate,
       .bounds = {kEntries, kDevices},
       .steps = {{Test::isFilled, {{s.devices, kDevice}}},
                 {Test::isAnyAbsent,
                  {{s.identification[0], kDeviceField}, {s.identification[1], kDeviceField}}}}});
}

// 1042, 1043: the previous notification dated after the device's installation or removal day.
// Each comparison reads its two dates just before it, the device's day first.
void dayBeforePreviousNotification(Controller& c, const ContextIndex& contextIndex,
                                   const Section& s) {
  RuleScope rule(c, s.datePath, kFehler);
  if (!rule.bounded(kDeviceTemplate, {kEntries, kDevices}, contextIndex)) return;
  const FieldReference previous = field(s.previousDate, {-2, 1, 1, 1});
  const RefList& givenL = rule.refs(field(s.designation, kDeviceField), previous);
  const FieldReference installationDay = field(s.installationDay, kDeviceField);
  const FieldReference removalDay = field(s.removalDay, kDeviceField);
  rule.check(s.designation, s.dateId, s.dateMessage, [&](const IterationState& state) {
    if (fails(c.isPresent(state, givenL))) return false;
    for (const FieldReference* day : {&installationDay, &removalDay}) {
      const IXUDate deviceDay = c.getDateValue(state, *day);
      const IXUDate previousDay = c.getDateValue(state, previous);
      if (holds(c.compareDates(OP_GREATER, previousDay, deviceDay))) return true;
    }
    return false;
  });
}

}  // namespace

// --- Section 1 ---

void R_vopa_vgnanzeigehh_3::rkz_VGNAnzeigeHH_1010(Controller& controller,
                                                  const ContextIndex& contextIndex) const {
  entryIncomplete(controller, contextIndex, kSection1);
}

void R_vopa_vgnanzeigehh_3::rkz_VGNAnzeigeHH_1017(Controller& controller,
                                                  const ContextIndex& contextIndex) const {
  kindIncomplete(controller, contextIndex, kSection1);
}

void R_vopa_vgnanzeigehh_3::rkz_VGNAnzeigeHH_1026(Controller& controller,
                                                  const ContextIndex& contextIndex) const {
  bothKinds(controller, contextIndex, kSection1);
}

void R_vopa_vgnanzeigehh_3::rkz_VGNAnzeigeHH_1033(Controller& controller,
                                                  const ContextIndex& contextIndex) const {
  identificationMissing(controller, contextIndex, kSection1);
}

void R_vopa_vgnanzeigehh_3::rkz_VGNAnzeigeHH_1042(Controller& controller,
                                                  const ContextIndex& contextIndex) const {
  dayBeforePreviousNotification(controller, contextIndex, kSection1);
}

// --- Section 2 ---

void R_vopa_vgnanzeigehh_3::rkz_VGNAnzeigeHH_1018(Controller& controller,
                                                  const ContextIndex& contextIndex) const {
  entryIncomplete(controller, contextIndex, kSection2);
}

void R_vopa_vgnanzeigehh_3::rkz_VGNAnzeigeHH_1019(Controller& controller,
                                                  const ContextIndex& contextIndex) const {
  kindIncomplete(controller, contextIndex, kSection2);
}

void R_vopa_vgnanzeigehh_3::rkz_VGNAnzeigeHH_1027(Controller& controller,
                                                  const ContextIndex& contextIndex) const {
  bothKinds(controller, contextIndex, kSection2);
}

void R_vopa_vgnanzeigehh_3::rkz_VGNAnzeigeHH_1034(Controller& controller,
                                                  const ContextIndex& contextIndex) const {
  identificationMissing(controller, contextIndex, kSection2);
}

void R_vopa_vgnanzeigehh_3::rkz_VGNAnzeigeHH_1043(Controller& controller,
                                                  const ContextIndex& contextIndex) const {
  dayBeforePreviousNotification(controller, contextIndex, kSection2);
}

}  // namespace vopa_vgnanzeigehh_3
