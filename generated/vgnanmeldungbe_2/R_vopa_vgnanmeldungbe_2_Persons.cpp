// Persons, addresses and telephones: the participant (member 0, "Mitwirkung/Allg_Angaben") and
// the personal details (member 1, "PersAngaben/PersAngabenUeberschrift/NNatPers"). Every
// container on their paths occurs once but the telephone, which occurs twice; the telephone rules
// walk both occurrences.

#include "generated/common/PersonAddressRules.h"
#include "generated/common/PresenceRules.h"
#include "generated/common/TelephoneRules.h"
#include "generated/vgnanmeldungbe_2/R_vopa_vgnanmeldungbe_2.h"

namespace vopa_vgnanmeldungbe_2 {

using vopa::generated::kFehler;
using vopa::generated::kHinweis;
using P = vopa::generated::PersonAddressRules;
using Fehltest = P::Fehltest;
using vopa::generated::PresenceRule;
using Test = PresenceRule::Test;
namespace telephone = vopa::generated::telephone_rules;

namespace {

// The constants from here to kStreetMissing are shared by a rule of the participant and its
// counterpart for the personal details, so a changed wording shows in both places. The Plz and Ort
// text and the telephone texts stand inside their rules instead, since they spell out the field's
// suffix and index path.
constexpr const char* kSalutationMissing = "Bitte geben Sie eine Anrede an.";
constexpr const char* kDomesticAddressMissing = "Bitte geben Sie eine Inlandsadresse an.";
constexpr const char* kFirmNameMissing = "Bitte geben Sie den Firmennamen an.";
// For a name given next to a firm name. kFirmNameMissing and kNameMissing cover missing details
// instead.
constexpr const char* kFirmOrName =
    "Bitte geben Sie entweder den Firmennamen oder den Vornamen und Namen an.";
constexpr const char* kNameMissing = "Bitte geben Sie Vorname und Name an.";
// Goes out as kHinweis, not kFehler: a missing street or house number draws a hint, while a
// missing Plz or Ort is an error with a text of its own.
constexpr const char* kStreetMissing =
    "Es wurden Angaben zu einer Inlandsanschrift gemacht, jedoch fehlen Angaben zur Straße "
    "beziehungsweise Hausnummer.";

// An index path starts with -2 and then has one entry for each step of the element path. For
// /VGNAnmeldungBE/Mitwirkung/Allg_Angaben/Kontakt/Tel/IntVorw that makes seven entries, and the -1
// falls on Tel, the step that repeats. A fixed 1 there would name a single occurrence and leave
// out the other telephone.
constexpr telephone::Telephone kTelephone0{
    "IntVorw_0", "NatVorw_0", "RufNr_0", {-2, 1, 1, 1, 1, -1, 1}};
// One entry longer than kTelephone0, because NNatPers lies a step deeper than Allg_Angaben: the -1
// moves from the sixth to the seventh place and still falls on Tel. The shorter path, used here
// unchanged, would put it on Kontakt.
constexpr telephone::Telephone kTelephone1{
    "IntVorw_1", "NatVorw_1", "RufNr_1", {-2, 1, 1, 1, 1, 1, -1, 1}};

}  // namespace

// --- The participant ---

void R_vopa_vgnanmeldungbe_2::rkz_AnredeId_angegeben_0(Controller& controller,
                                                       const ContextIndex& contextIndex) const {
  // The request uses designated initialisers, so its members must stay in the order in which the
  // struct declares them, or the call does not compile. The part tested is also the field that
  // carries the message, hence the same path twice: five entries for the four steps down to the
  // salutation. The container's path stops one step earlier and has four.
  P::angabeFehlt(controller, contextIndex,
                 {.regel = {"/VGNAnmeldungBE/Mitwirkung/Allg_Angaben/AnredeId_angegeben", kFehler,
                            "AnredeId_0", "KT_A_NNNAT_004", kSalutationMissing},
                  .vorkommen = {{-2, 1, 1, 1, 1}},
                  .behaelter = {"/VGNAnmeldungBE/Mitwirkung/Allg_Angaben", {-2, 1, 1, 1}},
                  .test = Fehltest::isAbsent,
                  .teile = {{"AnredeId_0", {-2, 1, 1, 1, 1}}}});
}

// Looks at the address block as a whole: isEmpty is asked of the container Inlandsadresse, not of
// its fields. What the block has to hold once it is begun is left to the two StrAdr rules.
void R_vopa_vgnanmeldungbe_2::rkz_Anschrift_angegeben_0(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  // The message goes to a field inside the block, so vorkommen has six entries, for Str_0, while
  // the tested Inlandsadresse has five. Making the two paths equally long would point one of them
  // at the wrong level.
  P::angabeFehlt(
      controller, contextIndex,
      {.regel = {"/VGNAnmeldungBE/Mitwirkung/Allg_Angaben/Anschrift_angegeben", kFehler, "Str_0",
                 "KT_A_NNNAT_003", kDomesticAddressMissing},
       .vorkommen = {{-2, 1, 1, 1, 1, 1}},
       .behaelter = {"/VGNAnmeldungBE/Mitwirkung/Allg_Angaben", {-2, 1, 1, 1}},
       .test = Fehltest::isEmpty,
       .teile = {{"/VGNAnmeldungBE/Mitwirkung/Allg_Angaben/Inlandsadresse", {-2, 1, 1, 1, 1}}}});
}

// Hands over the salutation and the firm name by reference. No salutation code appears here, so
// any dependence on its value lies in firmaFehlt.
void R_vopa_vgnanmeldungbe_2::rkz_Firma_vollstaendig_0(Controller& controller,
                                                       const ContextIndex& contextIndex) const {
  P::firmaFehlt(controller, contextIndex,
                {.regel = {"/VGNAnmeldungBE/Mitwirkung/Allg_Angaben/Firma_vollstaendig", kFehler,
                           "Firmenname_0", "KT_A_NNNAT_002", kFirmNameMissing},
                 .vorkommen = {{-2, 1, 1, 1, 1}},
                 .anrede = {"AnredeId_0", {-2, 1, 1, 1, 1}},
                 .firmenname = {"Firmenname_0", {-2, 1, 1, 1, 1}}});
}

// Reports a salutation, a first name or name, and a firm name standing side by side. With
// AnredeId_0, Vorname_0 and Firmenname_0 filled, the three tests hold; the empty Name_0 does not
// matter, because isAnyPresent is content with one of its two fields. Without Firmenname_0 the
// last test fails and nothing is reported.
void R_vopa_vgnanmeldungbe_2::rkz_NNat_angegeben_0(Controller& controller,
                                                   const ContextIndex& contextIndex) const {
  // Only a name beside a firm name counts: the salutation's code plays no part.
  vopa::generated::checkPresence(
      controller, contextIndex,
      {"/VGNAnmeldungBE/Mitwirkung/Allg_Angaben/NNat_angegeben",
       kFehler,
       "AnredeId_0",
       "KT_A_NNNAT_005",
       kFirmOrName,
       {-2, 1, 1, 1, 1},
       {},
       {{Test::isPresent, {{"AnredeId_0", {-2, 1, 1, 1, 1}}}},
        {Test::isAnyPresent, {{"Name_0", {-2, 1, 1, 1, 1}}, {"Vorname_0", {-2, 1, 1, 1, 1}}}},
        {Test::isPresent, {{"Firmenname_0", {-2, 1, 1, 1, 1}}}}}});
}

// The counterpart of rkz_Firma_vollstaendig_0 for a person: the helper gets the salutation with
// both name fields. The message is attached to AnredeId_0, not to the name or the first name.
void R_vopa_vgnanmeldungbe_2::rkz_Person_vollstaendig_0(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  P::nameFehlt(controller, contextIndex,
               {.regel = {"/VGNAnmeldungBE/Mitwirkung/Allg_Angaben/Person_vollstaendig", kFehler,
                          "AnredeId_0", "KT_A_NNNAT_001", kNameMissing},
                .vorkommen = {{-2, 1, 1, 1, 1}},
                .anrede = {"AnredeId_0", {-2, 1, 1, 1, 1}},
                .name = {"Name_0", {-2, 1, 1, 1, 1}},
                .vorname = {"Vorname_0", {-2, 1, 1, 1, 1}}});
}

// One missing part is enough for isAnyAbsent, so a street without a house number already draws the
// hint. The container is Inlandsadresse, not Allg_Angaben as in rkz_Anschrift_angegeben_0, which
// fits a text about an address already begun.
void R_vopa_vgnanmeldungbe_2::rkz_StrAdr_Hinweis_Str_HausNr_0(
    Controller& controller, const ContextIndex& contextIndex) const {
  P::angabeFehlt(
      controller, contextIndex,
      {.regel = {"/VGNAnmeldungBE/Mitwirkung/Allg_Angaben/Inlandsadresse/StrAdr_Hinweis_Str_HausNr",
                 kHinweis, "Str_0", "StrAdr_2", kStreetMissing},
       .vorkommen = {{-2, 1, 1, 1, 1, 1}},
       .behaelter = {"/VGNAnmeldungBE/Mitwirkung/Allg_Angaben/Inlandsadresse", {-2, 1, 1, 1, 1}},
       .test = Fehltest::isAnyAbsent,
       .teile = {{"Str_0", {-2, 1, 1, 1, 1, 1}}, {"HausNr_0", {-2, 1, 1, 1, 1, 1}}}});
}

// The message sits on Plz_0 even where only Ort_0 is missing, as regel names one field for both
// cases; the text therefore lists the two.
void R_vopa_vgnanmeldungbe_2::rkz_StrAdr_vollstaendig_0(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  // Between dollar signs the text repeats a field's index path, with @ before each entry:
  // $Plz_0@-2@1@1@1@1@1$ is Plz_0 at {-2, 1, 1, 1, 1, 1}. The paths in the text and in teile must
  // be changed together, since the compiler does not compare them.
  P::angabeFehlt(
      controller, contextIndex,
      {.regel = {"/VGNAnmeldungBE/Mitwirkung/Allg_Angaben/Inlandsadresse/StrAdr_vollstaendig",
                 kFehler, "Plz_0", "StrAdr_1",
                 "Es wurden Angaben zu einer Inlandsanschrift gemacht. Folgende Felder müssen hier "
                 "mindestens ausgefüllt sein: '$Plz_0@-2@1@1@1@1@1$', '$Ort_0@-2@1@1@1@1@1$'."},
       .vorkommen = {{-2, 1, 1, 1, 1, 1}},
       .behaelter = {"/VGNAnmeldungBE/Mitwirkung/Allg_Angaben/Inlandsadresse", {-2, 1, 1, 1, 1}},
       .test = Fehltest::isAnyAbsent,
       .teile = {{"Plz_0", {-2, 1, 1, 1, 1, 1}}, {"Ort_0", {-2, 1, 1, 1, 1, 1}}}});
}

void R_vopa_vgnanmeldungbe_2::rkz_IntVorw_alleine_0(Controller& controller,
                                                    const ContextIndex& contextIndex) const {
  // In the text the sixth entry is e, in the same place as the -1 of kTelephone0, the step that
  // repeats. A fixed number there would name one telephone, whichever of the two broke the rule.
  telephone::internationalCodeAlone(
      controller, contextIndex,
      "/VGNAnmeldungBE/Mitwirkung/Allg_Angaben/Kontakt/Tel/IntVorw_alleine", kTelephone0,
      "Das Feld '$IntVorw_0@-2@1@1@1@1@e@1$' darf nicht alleine angegeben werden. Bitte geben Sie "
      "auch "
      "eine nationale Vorwahl und eine Rufnummer an.");
}

// Gets the same kTelephone0 as rkz_IntVorw_alleine_0, with all three fields; which of them are
// compared is up to the helper. The text names only area code and number.
void R_vopa_vgnanmeldungbe_2::rkz_Tel_vollstaendig_0(Controller& controller,
                                                     const ContextIndex& contextIndex) const {
  telephone::areaCodeWithNumber(
      controller, contextIndex,
      "/VGNAnmeldungBE/Mitwirkung/Allg_Angaben/Kontakt/Tel/Tel_vollstaendig", kTelephone0,
      "Die Felder '$NatVorw_0@-2@1@1@1@1@e@1$' und '$RufNr_0@-2@1@1@1@1@e@1$' müssen gemeinsam "
      "angegeben "
      "werden.");
}

// --- The personal details ---

void R_vopa_vgnanmeldungbe_2::rkz_AnredeId_angegeben_1(Controller& controller,
                                                       const ContextIndex& contextIndex) const {
  // Passes no container: its name is null and its path empty, where the participant's rule names
  // Allg_Angaben. The two rules are thus not copies that differ in depth alone, and the one
  // element handed over is AnredeId_1 itself.
  P::angabeFehlt(
      controller, contextIndex,
      {.regel = {"/VGNAnmeldungBE/PersAngaben/PersAngabenUeberschrift/NNatPers/AnredeId_angegeben",
                 kFehler, "AnredeId_1", "KT_A_NNNAT_004", kSalutationMissing},
       .vorkommen = {{-2, 1, 1, 1, 1, 1}},
       .behaelter = {nullptr, {}},
       .test = Fehltest::isAbsent,
       .teile = {{"AnredeId_1", {-2, 1, 1, 1, 1, 1}}}});
}

void R_vopa_vgnanmeldungbe_2::rkz_Anschrift_angegeben_1(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  // Three depths meet here: five entries for the container NNatPers, six for the tested
  // Inlandsadresse and seven for Str_1, which carries the message. Each is one more than in the
  // participant's rule.
  P::angabeFehlt(
      controller, contextIndex,
      {.regel = {"/VGNAnmeldungBE/PersAngaben/PersAngabenUeberschrift/NNatPers/Anschrift_angegeben",
                 kFehler, "Str_1", "KT_A_NNNAT_003", kDomesticAddressMissing},
       .vorkommen = {{-2, 1, 1, 1, 1, 1, 1}},
       .behaelter = {"/VGNAnmeldungBE/PersAngaben/PersAngabenUeberschrift/NNatPers",
                     {-2, 1, 1, 1, 1}},
       .test = Fehltest::isEmpty,
       .teile = {{"/VGNAnmeldungBE/PersAngaben/PersAngabenUeberschrift/NNatPers/Inlandsadresse",
                  {-2, 1, 1, 1, 1, 1}}}});
}

void R_vopa_vgnanmeldungbe_2::rkz_Firma_vollstaendig_1(Controller& controller,
                                                       const ContextIndex& contextIndex) const {
  P::firmaFehlt(
      controller, contextIndex,
      {.regel = {"/VGNAnmeldungBE/PersAngaben/PersAngabenUeberschrift/NNatPers/Firma_vollstaendig",
                 kFehler, "Firmenname_1", "KT_A_NNNAT_002", kFirmNameMissing},
       .vorkommen = {{-2, 1, 1, 1, 1, 1}},
       .anrede = {"AnredeId_1", {-2, 1, 1, 1, 1, 1}},
       .firmenname = {"Firmenname_1", {-2, 1, 1, 1, 1, 1}}});
}

// The request is positional, unlike the named members passed to angabeFehlt, so the order of the
// values alone gives them their meaning. The empty braces between the path and the tests hold a
// place; without them the tests would move into it.
void R_vopa_vgnanmeldungbe_2::rkz_NNat_angegeben_1(Controller& controller,
                                                   const ContextIndex& contextIndex) const {
  // Only a name beside a firm name counts: the salutation's code plays no part.
  vopa::generated::checkPresence(
      controller, contextIndex,
      {"/VGNAnmeldungBE/PersAngaben/PersAngabenUeberschrift/NNatPers/NNat_angegeben",
       kFehler,
       "AnredeId_1",
       "KT_A_NNNAT_005",
       kFirmOrName,
       {-2, 1, 1, 1, 1, 1},
       {},
       {{Test::isPresent, {{"AnredeId_1", {-2, 1, 1, 1, 1, 1}}}},
        {Test::isAnyPresent, {{"Name_1", {-2, 1, 1, 1, 1, 1}}, {"Vorname_1", {-2, 1, 1, 1, 1, 1}}}},
        {Test::isPresent, {{"Firmenname_1", {-2, 1, 1, 1, 1, 1}}}}}});
}

// Shares code and text with rkz_Person_vollstaendig_0; the rule's path, the suffix _1 and the
// sixth index entry tell the two apart.
void R_vopa_vgnanmeldungbe_2::rkz_Person_vollstaendig_1(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  P::nameFehlt(
      controller, contextIndex,
      {.regel = {"/VGNAnmeldungBE/PersAngaben/PersAngabenUeberschrift/NNatPers/Person_vollstaendig",
                 kFehler, "AnredeId_1", "KT_A_NNNAT_001", kNameMissing},
       .vorkommen = {{-2, 1, 1, 1, 1, 1}},
       .anrede = {"AnredeId_1", {-2, 1, 1, 1, 1, 1}},
       .name = {"Name_1", {-2, 1, 1, 1, 1, 1}},
       .vorname = {"Vorname_1", {-2, 1, 1, 1, 1, 1}}});
}

void R_vopa_vgnanmeldungbe_2::rkz_StrAdr_Hinweis_Str_HausNr_1(
    Controller& controller, const ContextIndex& contextIndex) const {
  // The rule's path is split into two literals, which the compiler joins with nothing between
  // them, so the slash after Inlandsadresse must stay.
  P::angabeFehlt(
      controller, contextIndex,
      {.regel = {"/VGNAnmeldungBE/PersAngaben/PersAngabenUeberschrift/NNatPers/Inlandsadresse/"
                 "StrAdr_Hinweis_Str_HausNr",
                 kHinweis, "Str_1", "StrAdr_2", kStreetMissing},
       .vorkommen = {{-2, 1, 1, 1, 1, 1, 1}},
       .behaelter = {"/VGNAnmeldungBE/PersAngaben/PersAngabenUeberschrift/NNatPers/Inlandsadresse",
                     {-2, 1, 1, 1, 1, 1}},
       .test = Fehltest::isAnyAbsent,
       .teile = {{"Str_1", {-2, 1, 1, 1, 1, 1, 1}}, {"HausNr_1", {-2, 1, 1, 1, 1, 1, 1}}}});
}

void R_vopa_vgnanmeldungbe_2::rkz_StrAdr_vollstaendig_1(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  // The paths in the text have seven entries here, like those in teile. A text copied from the
  // participant's rule would be one entry short and carry the wrong suffix.
  P::angabeFehlt(
      controller, contextIndex,
      {.regel = {"/VGNAnmeldungBE/PersAngaben/PersAngabenUeberschrift/NNatPers/Inlandsadresse/"
                 "StrAdr_vollstaendig",
                 kFehler, "Plz_1", "StrAdr_1",
                 "Es wurden Angaben zu einer Inlandsanschrift gemacht. Folgende Felder müssen hier "
                 "mindestens ausgefüllt sein: '$Plz_1@-2@1@1@1@1@1@1$', '$Ort_1@-2@1@1@1@1@1@1$'."},
       .vorkommen = {{-2, 1, 1, 1, 1, 1, 1}},
       .behaelter = {"/VGNAnmeldungBE/PersAngaben/PersAngabenUeberschrift/NNatPers/Inlandsadresse",
                     {-2, 1, 1, 1, 1, 1}},
       .test = Fehltest::isAnyAbsent,
       .teile = {{"Plz_1", {-2, 1, 1, 1, 1, 1, 1}}, {"Ort_1", {-2, 1, 1, 1, 1, 1, 1}}}});
}

void R_vopa_vgnanmeldungbe_2::rkz_IntVorw_alleine_1(Controller& controller,
                                                    const ContextIndex& contextIndex) const {
  // The e is the seventh entry here, matching the longer path of kTelephone1.
  telephone::internationalCodeAlone(
      controller, contextIndex,
      "/VGNAnmeldungBE/PersAngaben/PersAngabenUeberschrift/NNatPers/Kontakt/Tel/IntVorw_alleine",
      kTelephone1,
      "Das Feld '$IntVorw_1@-2@1@1@1@1@1@e@1$' darf nicht alleine angegeben werden. Bitte geben "
      "Sie auch "
      "eine nationale Vorwahl und eine Rufnummer an.");
}

void R_vopa_vgnanmeldungbe_2::rkz_Tel_vollstaendig_1(Controller& controller,
                                                     const ContextIndex& contextIndex) const {
  // Adjacent literals are joined as they stand, so the space after "angegeben" is what separates
  // it from "werden".
  telephone::areaCodeWithNumber(
      controller, contextIndex,
      "/VGNAnmeldungBE/PersAngaben/PersAngabenUeberschrift/NNatPers/Kontakt/Tel/Tel_vollstaendig",
      kTelephone1,
      "Die Felder '$NatVorw_1@-2@1@1@1@1@1@e@1$' und '$RufNr_1@-2@1@1@1@1@1@e@1$' müssen gemeinsam "
      "angegeben "
      "werden.");
}

}  // namespace vopa_vgnanmeldungbe_2
