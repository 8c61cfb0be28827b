// The person who files the return (VGNAnmeldungHH_PersAngaben/NNatPers) and its domestic address,
// each occurring once: every rule in the fixed form.

#include "generated/common/PersonAddressRules.h"
#include "generated/vgnanmeldunghh_2/R_vopa_vgnanmeldunghh_2.h"

namespace vopa_vgnanmeldunghh_2 {

using vopa::generated::kFehler;
using vopa::generated::kHinweis;
using P = vopa::generated::PersonAddressRules;
using Fehltest = P::Fehltest;

namespace {

// Checks the salutation, names, company name and domestic address of the filer by handing one
// constant rule record per method to a PersonAddressRules helper. The methods keep no state and do
// not call one another, so one return can break several of these rules at once. Containers are
// addressed by full path and fields by short name, both with a layer list. A field's list is one
// entry longer than that of its container: {-2, 1, 1, 1} for kPerson, {-2, 1, 1, 1, 1} for Name.
constexpr const char* kPerson = "/VGNAnmeldungHH/VGNAnmeldungHH_PersAngaben/NNatPers";
constexpr const char* kAddress =
    "/VGNAnmeldungHH/VGNAnmeldungHH_PersAngaben/NNatPers/Inlandsadresse";

}  // namespace

// The salutation goes in beside the two names, and the rule is attached to AnredeId rather than to
// whichever name is missing.
void R_vopa_vgnanmeldunghh_2::rkz_Person_vollstaendig(Controller& controller,
                                                      const ContextIndex& contextIndex) const {
  P::nameFehlt(
      controller, contextIndex,
      {.regel = {"/VGNAnmeldungHH/VGNAnmeldungHH_PersAngaben/NNatPers/Person_vollstaendig", kFehler,
                 "AnredeId", "KT_A_NNNAT_001", "Bitte geben Sie Vorname und Name an."},
       .vorkommen = {{-2, 1, 1, 1, 1}},
       .anrede = {"AnredeId", {-2, 1, 1, 1, 1}},
       .name = {"Name", {-2, 1, 1, 1, 1}},
       .vorname = {"Vorname", {-2, 1, 1, 1, 1}}});
}

// Counterpart of rkz_Person_vollstaendig for the company name. It takes the same salutation field
// but is attached to Firmenname itself.
void R_vopa_vgnanmeldunghh_2::rkz_Firma_vollstaendig(Controller& controller,
                                                     const ContextIndex& contextIndex) const {
  P::firmaFehlt(
      controller, contextIndex,
      {.regel = {"/VGNAnmeldungHH/VGNAnmeldungHH_PersAngaben/NNatPers/Firma_vollstaendig", kFehler,
                 "Firmenname", "KT_A_NNNAT_002", "Bitte geben Sie den Firmennamen an."},
       .vorkommen = {{-2, 1, 1, 1, 1}},
       .anrede = {"AnredeId", {-2, 1, 1, 1, 1}},
       .firmenname = {"Firmenname", {-2, 1, 1, 1, 1}}});
}

// isEmpty looks at the address container as a whole, so a single filled field such as Ort is
// enough to pass. Whether the address is complete is left to rkz_StrAdr_vollstaendig. The rule is
// attached to Str, a field inside the address, which is why vorkommen has six entries while the
// tested container has five.
void R_vopa_vgnanmeldunghh_2::rkz_Anschrift_angegeben(Controller& controller,
                                                      const ContextIndex& contextIndex) const {
  P::angabeFehlt(
      controller, contextIndex,
      {.regel = {"/VGNAnmeldungHH/VGNAnmeldungHH_PersAngaben/NNatPers/Anschrift_angegeben", kFehler,
                 "Str", "KT_A_NNNAT_003", "Bitte geben Sie eine Inlandsadresse an."},
       .vorkommen = {{-2, 1, 1, 1, 1, 1}},
       .behaelter = {kPerson, {-2, 1, 1, 1}},
       .test = Fehltest::isEmpty,
       .teile = {{kAddress, {-2, 1, 1, 1, 1}}}});
}

// Tests a single field, hence isAbsent with five layers, where rkz_Anschrift_angegeben tests a
// container with isEmpty.
void R_vopa_vgnanmeldunghh_2::rkz_AnredeId_angegeben(Controller& controller,
                                                     const ContextIndex& contextIndex) const {
  P::angabeFehlt(
      controller, contextIndex,
      {.regel = {"/VGNAnmeldungHH/VGNAnmeldungHH_PersAngaben/NNatPers/AnredeId_angegeben", kFehler,
                 "AnredeId", "KT_A_NNNAT_004", "Bitte geben Sie eine Anrede an."},
       .vorkommen = {{-2, 1, 1, 1, 1}},
       .behaelter = {kPerson, {-2, 1, 1, 1}},
       .test = Fehltest::isAbsent,
       .teile = {{"AnredeId", {-2, 1, 1, 1, 1}}}});
}

// Takes both alternatives, the company name and the pair of first and last name, in one record
// because neither can be judged missing without looking at the other.
void R_vopa_vgnanmeldunghh_2::rkz_NNat_angegeben(Controller& controller,
                                                 const ContextIndex& contextIndex) const {
  P::firmaOderName(
      controller, contextIndex,
      {.regel = {"/VGNAnmeldungHH/VGNAnmeldungHH_PersAngaben/NNatPers/NNat_angegeben", kFehler,
                 "AnredeId", "KT_A_NNNAT_005",
                 "Bitte geben Sie entweder den Firmennamen oder den Vornamen und Namen an."},
       .vorkommen = {{-2, 1, 1, 1, 1}},
       .anrede = {"AnredeId", {-2, 1, 1, 1, 1}},
       .name = {"Name", {-2, 1, 1, 1, 1}},
       .vorname = {"Vorname", {-2, 1, 1, 1, 1}},
       .firmenname = {"Firmenname", {-2, 1, 1, 1, 1}}});
}

void R_vopa_vgnanmeldunghh_2::rkz_StrAdr_vollstaendig(Controller& controller,
                                                      const ContextIndex& contextIndex) const {
  // The placeholders in the message repeat the layers of the fields in teile, so
  // '$Plz@-2@1@1@1@1@1$' belongs to {-2, 1, 1, 1, 1, 1}. Change both together. With Plz given and
  // Ort missing, isAnyAbsent holds.
  P::angabeFehlt(
      controller, contextIndex,
      {.regel = {"/VGNAnmeldungHH/VGNAnmeldungHH_PersAngaben/NNatPers/Inlandsadresse/"
                 "StrAdr_vollstaendig",
                 kFehler, "Plz", "StrAdr_1",
                 "Es wurden Angaben zu einer Inlandsanschrift gemacht. Folgende Felder müssen hier "
                 "mindestens ausgefüllt sein: '$Plz@-2@1@1@1@1@1$', '$Ort@-2@1@1@1@1@1$'."},
       .vorkommen = {{-2, 1, 1, 1, 1, 1}},
       .behaelter = {kAddress, {-2, 1, 1, 1, 1}},
       .test = Fehltest::isAnyAbsent,
       .teile = {{"Plz", {-2, 1, 1, 1, 1, 1}}, {"Ort", {-2, 1, 1, 1, 1, 1}}}});
}

// Uses kHinweis where the other rules here use kFehler. An address with only Plz and Ort therefore
// satisfies rkz_StrAdr_vollstaendig and still draws this hint, as does one with Str but no HausNr.
void R_vopa_vgnanmeldunghh_2::rkz_StrAdr_Hinweis_Str_HausNr(
    Controller& controller, const ContextIndex& contextIndex) const {
  P::angabeFehlt(
      controller, contextIndex,
      {.regel = {"/VGNAnmeldungHH/VGNAnmeldungHH_PersAngaben/NNatPers/Inlandsadresse/"
                 "StrAdr_Hinweis_Str_HausNr",
                 kHinweis, "Str", "StrAdr_2",
                 "Es wurden Angaben zu einer Inlandsanschrift gemacht, jedoch fehlen Angaben zur "
                 "Straße beziehungsweise Hausnummer."},
       .vorkommen = {{-2, 1, 1, 1, 1, 1}},
       .behaelter = {kAddress, {-2, 1, 1, 1, 1}},
       .test = Fehltest::isAnyAbsent,
       .teile = {{"Str", {-2, 1, 1, 1, 1, 1}}, {"HausNr", {-2, 1, 1, 1, 1, 1}}}});
}

}  // namespace vopa_vgnanmeldunghh_2
