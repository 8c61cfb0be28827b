// The two parties of the notification, the notifying party (Anzeigeverpflichteter, keys "_0")
// and the installer (Aufsteller, keys "_1"): their person groups and domestic addresses through
// the shared person and address family, their identification, birth date and tax office. Every
// container occurs once, so every rule has the fixed form over its reported field's layers; each
// twin pair is one body over the party's literals.

#include <cstdint>
#include <initializer_list>

#include "generated/common/PersonAddressRules.h"
#include "generated/common/PresenceRules.h"
#include "generated/common/RuleToolkit.h"
#include "generated/vgnanzeigehh_3/R_vopa_vgnanzeigehh_3.h"

namespace vopa_vgnanzeigehh_3 {

using namespace vopa::generated;
using P = PersonAddressRules;
using Fehltest = P::Fehltest;
using Test = PresenceRule::Test;

namespace {

// The layers of a field directly in a party's section, in its person group and in its address,
// of the section and of the two groups.
constexpr std::initializer_list<int> kSectionFieldTemplate = {-2, 1, 1, 1, 1};
// One layer more than a section field, since the person group lies between. The number of entries
// is the nesting depth: five for a section field, six here, seven for an address field.
constexpr std::initializer_list<int> kPersonFieldTemplate = {-2, 1, 1, 1, 1, 1};
// The postcode messages spell out these seven layers in their placeholders, as in
// '$Plz_0@-2@1@1@1@1@1@1$'. If the depth changes, those texts must change with it.
constexpr std::initializer_list<int> kAddressFieldTemplate = {-2, 1, 1, 1, 1, 1, 1};
constexpr Layers kSectionField = {-2, 1, 1, 1, 1};
constexpr Layers kPersonField = {-2, 1, 1, 1, 1, 1};
constexpr Layers kAddressField = {-2, 1, 1, 1, 1, 1, 1};
// A container has one layer fewer than the fields directly in it: four for the section against
// five for its fields.
constexpr Layers kSection = {-2, 1, 1, 1};
// Equal in its numbers to kSectionField, because the person group lies directly in the section
// just as those fields do. The names keep apart whether a group or a field is meant.
constexpr Layers kPersonGroup = {-2, 1, 1, 1, 1};
constexpr Layers kAddressGroup = {-2, 1, 1, 1, 1, 1};

// What tells one party's person and address rules from the other's.
struct Party {
  // The first two members are full group paths, to be paired with kPersonGroup and kAddressGroup.
  // The eight after them are bare field keys, to be paired with kPersonField or kAddressField.
  const char* person;
  const char* address;
  const char* salutation;
  const char* firstName;
  const char* name;
  const char* companyName;
  const char* street;
  const char* houseNumber;
  const char* postcode;
  const char* town;
  // The rule paths, in the order of the rule families below.
  const char* salutationPath;
  const char* addressPath;
  const char* companyNamePath;
  const char* companyOrNamePath;
  const char* namesPath;
  const char* postcodePath;
  const char* streetPath;
  // The one message held per party, because its placeholders name the party's own postcode and
  // town keys. The other families use one text for both parties.
  const char* postcodeMessage;
};

// The values are matched to the members by position alone, and all are strings, so two swapped
// entries would still compile. Some entries consist of two adjacent literals that join into one. A
// comma lost between two entries would join them too, move the later ones up and leave
// postcodeMessage null.
constexpr Party kNotifying{
    "/VGNAnzeigeHH/VGNAnzeigeHH_PersAngaben/Anzeigeverpflichteter/NNatPers",
    "/VGNAnzeigeHH/VGNAnzeigeHH_PersAngaben/Anzeigeverpflichteter/NNatPers/Inlandsadresse",
    "AnredeId_0",
    "Vorname_0",
    "Name_0",
    "Firmenname_0",
    "Str_0",
    "HausNr_0",
    "Plz_0",
    "Ort_0",
    "/VGNAnzeigeHH/VGNAnzeigeHH_PersAngaben/Anzeigeverpflichteter/NNatPers/AnredeId_angegeben",
    "/VGNAnzeigeHH/VGNAnzeigeHH_PersAngaben/Anzeigeverpflichteter/NNatPers/Anschrift_angegeben",
    "/VGNAnzeigeHH/VGNAnzeigeHH_PersAngaben/Anzeigeverpflichteter/NNatPers/Firma_vollstaendig",
    "/VGNAnzeigeHH/VGNAnzeigeHH_PersAngaben/Anzeigeverpflichteter/NNatPers/NNat_angegeben",
    "/VGNAnzeigeHH/VGNAnzeigeHH_PersAngaben/Anzeigeverpflichteter/NNatPers/Person_vollstaendig",
    "/VGNAnzeigeHH/VGNAnzeigeHH_PersAngaben/Anzeigeverpflichteter/NNatPers/Inlandsadresse/"
    "StrAdr_vollstaendig",
    "/VGNAnzeigeHH/VGNAnzeigeHH_PersAngaben/Anzeigeverpflichteter/NNatPers/Inlandsadresse/"
    "StrAdr_Hinweis_Str_HausNr",
    "Es wurden Angaben zu einer Inlandsanschrift gemacht. Folgende Felder müssen hier mindestens "
    "ausgefüllt sein: '$Plz_0@-2@1@1@1@1@1@1$', '$Ort_0@-2@1@1@1@1@1@1$'.",
};

// Must keep the same order as kNotifying. Apart from the "_1" keys, the paths and the placeholders
// of the last message differ as well, so a copied line needs its party name and its suffix
// changed.
constexpr Party kInstaller{
    "/VGNAnzeigeHH/VGNAnzeigeHH_PersAngaben/Aufsteller/NNatPers",
    "/VGNAnzeigeHH/VGNAnzeigeHH_PersAngaben/Aufsteller/NNatPers/Inlandsadresse",
    "AnredeId_1",
    "Vorname_1",
    "Name_1",
    "Firmenname_1",
    "Str_1",
    "HausNr_1",
    "Plz_1",
    "Ort_1",
    "/VGNAnzeigeHH/VGNAnzeigeHH_PersAngaben/Aufsteller/NNatPers/AnredeId_angegeben",
    "/VGNAnzeigeHH/VGNAnzeigeHH_PersAngaben/Aufsteller/NNatPers/Anschrift_angegeben",
    "/VGNAnzeigeHH/VGNAnzeigeHH_PersAngaben/Aufsteller/NNatPers/Firma_vollstaendig",
    "/VGNAnzeigeHH/VGNAnzeigeHH_PersAngaben/Aufsteller/NNatPers/NNat_angegeben",
    "/VGNAnzeigeHH/VGNAnzeigeHH_PersAngaben/Aufsteller/NNatPers/Person_vollstaendig",
    "/VGNAnzeigeHH/VGNAnzeigeHH_PersAngaben/Aufsteller/NNatPers/Inlandsadresse/"
    "StrAdr_vollstaendig",
    "/VGNAnzeigeHH/VGNAnzeigeHH_PersAngaben/Aufsteller/NNatPers/Inlandsadresse/"
    "StrAdr_Hinweis_Str_HausNr",
    "Es wurden Angaben zu einer Inlandsanschrift gemacht. Folgende Felder müssen hier mindestens "
    "ausgefüllt sein: '$Plz_1@-2@1@1@1@1@1@1$', '$Ort_1@-2@1@1@1@1@1@1$'.",
};

// KT_A_NNNAT_004: a filled person group without salutation.
void salutationMissing(Controller& c, const ContextIndex& i, const Party& p) {
  // An empty person group does not count here; personGroupEmpty reports that case, through 1024 or
  // 1025. So a wholly empty party gets that one finding and not a second one about the salutation.
  P::angabeFehlt(c, i,
                 {.regel = {p.salutationPath, kFehler, p.salutation, "KT_A_NNNAT_004",
                            "Bitte geben Sie eine Anrede an."},
                  .vorkommen = {kPersonFieldTemplate},
                  .behaelter = {p.person, kPersonGroup},
                  .test = Fehltest::isAbsent,
                  .teile = {{p.salutation, kPersonField}}});
}

// KT_A_NNNAT_003: a filled person group without domestic address.
void addressMissing(Controller& c, const ContextIndex& i, const Party& p) {
  // Tests a group and not a field, hence isEmpty. One value in the address is enough to keep this
  // quiet: with only the town filled, postcodeOrTownMissing takes over and asks for the postcode.
  // The finding stands on the street, so the occurrences have the depth of an address field,
  // although the container tested is the person group.
  P::angabeFehlt(c, i,
                 {.regel = {p.addressPath, kFehler, p.street, "KT_A_NNNAT_003",
                            "Bitte geben Sie eine Inlandsadresse an."},
                  .vorkommen = {kAddressFieldTemplate},
                  .behaelter = {p.person, kPersonGroup},
                  .test = Fehltest::isEmpty,
                  .teile = {{p.address, kAddressGroup}}});
}

// KT_A_NNNAT_002: salutation "5" without the company name.
void companyNameMissing(Controller& c, const ContextIndex& i, const Party& p) {
  // The salutation value is not passed in, so it is fixed in the shared body and is the same for
  // both parties. Unlike in the families below that use the salutation, the finding stands on the
  // company name.
  P::firmaFehlt(c, i,
                {.regel = {p.companyNamePath, kFehler, p.companyName, "KT_A_NNNAT_002",
                           "Bitte geben Sie den Firmennamen an."},
                 .vorkommen = {kPersonFieldTemplate},
                 .anrede = {p.salutation, kPersonField},
                 .firmenname = {p.companyName, kPersonField}});
}

// KT_A_NNNAT_005: the company name or first name and name, never both.
void companyOrName(Controller& c, const ContextIndex& i, const Party& p) {
  // All four fields lie side by side in the person group and so share one set of layers. The
  // finding stands on the salutation and not on one of the competing names. The designated names
  // must follow the order of the shared struct, where the name comes before the first name, the
  // reverse of Party.
  P::firmaOderName(
      c, i,
      {.regel = {p.companyOrNamePath, kFehler, p.salutation, "KT_A_NNNAT_005",
                 "Bitte geben Sie entweder den Firmennamen oder den Vornamen und Namen an."},
       .vorkommen = {kPersonFieldTemplate},
       .anrede = {p.salutation, kPersonField},
       .name = {p.name, kPersonField},
       .vorname = {p.firstName, kPersonField},
       .firmenname = {p.companyName, kPersonField}});
}

// KT_A_NNNAT_001: salutation "1" or "2" without first name or name.
void namesMissing(Controller& c, const ContextIndex& i, const Party& p) {
  // Takes the same fields as companyOrName without the company name, and also reports on the
  // salutation. It matters to naturalPersonNeeds, which stays quiet as long as one of the two
  // names is absent.
  P::nameFehlt(c, i,
               {.regel = {p.namesPath, kFehler, p.salutation, "KT_A_NNNAT_001",
                          "Bitte geben Sie Vorname und Name an."},
                .vorkommen = {kPersonFieldTemplate},
                .anrede = {p.salutation, kPersonField},
                .name = {p.name, kPersonField},
                .vorname = {p.firstName, kPersonField}});
}

// StrAdr_1: a filled address without postcode or town.
void postcodeOrTownMissing(Controller& c, const ContextIndex& i, const Party& p) {
  // isAnyAbsent makes one gap enough: postcode given and town absent is a finding, and it still
  // stands on the postcode. A wholly empty address is not a filled container and is left to
  // addressMissing.
  P::angabeFehlt(c, i,
                 {.regel = {p.postcodePath, kFehler, p.postcode, "StrAdr_1", p.postcodeMessage},
                  .vorkommen = {kAddressFieldTemplate},
                  .behaelter = {p.address, kAddressGroup},
                  .test = Fehltest::isAnyAbsent,
                  .teile = {{p.postcode, kAddressField}, {p.town, kAddressField}}});
}

// StrAdr_2, a hint: a filled address without street or house number.
void streetOrHouseNumberMissing(Controller& c, const ContextIndex& i, const Party& p) {
  // Same container and same test as postcodeOrTownMissing, so both can report on one address. With
  // only the house number filled, StrAdr_1 gives an error on the postcode and this rule a hint on
  // the street. Postcode and town without a street give the hint alone.
  P::angabeFehlt(c, i,
                 {.regel = {p.streetPath, kHinweis, p.street, "StrAdr_2",
                            "Es wurden Angaben zu einer Inlandsanschrift gemacht, jedoch fehlen "
                            "Angaben zur Straße beziehungsweise Hausnummer."},
                  .vorkommen = {kAddressFieldTemplate},
                  .behaelter = {p.address, kAddressGroup},
                  .test = Fehltest::isAnyAbsent,
                  .teile = {{p.street, kAddressField}, {p.houseNumber, kAddressField}}});
}

// 1003, 1004, 1022, 1023: a natural person ("1", "2" or "3") with first name and name gives the
// needed field. The installer's members first ask whether the installer's section is filled
// (a null section leaves that test out).
struct NaturalPersonNeeds {
  const char* path;
  const char* ruleId;
  // Null for the notifying party's two rules, the section path for the installer's two.
  const char* section;
  const char* salutation;
  const char* firstName;
  const char* name;
  // Lies directly in the section, one layer above the salutation and the names, and carries the
  // finding. The rule's fixed occurrences therefore have section depth.
  const char* needed;
  const char* message;
};

void naturalPersonNeeds(Controller& c, const NaturalPersonNeeds& r) {
  // Written with a RuleScope instead of checkPresence because the salutation's value has to be
  // compared, not just its presence tested.
  RuleScope rule(c, r.path, kFehler);
  rule.fixed(kSectionFieldTemplate);
  const bool guarded = r.section != nullptr;
  // container() is called only when there is a path. The empty list used otherwise is never read,
  // since the test in the lambda asks guarded first.
  const RefList sectionL = guarded ? refs(container(r.section, kSection)) : RefList{};
  const FieldReference salutation = field(r.salutation, kPersonField);
  const RefList namesL = fields({r.firstName, r.name}, kPersonField);
  const RefList& neededL = rule.refs(field(r.needed, kSectionField));
  // The lambda holds the locals above by reference, so it may be run only while this function is
  // still active.
  rule.check(r.needed, r.ruleId, r.message, [&](const IterationState& s) {
    if (guarded && fails(c.isFilled(s, sectionL))) return false;
    // The tests run from left to right and stop at the first that does not hold. Salutation "2"
    // with both names and no needed field gives a finding; salutation "5", or a name not given,
    // gives none.
    return holds(c.isOneOf(s, salutation, "1", "2", "3")) && holds(c.isPresent(s, namesL)) &&
           holds(c.isAbsent(s, neededL));
  });
}

// 1005, 1006: a firm ("5") names the tax office of its premises and its tax number there; the
// finding stands on the office.
void firmNeedsTaxOffice(Controller& c, const char* rulePath, const char* ruleId,
                        const char* salutationKey, const char* officeKey,
                        const char* taxNumberKey) {
  RuleScope rule(c, rulePath, kFehler);
  // Six layers fit here although neither reported field belongs to the person group: the rule
  // paths place them in a tax office group of the section, which is just as deep.
  rule.fixed(kPersonFieldTemplate);
  const FieldReference salutation = field(salutationKey, kPersonField);
  // The salutation is needed in two forms: as a list for the presence test and as a single
  // reference for reading its value.
  const RefList& salutationL = rule.refs(salutation);
  const RefList officeL = fields({officeKey, taxNumberKey}, kPersonField);
  rule.check(officeKey, ruleId,
             "Es handelt sich um eine Firma (Anrede = Wert 5), deshalb sind Angaben zum "
             "Betriebsstättenfinanzamt und zur dortigen Steuernummer zu machen.",
             [&](const IterationState& s) {
               // Presence is asked before the value is read, so without a salutation the rule ends
               // here and nothing is compared.
               if (fails(c.isPresent(s, salutationL))) return false;
               const IXUString key = c.getStringValue(s, salutation);
               // One gap is enough. Salutation "5" with the office given and the tax number absent
               // is a finding, and it still stands on the office.
               return holds(c.compareStrings(OP_EQUAL, key, "5")) &&
                      holds(c.isAnyAbsent(s, officeL));
             });
}

// 1029, 1030: a firm in a filled section gives neither birth date nor identification number;
// the finding stands on the birth date.
void firmWithoutPersonalData(Controller& c, const char* rulePath, const char* ruleId,
                             const char* section, const char* salutationKey,
                             const char* birthDateKey, const char* idKey, const char* message) {
  RuleScope rule(c, rulePath, kFehler);
  rule.fixed(kSectionFieldTemplate);
  // Here the section test applies to both parties, whereas naturalPersonNeeds makes it only for
  // the installer.
  const RefList& sectionL = rule.refs(container(section, kSection));
  const FieldReference salutation = field(salutationKey, kPersonField);
  const RefList& salutationL = rule.refs(salutation);
  const RefList personalL = fields({birthDateKey, idKey}, kSectionField);
  rule.check(birthDateKey, ruleId, message, [&](const IterationState& s) {
    // Both conditions come before the value is read: an unfilled section or an absent salutation
    // ends the rule.
    if (fails(c.isFilled(s, sectionL)) || fails(c.isPresent(s, salutationL))) return false;
    const IXUString key = c.getStringValue(s, salutation);
    // The counterpart of naturalPersonNeeds over the same two fields: required for "1", "2" and
    // "3", unwanted for "5". One of them is enough, so "5" with only the identification number
    // given is a finding, shown on the birth date.
    return holds(c.compareStrings(OP_EQUAL, key, "5")) && holds(c.isAnyPresent(s, personalL));
  });
}

// 1024, 1025: the party's person group holds no value; the finding stands on its salutation.
void personGroupEmpty(Controller& c, const ContextIndex& i, const char* rulePath,
                      std::int32_t severity, const char* ruleId, const Party& p,
                      const char* message) {
  // The severity is a parameter because the parties differ: an empty group is an error for the
  // notifying party and a hint for the installer. Of the party's literals only the group path and
  // the salutation key are used.
  checkPresence(c, i,
                {.path = rulePath,
                 .severity = severity,
                 .reportedField = p.salutation,
                 .ruleId = ruleId,
                 .message = message,
                 .occurrences = kPersonFieldTemplate,
                 .bounds = {},
                 .steps = {{Test::isEmpty, {{p.person, kPersonGroup}}}}});
}

// Used with kSection by the firm rule 1030. The natural person rules 1003 and 1004 pass null
// instead of this path.
constexpr const char* kNotifyingSection =
    "/VGNAnzeigeHH/VGNAnzeigeHH_PersAngaben/Anzeigeverpflichteter";
// Used by 1022, 1023 and 1029, so these three stay quiet while the installer's section is not
// filled.
constexpr const char* kInstallerSection = "/VGNAnzeigeHH/VGNAnzeigeHH_PersAngaben/Aufsteller";

}  // namespace

// --- The shared person and address family, once per party ---

void R_vopa_vgnanzeigehh_3::rkz_Person_vollstaendig_0(Controller& controller,
                                                      const ContextIndex& contextIndex) const {
  // In this family the member's suffix picks the party: "_0" goes with kNotifying, "_1" with
  // kInstaller. The literals come from that constant alone, so the wrong one would test and report
  // on the other party's fields.
  namesMissing(controller, contextIndex, kNotifying);
}

void R_vopa_vgnanzeigehh_3::rkz_Person_vollstaendig_1(Controller& controller,
                                                      const ContextIndex& contextIndex) const {
  namesMissing(controller, contextIndex, kInstaller);
}

void R_vopa_vgnanzeigehh_3::rkz_Firma_vollstaendig_0(Controller& controller,
                                                     const ContextIndex& contextIndex) const {
  companyNameMissing(controller, contextIndex, kNotifying);
}

void R_vopa_vgnanzeigehh_3::rkz_Firma_vollstaendig_1(Controller& controller,
                                                     const ContextIndex& contextIndex) const {
  companyNameMissing(controller, contextIndex, kInstaller);
}

void R_vopa_vgnanzeigehh_3::rkz_Anschrift_angegeben_0(Controller& controller,
                                                      const ContextIndex& contextIndex) const {
  // Reports only when the address holds nothing at all; gaps within a begun address belong to the
  // two StrAdr rules.
  addressMissing(controller, contextIndex, kNotifying);
}

void R_vopa_vgnanzeigehh_3::rkz_Anschrift_angegeben_1(Controller& controller,
                                                      const ContextIndex& contextIndex) const {
  addressMissing(controller, contextIndex, kInstaller);
}

void R_vopa_vgnanzeigehh_3::rkz_AnredeId_angegeben_0(Controller& controller,
                                                     const ContextIndex& contextIndex) const {
  // For a wholly empty notifying party 1024 speaks instead, as an error.
  salutationMissing(controller, contextIndex, kNotifying);
}

void R_vopa_vgnanzeigehh_3::rkz_AnredeId_angegeben_1(Controller& controller,
                                                     const ContextIndex& contextIndex) const {
  // For a wholly empty installer 1025 speaks instead, and only as a hint, so leaving the whole
  // group out raises no error from this family's salutation rule.
  salutationMissing(controller, contextIndex, kInstaller);
}

void R_vopa_vgnanzeigehh_3::rkz_NNat_angegeben_0(Controller& controller,
                                                 const ContextIndex& contextIndex) const {
  companyOrName(controller, contextIndex, kNotifying);
}

void R_vopa_vgnanzeigehh_3::rkz_NNat_angegeben_1(Controller& controller,
                                                 const ContextIndex& contextIndex) const {
  companyOrName(controller, contextIndex, kInstaller);
}

void R_vopa_vgnanzeigehh_3::rkz_StrAdr_vollstaendig_0(Controller& controller,
                                                      const ContextIndex& contextIndex) const {
  postcodeOrTownMissing(controller, contextIndex, kNotifying);
}

void R_vopa_vgnanzeigehh_3::rkz_StrAdr_vollstaendig_1(Controller& controller,
                                                      const ContextIndex& contextIndex) const {
  postcodeOrTownMissing(controller, contextIndex, kInstaller);
}

void R_vopa_vgnanzeigehh_3::rkz_StrAdr_Hinweis_Str_HausNr_0(
    Controller& controller, const ContextIndex& contextIndex) const {
  // A hint, unlike the other rules of this family, which are errors.
  streetOrHouseNumberMissing(controller, contextIndex, kNotifying);
}

void R_vopa_vgnanzeigehh_3::rkz_StrAdr_Hinweis_Str_HausNr_1(
    Controller& controller, const ContextIndex& contextIndex) const {
  streetOrHouseNumberMissing(controller, contextIndex, kInstaller);
}

// --- The notifying party ---

void R_vopa_vgnanzeigehh_3::rkz_VGNAnzeigeHH_1002(Controller& controller,
                                                  const ContextIndex& contextIndex) const {
  // Has no condition besides the absence itself. The suffix does not number the parties here:
  // "LfdNr_0" is this notification's number, while "LfdNr_1" and "LfdNr_2" are keys of the two
  // device sections.
  checkPresence(controller, contextIndex,
                {.path = "/VGNAnzeigeHH/VGNAnzeigeHH_PersAngaben/Anzeigeverpflichteter/"
                         "VGNAnzeigeHH_1002",
                 .severity = kFehler,
                 .reportedField = "LfdNr_0",
                 .ruleId = "VGNAnzeigeHH_1002",
                 .message = "Bitte geben Sie die laufende Nummer dieser Anzeige an.",
                 .occurrences = kSectionFieldTemplate,
                 .bounds = {},
                 .steps = {{Test::isAbsent, {{"LfdNr_0", kSectionField}}}}});
}

void R_vopa_vgnanzeigehh_3::rkz_VGNAnzeigeHH_1003(Controller& controller,
                                                  const ContextIndex& /*contextIndex*/) const {
  // The null takes the place of the section path, so this rule starts directly with the
  // salutation.
  naturalPersonNeeds(
      controller,
      {"/VGNAnzeigeHH/VGNAnzeigeHH_PersAngaben/Anzeigeverpflichteter/VGNAnzeigeHH_1003",
       "VGNAnzeigeHH_1003", nullptr, "AnredeId_0", "Vorname_0", "Name_0", "IdNr_0",
       "Handelt es sich bei dem / bei der Anzeigeverpflichteten um eine natürliche Person, so "
       "geben Sie bitte die Identifikationsnummer an."});
}

void R_vopa_vgnanzeigehh_3::rkz_VGNAnzeigeHH_1004(Controller& controller,
                                                  const ContextIndex& /*contextIndex*/) const {
  // Independent of 1003: a natural person giving neither identification number nor birth date gets
  // both findings, each on its own field.
  naturalPersonNeeds(
      controller,
      {"/VGNAnzeigeHH/VGNAnzeigeHH_PersAngaben/Anzeigeverpflichteter/VGNAnzeigeHH_1004",
       "VGNAnzeigeHH_1004", nullptr, "AnredeId_0", "Vorname_0", "Name_0", "GebDatum_0",
       "Handelt es sich bei dem / bei der Anzeigeverpflichteten um eine natürliche Person, so "
       "geben Sie bitte das Geburtsdatum an."});
}

void R_vopa_vgnanzeigehh_3::rkz_VGNAnzeigeHH_1005(Controller& controller,
                                                  const ContextIndex& /*contextIndex*/) const {
  // The office key comes before the tax number key, and the finding stands on the first of them.
  firmNeedsTaxOffice(controller,
                     "/VGNAnzeigeHH/VGNAnzeigeHH_PersAngaben/Anzeigeverpflichteter/"
                     "FinanzamtAnzeige/VGNAnzeigeHH_1005",
                     "VGNAnzeigeHH_1005", "AnredeId_0", "BetriebsFinanzamt_0", "Steuernummer_0");
}

void R_vopa_vgnanzeigehh_3::rkz_VGNAnzeigeHH_1024(Controller& controller,
                                                  const ContextIndex& contextIndex) const {
  personGroupEmpty(controller, contextIndex,
                   "/VGNAnzeigeHH/VGNAnzeigeHH_PersAngaben/Anzeigeverpflichteter/"
                   "VGNAnzeigeHH_1024",
                   kFehler, "VGNAnzeigeHH_1024", kNotifying,
                   "Bitte machen Sie Eingaben zu den persönlichen Angaben.");
}

void R_vopa_vgnanzeigehh_3::rkz_VGNAnzeigeHH_1030(Controller& controller,
                                                  const ContextIndex& /*contextIndex*/) const {
  // The birth date key comes before the identification number key; both are strings, so swapping
  // them would still compile but move the finding.
  firmWithoutPersonalData(
      controller, "/VGNAnzeigeHH/VGNAnzeigeHH_PersAngaben/Anzeigeverpflichteter/VGNAnzeigeHH_1030",
      "VGNAnzeigeHH_1030", kNotifyingSection, "AnredeId_0", "GebDatum_0", "IdNr_0",
      "Handelt es sich bei dem/der Anzeigeverpflichteten um eine Firma, so geben Sie bitte "
      "weder das Geburtsdatum noch die Identifikationsnummer an.");
}

// --- The installer ---

void R_vopa_vgnanzeigehh_3::rkz_VGNAnzeigeHH_1022(Controller& controller,
                                                  const ContextIndex& /*contextIndex*/) const {
  // Differs from 1003 by the section path in third place, which switches the guard on, as well as
  // by its keys and text.
  naturalPersonNeeds(
      controller,
      {"/VGNAnzeigeHH/VGNAnzeigeHH_PersAngaben/Aufsteller/VGNAnzeigeHH_1022", "VGNAnzeigeHH_1022",
       kInstallerSection, "AnredeId_1", "Vorname_1", "Name_1", "IdNr_1",
       "Handelt es sich bei dem Aufsteller / bei der Aufstellerin um eine natürliche Person, so "
       "geben Sie bitte die Identifikationsnummer an."});
}

void R_vopa_vgnanzeigehh_3::rkz_VGNAnzeigeHH_1023(Controller& controller,
                                                  const ContextIndex& /*contextIndex*/) const {
  naturalPersonNeeds(
      controller,
      {"/VGNAnzeigeHH/VGNAnzeigeHH_PersAngaben/Aufsteller/VGNAnzeigeHH_1023", "VGNAnzeigeHH_1023",
       kInstallerSection, "AnredeId_1", "Vorname_1", "Name_1", "GebDatum_1",
       "Handelt es sich bei dem Aufsteller / bei der Aufstellerin um eine natürliche Person, so "
       "geben Sie bitte das Geburtsdatum an."});
}

void R_vopa_vgnanzeigehh_3::rkz_VGNAnzeigeHH_1006(Controller& controller,
                                                  const ContextIndex& /*contextIndex*/) const {
  // Takes no section path, unlike the installer's other rules on salutation values: salutation "5"
  // alone is enough to require the office and the tax number.
  firmNeedsTaxOffice(controller,
                     "/VGNAnzeigeHH/VGNAnzeigeHH_PersAngaben/Aufsteller/FinanzamtAufsteller/"
                     "VGNAnzeigeHH_1006",
                     "VGNAnzeigeHH_1006", "AnredeId_1", "BetriebsFinanzamt_1", "Steuernummer_1");
}

void R_vopa_vgnanzeigehh_3::rkz_VGNAnzeigeHH_1025(Controller& controller,
                                                  const ContextIndex& contextIndex) const {
  // A hint because, as the message says, the installer's details are wanted only where they differ
  // from those of the notifying party. An empty group is thus an acceptable answer.
  personGroupEmpty(controller, contextIndex,
                   "/VGNAnzeigeHH/VGNAnzeigeHH_PersAngaben/Aufsteller/VGNAnzeigeHH_1025", kHinweis,
                   "VGNAnzeigeHH_1025", kInstaller,
                   "Wenn die persönlichen Angaben im Bereich Aufsteller(in) von den Angaben im "
                   "Bereich Anzeigeverpflichtete(r) abweichen, so machen Sie bitte Angaben im "
                   "Bereich Aufsteller(in).");
}

void R_vopa_vgnanzeigehh_3::rkz_VGNAnzeigeHH_1029(Controller& controller,
                                                  const ContextIndex& /*contextIndex*/) const {
  firmWithoutPersonalData(
      controller, "/VGNAnzeigeHH/VGNAnzeigeHH_PersAngaben/Aufsteller/VGNAnzeigeHH_1029",
      "VGNAnzeigeHH_1029", kInstallerSection, "AnredeId_1", "GebDatum_1", "IdNr_1",
      "Handelt es sich bei dem Aufsteller / bei der Aufstellerin um eine Firma, so geben Sie "
      "bitte weder das Geburtsdatum noch die Identifikationsnummer an.");
}

}  // namespace vopa_vgnanzeigehh_3
