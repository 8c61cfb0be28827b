// The telephone numbers of the three parties, up to two per party: the shared family with each
// party's fields, depth, rule paths and messages. The declarant's block lies one level higher.

#include "generated/common/TelephoneRules.h"
#include "generated/vgnanzeigebe_3/R_vopa_vgnanzeigebe_3.h"

namespace vopa_vgnanzeigebe_3 {

namespace telephone = vopa::generated::telephone_rules;

namespace {

// Checks each party's telephone numbers with two shared rules: an international code must not
// stand alone, and area code and number must come together. A constant per party names the three
// fields and their layers, and each member passes it on with a rule path and a message. The
// members hold no logic of their own, so path, constant and message of a call have to belong to
// the same party.
#define LM_RECIPIENT "/VGNAnzeigeAllgBE/Empfangsvollmacht/Angaben_EmpfVollmacht/Kommunikation/Tel"
#define LM_ADVISER "/VGNAnzeigeAllgBE/Stl_beraten/Angaben_Beratung/Kommunikation/Tel"
#define LM_DECLARANT "/VGNAnzeigeAngBE/AllgAngaben/Kontakt/Tel"

// The strings are given by position: international code, area code, number. The -1 marks the
// current telephone number and appears as e in the message placeholders.
const telephone::Telephone kRecipient{"IntVorw_0", "NatVorw_0", "RufNr_0", {-2, 1, 1, 1, 1, -1, 1}};
const telephone::Telephone kAdviser{"IntVorw_1", "NatVorw_1", "RufNr_1", {-2, 1, 1, 1, 1, -1, 1}};
// One 1 fewer before the -1 than for the other two, and the declarant's placeholders are shorter
// in the same way.
const telephone::Telephone kDeclarant{"IntVorw_2", "NatVorw_2", "RufNr_2", {-2, 1, 1, 1, -1, 1}};

}  // namespace

void R_vopa_vgnanzeigebe_3::rkz_IntVorw_alleine_0(Controller& controller,
                                                  const ContextIndex& contextIndex) const {
  // The path is joined from two literals, so LM_RECIPIENT must remain a macro and can't become a
  // constant.
  telephone::internationalCodeAlone(
      controller, contextIndex, LM_RECIPIENT "/IntVorw_alleine", kRecipient,
      "Das Feld '$IntVorw_0@-2@1@1@1@1@e@1$' darf nicht alleine angegeben werden. Bitte geben "
      "Sie auch eine nationale Vorwahl und eine Rufnummer an.");
}

void R_vopa_vgnanzeigebe_3::rkz_IntVorw_alleine_1(Controller& controller,
                                                  const ContextIndex& contextIndex) const {
  telephone::internationalCodeAlone(
      controller, contextIndex, LM_ADVISER "/IntVorw_alleine", kAdviser,
      "Das Feld '$IntVorw_1@-2@1@1@1@1@e@1$' darf nicht alleine angegeben werden. Bitte geben "
      "Sie auch eine nationale Vorwahl und eine Rufnummer an.");
}

void R_vopa_vgnanzeigebe_3::rkz_IntVorw_alleine_2(Controller& controller,
                                                  const ContextIndex& contextIndex) const {
  // The text matches the other two except for the placeholder: '$IntVorw_2@-2@1@1@1@e@1$' has
  // three 1s before the e instead of four.
  telephone::internationalCodeAlone(
      controller, contextIndex, LM_DECLARANT "/IntVorw_alleine", kDeclarant,
      "Das Feld '$IntVorw_2@-2@1@1@1@e@1$' darf nicht alleine angegeben werden. Bitte geben Sie "
      "auch eine nationale Vorwahl und eine Rufnummer an.");
}

void R_vopa_vgnanzeigebe_3::rkz_Tel_vollstaendig_0(Controller& controller,
                                                   const ContextIndex& contextIndex) const {
  // Concerns only area code and number, and its message names both, as either may be the missing
  // one. The international code is left to the IntVorw_alleine rule.
  telephone::areaCodeWithNumber(controller, contextIndex, LM_RECIPIENT "/Tel_vollstaendig",
                                kRecipient,
                                "Die Felder '$NatVorw_0@-2@1@1@1@1@e@1$' und "
                                "'$RufNr_0@-2@1@1@1@1@e@1$' müssen gemeinsam angegeben werden.");
}

void R_vopa_vgnanzeigebe_3::rkz_Tel_vollstaendig_1(Controller& controller,
                                                   const ContextIndex& contextIndex) const {
  telephone::areaCodeWithNumber(controller, contextIndex, LM_ADVISER "/Tel_vollstaendig", kAdviser,
                                "Die Felder '$NatVorw_1@-2@1@1@1@1@e@1$' und "
                                "'$RufNr_1@-2@1@1@1@1@e@1$' müssen gemeinsam angegeben werden.");
}

void R_vopa_vgnanzeigebe_3::rkz_Tel_vollstaendig_2(Controller& controller,
                                                   const ContextIndex& contextIndex) const {
  // Both placeholders need the declarant's depth, the same as in kDeclarant.
  telephone::areaCodeWithNumber(controller, contextIndex, LM_DECLARANT "/Tel_vollstaendig",
                                kDeclarant,
                                "Die Felder '$NatVorw_2@-2@1@1@1@e@1$' und "
                                "'$RufNr_2@-2@1@1@1@e@1$' müssen gemeinsam angegeben werden.");
}

#undef LM_RECIPIENT
#undef LM_ADVISER
#undef LM_DECLARANT

}  // namespace vopa_vgnanzeigebe_3
