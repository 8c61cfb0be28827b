// Salutations, names and domestic addresses of the three parties: the authorised recipient
// (members _0), the tax adviser (_1) and the declarant (_2). Each member is the shared family's
// body with its block's own fields and depth; the declarant's block lies one level higher.

#include <initializer_list>

#include "generated/common/PersonAddressRules.h"
#include "generated/common/RuleToolkit.h"
#include "generated/vgnanzeigebe_3/R_vopa_vgnanzeigebe_3.h"

namespace vopa_vgnanzeigebe_3 {

using vopa::generated::ContextIndex;
using vopa::generated::Controller;
using vopa::generated::kFehler;
using vopa::generated::kHinweis;
using vopa::generated::Layers;
using P = vopa::generated::PersonAddressRules;
using Fehltest = P::Fehltest;

namespace {

// Checks the names and addresses of three parties by supplying parameters to the shared checks in
// PersonAddressRules. One constant Block per party holds the paths, field names, layers and
// message text that differ between them, and small adapter functions turn a Block into the
// parameter object of one shared check. The rkz_ members at the end only pair an adapter with a
// Block and pass the controller and context index through. The adapters keep no state, so what a
// rule sees is settled by its Block, whose names, layers and message placeholders have to describe
// the same fields.
constexpr const char* kSalutationMissing = "Bitte geben Sie eine Anrede an.";
constexpr const char* kNameMissing = "Bitte geben Sie Vorname und Name an.";
constexpr const char* kCompanyMissing = "Bitte geben Sie den Firmennamen an.";
constexpr const char* kCompanyOrName =
    "Bitte geben Sie entweder den Firmennamen oder den Vornamen und Namen an.";
constexpr const char* kDomesticAddressMissing = "Bitte geben Sie eine Inlandsadresse an.";
// One text serves all parties because it names no field. The text about postcode and town carries
// placeholders with a party's suffix and depth, so it sits in the Block instead.
constexpr const char* kDomesticStreetNumber =
    "Es wurden Angaben zu einer Inlandsanschrift gemacht, jedoch fehlen Angaben zur Straße "
    "beziehungsweise Hausnummer.";

// One party's block: its path, the rule paths below it, its fields' unique names, the layers of
// the block, of its fields (and its address container) and of its address fields, and the
// occurrence templates of the last two. Constant objects, so the lists live with them.
struct Block {
  // The strings are filled by position: nine from LM_BLOCK_PATHS (pfad to strAdrHinweis), then
  // eight from LM_BLOCK_FIELDS (anrede to ort). They share one type, so reordering members here
  // without reordering the macros still compiles and hands the rules wrong names.
  const char* pfad;
  // Plays two roles: anschriftAngegeben tests it as a part of the block, while the two StrAdr
  // rules use it as the container around their fields. Both times it goes with feldEbenen.
  const char* adresse;
  const char* anredeAngegeben;
  const char* anschriftAngegeben;
  const char* personVollstaendig;
  const char* firmaVollstaendig;
  const char* nnatAngegeben;
  const char* strAdrVollstaendig;
  const char* strAdrHinweis;
  const char* anrede;
  const char* vorname;
  const char* name;
  const char* firmenname;
  const char* str;
  const char* hausNr;
  const char* plz;
  const char* ort;
  // Its placeholders repeat adressEbenen after each field name, so a change of depth has to be
  // made in both places.
  const char* strAdrMeldung;
  Layers blockEbenen;
  Layers feldEbenen;
  Layers adressEbenen;
  // An initializer_list does not own its elements. The arrays behind these two lists last as long
  // as the Block they initialise, which for the namespace-scope constants is the whole run; a copy
  // of a Block would still point at the original's arrays.
  std::initializer_list<int> feldVorlage;
  std::initializer_list<int> adressVorlage;
};

// The argument must be a string literal, since the paths are formed by joining adjacent literals;
// a const char* variable would not compile.
#define LM_BLOCK_PATHS(block)                                                                \
  block, block "/Inlandsadresse", block "/AnredeId_angegeben", block "/Anschrift_angegeben", \
      block "/Person_vollstaendig", block "/Firma_vollstaendig", block "/NNat_angegeben",    \
      block "/Inlandsadresse/StrAdr_vollstaendig",                                           \
      block "/Inlandsadresse/StrAdr_Hinweis_Str_HausNr"
// The # operator turns the suffix into text: with n = 2, "AnredeId_" #n becomes "AnredeId_2".
#define LM_BLOCK_FIELDS(n)                                                                         \
  "AnredeId_" #n, "Vorname_" #n, "Name_" #n, "Firmenname_" #n, "Str_" #n, "HausNr_" #n, "Plz_" #n, \
      "Ort_" #n

// Each layer list extends the previous one by a single 1: block four numbers, fields five, address
// fields six. The templates repeat the field and address lists number for number.
const Block kEmpfangsvollmacht{
    LM_BLOCK_PATHS("/VGNAnzeigeAllgBE/Empfangsvollmacht/Angaben_EmpfVollmacht"),
    LM_BLOCK_FIELDS(0),
    "Es wurden Angaben zu einer Inlandsanschrift gemacht. Folgende Felder müssen hier "
    "mindestens ausgefüllt sein: '$Plz_0@-2@1@1@1@1@1$', '$Ort_0@-2@1@1@1@1@1$'.",
    {-2, 1, 1, 1},
    {-2, 1, 1, 1, 1},
    {-2, 1, 1, 1, 1, 1},
    {-2, 1, 1, 1, 1},
    {-2, 1, 1, 1, 1, 1}};
const Block kBeratung{
    LM_BLOCK_PATHS("/VGNAnzeigeAllgBE/Stl_beraten/Angaben_Beratung"),
    LM_BLOCK_FIELDS(1),
    "Es wurden Angaben zu einer Inlandsanschrift gemacht. Folgende Felder müssen hier "
    "mindestens ausgefüllt sein: '$Plz_1@-2@1@1@1@1@1$', '$Ort_1@-2@1@1@1@1@1$'.",
    {-2, 1, 1, 1},
    {-2, 1, 1, 1, 1},
    {-2, 1, 1, 1, 1, 1},
    {-2, 1, 1, 1, 1},
    {-2, 1, 1, 1, 1, 1}};
// Every list is one number shorter than for the other two parties, and so are the placeholders:
// '$Plz_2@-2@1@1@1@1$' has four 1s after the -2 where Plz_0 has five.
const Block kAnzeigender{
    LM_BLOCK_PATHS("/VGNAnzeigeAngBE/AllgAngaben"),
    LM_BLOCK_FIELDS(2),
    "Es wurden Angaben zu einer Inlandsanschrift gemacht. Folgende Felder müssen hier "
    "mindestens ausgefüllt sein: '$Plz_2@-2@1@1@1@1$', '$Ort_2@-2@1@1@1@1$'.",
    {-2, 1, 1},
    {-2, 1, 1, 1},
    {-2, 1, 1, 1, 1},
    {-2, 1, 1, 1},
    {-2, 1, 1, 1, 1}};

#undef LM_BLOCK_PATHS
#undef LM_BLOCK_FIELDS

// The salutation is both the tested part and the reported field, so the template has field depth.
void anredeAngegeben(Controller& c, const ContextIndex& i, const Block& b) {
  P::angabeFehlt(
      c, i,
      {.regel = {b.anredeAngegeben, kFehler, b.anrede, "KT_A_NNNAT_004", kSalutationMissing},
       .vorkommen = {b.feldVorlage},
       .behaelter = {b.pfad, b.blockEbenen},
       .test = Fehltest::isAbsent,
       .teile = {{b.anrede, b.feldEbenen}}});
}

// The tested part is the address container, hence isEmpty rather than a test for an absent field.
// The report goes to the street inside that container, one level deeper, which is why
// adressVorlage is used although the part itself has feldEbenen.
void anschriftAngegeben(Controller& c, const ContextIndex& i, const Block& b) {
  P::angabeFehlt(
      c, i,
      {.regel = {b.anschriftAngegeben, kFehler, b.str, "KT_A_NNNAT_003", kDomesticAddressMissing},
       .vorkommen = {b.adressVorlage},
       .behaelter = {b.pfad, b.blockEbenen},
       .test = Fehltest::isEmpty,
       .teile = {{b.adresse, b.feldEbenen}}});
}

// The report is attached to the salutation, not to whichever of the two names is missing.
void personVollstaendig(Controller& c, const ContextIndex& i, const Block& b) {
  P::nameFehlt(c, i,
               {.regel = {b.personVollstaendig, kFehler, b.anrede, "KT_A_NNNAT_001", kNameMissing},
                .vorkommen = {b.feldVorlage},
                .anrede = {b.anrede, b.feldEbenen},
                .name = {b.name, b.feldEbenen},
                .vorname = {b.vorname, b.feldEbenen}});
}

// Takes the salutation as well as the firm name, but unlike personVollstaendig it reports on the
// field that has to be filled in.
void firmaVollstaendig(Controller& c, const ContextIndex& i, const Block& b) {
  P::firmaFehlt(
      c, i,
      {.regel = {b.firmaVollstaendig, kFehler, b.firmenname, "KT_A_NNNAT_002", kCompanyMissing},
       .vorkommen = {b.feldVorlage},
       .anrede = {b.anrede, b.feldEbenen},
       .firmenname = {b.firmenname, b.feldEbenen}});
}

// Only a firm name beside a personal name is refused; a block without any name passes.
void nnatAngegeben(Controller& c, const ContextIndex& i, const Block& b) {
  P::firmaOderName(c, i,
                   {.regel = {b.nnatAngegeben, kFehler, b.anrede, "KT_A_NNNAT_005", kCompanyOrName},
                    .vorkommen = {b.feldVorlage},
                    .anrede = {b.anrede, b.feldEbenen},
                    .name = {b.name, b.feldEbenen},
                    .vorname = {b.vorname, b.feldEbenen},
                    .firmenname = {b.firmenname, b.feldEbenen},
                    .nurFirmaNebenName = true});
}

// Postcode and town are the required minimum of a domestic address, so a gap is an error. The test
// is isAnyAbsent: a postcode without a town is already incomplete.
void strAdrVollstaendig(Controller& c, const ContextIndex& i, const Block& b) {
  P::angabeFehlt(c, i,
                 {.regel = {b.strAdrVollstaendig, kFehler, b.plz, "StrAdr_1", b.strAdrMeldung},
                  .vorkommen = {b.adressVorlage},
                  .behaelter = {b.adresse, b.feldEbenen},
                  .test = Fehltest::isAnyAbsent,
                  .teile = {{b.plz, b.adressEbenen}, {b.ort, b.adressEbenen}}});
}

// Same container and test as strAdrVollstaendig, but with kHinweis, so a missing street or house
// number is a hint and not an error. An address with only postcode and town therefore meets the
// error rule and still gets this hint.
void strAdrHinweis(Controller& c, const ContextIndex& i, const Block& b) {
  P::angabeFehlt(c, i,
                 {.regel = {b.strAdrHinweis, kHinweis, b.str, "StrAdr_2", kDomesticStreetNumber},
                  .vorkommen = {b.adressVorlage},
                  .behaelter = {b.adresse, b.feldEbenen},
                  .test = Fehltest::isAnyAbsent,
                  .teile = {{b.str, b.adressEbenen}, {b.hausNr, b.adressEbenen}}});
}

}  // namespace

// Pastes the key onto rkz_, so each key must match a member declared in the class. The compiler
// can't tell whether the block fits the key's suffix: _0 goes with kEmpfangsvollmacht, _1 with
// kBeratung and _2 with kAnzeigender, and a mix-up would check another party's fields.
#define LM_PERSON_RULE(key, family, block)                                                        \
  void R_vopa_vgnanzeigebe_3::rkz_##key(Controller& controller, const ContextIndex& contextIndex) \
      const {                                                                                     \
    family(controller, contextIndex, block);                                                      \
  }

// Expands to rkz_AnredeId_angegeben_0, whose body is anredeAngegeben(controller, contextIndex,
// kEmpfangsvollmacht).
LM_PERSON_RULE(AnredeId_angegeben_0, anredeAngegeben, kEmpfangsvollmacht)
LM_PERSON_RULE(AnredeId_angegeben_1, anredeAngegeben, kBeratung)
LM_PERSON_RULE(AnredeId_angegeben_2, anredeAngegeben, kAnzeigender)
LM_PERSON_RULE(Anschrift_angegeben_0, anschriftAngegeben, kEmpfangsvollmacht)
LM_PERSON_RULE(Anschrift_angegeben_1, anschriftAngegeben, kBeratung)
LM_PERSON_RULE(Anschrift_angegeben_2, anschriftAngegeben, kAnzeigender)
LM_PERSON_RULE(Person_vollstaendig_0, personVollstaendig, kEmpfangsvollmacht)
LM_PERSON_RULE(Person_vollstaendig_1, personVollstaendig, kBeratung)
LM_PERSON_RULE(Person_vollstaendig_2, personVollstaendig, kAnzeigender)
LM_PERSON_RULE(Firma_vollstaendig_0, firmaVollstaendig, kEmpfangsvollmacht)
LM_PERSON_RULE(Firma_vollstaendig_1, firmaVollstaendig, kBeratung)
LM_PERSON_RULE(Firma_vollstaendig_2, firmaVollstaendig, kAnzeigender)
LM_PERSON_RULE(NNat_angegeben_0, nnatAngegeben, kEmpfangsvollmacht)
LM_PERSON_RULE(NNat_angegeben_1, nnatAngegeben, kBeratung)
LM_PERSON_RULE(NNat_angegeben_2, nnatAngegeben, kAnzeigender)
LM_PERSON_RULE(StrAdr_vollstaendig_0, strAdrVollstaendig, kEmpfangsvollmacht)
LM_PERSON_RULE(StrAdr_vollstaendig_1, strAdrVollstaendig, kBeratung)
LM_PERSON_RULE(StrAdr_vollstaendig_2, strAdrVollstaendig, kAnzeigender)
LM_PERSON_RULE(StrAdr_Hinweis_Str_HausNr_0, strAdrHinweis, kEmpfangsvollmacht)
LM_PERSON_RULE(StrAdr_Hinweis_Str_HausNr_1, strAdrHinweis, kBeratung)
LM_PERSON_RULE(StrAdr_Hinweis_Str_HausNr_2, strAdrHinweis, kAnzeigender)

#undef LM_PERSON_RULE

}  // namespace vopa_vgnanzeigebe_3
