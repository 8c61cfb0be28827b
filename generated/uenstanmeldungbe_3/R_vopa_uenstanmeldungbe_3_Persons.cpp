// Persons and addresses: the person who runs the business (member 0) and the third person who
// helped to prepare the return (member 1); every container on their paths occurs once, so all
// rules take the fixed form. Under the salutation "3" the two firm-or-name rules have a
// condition of their own.

#include "generated/common/PersonAddressRules.h"
#include "generated/uenstanmeldungbe_3/R_vopa_uenstanmeldungbe_3.h"

namespace vopa_uenstanmeldungbe_3 {

using kalvorrules_54_0::MainValidatorController;
using vopa::generated::kFehler;
using vopa::generated::kHinweis;
using P = vopa::generated::PersonAddressRules;
using Fehltest = P::Fehltest;

namespace {

// Shared by rkz_KeineAnrede_angegeben and rkz_NNat_angegeben. Those two differ in rule id and
// reported field but not in wording, so an edit here changes both messages.
constexpr const char* kFirmOrName =
    "Bitte geben Sie entweder den Firmennamen oder den Vornamen und Namen an.";
// Serves the Hinweis rule for the domestic address of either person. Unlike the messages of the
// vollstaendig rules it holds no $name@indices$ placeholder, so it is tied to no particular field
// and fits both persons unchanged.
constexpr const char* kDomesticStreetMissing =
    "Es wurden Angaben zu einer Inlandsanschrift gemacht, jedoch fehlen Angaben zur Straße "
    "beziehungsweise Hausnummer.";
// Foreign counterpart, shared in the same way. The compiler joins the adjacent literals without a
// separator, so the blank before the closing quote of the first piece has to stay, or two words
// would run together.
constexpr const char* kForeignStreetMissing =
    "Es wurden Angaben zu einer Auslandsanschrift gemacht, jedoch fehlen Angaben zur Straße "
    "beziehungsweise Hausnummer.";

}  // namespace

// --- The person who runs the business ---

void R_vopa_uenstanmeldungbe_3::rkz_Person_vollstaendig_0(Controller& controller,
                                                          const ContextIndex& contextIndex) const {
  // A reference list starts with -2 and then has one entry per path level: the container
  // /UENSTAnmeldungBE/Beherbergungsbetrieb/NichtNurNatuerlichePerson has three levels and takes
  // {-2, 1, 1, 1}, a field directly in it takes one entry more. The rule itself is given as path,
  // severity, reported field, rule id and message, in that order.
  P::nameFehlt(
      controller, contextIndex,
      {.regel =
           {"/UENSTAnmeldungBE/Beherbergungsbetrieb/NichtNurNatuerlichePerson/Person_vollstaendig",
            kFehler, "AnredeId_0", "KT_A_NNNAT_001", "Bitte geben Sie Vorname und Name an."},
       .vorkommen = {{-2, 1, 1, 1, 1}},
       .anrede = {"AnredeId_0", {-2, 1, 1, 1, 1}},
       .name = {"Name_0", {-2, 1, 1, 1, 1}},
       .vorname = {"Vorname_0", {-2, 1, 1, 1, 1}}});
}

// Counterpart of rkz_Person_vollstaendig_0 for a firm: it hands over the salutation and the firm
// name, but neither first nor last name. Both rules depend on the salutation, so they must refer
// to the same field. This one reports on the firm name itself, while the name rule reports on
// AnredeId_0 and not on a name field.
void R_vopa_uenstanmeldungbe_3::rkz_Firma_vollstaendig_0(Controller& controller,
                                                         const ContextIndex& contextIndex) const {
  // The named members must stay in the order in which the parameter type declares them; C++
  // rejects an initializer that puts .firmenname before .anrede.
  P::firmaFehlt(
      controller, contextIndex,
      {.regel =
           {"/UENSTAnmeldungBE/Beherbergungsbetrieb/NichtNurNatuerlichePerson/Firma_vollstaendig",
            kFehler, "Firmenname_0", "KT_A_NNNAT_002", "Bitte geben Sie den Firmennamen an."},
       .vorkommen = {{-2, 1, 1, 1, 1}},
       .anrede = {"AnredeId_0", {-2, 1, 1, 1, 1}},
       .firmenname = {"Firmenname_0", {-2, 1, 1, 1, 1}}});
}

// Works on containers instead of single fields: the helper gets the person and both address
// containers. The person lies one level above its addresses, hence four entries against five. The
// list in .vorkommen has six, the depth of Str_1, the domestic street field that takes the report
// whichever address is at issue.
void R_vopa_uenstanmeldungbe_3::rkz_Anschrift_angegeben_0(Controller& controller,
                                                          const ContextIndex& contextIndex) const {
  P::anschriftNichtEindeutig(
      controller, contextIndex,
      {.regel =
           {"/UENSTAnmeldungBE/Beherbergungsbetrieb/NichtNurNatuerlichePerson/Anschrift_angegeben",
            kFehler, "Str_1", "KT_A_NNNAT_003",
            "Bitte geben Sie eine Inlandsadresse oder eine Auslandsadresse an."},
       .vorkommen = {{-2, 1, 1, 1, 1, 1}},
       .person = {"/UENSTAnmeldungBE/Beherbergungsbetrieb/NichtNurNatuerlichePerson",
                  {-2, 1, 1, 1}},
       .inland = {"/UENSTAnmeldungBE/Beherbergungsbetrieb/NichtNurNatuerlichePerson/Inlandsadresse",
                  {-2, 1, 1, 1, 1}},
       .ausland =
           {"/UENSTAnmeldungBE/Beherbergungsbetrieb/NichtNurNatuerlichePerson/Auslandsadresse",
            {-2, 1, 1, 1, 1}},
       .einsVorZaehlung = true});
}

// The container slot is empty here (nullptr and no indices), so the missing salutation is the one
// condition stated. The twin rkz_AnredeId_angegeben_1 does name its container; copying one call
// over the other would change what is tested.
void R_vopa_uenstanmeldungbe_3::rkz_AnredeId_angegeben_0(Controller& controller,
                                                         const ContextIndex& contextIndex) const {
  P::angabeFehlt(
      controller, contextIndex,
      {.regel =
           {"/UENSTAnmeldungBE/Beherbergungsbetrieb/NichtNurNatuerlichePerson/AnredeId_angegeben",
            kFehler, "AnredeId_0", "KT_A_NNNAT_004", "Bitte geben Sie eine Anrede an."},
       .vorkommen = {{-2, 1, 1, 1, 1}},
       .behaelter = {nullptr, {}},
       .test = Fehltest::isAbsent,
       .teile = {{"AnredeId_0", {-2, 1, 1, 1, 1}}}});
}

// Takes salutation, both name parts and firm name together, because the choice between firm and
// name cannot be judged from one of them alone. nurKeineAnrede is set here as in
// rkz_NNat_angegeben, so the two persons are tested by the same variant; change the flag in both
// or in neither.
void R_vopa_uenstanmeldungbe_3::rkz_KeineAnrede_angegeben(Controller& controller,
                                                          const ContextIndex& contextIndex) const {
  P::firmaOderName(controller, contextIndex,
                   {.regel = {"/UENSTAnmeldungBE/Beherbergungsbetrieb/NichtNurNatuerlichePerson/"
                              "KeineAnrede_angegeben",
                              kFehler, "Firmenname_0", "KT_A_NNNAT_006", kFirmOrName},
                    .vorkommen = {{-2, 1, 1, 1, 1}},
                    .anrede = {"AnredeId_0", {-2, 1, 1, 1, 1}},
                    .name = {"Name_0", {-2, 1, 1, 1, 1}},
                    .vorname = {"Vorname_0", {-2, 1, 1, 1, 1}},
                    .firmenname = {"Firmenname_0", {-2, 1, 1, 1, 1}},
                    .nurKeineAnrede = true});
}

// One missing field is enough for isAnyAbsent: with Plz_0 given and Ort_1 empty the test holds.
// The report still goes to Plz_0, the filled field, so the text has to name both. A placeholder
// repeats a reference from .teile with @ between its entries: {"Ort_1", {-2, 1, 1, 1, 1, 1}}
// becomes $Ort_1@-2@1@1@1@1@1$, and the two must be changed together.
void R_vopa_uenstanmeldungbe_3::rkz_StrAdr_vollstaendig_0(Controller& controller,
                                                          const ContextIndex& contextIndex) const {
  P::angabeFehlt(
      controller, contextIndex,
      {.regel = {"/UENSTAnmeldungBE/Beherbergungsbetrieb/NichtNurNatuerlichePerson/Inlandsadresse/"
                 "StrAdr_vollstaendig",
                 kFehler, "Plz_0", "StrAdr_1",
                 "Es wurden Angaben zu einer Inlandsanschrift gemacht. Folgende Felder müssen hier "
                 "mindestens ausgefüllt sein: '$Plz_0@-2@1@1@1@1@1$', '$Ort_1@-2@1@1@1@1@1$'."},
       .vorkommen = {{-2, 1, 1, 1, 1, 1}},
       .behaelter =
           {"/UENSTAnmeldungBE/Beherbergungsbetrieb/NichtNurNatuerlichePerson/Inlandsadresse",
            {-2, 1, 1, 1, 1}},
       .test = Fehltest::isAnyAbsent,
       .teile = {{"Plz_0", {-2, 1, 1, 1, 1, 1}}, {"Ort_1", {-2, 1, 1, 1, 1, 1}}}});
}

// Kept apart from rkz_StrAdr_vollstaendig_0 by severity: a missing postcode or town is a kFehler,
// a missing street or house number a kHinweis. With Plz_0, Ort_1 and Str_1 given but no HausNr_1,
// the test of that rule fails and this one holds, reported on Str_1 although the number is what is
// missing.
void R_vopa_uenstanmeldungbe_3::rkz_StrAdr_Hinweis_Str_HausNr_0(
    Controller& controller, const ContextIndex& contextIndex) const {
  P::angabeFehlt(
      controller, contextIndex,
      {.regel = {"/UENSTAnmeldungBE/Beherbergungsbetrieb/NichtNurNatuerlichePerson/Inlandsadresse/"
                 "StrAdr_Hinweis_Str_HausNr",
                 kHinweis, "Str_1", "StrAdr_2", kDomesticStreetMissing},
       .vorkommen = {{-2, 1, 1, 1, 1, 1}},
       .behaelter =
           {"/UENSTAnmeldungBE/Beherbergungsbetrieb/NichtNurNatuerlichePerson/Inlandsadresse",
            {-2, 1, 1, 1, 1}},
       .test = Fehltest::isAnyAbsent,
       .teile = {{"Str_1", {-2, 1, 1, 1, 1, 1}}, {"HausNr_1", {-2, 1, 1, 1, 1, 1}}}});
}

// Needs the country as well: AuslPlz_0 and Ort_0 without StaatId_0 still meet the test. The suffix
// numbers run per field name, not per person or address: the same person has Ort_0 here but Ort_1
// in the domestic address, where it stands beside Plz_0.
void R_vopa_uenstanmeldungbe_3::rkz_AuslAdr_vollstaendig_0(Controller& controller,
                                                           const ContextIndex& contextIndex) const {
  P::angabeFehlt(
      controller, contextIndex,
      {.regel = {"/UENSTAnmeldungBE/Beherbergungsbetrieb/NichtNurNatuerlichePerson/Auslandsadresse/"
                 "AuslAdr_vollstaendig",
                 kFehler, "AuslPlz_0", "AuslAdr_1",
                 "Es wurden Angaben zu einer Auslandsanschrift gemacht. Folgende Felder müssen "
                 "hier mindestens ausgefüllt sein: '$AuslPlz_0@-2@1@1@1@1@1$', "
                 "'$Ort_0@-2@1@1@1@1@1$', '$StaatId_0@-2@1@1@1@1@1$'."},
       .vorkommen = {{-2, 1, 1, 1, 1, 1}},
       .behaelter =
           {"/UENSTAnmeldungBE/Beherbergungsbetrieb/NichtNurNatuerlichePerson/Auslandsadresse",
            {-2, 1, 1, 1, 1}},
       .test = Fehltest::isAnyAbsent,
       .teile = {{"AuslPlz_0", {-2, 1, 1, 1, 1, 1}},
                 {"Ort_0", {-2, 1, 1, 1, 1, 1}},
                 {"StaatId_0", {-2, 1, 1, 1, 1, 1}}}});
}

// Str_0 and HausNr_0 are the foreign pair, Str_1 and HausNr_1 the domestic pair of the same
// person. Their index lists are identical, so a wrong suffix would compile and quietly test the
// other address.
void R_vopa_uenstanmeldungbe_3::rkz_AuslAdr_Hinweis_Str_HausNr_0(
    Controller& controller, const ContextIndex& contextIndex) const {
  P::angabeFehlt(
      controller, contextIndex,
      {.regel = {"/UENSTAnmeldungBE/Beherbergungsbetrieb/NichtNurNatuerlichePerson/Auslandsadresse/"
                 "AuslAdr_Hinweis_Str_HausNr",
                 kHinweis, "Str_0", "AuslAdr_2", kForeignStreetMissing},
       .vorkommen = {{-2, 1, 1, 1, 1, 1}},
       .behaelter =
           {"/UENSTAnmeldungBE/Beherbergungsbetrieb/NichtNurNatuerlichePerson/Auslandsadresse",
            {-2, 1, 1, 1, 1}},
       .test = Fehltest::isAnyAbsent,
       .teile = {{"Str_0", {-2, 1, 1, 1, 1, 1}}, {"HausNr_0", {-2, 1, 1, 1, 1, 1}}}});
}

// --- The third person who helped to prepare the return ---

void R_vopa_uenstanmeldungbe_3::rkz_Person_vollstaendig_1(Controller& controller,
                                                          const ContextIndex& contextIndex) const {
  // Carries the same rule id as the rule for the first person, so the id alone does not tell the
  // two reports apart; the rule path and the reported field do. Adressdaten lies as deep as
  // NichtNurNatuerlichePerson, which is why the index lists match and just paths and suffixes
  // change.
  P::nameFehlt(
      controller, contextIndex,
      {.regel = {"/UENSTAnmeldungBE/SonstigeAngaben/Adressdaten/Person_vollstaendig", kFehler,
                 "AnredeId_1", "KT_A_NNNAT_001", "Bitte geben Sie Vorname und Name an."},
       .vorkommen = {{-2, 1, 1, 1, 1}},
       .anrede = {"AnredeId_1", {-2, 1, 1, 1, 1}},
       .name = {"Name_1", {-2, 1, 1, 1, 1}},
       .vorname = {"Vorname_1", {-2, 1, 1, 1, 1}}});
}

// Salutation and firm name must both carry the suffix _1. With AnredeId_0 in this call, the third
// person's firm name would be judged by the salutation of the person who runs the business.
void R_vopa_uenstanmeldungbe_3::rkz_Firma_vollstaendig_1(Controller& controller,
                                                         const ContextIndex& contextIndex) const {
  P::firmaFehlt(
      controller, contextIndex,
      {.regel = {"/UENSTAnmeldungBE/SonstigeAngaben/Adressdaten/Firma_vollstaendig", kFehler,
                 "Firmenname_1", "KT_A_NNNAT_002", "Bitte geben Sie den Firmennamen an."},
       .vorkommen = {{-2, 1, 1, 1, 1}},
       .anrede = {"AnredeId_1", {-2, 1, 1, 1, 1}},
       .firmenname = {"Firmenname_1", {-2, 1, 1, 1, 1}}});
}

// Reports on Str_3, the domestic street as in rkz_Anschrift_angegeben_0; Str_2 belongs to this
// person's foreign address. Both address paths have to lie below the path given in .person.
void R_vopa_uenstanmeldungbe_3::rkz_Anschrift_angegeben_1(Controller& controller,
                                                          const ContextIndex& contextIndex) const {
  P::anschriftNichtEindeutig(
      controller, contextIndex,
      {.regel = {"/UENSTAnmeldungBE/SonstigeAngaben/Adressdaten/Anschrift_angegeben", kFehler,
                 "Str_3", "KT_A_NNNAT_003",
                 "Bitte geben Sie eine Inlandsadresse oder eine Auslandsadresse an."},
       .vorkommen = {{-2, 1, 1, 1, 1, 1}},
       .person = {"/UENSTAnmeldungBE/SonstigeAngaben/Adressdaten", {-2, 1, 1, 1}},
       .inland = {"/UENSTAnmeldungBE/SonstigeAngaben/Adressdaten/Inlandsadresse", {-2, 1, 1, 1, 1}},
       .ausland = {"/UENSTAnmeldungBE/SonstigeAngaben/Adressdaten/Auslandsadresse",
                   {-2, 1, 1, 1, 1}},
       .einsVorZaehlung = true});
}

// Passes the container Adressdaten along with the test: four entries for the container, five for
// the field in it. With a single field in .teile, isAbsent and isAnyAbsent ask the same question.
void R_vopa_uenstanmeldungbe_3::rkz_AnredeId_angegeben_1(Controller& controller,
                                                         const ContextIndex& contextIndex) const {
  P::angabeFehlt(
      controller, contextIndex,
      {.regel = {"/UENSTAnmeldungBE/SonstigeAngaben/Adressdaten/AnredeId_angegeben", kFehler,
                 "AnredeId_1", "KT_A_NNNAT_004", "Bitte geben Sie eine Anrede an."},
       .vorkommen = {{-2, 1, 1, 1, 1}},
       .behaelter = {"/UENSTAnmeldungBE/SonstigeAngaben/Adressdaten", {-2, 1, 1, 1}},
       .test = Fehltest::isAbsent,
       .teile = {{"AnredeId_1", {-2, 1, 1, 1, 1}}}});
}

// Cannot be derived from rkz_KeineAnrede_angegeben by swapping suffixes: it reports on the
// salutation instead of the firm name, has the id KT_A_NNNAT_005 instead of KT_A_NNNAT_006, and
// its path ends in a different name.
void R_vopa_uenstanmeldungbe_3::rkz_NNat_angegeben(Controller& controller,
                                                   const ContextIndex& contextIndex) const {
  P::firmaOderName(controller, contextIndex,
                   {.regel = {"/UENSTAnmeldungBE/SonstigeAngaben/Adressdaten/NNat_angegeben",
                              kFehler, "AnredeId_1", "KT_A_NNNAT_005", kFirmOrName},
                    .vorkommen = {{-2, 1, 1, 1, 1}},
                    .anrede = {"AnredeId_1", {-2, 1, 1, 1, 1}},
                    .name = {"Name_1", {-2, 1, 1, 1, 1}},
                    .vorname = {"Vorname_1", {-2, 1, 1, 1, 1}},
                    .firmenname = {"Firmenname_1", {-2, 1, 1, 1, 1}},
                    .nurKeineAnrede = true});
}

// Postcode and town suffixes do not run in step. Ort occurs in both kinds of address, with 0 and 2
// foreign and 1 and 3 domestic, while Plz occurs in the domestic ones alone and counts 0, 1. Hence
// Plz_1 goes with Ort_3, in .teile and in the placeholders alike.
void R_vopa_uenstanmeldungbe_3::rkz_StrAdr_vollstaendig_1(Controller& controller,
                                                          const ContextIndex& contextIndex) const {
  P::angabeFehlt(
      controller, contextIndex,
      {.regel = {"/UENSTAnmeldungBE/SonstigeAngaben/Adressdaten/Inlandsadresse/StrAdr_vollstaendig",
                 kFehler, "Plz_1", "StrAdr_1",
                 "Es wurden Angaben zu einer Inlandsanschrift gemacht. Folgende Felder müssen hier "
                 "mindestens ausgefüllt sein: '$Plz_1@-2@1@1@1@1@1$', '$Ort_3@-2@1@1@1@1@1$'."},
       .vorkommen = {{-2, 1, 1, 1, 1, 1}},
       .behaelter = {"/UENSTAnmeldungBE/SonstigeAngaben/Adressdaten/Inlandsadresse",
                     {-2, 1, 1, 1, 1}},
       .test = Fehltest::isAnyAbsent,
       .teile = {{"Plz_1", {-2, 1, 1, 1, 1, 1}}, {"Ort_3", {-2, 1, 1, 1, 1, 1}}}});
}

// Street and house number share one test, so an address lacking both gives a single hint on Str_3,
// not two.
void R_vopa_uenstanmeldungbe_3::rkz_StrAdr_Hinweis_Str_HausNr_1(
    Controller& controller, const ContextIndex& contextIndex) const {
  P::angabeFehlt(controller, contextIndex,
                 {.regel = {"/UENSTAnmeldungBE/SonstigeAngaben/Adressdaten/Inlandsadresse/"
                            "StrAdr_Hinweis_Str_HausNr",
                            kHinweis, "Str_3", "StrAdr_2", kDomesticStreetMissing},
                  .vorkommen = {{-2, 1, 1, 1, 1, 1}},
                  .behaelter = {"/UENSTAnmeldungBE/SonstigeAngaben/Adressdaten/Inlandsadresse",
                                {-2, 1, 1, 1, 1}},
                  .test = Fehltest::isAnyAbsent,
                  .teile = {{"Str_3", {-2, 1, 1, 1, 1, 1}}, {"HausNr_3", {-2, 1, 1, 1, 1, 1}}}});
}

// An address with Ort_2 alone lacks two of the three fields and still gets one report, on
// AuslPlz_1; the text lists the full set. A suffix left over from the first person in a
// placeholder would point the reader to the wrong person's field.
void R_vopa_uenstanmeldungbe_3::rkz_AuslAdr_vollstaendig_1(Controller& controller,
                                                           const ContextIndex& contextIndex) const {
  P::angabeFehlt(
      controller, contextIndex,
      {.regel =
           {"/UENSTAnmeldungBE/SonstigeAngaben/Adressdaten/Auslandsadresse/AuslAdr_vollstaendig",
            kFehler, "AuslPlz_1", "AuslAdr_1",
            "Es wurden Angaben zu einer Auslandsanschrift gemacht. Folgende Felder müssen hier "
            "mindestens ausgefüllt sein: '$AuslPlz_1@-2@1@1@1@1@1$', '$Ort_2@-2@1@1@1@1@1$', "
            "'$StaatId_1@-2@1@1@1@1@1$'."},
       .vorkommen = {{-2, 1, 1, 1, 1, 1}},
       .behaelter = {"/UENSTAnmeldungBE/SonstigeAngaben/Adressdaten/Auslandsadresse",
                     {-2, 1, 1, 1, 1}},
       .test = Fehltest::isAnyAbsent,
       .teile = {{"AuslPlz_1", {-2, 1, 1, 1, 1, 1}},
                 {"Ort_2", {-2, 1, 1, 1, 1, 1}},
                 {"StaatId_1", {-2, 1, 1, 1, 1, 1}}}});
}

// Suffix _2 marks this person's foreign street and house number. As with the domestic hint, the
// container takes five entries and the fields six; a list one entry short would refer to a
// different level.
void R_vopa_uenstanmeldungbe_3::rkz_AuslAdr_Hinweis_Str_HausNr_1(
    Controller& controller, const ContextIndex& contextIndex) const {
  P::angabeFehlt(controller, contextIndex,
                 {.regel = {"/UENSTAnmeldungBE/SonstigeAngaben/Adressdaten/Auslandsadresse/"
                            "AuslAdr_Hinweis_Str_HausNr",
                            kHinweis, "Str_2", "AuslAdr_2", kForeignStreetMissing},
                  .vorkommen = {{-2, 1, 1, 1, 1, 1}},
                  .behaelter = {"/UENSTAnmeldungBE/SonstigeAngaben/Adressdaten/Auslandsadresse",
                                {-2, 1, 1, 1, 1}},
                  .test = Fehltest::isAnyAbsent,
                  .teile = {{"Str_2", {-2, 1, 1, 1, 1, 1}}, {"HausNr_2", {-2, 1, 1, 1, 1, 1}}}});
}

}  // namespace vopa_uenstanmeldungbe_3
