// Persons and addresses: the operator (Betreiber/NNatPers), the new operator of a change
// (GrundAnzeige/Wechsel/BetNeu/NNatPers) and the new address of a relocation
// (GrundAnzeige/Verlegung/NeuAnBet/InlandAdr), each occurring once: every rule in the fixed form.

#include "generated/common/PersonAddressRules.h"
#include "generated/kttanzeigehh_3/R_vopa_kttanzeigehh_3.h"

namespace vopa_kttanzeigehh_3 {

using vopa::generated::kFehler;
using vopa::generated::kHinweis;
using P = vopa::generated::PersonAddressRules;
using Fehltest = P::Fehltest;

namespace {

// These texts are shared by the rules of both persons or of several addresses, so a change of
// wording reaches all of them. They contain no placeholders. The texts of StrAdr_1 and AuslAdr_1
// name their fields together with the layers, differ from place to place and therefore stand in
// the rules themselves.
constexpr const char* kNameMissing = "Bitte geben Sie Vorname und Name an.";
constexpr const char* kFirmNameMissing = "Bitte geben Sie den Firmennamen an.";
constexpr const char* kOneAddress =
    "Bitte geben Sie eine Inlandsadresse oder eine Auslandsadresse an.";
constexpr const char* kSalutationMissing = "Bitte geben Sie eine Anrede an.";
constexpr const char* kFirmOrName =
    "Bitte geben Sie entweder den Firmennamen oder den Vornamen und Namen an.";
// Shared by the three StrAdr_2 hints: operator, relocation address and new operator. It names
// street and house number together and so fits whichever of the two is missing.
constexpr const char* kStreetDomestic =
    "Es wurden Angaben zu einer Inlandsanschrift gemacht, jedoch fehlen Angaben zur Straße "
    "beziehungsweise Hausnummer.";
constexpr const char* kStreetForeign =
    "Es wurden Angaben zu einer Auslandsanschrift gemacht, jedoch fehlen Angaben zur Straße "
    "beziehungsweise Hausnummer.";

// The paths must equal the rows of kContainerTabelle letter for letter; the compiler does not
// check this. The layers that go with a path are -2 and a 1 for each part of it. The three parts
// here give {-2, 1, 1, 1}, and a field directly inside takes one entry more, {-2, 1, 1, 1, 1}.
constexpr const char* kOperator = "/Anzeige_der_KTT/Betreiber/NNatPers";
constexpr const char* kOperatorDomestic = "/Anzeige_der_KTT/Betreiber/NNatPers/Inlandsadresse";
constexpr const char* kOperatorForeign = "/Anzeige_der_KTT/Betreiber/NNatPers/Auslandsadresse";
constexpr const char* kNewOperator = "/Anzeige_der_KTT/GrundAnzeige/Wechsel/BetNeu/NNatPers";
constexpr const char* kNewOperatorDomestic =
    "/Anzeige_der_KTT/GrundAnzeige/Wechsel/BetNeu/NNatPers/Inlandsadresse";
constexpr const char* kNewOperatorForeign =
    "/Anzeige_der_KTT/GrundAnzeige/Wechsel/BetNeu/NNatPers/Auslandsadresse";
// Five parts, as many as kNewOperator, so the two take the same container layers, and fields
// directly inside either of them have seven entries.
constexpr const char* kRelocationAddress =
    "/Anzeige_der_KTT/GrundAnzeige/Verlegung/NeuAnBet/InlandAdr";

}  // namespace

// --- KT_A_NNNAT_001: salutation "1" or "2" without name and first name ---

void R_vopa_kttanzeigehh_3::rkz_Person_vollstaendig_0(Controller& controller,
                                                      const ContextIndex& contextIndex) const {
  // Name_1 goes with Vorname_0 because Name_0 is already a field of the accommodation business.
  // The suffix tells equal field names apart and is not the number of the person. The message sits
  // on the salutation, whose layers vorkommen repeats.
  P::nameFehlt(controller, contextIndex,
               {.regel = {"/Anzeige_der_KTT/Betreiber/NNatPers/Person_vollstaendig", kFehler,
                          "AnredeId_0", "KT_A_NNNAT_001", kNameMissing},
                .vorkommen = {{-2, 1, 1, 1, 1}},
                .anrede = {"AnredeId_0", {-2, 1, 1, 1, 1}},
                .name = {"Name_1", {-2, 1, 1, 1, 1}},
                .vorname = {"Vorname_0", {-2, 1, 1, 1, 1}}});
}

void R_vopa_kttanzeigehh_3::rkz_Person_vollstaendig_1(Controller& controller,
                                                      const ContextIndex& contextIndex) const {
  // The same test for the new operator. Its container path has five parts where the operator's has
  // three, so the layers grow from five entries to seven. vorkommen and the three fields have to
  // keep the same length, since they all lie directly in this person.
  P::nameFehlt(
      controller, contextIndex,
      {.regel = {"/Anzeige_der_KTT/GrundAnzeige/Wechsel/BetNeu/NNatPers/Person_vollstaendig",
                 kFehler, "AnredeId_1", "KT_A_NNNAT_001", kNameMissing},
       .vorkommen = {{-2, 1, 1, 1, 1, 1, 1}},
       .anrede = {"AnredeId_1", {-2, 1, 1, 1, 1, 1, 1}},
       .name = {"Name_2", {-2, 1, 1, 1, 1, 1, 1}},
       .vorname = {"Vorname_1", {-2, 1, 1, 1, 1, 1, 1}}});
}

// --- KT_A_NNNAT_002: salutation "5" without the firm name ---

void R_vopa_kttanzeigehh_3::rkz_Firma_vollstaendig_0(Controller& controller,
                                                     const ContextIndex& contextIndex) const {
  // The counterpart of KT_A_NNNAT_001: the salutation decides which of the two rules applies. The
  // name fields are not passed, so a name given next to salutation "5" plays no part here. Unlike
  // 001, the message sits on the missing field itself.
  P::firmaFehlt(controller, contextIndex,
                {.regel = {"/Anzeige_der_KTT/Betreiber/NNatPers/Firma_vollstaendig", kFehler,
                           "Firmenname_0", "KT_A_NNNAT_002", kFirmNameMissing},
                 .vorkommen = {{-2, 1, 1, 1, 1}},
                 .anrede = {"AnredeId_0", {-2, 1, 1, 1, 1}},
                 .firmenname = {"Firmenname_0", {-2, 1, 1, 1, 1}}});
}

void R_vopa_kttanzeigehh_3::rkz_Firma_vollstaendig_1(Controller& controller,
                                                     const ContextIndex& contextIndex) const {
  // The new operator's salutation and firm name both carry the suffix 1, but the seven layers are
  // what leads to this person. With the operator's five, the names and the layers would no longer
  // fit together.
  P::firmaFehlt(
      controller, contextIndex,
      {.regel = {"/Anzeige_der_KTT/GrundAnzeige/Wechsel/BetNeu/NNatPers/Firma_vollstaendig",
                 kFehler, "Firmenname_1", "KT_A_NNNAT_002", kFirmNameMissing},
       .vorkommen = {{-2, 1, 1, 1, 1, 1, 1}},
       .anrede = {"AnredeId_1", {-2, 1, 1, 1, 1, 1, 1}},
       .firmenname = {"Firmenname_1", {-2, 1, 1, 1, 1, 1, 1}}});
}

// --- KT_A_NNNAT_003: a person with no address or with both; the number one made first ---

void R_vopa_kttanzeigehh_3::rkz_Anschrift_angegeben_0(Controller& controller,
                                                      const ContextIndex& contextIndex) const {
  // This rule compares containers, not fields: the person with four layers and its two addresses
  // with five. The template has six because the reported Str_1 is a field within the domestic
  // address. With exactly one address filled the count is one and nothing is reported; with none
  // or both the error appears, on the domestic street in either case.
  P::anschriftNichtEindeutig(controller, contextIndex,
                             {.regel = {"/Anzeige_der_KTT/Betreiber/NNatPers/Anschrift_angegeben",
                                        kFehler, "Str_1", "KT_A_NNNAT_003", kOneAddress},
                              .vorkommen = {{-2, 1, 1, 1, 1, 1}},
                              .person = {kOperator, {-2, 1, 1, 1}},
                              .inland = {kOperatorDomestic, {-2, 1, 1, 1, 1}},
                              .ausland = {kOperatorForeign, {-2, 1, 1, 1, 1}},
                              .einsVorZaehlung = true});
}

void R_vopa_kttanzeigehh_3::rkz_Anschrift_angegeben_1(Controller& controller,
                                                      const ContextIndex& contextIndex) const {
  // Str_4 is the street of the new operator's domestic address. Str_2 belongs to the relocation
  // and Str_3 to the new operator's foreign address, so the suffix cannot be derived from the _1
  // of the method name.
  P::anschriftNichtEindeutig(
      controller, contextIndex,
      {.regel = {"/Anzeige_der_KTT/GrundAnzeige/Wechsel/BetNeu/NNatPers/Anschrift_angegeben",
                 kFehler, "Str_4", "KT_A_NNNAT_003", kOneAddress},
       .vorkommen = {{-2, 1, 1, 1, 1, 1, 1, 1}},
       .person = {kNewOperator, {-2, 1, 1, 1, 1, 1}},
       .inland = {kNewOperatorDomestic, {-2, 1, 1, 1, 1, 1, 1}},
       .ausland = {kNewOperatorForeign, {-2, 1, 1, 1, 1, 1, 1}},
       .einsVorZaehlung = true});
}

// --- KT_A_NNNAT_004: no salutation; the operator's whether or not the operator is given ---

void R_vopa_kttanzeigehh_3::rkz_AnredeId_angegeben_0(Controller& controller,
                                                     const ContextIndex& contextIndex) const {
  // The null path means that no container has to be filled first. A notification without any
  // details of the operator therefore still gets this error, which makes the operator's salutation
  // compulsory.
  P::angabeFehlt(controller, contextIndex,
                 {.regel = {"/Anzeige_der_KTT/Betreiber/NNatPers/AnredeId_angegeben", kFehler,
                            "AnredeId_0", "KT_A_NNNAT_004", kSalutationMissing},
                  .vorkommen = {{-2, 1, 1, 1, 1}},
                  .behaelter = {nullptr, {}},
                  .test = Fehltest::isAbsent,
                  .teile = {{"AnredeId_0", {-2, 1, 1, 1, 1}}}});
}

void R_vopa_kttanzeigehh_3::rkz_AnredeId_angegeben_1(Controller& controller,
                                                     const ContextIndex& contextIndex) const {
  // Here the person container is the condition. A notification of a start or an end has no new
  // operator, and without this condition it would be rejected for a salutation it does not need.
  // If a change date is given and the person is empty, rule 1003 reports that instead.
  P::angabeFehlt(
      controller, contextIndex,
      {.regel = {"/Anzeige_der_KTT/GrundAnzeige/Wechsel/BetNeu/NNatPers/AnredeId_angegeben",
                 kFehler, "AnredeId_1", "KT_A_NNNAT_004", kSalutationMissing},
       .vorkommen = {{-2, 1, 1, 1, 1, 1, 1}},
       .behaelter = {kNewOperator, {-2, 1, 1, 1, 1, 1}},
       .test = Fehltest::isAbsent,
       .teile = {{"AnredeId_1", {-2, 1, 1, 1, 1, 1, 1}}}});
}

// --- KT_A_NNNAT_005: the firm name or first name and name, not both ---

void R_vopa_kttanzeigehh_3::rkz_NNat_angegeben_0(Controller& controller,
                                                 const ContextIndex& contextIndex) const {
  // 001 receives no firm name and 002 no personal names; this rule receives both kinds, which it
  // needs to notice that they are filled side by side. The message goes to the salutation, as
  // neither kind of name is the wrong one by itself.
  P::firmaOderName(controller, contextIndex,
                   {.regel = {"/Anzeige_der_KTT/Betreiber/NNatPers/NNat_angegeben", kFehler,
                              "AnredeId_0", "KT_A_NNNAT_005", kFirmOrName},
                    .vorkommen = {{-2, 1, 1, 1, 1}},
                    .anrede = {"AnredeId_0", {-2, 1, 1, 1, 1}},
                    .name = {"Name_1", {-2, 1, 1, 1, 1}},
                    .vorname = {"Vorname_0", {-2, 1, 1, 1, 1}},
                    .firmenname = {"Firmenname_0", {-2, 1, 1, 1, 1}}});
}

void R_vopa_kttanzeigehh_3::rkz_NNat_angegeben_1(Controller& controller,
                                                 const ContextIndex& contextIndex) const {
  // All four fields belong to the same person and take the same seven layers. Name_2 again runs
  // one ahead of Vorname_1.
  P::firmaOderName(
      controller, contextIndex,
      {.regel = {"/Anzeige_der_KTT/GrundAnzeige/Wechsel/BetNeu/NNatPers/NNat_angegeben", kFehler,
                 "AnredeId_1", "KT_A_NNNAT_005", kFirmOrName},
       .vorkommen = {{-2, 1, 1, 1, 1, 1, 1}},
       .anrede = {"AnredeId_1", {-2, 1, 1, 1, 1, 1, 1}},
       .name = {"Name_2", {-2, 1, 1, 1, 1, 1, 1}},
       .vorname = {"Vorname_1", {-2, 1, 1, 1, 1, 1, 1}},
       .firmenname = {"Firmenname_1", {-2, 1, 1, 1, 1, 1, 1}}});
}

// --- StrAdr_1: a domestic address without postcode or town ---

void R_vopa_kttanzeigehh_3::rkz_StrAdr_vollstaendig_0(Controller& controller,
                                                      const ContextIndex& contextIndex) const {
  // Example: an operator's address with just a street is filled but has neither Plz_1 nor Ort_1,
  // so the error appears on Plz_1. One of the two missing is enough for isAnyAbsent. An address
  // left empty is not reported here. A placeholder is the field name followed by its layers, each
  // after an @; it repeats what teile says and has to be changed along with it.
  P::angabeFehlt(
      controller, contextIndex,
      {.regel = {"/Anzeige_der_KTT/Betreiber/NNatPers/Inlandsadresse/StrAdr_vollstaendig", kFehler,
                 "Plz_1", "StrAdr_1",
                 "Es wurden Angaben zu einer Inlandsanschrift gemacht. Folgende Felder müssen hier "
                 "mindestens ausgefüllt sein: '$Plz_1@-2@1@1@1@1@1$', '$Ort_1@-2@1@1@1@1@1$'."},
       .vorkommen = {{-2, 1, 1, 1, 1, 1}},
       .behaelter = {kOperatorDomestic, {-2, 1, 1, 1, 1}},
       .test = Fehltest::isAnyAbsent,
       .teile = {{"Plz_1", {-2, 1, 1, 1, 1, 1}}, {"Ort_1", {-2, 1, 1, 1, 1, 1}}}});
}

void R_vopa_kttanzeigehh_3::rkz_StrAdr_vollstaendig_1(Controller& controller,
                                                      const ContextIndex& contextIndex) const {
  // The relocation address lies directly in NeuAnBet, without a person in between. Its fields
  // therefore have seven entries, one fewer than those of the new operator's address. The id
  // StrAdr_1 is the same for all three addresses; the path tells the rules apart.
  P::angabeFehlt(
      controller, contextIndex,
      {.regel = {"/Anzeige_der_KTT/GrundAnzeige/Verlegung/NeuAnBet/InlandAdr/StrAdr_vollstaendig",
                 kFehler, "Plz_2", "StrAdr_1",
                 "Es wurden Angaben zu einer Inlandsanschrift gemacht. Folgende Felder müssen hier "
                 "mindestens ausgefüllt sein: '$Plz_2@-2@1@1@1@1@1@1$', "
                 "'$Ort_2@-2@1@1@1@1@1@1$'."},
       .vorkommen = {{-2, 1, 1, 1, 1, 1, 1}},
       .behaelter = {kRelocationAddress, {-2, 1, 1, 1, 1, 1}},
       .test = Fehltest::isAnyAbsent,
       .teile = {{"Plz_2", {-2, 1, 1, 1, 1, 1, 1}}, {"Ort_2", {-2, 1, 1, 1, 1, 1, 1}}}});
}

void R_vopa_kttanzeigehh_3::rkz_StrAdr_vollstaendig_2(Controller& controller,
                                                      const ContextIndex& contextIndex) const {
  // Plz_3 and Ort_4 do belong to the same address. Town fields are also numbered in foreign
  // addresses, Ort_0 and Ort_3, whereas the foreign postcode has a name of its own, AuslPlz, so
  // the two counts drift apart.
  P::angabeFehlt(
      controller, contextIndex,
      {.regel = {"/Anzeige_der_KTT/GrundAnzeige/Wechsel/BetNeu/NNatPers/Inlandsadresse/"
                 "StrAdr_vollstaendig",
                 kFehler, "Plz_3", "StrAdr_1",
                 "Es wurden Angaben zu einer Inlandsanschrift gemacht. Folgende Felder müssen hier "
                 "mindestens ausgefüllt sein: '$Plz_3@-2@1@1@1@1@1@1@1$', "
                 "'$Ort_4@-2@1@1@1@1@1@1@1$'."},
       .vorkommen = {{-2, 1, 1, 1, 1, 1, 1, 1}},
       .behaelter = {kNewOperatorDomestic, {-2, 1, 1, 1, 1, 1, 1}},
       .test = Fehltest::isAnyAbsent,
       .teile = {{"Plz_3", {-2, 1, 1, 1, 1, 1, 1, 1}}, {"Ort_4", {-2, 1, 1, 1, 1, 1, 1, 1}}}});
}

// --- StrAdr_2, hints: a domestic address without street or house number ---

void R_vopa_kttanzeigehh_3::rkz_StrAdr_Hinweis_Str_HausNr_0(
    Controller& controller, const ContextIndex& contextIndex) const {
  // Same container as StrAdr_1, but other fields and a lower severity. An address with postcode
  // and town but no house number passes the error rule and gets this hint. With a street alone
  // both appear: the error on Plz_1 and, because HausNr_1 is missing, the hint on Str_1, although
  // that field is filled.
  P::angabeFehlt(
      controller, contextIndex,
      {.regel = {"/Anzeige_der_KTT/Betreiber/NNatPers/Inlandsadresse/StrAdr_Hinweis_Str_HausNr",
                 kHinweis, "Str_1", "StrAdr_2", kStreetDomestic},
       .vorkommen = {{-2, 1, 1, 1, 1, 1}},
       .behaelter = {kOperatorDomestic, {-2, 1, 1, 1, 1}},
       .test = Fehltest::isAnyAbsent,
       .teile = {{"Str_1", {-2, 1, 1, 1, 1, 1}}, {"HausNr_1", {-2, 1, 1, 1, 1, 1}}}});
}

void R_vopa_kttanzeigehh_3::rkz_StrAdr_Hinweis_Str_HausNr_1(
    Controller& controller, const ContextIndex& contextIndex) const {
  // The two adjacent literals are joined into one path with nothing put between them, so the slash
  // at the end of the first has to stay.
  P::angabeFehlt(
      controller, contextIndex,
      {.regel = {"/Anzeige_der_KTT/GrundAnzeige/Verlegung/NeuAnBet/InlandAdr/"
                 "StrAdr_Hinweis_Str_HausNr",
                 kHinweis, "Str_2", "StrAdr_2", kStreetDomestic},
       .vorkommen = {{-2, 1, 1, 1, 1, 1, 1}},
       .behaelter = {kRelocationAddress, {-2, 1, 1, 1, 1, 1}},
       .test = Fehltest::isAnyAbsent,
       .teile = {{"Str_2", {-2, 1, 1, 1, 1, 1, 1}}, {"HausNr_2", {-2, 1, 1, 1, 1, 1, 1}}}});
}

void R_vopa_kttanzeigehh_3::rkz_StrAdr_Hinweis_Str_HausNr_2(
    Controller& controller, const ContextIndex& contextIndex) const {
  // Street and house number share the suffix 4 with Ort_4, while the postcode of this address is
  // Plz_3. The eight layers are -2, six containers and the field.
  P::angabeFehlt(
      controller, contextIndex,
      {.regel = {"/Anzeige_der_KTT/GrundAnzeige/Wechsel/BetNeu/NNatPers/Inlandsadresse/"
                 "StrAdr_Hinweis_Str_HausNr",
                 kHinweis, "Str_4", "StrAdr_2", kStreetDomestic},
       .vorkommen = {{-2, 1, 1, 1, 1, 1, 1, 1}},
       .behaelter = {kNewOperatorDomestic, {-2, 1, 1, 1, 1, 1, 1}},
       .test = Fehltest::isAnyAbsent,
       .teile = {{"Str_4", {-2, 1, 1, 1, 1, 1, 1, 1}}, {"HausNr_4", {-2, 1, 1, 1, 1, 1, 1, 1}}}});
}

// --- AuslAdr_1: a foreign address without postcode, town or state ---

void R_vopa_kttanzeigehh_3::rkz_AuslAdr_vollstaendig_0(Controller& controller,
                                                       const ContextIndex& contextIndex) const {
  // A foreign address needs three fields, the state in addition to postcode and town. With
  // AuslPlz_0 and Ort_0 given and StaatId_0 missing, the error appears on AuslPlz_0, which is
  // filled; the text with its three placeholders shows the user what is required.
  P::angabeFehlt(
      controller, contextIndex,
      {.regel = {"/Anzeige_der_KTT/Betreiber/NNatPers/Auslandsadresse/AuslAdr_vollstaendig",
                 kFehler, "AuslPlz_0", "AuslAdr_1",
                 "Es wurden Angaben zu einer Auslandsanschrift gemacht. Folgende Felder müssen "
                 "hier mindestens ausgefüllt sein: '$AuslPlz_0@-2@1@1@1@1@1$', "
                 "'$Ort_0@-2@1@1@1@1@1$', '$StaatId_0@-2@1@1@1@1@1$'."},
       .vorkommen = {{-2, 1, 1, 1, 1, 1}},
       .behaelter = {kOperatorForeign, {-2, 1, 1, 1, 1}},
       .test = Fehltest::isAnyAbsent,
       .teile = {{"AuslPlz_0", {-2, 1, 1, 1, 1, 1}},
                 {"Ort_0", {-2, 1, 1, 1, 1, 1}},
                 {"StaatId_0", {-2, 1, 1, 1, 1, 1}}}});
}

void R_vopa_kttanzeigehh_3::rkz_AuslAdr_vollstaendig_1(Controller& controller,
                                                       const ContextIndex& contextIndex) const {
  // Here the suffixes differ within one address: AuslPlz_1 and StaatId_1, but Ort_3, because towns
  // are counted across domestic and foreign addresses. Each name stands in the text as well as in
  // teile, and the message would name the wrong field if only one of them were changed.
  P::angabeFehlt(
      controller, contextIndex,
      {.regel = {"/Anzeige_der_KTT/GrundAnzeige/Wechsel/BetNeu/NNatPers/Auslandsadresse/"
                 "AuslAdr_vollstaendig",
                 kFehler, "AuslPlz_1", "AuslAdr_1",
                 "Es wurden Angaben zu einer Auslandsanschrift gemacht. Folgende Felder müssen "
                 "hier mindestens ausgefüllt sein: '$AuslPlz_1@-2@1@1@1@1@1@1@1$', "
                 "'$Ort_3@-2@1@1@1@1@1@1@1$', '$StaatId_1@-2@1@1@1@1@1@1@1$'."},
       .vorkommen = {{-2, 1, 1, 1, 1, 1, 1, 1}},
       .behaelter = {kNewOperatorForeign, {-2, 1, 1, 1, 1, 1, 1}},
       .test = Fehltest::isAnyAbsent,
       .teile = {{"AuslPlz_1", {-2, 1, 1, 1, 1, 1, 1, 1}},
                 {"Ort_3", {-2, 1, 1, 1, 1, 1, 1, 1}},
                 {"StaatId_1", {-2, 1, 1, 1, 1, 1, 1, 1}}}});
}

// --- AuslAdr_2, hints: a foreign address without street or house number ---

void R_vopa_kttanzeigehh_3::rkz_AuslAdr_Hinweis_Str_HausNr_0(
    Controller& controller, const ContextIndex& contextIndex) const {
  // The operator's foreign address has the suffix 0 and the domestic one the suffix 1, for street,
  // house number and town alike. Swapping them would test one address on the condition that the
  // other is filled.
  P::angabeFehlt(
      controller, contextIndex,
      {.regel = {"/Anzeige_der_KTT/Betreiber/NNatPers/Auslandsadresse/AuslAdr_Hinweis_Str_HausNr",
                 kHinweis, "Str_0", "AuslAdr_2", kStreetForeign},
       .vorkommen = {{-2, 1, 1, 1, 1, 1}},
       .behaelter = {kOperatorForeign, {-2, 1, 1, 1, 1}},
       .test = Fehltest::isAnyAbsent,
       .teile = {{"Str_0", {-2, 1, 1, 1, 1, 1}}, {"HausNr_0", {-2, 1, 1, 1, 1, 1}}}});
}

void R_vopa_kttanzeigehh_3::rkz_AuslAdr_Hinweis_Str_HausNr_1(
    Controller& controller, const ContextIndex& contextIndex) const {
  // This hint and rkz_AuslAdr_vollstaendig_1 depend on the same container and are decided
  // separately, so an address can get both. If the new operator has no foreign address, neither of
  // them reports.
  P::angabeFehlt(
      controller, contextIndex,
      {.regel = {"/Anzeige_der_KTT/GrundAnzeige/Wechsel/BetNeu/NNatPers/Auslandsadresse/"
                 "AuslAdr_Hinweis_Str_HausNr",
                 kHinweis, "Str_3", "AuslAdr_2", kStreetForeign},
       .vorkommen = {{-2, 1, 1, 1, 1, 1, 1, 1}},
       .behaelter = {kNewOperatorForeign, {-2, 1, 1, 1, 1, 1, 1}},
       .test = Fehltest::isAnyAbsent,
       .teile = {{"Str_3", {-2, 1, 1, 1, 1, 1, 1, 1}}, {"HausNr_3", {-2, 1, 1, 1, 1, 1, 1, 1}}}});
}

}  // namespace vopa_kttanzeigehh_3
