// Persons and addresses: the person obliged to file (AnmPfl, single form) and the operator of
// each establishment (BehBet at path level 1, up to 100 occurrences, bounded form).

#include "generated/common/PersonAddressRules.h"
#include "generated/common/RuleToolkit.h"
#include "generated/kttanmeldunghh_3/R_vopa_kttanmeldunghh_3.h"

namespace vopa_kttanmeldunghh_3 {

using kalvorrules_54_0::MainValidatorController;
using vopa::generated::Bound;
using vopa::generated::field;
using vopa::generated::FieldReference;
using vopa::generated::holds;
using vopa::generated::IterationState;
using vopa::generated::IXUDate;
using vopa::generated::kFehler;
using vopa::generated::kHinweis;
using vopa::generated::OP_GREATER;
using vopa::generated::RefList;
using vopa::generated::refs;
using vopa::generated::RuleScope;
using P = vopa::generated::PersonAddressRules;
using Fehltest = P::Fehltest;

namespace {

// Describes person and address rules as data and hands each description to a PersonAddressRules
// helper together with the caller's controller and context index. A description joins the rule
// path, severity, reported field, message key and text with the positions of the fields to
// examine. The rules for the filer use fixed positions, while those for the operator add a bound
// of 1 to 100 and put -1 where the establishment is counted. The birth date rule is the exception
// and runs its own check through a RuleScope. The methods keep no state and do not call each
// other.
constexpr const char* kFirmaOderName =
    "Bitte geben Sie entweder den Firmennamen oder den Vornamen und Namen an.";
// Used by both StrAdr_Hinweis rules, so an edit changes the hint for the filer and for the
// operator. The two literals are joined by the compiler, and the blank after "Straße" is needed to
// keep the words apart.
constexpr const char* kStrHausNrInland =
    "Es wurden Angaben zu einer Inlandsanschrift gemacht, jedoch fehlen Angaben zur Straße "
    "beziehungsweise Hausnummer.";

}  // namespace

// --- Document level ---

void R_vopa_kttanmeldunghh_3::rkz_AnredeId_angegeben_0(Controller& controller,
                                                       const ContextIndex& contextIndex) const {
  // Two salutation fields are listed because the person rule below works with AnredeId_1 and the
  // company rule with AnredeId_0. They sit in different sections, NatPers and NNatPers, and the
  // container is left empty with nullptr. The finding is still attached to one field, AnredeId_1.
  P::angabeFehlt(
      controller, contextIndex,
      {.regel = {"/Anmeldung_der_KTT/AnmPfl/AllgemeineAngaben/AnredeId_angegeben", kFehler,
                 "AnredeId_1", "KT_A_NNNAT_004", "Bitte geben Sie eine Anrede an."},
       .vorkommen = {{-2, 1, 1, 1, 1, 1}},
       .behaelter = {nullptr, {}},
       .test = Fehltest::isAbsent,
       .teile = {{"AnredeId_1", {-2, 1, 1, 1, 1, 1}}, {"AnredeId_0", {-2, 1, 1, 1, 1, 1}}}});
}

void R_vopa_kttanmeldunghh_3::rkz_Anschrift_angegeben_0(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  // Compares whole sections, not fields: the person section and its inland and foreign address
  // sections. An index list has one number more than its path has segments, so the person path
  // with three segments takes four numbers and the address paths with four segments take five. A
  // path moved to another depth needs its list adjusted.
  P::anschriftNichtEindeutig(
      controller, contextIndex,
      {.regel = {"/Anmeldung_der_KTT/AnmPfl/AllgemeineAngaben/Anschrift_angegeben", kFehler,
                 "Str_1", "KT_A_NNNAT_003",
                 "Bitte geben Sie eine Inlandsadresse oder eine Auslandsadresse an."},
       .vorkommen = {{-2, 1, 1, 1, 1, 1}},
       .person = {"/Anmeldung_der_KTT/AnmPfl/AllgemeineAngaben", {-2, 1, 1, 1}},
       .inland = {"/Anmeldung_der_KTT/AnmPfl/AllgemeineAngaben/Inlandsadresse", {-2, 1, 1, 1, 1}},
       .ausland = {"/Anmeldung_der_KTT/AnmPfl/AllgemeineAngaben/AuslandAdr", {-2, 1, 1, 1, 1}}});
}

// --- The person obliged to file ---

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1043(Controller& controller,
                                                   const ContextIndex& contextIndex) const {
  // NatPers is given as the container, so the rule is tied to the section for natural persons. The
  // container has five numbers and IdNr, one level deeper, has six.
  P::angabeFehlt(
      controller, contextIndex,
      {.regel = {"/Anmeldung_der_KTT/AnmPfl/AllgemeineAngaben/NatPers/KTTAnmeldHH_1043", kFehler,
                 "IdNr", "KTTAnmeldHH_1043",
                 "Machen Sie bitte Angaben zu Ihrer Identifikationsnummer."},
       .vorkommen = {{-2, 1, 1, 1, 1, 1}},
       .behaelter = {"/Anmeldung_der_KTT/AnmPfl/AllgemeineAngaben/NatPers", {-2, 1, 1, 1, 1}},
       .test = Fehltest::isAbsent,
       .teile = {{"IdNr", {-2, 1, 1, 1, 1, 1}}}});
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1044(Controller& controller,
                                                   const ContextIndex& contextIndex) const {
  // Covers the missing birth date. The next rule, KTTAnmeldHH_1045, stays silent in that case, so
  // the two divide the work between absence and a date in the future.
  P::angabeFehlt(
      controller, contextIndex,
      {.regel = {"/Anmeldung_der_KTT/AnmPfl/AllgemeineAngaben/NatPers/KTTAnmeldHH_1044", kFehler,
                 "GebDat", "KTTAnmeldHH_1044", "Geben Sie bitte Ihr Geburtsdatum an."},
       .vorkommen = {{-2, 1, 1, 1, 1, 1}},
       .behaelter = {"/Anmeldung_der_KTT/AnmPfl/AllgemeineAngaben/NatPers", {-2, 1, 1, 1, 1}},
       .test = Fehltest::isAbsent,
       .teile = {{"GebDat", {-2, 1, 1, 1, 1, 1}}}});
}

// The date of birth lies after the reference day.
void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1045(Controller& controller,
                                                   const ContextIndex& /*contextIndex*/) const {
  // Needs a comparison with the current day, so it is written out here instead of being described
  // for a helper.
  RuleScope rule(controller, "/Anmeldung_der_KTT/AnmPfl/AllgemeineAngaben/NatPers/KTTAnmeldHH_1045",
                 kFehler);
  // The position is fixed because the filer occurs once, which is also why the context index is
  // not used. It is the same list as the one for GebDat in the next line.
  rule.fixed({-2, 1, 1, 1, 1, 1});
  const FieldReference gebDat = field("GebDat", {-2, 1, 1, 1, 1, 1});
  // The presence test takes this list form, whereas getDateValue takes the single reference. Both
  // come from the same gebDat, so they cannot point to different fields.
  const RefList& gebDatL = rule.refs(gebDat);
  // The condition describes the faulty case: true means the message applies, false means there is
  // nothing to report.
  rule.check("GebDat", "KTTAnmeldHH_1045",
             "Ihr Geburtsdatum liegt in der Zukunft. Bitte überprüfen Sie ihre Eingabe.",
             [&](const IterationState& s) {
               // Must come before the date is read. A missing birth date ends the test with false,
               // so no claim about the future is made for an empty field.
               if (!holds(controller.isPresent(s, gebDatL))) return false;
               const IXUDate geburt = controller.getDateValue(s, gebDat);
               const IXUDate heute = controller.getToday();
               // Strictly greater, so a birth date equal to today gives false and is accepted,
               // while tomorrow's date gives true and leads to the message.
               return holds(controller.compareDates(OP_GREATER, geburt, heute));
             });
}

void R_vopa_kttanmeldunghh_3::rkz_Person_vollstaendig_0(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  // The salutation is passed along with both name parts, and the finding is attached to it and not
  // to the name. Field suffixes do not follow the method suffix: this rule ends in 0 but uses
  // AnredeId_1 with Name_0 and Vorname_0.
  P::nameFehlt(
      controller, contextIndex,
      {.regel = {"/Anmeldung_der_KTT/AnmPfl/AllgemeineAngaben/NatPers/Person_vollstaendig", kFehler,
                 "AnredeId_1", "KT_A_NNNAT_001", "Bitte geben Sie Vorname und Name an."},
       .vorkommen = {{-2, 1, 1, 1, 1, 1}},
       .anrede = {"AnredeId_1", {-2, 1, 1, 1, 1, 1}},
       .name = {"Name_0", {-2, 1, 1, 1, 1, 1}},
       .vorname = {"Vorname_0", {-2, 1, 1, 1, 1, 1}}});
}

void R_vopa_kttanmeldunghh_3::rkz_Firma_vollstaendig_0(Controller& controller,
                                                       const ContextIndex& contextIndex) const {
  // Here the finding is attached to the company name itself. The salutation is AnredeId_0, the one
  // for NNatPers, and must not be swapped with AnredeId_1 of the person rule.
  P::firmaFehlt(
      controller, contextIndex,
      {.regel = {"/Anmeldung_der_KTT/AnmPfl/AllgemeineAngaben/NNatPers/Firma_vollstaendig", kFehler,
                 "Firmenname_0", "KT_A_NNNAT_002", "Bitte geben Sie den Firmennamen an."},
       .vorkommen = {{-2, 1, 1, 1, 1, 1}},
       .anrede = {"AnredeId_0", {-2, 1, 1, 1, 1, 1}},
       .firmenname = {"Firmenname_0", {-2, 1, 1, 1, 1, 1}}});
}

void R_vopa_kttanmeldunghh_3::rkz_StrAdr_vollstaendig_0(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  // The message repeats the fields from .teile as tokens, with the index list joined by @: Plz_0
  // at {-2, 1, 1, 1, 1, 1} appears as $Plz_0@-2@1@1@1@1@1$. A change to a field or its position
  // has to be made in both places.
  P::angabeFehlt(
      controller, contextIndex,
      {.regel = {"/Anmeldung_der_KTT/AnmPfl/AllgemeineAngaben/Inlandsadresse/StrAdr_vollstaendig",
                 kFehler, "Plz_0", "StrAdr_1",
                 "Es wurden Angaben zu einer Inlandsanschrift gemacht. Folgende Felder müssen hier "
                 "mindestens ausgefüllt sein: '$Plz_0@-2@1@1@1@1@1$', '$Ort_1@-2@1@1@1@1@1$'."},
       .vorkommen = {{-2, 1, 1, 1, 1, 1}},
       .behaelter = {"/Anmeldung_der_KTT/AnmPfl/AllgemeineAngaben/Inlandsadresse",
                     {-2, 1, 1, 1, 1}},
       .test = Fehltest::isAnyAbsent,
       .teile = {{"Plz_0", {-2, 1, 1, 1, 1, 1}}, {"Ort_1", {-2, 1, 1, 1, 1, 1}}}});
}

void R_vopa_kttanmeldunghh_3::rkz_AuslAdr_vollstaendig(Controller& controller,
                                                       const ContextIndex& contextIndex) const {
  // Three parts are listed here against two for the inland address, because the country is added.
  // The message names the same three, so a further mandatory field needs an entry in .teile and a
  // token in the text.
  P::angabeFehlt(
      controller, contextIndex,
      {.regel = {"/Anmeldung_der_KTT/AnmPfl/AllgemeineAngaben/AuslandAdr/AuslAdr_vollstaendig",
                 kFehler, "AuslPlz", "AuslAdr_1",
                 "Es wurden Angaben zu einer Auslandsanschrift gemacht. Folgende Felder müssen "
                 "hier mindestens ausgefüllt sein: '$AuslPlz@-2@1@1@1@1@1$', "
                 "'$Ort_0@-2@1@1@1@1@1$', '$StaatId@-2@1@1@1@1@1$'."},
       .vorkommen = {{-2, 1, 1, 1, 1, 1}},
       .behaelter = {"/Anmeldung_der_KTT/AnmPfl/AllgemeineAngaben/AuslandAdr", {-2, 1, 1, 1, 1}},
       .test = Fehltest::isAnyAbsent,
       .teile = {{"AuslPlz", {-2, 1, 1, 1, 1, 1}},
                 {"Ort_0", {-2, 1, 1, 1, 1, 1}},
                 {"StaatId", {-2, 1, 1, 1, 1, 1}}}});
}

void R_vopa_kttanmeldunghh_3::rkz_StrAdr_Hinweis_Str_HausNr_0(
    Controller& controller, const ContextIndex& contextIndex) const {
  // Street and house number have severity kHinweis, while postcode and town in the same section
  // have kFehler. Moving a field between the two rules therefore changes how severe its absence
  // is.
  P::angabeFehlt(controller, contextIndex,
                 {.regel = {"/Anmeldung_der_KTT/AnmPfl/AllgemeineAngaben/Inlandsadresse/"
                            "StrAdr_Hinweis_Str_HausNr",
                            kHinweis, "Str_1", "StrAdr_2", kStrHausNrInland},
                  .vorkommen = {{-2, 1, 1, 1, 1, 1}},
                  .behaelter = {"/Anmeldung_der_KTT/AnmPfl/AllgemeineAngaben/Inlandsadresse",
                                {-2, 1, 1, 1, 1}},
                  .test = Fehltest::isAnyAbsent,
                  .teile = {{"Str_1", {-2, 1, 1, 1, 1, 1}}, {"HausNr_1", {-2, 1, 1, 1, 1, 1}}}});
}

void R_vopa_kttanmeldunghh_3::rkz_AuslAdr_Hinweis_Str_HausNr(
    Controller& controller, const ContextIndex& contextIndex) const {
  // The foreign address uses Str_0 and HausNr_0, and the filer's inland address uses Str_1 and
  // HausNr_1. The digit tells the fields apart and says nothing about the order of the rules.
  P::angabeFehlt(
      controller, contextIndex,
      {.regel = {"/Anmeldung_der_KTT/AnmPfl/AllgemeineAngaben/AuslandAdr/"
                 "AuslAdr_Hinweis_Str_HausNr",
                 kHinweis, "Str_0", "AuslAdr_2",
                 "Es wurden Angaben zu einer Auslandsanschrift gemacht, jedoch fehlen Angaben zur "
                 "Straße beziehungsweise Hausnummer."},
       .vorkommen = {{-2, 1, 1, 1, 1, 1}},
       .behaelter = {"/Anmeldung_der_KTT/AnmPfl/AllgemeineAngaben/AuslandAdr", {-2, 1, 1, 1, 1}},
       .test = Fehltest::isAnyAbsent,
       .teile = {{"Str_0", {-2, 1, 1, 1, 1, 1}}, {"HausNr_0", {-2, 1, 1, 1, 1, 1}}}});
}

// --- The operator of each establishment ---

void R_vopa_kttanmeldunghh_3::rkz_Person_vollstaendig_1(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  // First rule with a bound. The occurrence list holds plain numbers plus Bound{1, 100}, whereas
  // the field references carry -1 in third place. That place belongs to BehBet: after the leading
  // -2 comes the number for Anmeldung_der_KTT, then the one for the establishment. All three
  // references need the -1 in the same place, or they would not speak of the same establishment.
  P::nameFehlt(
      controller, contextIndex,
      {.regel = {"/Anmeldung_der_KTT/BehBet/NichtNurNatuerlichePerson/Person_vollstaendig", kFehler,
                 "AnredeId_2", "KT_A_NNNAT_001", "Bitte geben Sie Vorname und Name an."},
       .vorkommen = {{-2, 1, 1, 1, 1}, {Bound{1, 100}}},
       .anrede = {"AnredeId_2", {-2, 1, -1, 1, 1}},
       .name = {"Name_1", {-2, 1, -1, 1, 1}},
       .vorname = {"Vorname_1", {-2, 1, -1, 1, 1}}});
}

void R_vopa_kttanmeldunghh_3::rkz_Firma_vollstaendig_1(Controller& controller,
                                                       const ContextIndex& contextIndex) const {
  // Uses AnredeId_2, the same salutation field as the person rule above. The filer has separate
  // fields for person and company, but an operator has one for both cases.
  P::firmaFehlt(
      controller, contextIndex,
      {.regel = {"/Anmeldung_der_KTT/BehBet/NichtNurNatuerlichePerson/Firma_vollstaendig", kFehler,
                 "Firmenname_1", "KT_A_NNNAT_002", "Bitte geben Sie den Firmennamen an."},
       .vorkommen = {{-2, 1, 1, 1, 1}, {Bound{1, 100}}},
       .anrede = {"AnredeId_2", {-2, 1, -1, 1, 1}},
       .firmenname = {"Firmenname_1", {-2, 1, -1, 1, 1}}});
}

void R_vopa_kttanmeldunghh_3::rkz_Anschrift_angegeben_1(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  // Tests a section with isEmpty, not a field, so .teile holds a path. Only an inland address is
  // listed, which is why this differs from the filer's rule, where inland and foreign sections are
  // compared. The finding goes to Str_2, a field inside the tested section, and therefore the
  // occurrence list has six numbers although the section itself has five.
  P::angabeFehlt(
      controller, contextIndex,
      {.regel = {"/Anmeldung_der_KTT/BehBet/NichtNurNatuerlichePerson/Anschrift_angegeben", kFehler,
                 "Str_2", "KT_A_NNNAT_003", "Bitte geben Sie eine Inlandsadresse an."},
       .vorkommen = {{-2, 1, 1, 1, 1, 1}, {Bound{1, 100}}},
       .behaelter = {"/Anmeldung_der_KTT/BehBet/NichtNurNatuerlichePerson", {-2, 1, -1, 1}},
       .test = Fehltest::isEmpty,
       .teile = {{"/Anmeldung_der_KTT/BehBet/NichtNurNatuerlichePerson/Inlandsadresse",
                  {-2, 1, -1, 1, 1}}}});
}

void R_vopa_kttanmeldunghh_3::rkz_AnredeId_angegeben_1(Controller& controller,
                                                       const ContextIndex& contextIndex) const {
  // One salutation field is enough here, and the section is named as its container, in contrast to
  // the filer's rule with two fields and no container. Key KT_A_NNNAT_004 and the text are the
  // same in both, so only the rule path and the field show which rule reported.
  P::angabeFehlt(
      controller, contextIndex,
      {.regel = {"/Anmeldung_der_KTT/BehBet/NichtNurNatuerlichePerson/AnredeId_angegeben", kFehler,
                 "AnredeId_2", "KT_A_NNNAT_004", "Bitte geben Sie eine Anrede an."},
       .vorkommen = {{-2, 1, 1, 1, 1}, {Bound{1, 100}}},
       .behaelter = {"/Anmeldung_der_KTT/BehBet/NichtNurNatuerlichePerson", {-2, 1, -1, 1}},
       .test = Fehltest::isAbsent,
       .teile = {{"AnredeId_2", {-2, 1, -1, 1, 1}}}});
}

void R_vopa_kttanmeldunghh_3::rkz_NNat_angegeben(Controller& controller,
                                                 const ContextIndex& contextIndex) const {
  // Passes all four fields to one helper, because the choice between company name and personal
  // name cannot be judged from either alone. The person and company rules above look at the same
  // fields, so a renamed field has to be changed in all of them.
  P::firmaOderName(controller, contextIndex,
                   {.regel = {"/Anmeldung_der_KTT/BehBet/NichtNurNatuerlichePerson/NNat_angegeben",
                              kFehler, "AnredeId_2", "KT_A_NNNAT_005", kFirmaOderName},
                    .vorkommen = {{-2, 1, 1, 1, 1}, {Bound{1, 100}}},
                    .anrede = {"AnredeId_2", {-2, 1, -1, 1, 1}},
                    .name = {"Name_1", {-2, 1, -1, 1, 1}},
                    .vorname = {"Vorname_1", {-2, 1, -1, 1, 1}},
                    .firmenname = {"Firmenname_1", {-2, 1, -1, 1, 1}}});
}

void R_vopa_kttanmeldunghh_3::rkz_StrAdr_vollstaendig_1(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  // In the message tokens the establishment place is written as e, where .teile has -1: Plz_1 at
  // {-2, 1, -1, 1, 1, 1} becomes $Plz_1@-2@1@e@1@1@1$. A literal 1 there would name the first
  // establishment in every message.
  P::angabeFehlt(
      controller, contextIndex,
      {.regel = {"/Anmeldung_der_KTT/BehBet/NichtNurNatuerlichePerson/Inlandsadresse/"
                 "StrAdr_vollstaendig",
                 kFehler, "Plz_1", "StrAdr_1",
                 "Es wurden Angaben zu einer Inlandsanschrift gemacht. Folgende Felder müssen hier "
                 "mindestens ausgefüllt sein: '$Plz_1@-2@1@e@1@1@1$', '$Ort_2@-2@1@e@1@1@1$'."},
       .vorkommen = {{-2, 1, 1, 1, 1, 1}, {Bound{1, 100}}},
       .behaelter = {"/Anmeldung_der_KTT/BehBet/NichtNurNatuerlichePerson/Inlandsadresse",
                     {-2, 1, -1, 1, 1}},
       .test = Fehltest::isAnyAbsent,
       .teile = {{"Plz_1", {-2, 1, -1, 1, 1, 1}}, {"Ort_2", {-2, 1, -1, 1, 1, 1}}}});
}

void R_vopa_kttanmeldunghh_3::rkz_StrAdr_Hinweis_Str_HausNr_1(
    Controller& controller, const ContextIndex& contextIndex) const {
  // Mirrors the filer's hint with key StrAdr_2 and the shared text, but with Str_2 and HausNr_2
  // and the bound of 100. The container stops at five numbers and the fields go to six, with -1 in
  // third place in both.
  P::angabeFehlt(
      controller, contextIndex,
      {.regel = {"/Anmeldung_der_KTT/BehBet/NichtNurNatuerlichePerson/Inlandsadresse/"
                 "StrAdr_Hinweis_Str_HausNr",
                 kHinweis, "Str_2", "StrAdr_2", kStrHausNrInland},
       .vorkommen = {{-2, 1, 1, 1, 1, 1}, {Bound{1, 100}}},
       .behaelter = {"/Anmeldung_der_KTT/BehBet/NichtNurNatuerlichePerson/Inlandsadresse",
                     {-2, 1, -1, 1, 1}},
       .test = Fehltest::isAnyAbsent,
       .teile = {{"Str_2", {-2, 1, -1, 1, 1, 1}}, {"HausNr_2", {-2, 1, -1, 1, 1, 1}}}});
}

}  // namespace vopa_kttanmeldunghh_3
