// Salutations, names and addresses of the three address blocks: the object's address data
// (members _0, with a domestic or a foreign address), the authorised recipient's (_1) and the tax
// adviser's (_2). Each member is the shared family's body with the block's own fields and depth.

#include "generated/common/PersonAddressRules.h"
#include "generated/common/RuleToolkit.h"
#include "generated/uenstanzeigebe_3/R_vopa_uenstanzeigebe_3.h"

namespace vopa_uenstanzeigebe_3 {

using vopa::generated::kFehler;
using vopa::generated::kHinweis;
using P = vopa::generated::PersonAddressRules;
using Fehltest = P::Fehltest;

namespace {

constexpr const char* kSalutationMissing = "Bitte geben Sie eine Anrede an.";
constexpr const char* kNameMissing = "Bitte geben Sie Vorname und Name an.";
constexpr const char* kCompanyMissing = "Bitte geben Sie den Firmennamen an.";
constexpr const char* kCompanyOrName =
    "Bitte geben Sie entweder den Firmennamen oder den Vornamen und Namen an.";
constexpr const char* kDomesticAddressMissing = "Bitte geben Sie eine Inlandsadresse an.";
constexpr const char* kDomesticStreetNumber =
    "Es wurden Angaben zu einer Inlandsanschrift gemacht, jedoch fehlen Angaben zur Straße "
    "beziehungsweise Hausnummer.";

}  // namespace

// --- The object ---

void R_vopa_uenstanzeigebe_3::rkz_AnredeId_angegeben_0(Controller& controller,
                                                       const ContextIndex& contextIndex) const {
  P::angabeFehlt(
      controller, contextIndex,
      {.regel = {"/UENSTAnzeigeBE/AllgAngaben/Belegenheit/Adressdaten/AnredeId_angegeben", kFehler,
                 "AnredeId_0", "KT_A_NNNAT_004", kSalutationMissing},
       .vorkommen = {{-2, 1, 1, 1, 1, 1}},
       .behaelter = {nullptr, {}},
       .test = Fehltest::isAbsent,
       .teile = {{"AnredeId_0", {-2, 1, 1, 1, 1, 1}}}});
}

// Exactly one of the domestic and the foreign address.
void R_vopa_uenstanzeigebe_3::rkz_Anschrift_angegeben_0(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  P::anschriftNichtEindeutig(
      controller, contextIndex,
      {.regel = {"/UENSTAnzeigeBE/AllgAngaben/Belegenheit/Adressdaten/Anschrift_angegeben", kFehler,
                 "Str_1", "KT_A_NNNAT_003",
                 "Bitte geben Sie eine Inlandsadresse oder eine Auslandsadresse an."},
       .vorkommen = {{-2, 1, 1, 1, 1, 1, 1}},
       .person = {"/UENSTAnzeigeBE/AllgAngaben/Belegenheit/Adressdaten", {-2, 1, 1, 1, 1}},
       .inland = {"/UENSTAnzeigeBE/AllgAngaben/Belegenheit/Adressdaten/Inlandsadresse",
                  {-2, 1, 1, 1, 1, 1}},
       .ausland = {"/UENSTAnzeigeBE/AllgAngaben/Belegenheit/Adressdaten/Auslandsadresse",
                   {-2, 1, 1, 1, 1, 1}}});
}

void R_vopa_uenstanzeigebe_3::rkz_Person_vollstaendig_0(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  P::nameFehlt(controller, contextIndex,
               {.regel = {"/UENSTAnzeigeBE/AllgAngaben/Belegenheit/Adressdaten/Person_vollstaendig",
                          kFehler, "AnredeId_0", "KT_A_NNNAT_001", kNameMissing},
                .vorkommen = {{-2, 1, 1, 1, 1, 1}},
                .anrede = {"AnredeId_0", {-2, 1, 1, 1, 1, 1}},
                .name = {"Name_0", {-2, 1, 1, 1, 1, 1}},
                .vorname = {"Vorname_0", {-2, 1, 1, 1, 1, 1}}});
}

void R_vopa_uenstanzeigebe_3::rkz_Firma_vollstaendig_0(Controller& controller,
                                                       const ContextIndex& contextIndex) const {
  P::firmaFehlt(controller, contextIndex,
                {.regel = {"/UENSTAnzeigeBE/AllgAngaben/Belegenheit/Adressdaten/Firma_vollstaendig",
                           kFehler, "Firmenname_0", "KT_A_NNNAT_002", kCompanyMissing},
                 .vorkommen = {{-2, 1, 1, 1, 1, 1}},
                 .anrede = {"AnredeId_0", {-2, 1, 1, 1, 1, 1}},
                 .firmenname = {"Firmenname_0", {-2, 1, 1, 1, 1, 1}}});
}

// Under any salutation the object names a firm or a person, not both and not half of one.
void R_vopa_uenstanzeigebe_3::rkz_NNat_angegeben_0(Controller& controller,
                                                   const ContextIndex& contextIndex) const {
  P::firmaOderName(controller, contextIndex,
                   {.regel = {"/UENSTAnzeigeBE/AllgAngaben/Belegenheit/Adressdaten/NNat_angegeben",
                              kFehler, "AnredeId_0", "KT_A_NNNAT_005", kCompanyOrName},
                    .vorkommen = {{-2, 1, 1, 1, 1, 1}},
                    .anrede = {"AnredeId_0", {-2, 1, 1, 1, 1, 1}},
                    .name = {"Name_0", {-2, 1, 1, 1, 1, 1}},
                    .vorname = {"Vorname_0", {-2, 1, 1, 1, 1, 1}},
                    .firmenname = {"Firmenname_0", {-2, 1, 1, 1, 1, 1}},
                    .jedeAnrede = true});
}

void R_vopa_uenstanzeigebe_3::rkz_StrAdr_vollstaendig_0(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  P::angabeFehlt(
      controller, contextIndex,
      {.regel = {"/UENSTAnzeigeBE/AllgAngaben/Belegenheit/Adressdaten/Inlandsadresse/"
                 "StrAdr_vollstaendig",
                 kFehler, "Plz_0", "StrAdr_1",
                 "Es wurden Angaben zu einer Inlandsanschrift gemacht. Folgende Felder müssen hier "
                 "mindestens ausgefüllt sein: '$Plz_0@-2@1@1@1@1@1@1$', '$Ort_1@-2@1@1@1@1@1@1$'."},
       .vorkommen = {{-2, 1, 1, 1, 1, 1, 1}},
       .behaelter = {"/UENSTAnzeigeBE/AllgAngaben/Belegenheit/Adressdaten/Inlandsadresse",
                     {-2, 1, 1, 1, 1, 1}},
       .test = Fehltest::isAnyAbsent,
       .teile = {{"Plz_0", {-2, 1, 1, 1, 1, 1, 1}}, {"Ort_1", {-2, 1, 1, 1, 1, 1, 1}}}});
}

void R_vopa_uenstanzeigebe_3::rkz_StrAdr_Hinweis_Str_HausNr_0(
    Controller& controller, const ContextIndex& contextIndex) const {
  P::angabeFehlt(
      controller, contextIndex,
      {.regel = {"/UENSTAnzeigeBE/AllgAngaben/Belegenheit/Adressdaten/Inlandsadresse/"
                 "StrAdr_Hinweis_Str_HausNr",
                 kHinweis, "Str_1", "StrAdr_2", kDomesticStreetNumber},
       .vorkommen = {{-2, 1, 1, 1, 1, 1, 1}},
       .behaelter = {"/UENSTAnzeigeBE/AllgAngaben/Belegenheit/Adressdaten/Inlandsadresse",
                     {-2, 1, 1, 1, 1, 1}},
       .test = Fehltest::isAnyAbsent,
       .teile = {{"Str_1", {-2, 1, 1, 1, 1, 1, 1}}, {"HausNr_1", {-2, 1, 1, 1, 1, 1, 1}}}});
}

void R_vopa_uenstanzeigebe_3::rkz_AuslAdr_vollstaendig(Controller& controller,
                                                       const ContextIndex& contextIndex) const {
  P::angabeFehlt(
      controller, contextIndex,
      {.regel =
           {"/UENSTAnzeigeBE/AllgAngaben/Belegenheit/Adressdaten/Auslandsadresse/"
            "AuslAdr_vollstaendig",
            kFehler, "AuslPlz", "AuslAdr_1",
            "Es wurden Angaben zu einer Auslandsanschrift gemacht. Folgende Felder müssen hier "
            "mindestens ausgefüllt sein: '$AuslPlz@-2@1@1@1@1@1@1$', '$Ort_0@-2@1@1@1@1@1@1$', "
            "'$StaatId@-2@1@1@1@1@1@1$'."},
       .vorkommen = {{-2, 1, 1, 1, 1, 1, 1}},
       .behaelter = {"/UENSTAnzeigeBE/AllgAngaben/Belegenheit/Adressdaten/Auslandsadresse",
                     {-2, 1, 1, 1, 1, 1}},
       .test = Fehltest::isAnyAbsent,
       .teile = {{"AuslPlz", {-2, 1, 1, 1, 1, 1, 1}},
                 {"Ort_0", {-2, 1, 1, 1, 1, 1, 1}},
                 {"StaatId", {-2, 1, 1, 1, 1, 1, 1}}}});
}

void R_vopa_uenstanzeigebe_3::rkz_AuslAdr_Hinweis_Str_HausNr(
    Controller& controller, const ContextIndex& contextIndex) const {
  P::angabeFehlt(
      controller, contextIndex,
      {.regel = {"/UENSTAnzeigeBE/AllgAngaben/Belegenheit/Adressdaten/Auslandsadresse/"
                 "AuslAdr_Hinweis_Str_HausNr",
                 kHinweis, "Str_0", "AuslAdr_2",
                 "Es wurden Angaben zu einer Auslandsanschrift gemacht, jedoch fehlen Angaben zur "
                 "Straße beziehungsweise Hausnummer."},
       .vorkommen = {{-2, 1, 1, 1, 1, 1, 1}},
       .behaelter = {"/UENSTAnzeigeBE/AllgAngaben/Belegenheit/Adressdaten/Auslandsadresse",
                     {-2, 1, 1, 1, 1, 1}},
       .test = Fehltest::isAnyAbsent,
       .teile = {{"Str_0", {-2, 1, 1, 1, 1, 1, 1}}, {"HausNr_0", {-2, 1, 1, 1, 1, 1, 1}}}});
}

// --- The authorised recipient ---

void R_vopa_uenstanzeigebe_3::rkz_AnredeId_angegeben_1(Controller& controller,
                                                       const ContextIndex& contextIndex) const {
  P::angabeFehlt(controller, contextIndex,
                 {.regel = {"/UENSTAnzeigeBE/Empfangsvollmacht/Adressdaten/AnredeId_angegeben",
                            kFehler, "AnredeId_1", "KT_A_NNNAT_004", kSalutationMissing},
                  .vorkommen = {{-2, 1, 1, 1, 1}},
                  .behaelter = {"/UENSTAnzeigeBE/Empfangsvollmacht/Adressdaten", {-2, 1, 1, 1}},
                  .test = Fehltest::isAbsent,
                  .teile = {{"AnredeId_1", {-2, 1, 1, 1, 1}}}});
}

void R_vopa_uenstanzeigebe_3::rkz_Anschrift_angegeben_1(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  P::angabeFehlt(controller, contextIndex,
                 {.regel = {"/UENSTAnzeigeBE/Empfangsvollmacht/Adressdaten/Anschrift_angegeben",
                            kFehler, "Str_3", "KT_A_NNNAT_003", kDomesticAddressMissing},
                  .vorkommen = {{-2, 1, 1, 1, 1, 1}},
                  .behaelter = {"/UENSTAnzeigeBE/Empfangsvollmacht/Adressdaten", {-2, 1, 1, 1}},
                  .test = Fehltest::isEmpty,
                  .teile = {{"/UENSTAnzeigeBE/Empfangsvollmacht/Adressdaten/Inlandsadresse",
                             {-2, 1, 1, 1, 1}}}});
}

void R_vopa_uenstanzeigebe_3::rkz_Person_vollstaendig_1(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  P::nameFehlt(controller, contextIndex,
               {.regel = {"/UENSTAnzeigeBE/Empfangsvollmacht/Adressdaten/Person_vollstaendig",
                          kFehler, "AnredeId_1", "KT_A_NNNAT_001", kNameMissing},
                .vorkommen = {{-2, 1, 1, 1, 1}},
                .anrede = {"AnredeId_1", {-2, 1, 1, 1, 1}},
                .name = {"Name_1", {-2, 1, 1, 1, 1}},
                .vorname = {"Vorname_1", {-2, 1, 1, 1, 1}}});
}

void R_vopa_uenstanzeigebe_3::rkz_Firma_vollstaendig_1(Controller& controller,
                                                       const ContextIndex& contextIndex) const {
  P::firmaFehlt(controller, contextIndex,
                {.regel = {"/UENSTAnzeigeBE/Empfangsvollmacht/Adressdaten/Firma_vollstaendig",
                           kFehler, "Firmenname_1", "KT_A_NNNAT_002", kCompanyMissing},
                 .vorkommen = {{-2, 1, 1, 1, 1}},
                 .anrede = {"AnredeId_1", {-2, 1, 1, 1, 1}},
                 .firmenname = {"Firmenname_1", {-2, 1, 1, 1, 1}}});
}

void R_vopa_uenstanzeigebe_3::rkz_NNat_angegeben_1(Controller& controller,
                                                   const ContextIndex& contextIndex) const {
  P::firmaOderName(controller, contextIndex,
                   {.regel = {"/UENSTAnzeigeBE/Empfangsvollmacht/Adressdaten/NNat_angegeben",
                              kFehler, "AnredeId_1", "KT_A_NNNAT_005", kCompanyOrName},
                    .vorkommen = {{-2, 1, 1, 1, 1}},
                    .anrede = {"AnredeId_1", {-2, 1, 1, 1, 1}},
                    .name = {"Name_1", {-2, 1, 1, 1, 1}},
                    .vorname = {"Vorname_1", {-2, 1, 1, 1, 1}},
                    .firmenname = {"Firmenname_1", {-2, 1, 1, 1, 1}}});
}

void R_vopa_uenstanzeigebe_3::rkz_StrAdr_vollstaendig_1(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  P::angabeFehlt(
      controller, contextIndex,
      {.regel = {"/UENSTAnzeigeBE/Empfangsvollmacht/Adressdaten/Inlandsadresse/StrAdr_vollstaendig",
                 kFehler, "Plz_2", "StrAdr_1",
                 "Es wurden Angaben zu einer Inlandsanschrift gemacht. Folgende Felder müssen hier "
                 "mindestens ausgefüllt sein: '$Plz_2@-2@1@1@1@1@1$', '$Ort_3@-2@1@1@1@1@1$'."},
       .vorkommen = {{-2, 1, 1, 1, 1, 1}},
       .behaelter = {"/UENSTAnzeigeBE/Empfangsvollmacht/Adressdaten/Inlandsadresse",
                     {-2, 1, 1, 1, 1}},
       .test = Fehltest::isAnyAbsent,
       .teile = {{"Plz_2", {-2, 1, 1, 1, 1, 1}}, {"Ort_3", {-2, 1, 1, 1, 1, 1}}}});
}

void R_vopa_uenstanzeigebe_3::rkz_StrAdr_Hinweis_Str_HausNr_1(
    Controller& controller, const ContextIndex& contextIndex) const {
  P::angabeFehlt(controller, contextIndex,
                 {.regel = {"/UENSTAnzeigeBE/Empfangsvollmacht/Adressdaten/Inlandsadresse/"
                            "StrAdr_Hinweis_Str_HausNr",
                            kHinweis, "Str_3", "StrAdr_2", kDomesticStreetNumber},
                  .vorkommen = {{-2, 1, 1, 1, 1, 1}},
                  .behaelter = {"/UENSTAnzeigeBE/Empfangsvollmacht/Adressdaten/Inlandsadresse",
                                {-2, 1, 1, 1, 1}},
                  .test = Fehltest::isAnyAbsent,
                  .teile = {{"Str_3", {-2, 1, 1, 1, 1, 1}}, {"HausNr_3", {-2, 1, 1, 1, 1, 1}}}});
}

// --- The tax adviser ---

void R_vopa_uenstanzeigebe_3::rkz_AnredeId_angegeben_2(Controller& controller,
                                                       const ContextIndex& contextIndex) const {
  P::angabeFehlt(controller, contextIndex,
                 {.regel = {"/UENSTAnzeigeBE/StlBeratung/Adressdaten/AnredeId_angegeben", kFehler,
                            "AnredeId_2", "KT_A_NNNAT_004", kSalutationMissing},
                  .vorkommen = {{-2, 1, 1, 1, 1}},
                  .behaelter = {"/UENSTAnzeigeBE/StlBeratung/Adressdaten", {-2, 1, 1, 1}},
                  .test = Fehltest::isAbsent,
                  .teile = {{"AnredeId_2", {-2, 1, 1, 1, 1}}}});
}

void R_vopa_uenstanzeigebe_3::rkz_Anschrift_angegeben_2(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  P::angabeFehlt(
      controller, contextIndex,
      {.regel = {"/UENSTAnzeigeBE/StlBeratung/Adressdaten/Anschrift_angegeben", kFehler, "Str_4",
                 "KT_A_NNNAT_003", kDomesticAddressMissing},
       .vorkommen = {{-2, 1, 1, 1, 1, 1}},
       .behaelter = {"/UENSTAnzeigeBE/StlBeratung/Adressdaten", {-2, 1, 1, 1}},
       .test = Fehltest::isEmpty,
       .teile = {{"/UENSTAnzeigeBE/StlBeratung/Adressdaten/Inlandsadresse", {-2, 1, 1, 1, 1}}}});
}

void R_vopa_uenstanzeigebe_3::rkz_Person_vollstaendig_2(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  P::nameFehlt(controller, contextIndex,
               {.regel = {"/UENSTAnzeigeBE/StlBeratung/Adressdaten/Person_vollstaendig", kFehler,
                          "AnredeId_2", "KT_A_NNNAT_001", kNameMissing},
                .vorkommen = {{-2, 1, 1, 1, 1}},
                .anrede = {"AnredeId_2", {-2, 1, 1, 1, 1}},
                .name = {"Name_2", {-2, 1, 1, 1, 1}},
                .vorname = {"Vorname_2", {-2, 1, 1, 1, 1}}});
}

void R_vopa_uenstanzeigebe_3::rkz_Firma_vollstaendig_2(Controller& controller,
                                                       const ContextIndex& contextIndex) const {
  P::firmaFehlt(controller, contextIndex,
                {.regel = {"/UENSTAnzeigeBE/StlBeratung/Adressdaten/Firma_vollstaendig", kFehler,
                           "Firmenname_2", "KT_A_NNNAT_002", kCompanyMissing},
                 .vorkommen = {{-2, 1, 1, 1, 1}},
                 .anrede = {"AnredeId_2", {-2, 1, 1, 1, 1}},
                 .firmenname = {"Firmenname_2", {-2, 1, 1, 1, 1}}});
}

void R_vopa_uenstanzeigebe_3::rkz_NNat_angegeben_2(Controller& controller,
                                                   const ContextIndex& contextIndex) const {
  P::firmaOderName(controller, contextIndex,
                   {.regel = {"/UENSTAnzeigeBE/StlBeratung/Adressdaten/NNat_angegeben", kFehler,
                              "AnredeId_2", "KT_A_NNNAT_005", kCompanyOrName},
                    .vorkommen = {{-2, 1, 1, 1, 1}},
                    .anrede = {"AnredeId_2", {-2, 1, 1, 1, 1}},
                    .name = {"Name_2", {-2, 1, 1, 1, 1}},
                    .vorname = {"Vorname_2", {-2, 1, 1, 1, 1}},
                    .firmenname = {"Firmenname_2", {-2, 1, 1, 1, 1}}});
}

void R_vopa_uenstanzeigebe_3::rkz_StrAdr_vollstaendig_2(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  P::angabeFehlt(
      controller, contextIndex,
      {.regel = {"/UENSTAnzeigeBE/StlBeratung/Adressdaten/Inlandsadresse/StrAdr_vollstaendig",
                 kFehler, "Plz_3", "StrAdr_1",
                 "Es wurden Angaben zu einer Inlandsanschrift gemacht. Folgende Felder müssen hier "
                 "mindestens ausgefüllt sein: '$Plz_3@-2@1@1@1@1@1$', '$Ort_4@-2@1@1@1@1@1$'."},
       .vorkommen = {{-2, 1, 1, 1, 1, 1}},
       .behaelter = {"/UENSTAnzeigeBE/StlBeratung/Adressdaten/Inlandsadresse", {-2, 1, 1, 1, 1}},
       .test = Fehltest::isAnyAbsent,
       .teile = {{"Plz_3", {-2, 1, 1, 1, 1, 1}}, {"Ort_4", {-2, 1, 1, 1, 1, 1}}}});
}

void R_vopa_uenstanzeigebe_3::rkz_StrAdr_Hinweis_Str_HausNr_2(
    Controller& controller, const ContextIndex& contextIndex) const {
  P::angabeFehlt(
      controller, contextIndex,
      {.regel = {"/UENSTAnzeigeBE/StlBeratung/Adressdaten/Inlandsadresse/StrAdr_Hinweis_Str_HausNr",
                 kHinweis, "Str_4", "StrAdr_2", kDomesticStreetNumber},
       .vorkommen = {{-2, 1, 1, 1, 1, 1}},
       .behaelter = {"/UENSTAnzeigeBE/StlBeratung/Adressdaten/Inlandsadresse", {-2, 1, 1, 1, 1}},
       .test = Fehltest::isAnyAbsent,
       .teile = {{"Str_4", {-2, 1, 1, 1, 1, 1}}, {"HausNr_4", {-2, 1, 1, 1, 1, 1}}}});
}

}  // namespace vopa_uenstanzeigebe_3
