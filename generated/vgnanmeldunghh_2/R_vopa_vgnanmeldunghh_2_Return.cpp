// The return as a whole: the tax office, the tax number, the period, the declaration, the personal
// data, the categories of gaming devices and the total. Every container occurs once, so every
// rule is of the fixed form and reads no context index.

#include "generated/common/PresenceRules.h"
#include "generated/common/TaxOfficeRules.h"
#include "generated/vgnanmeldunghh_2/R_vopa_vgnanmeldunghh_2.h"

namespace vopa_vgnanmeldunghh_2 {

using namespace vopa::generated;
namespace tax_office = vopa::generated::tax_office_rules;
using Test = PresenceRule::Test;

namespace {

// Checks that the required entries of the return are there and that entries belonging together are
// given together; the amounts themselves are recomputed in the tax rules. Most methods pass their
// path, field, rule id and message to one of three local helpers, which build the record for
// checkPresence, while a few build it themselves and two go to tax_office. A record's tests
// describe the faulty state, so the message applies when they hold. No method stores anything or
// depends on another having run, and one gap can break several rules.
constexpr const char* kCategory1 = "/VGNAnmeldungHH/VGNAnmeldungHH_BerSteuer/Kategorie1";
constexpr const char* kCategory2 = "/VGNAnmeldungHH/VGNAnmeldungHH_BerSteuer/Kategorie2";
constexpr const char* kCategory3 = "/VGNAnmeldungHH/VGNAnmeldungHH_BerSteuer/Kategorie3";
// The list of constants stops at Kategorie4 because Kategorie5 carries the total, which does not
// count as a category of its own in rkz_VGNAnmeldHH_1005.
constexpr const char* kCategory4 = "/VGNAnmeldungHH/VGNAnmeldungHH_BerSteuer/Kategorie4";

// A field of a container below the root that must be given, tested once at its own layers.
void required(Controller& c, const ContextIndex& contextIndex, const char* path, const char* name,
              const char* ruleId, const char* message) {
  // The record is filled by position, and field name, rule id and message are all strings, so
  // swapping two of them still compiles. The four layers fit only a field whose container lies
  // directly below the root, such as Steuernummer in VGNAnmeldungHH_StNr; a field one level deeper
  // needs five.
  checkPresence(c, contextIndex,
                {path,
                 kFehler,
                 name,
                 ruleId,
                 message,
                 {-2, 1, 1, 1},
                 {},
                 {{Test::isAbsent, {{name, {-2, 1, 1, 1}}}}}});
}

// The number of devices and the tax of one of the categories 2 to 4, given together.
void devicesWithTax(Controller& c, const ContextIndex& contextIndex, const char* path,
                    const char* devices, const char* tax, const char* ruleId) {
  // isPartiallyFilled holds when one of the two fields is given and the other is not. Three
  // devices without a tax are reported, as is a tax without devices, while an untouched category
  // passes. The rule is attached to the device field whichever of the two is missing.
  checkPresence(
      c, contextIndex,
      {path,
       kFehler,
       devices,
       ruleId,
       "Die Anzahl der Spielgeräte und die Steuer müssen gemeinsam angegeben werden.",
       {-2, 1, 1, 1, 1},
       {},
       {{Test::isPartiallyFilled, {{devices, {-2, 1, 1, 1, 1}}, {tax, {-2, 1, 1, 1, 1}}}}}});
}

// The total and the four category taxes: isPresent or isAbsent of the total first, then the test
// on the category taxes.
void totalAndCategoryTaxes(Controller& c, const ContextIndex& contextIndex, const char* path,
                           Test totalTest, Test taxesTest, const char* ruleId,
                           const char* message) {
  // Two tests stand in one record and must both hold. The five layers suit all the fields, since
  // SteuerGesamt in Kategorie5 and Steuer_0 to Steuer_3 in the other categories lie at the same
  // depth. The rule is attached to the total even when the category taxes are what is missing.
  checkPresence(c, contextIndex,
                {path,
                 kFehler,
                 "SteuerGesamt",
                 ruleId,
                 message,
                 {-2, 1, 1, 1, 1},
                 {},
                 {{totalTest, {{"SteuerGesamt", {-2, 1, 1, 1, 1}}}},
                  {taxesTest,
                   {{"Steuer_0", {-2, 1, 1, 1, 1}},
                    {"Steuer_1", {-2, 1, 1, 1, 1}},
                    {"Steuer_2", {-2, 1, 1, 1, 1}},
                    {"Steuer_3", {-2, 1, 1, 1, 1}}}}}});
}

}  // namespace

// --- Document level ---

void R_vopa_vgnanmeldunghh_2::rkz_VGNAnmeldHH_1307_vopa(
    Controller& controller, const ContextIndex& /*contextIndex*/) const {
  // Rule path and rule id are spelled differently here and in the other rules of this class that
  // carry a number: the path ends in VGNAnmeldHH_1307_vopa, the id begins with VGNAnmeld_ and has
  // no HH.
  tax_office::exactlyOneTaxOffice(controller, "/VGNAnmeldungHH/VGNAnmeldHH_1307_vopa",
                                  "VGNAnmeld_1307_vopa");
}

// Only the presence of the tax number is tested here, not its form or check digit.
void R_vopa_vgnanmeldunghh_2::rkz_VGNAnmeldHH_1001(Controller& controller,
                                                   const ContextIndex& contextIndex) const {
  required(controller, contextIndex, "/VGNAnmeldungHH/VGNAnmeldungHH_StNr/VGNAnmeldHH_1001",
           "Steuernummer", "VGNAnmeld_1001",
           "Bitte tragen Sie die Ihnen vom Finanzamt mitgeteilte Steuernummer ein.");
}

// Year, kind and month of the period are tested by three separate rules, so a wholly empty period
// gives three messages, each attached to its own field.
void R_vopa_vgnanmeldunghh_2::rkz_VGNAnmeldHH_1002(Controller& controller,
                                                   const ContextIndex& contextIndex) const {
  required(controller, contextIndex, "/VGNAnmeldungHH/VGNAnmeldungHH_AnmZeitraum/VGNAnmeldHH_1002",
           "Jahr", "VGNAnmeld_1002", "Bitte tragen Sie das Jahr ein.");
}

void R_vopa_vgnanmeldunghh_2::rkz_VGNAnmeldHH_1003(Controller& controller,
                                                   const ContextIndex& contextIndex) const {
  required(controller, contextIndex, "/VGNAnmeldungHH/VGNAnmeldungHH_AnmZeitraum/VGNAnmeldHH_1003",
           "Art", "VGNAnmeld_1003", "Bitte geben Sie die Art der Anmeldung an.");
}

// The month is demanded whatever Art contains, because the record has no second test that could
// make it conditional.
void R_vopa_vgnanmeldunghh_2::rkz_VGNAnmeldHH_1004(Controller& controller,
                                                   const ContextIndex& contextIndex) const {
  required(controller, contextIndex, "/VGNAnmeldungHH/VGNAnmeldungHH_AnmZeitraum/VGNAnmeldHH_1004",
           "Monat", "VGNAnmeld_1004", "Bitte geben Sie den Anmeldungsmonat an.");
}

// The tested container NNatPers has four layers, but the rule is attached to AnredeId inside it
// and so needs five in its occurrence list. Any single entry about the person makes the container
// non-empty and satisfies this rule; the finer checks are those of the person rules.
void R_vopa_vgnanmeldunghh_2::rkz_VGNAnmeldHH_1013(Controller& controller,
                                                   const ContextIndex& contextIndex) const {
  checkPresence(controller, contextIndex,
                {"/VGNAnmeldungHH/VGNAnmeldungHH_PersAngaben/VGNAnmeldHH_1013",
                 kFehler,
                 "AnredeId",
                 "VGNAnmeld_1013",
                 "Bitte machen Sie Eingaben zu den persönlichen Angaben.",
                 {-2, 1, 1, 1, 1},
                 {},
                 {{Test::isEmpty,
                   {{"/VGNAnmeldungHH/VGNAnmeldungHH_PersAngaben/NNatPers", {-2, 1, 1, 1}}}}}});
}

// The message applies only if all four categories are empty, so one filled field in one of them is
// enough to pass. Kategorie5 is left out on purpose of the rule: a return with nothing but a total
// breaks this rule and rkz_VGNAnmeldHH_1010 as well.
void R_vopa_vgnanmeldunghh_2::rkz_VGNAnmeldHH_1005(Controller& controller,
                                                   const ContextIndex& contextIndex) const {
  checkPresence(controller, contextIndex,
                {"/VGNAnmeldungHH/VGNAnmeldungHH_BerSteuer/VGNAnmeldHH_1005",
                 kFehler,
                 "AnzSpielgeraete_0",
                 "VGNAnmeld_1005",
                 "Sie haben keine Angaben zu einer Spielgeräte-Kategorie gemacht, es muss jedoch "
                 "mindestens eine Kategorie angegeben werden.",
                 {-2, 1, 1, 1, 1},
                 {},
                 {{Test::isEmpty,
                   {{kCategory1, {-2, 1, 1, 1}},
                    {kCategory2, {-2, 1, 1, 1}},
                    {kCategory3, {-2, 1, 1, 1}},
                    {kCategory4, {-2, 1, 1, 1}}}}}});
}

// Asks only that Erklaerung is present; its content is not looked at.
void R_vopa_vgnanmeldunghh_2::rkz_VGNAnmeldHH_1012(Controller& controller,
                                                   const ContextIndex& contextIndex) const {
  required(controller, contextIndex, "/VGNAnmeldungHH/VGNAnmeldungHH_Unterschrift/VGNAnmeldHH_1012",
           "Erklaerung", "VGNAnmeld_1012", "Bitte bestätigen Sie dieses Feld.");
}

// --- Context "VGNAnmeldungHH" ---

void R_vopa_vgnanmeldunghh_2::rkz_VGNAnmeldHH_1308(Controller& controller,
                                                   const ContextIndex& /*contextIndex*/) const {
  tax_office::hamburgTaxOffice(controller, "/VGNAnmeldungHH/VGNAnmeldHH_1308", "VGNAnmeld_1308");
}

// Kategorie1 does not use devicesWithTax because its tax is based on the stake, which makes three
// fields that belong together. Stake and tax without the number of devices are reported; all three
// or none of them pass.
void R_vopa_vgnanmeldunghh_2::rkz_VGNAnmeldHH_1006(Controller& controller,
                                                   const ContextIndex& contextIndex) const {
  checkPresence(controller, contextIndex,
                {"/VGNAnmeldungHH/VGNAnmeldungHH_BerSteuer/Kategorie1/VGNAnmeldHH_1006",
                 kFehler,
                 "Spieleinsatz",
                 "VGNAnmeld_1006",
                 "Der Spieleinsatz, die Anzahl der Spielgeräte und die Steuer müssen gemeinsam "
                 "angegeben werden.",
                 {-2, 1, 1, 1, 1},
                 {},
                 {{Test::isPartiallyFilled,
                   {{"Spieleinsatz", {-2, 1, 1, 1, 1}},
                    {"AnzSpielgeraete_0", {-2, 1, 1, 1, 1}},
                    {"Steuer_0", {-2, 1, 1, 1, 1}}}}}});
}

// The field suffix is one lower than the category number, so Kategorie2 goes with
// AnzSpielgeraete_1 and Steuer_1. The same shift applies to the next two rules.
void R_vopa_vgnanmeldunghh_2::rkz_VGNAnmeldHH_1007(Controller& controller,
                                                   const ContextIndex& contextIndex) const {
  devicesWithTax(controller, contextIndex,
                 "/VGNAnmeldungHH/VGNAnmeldungHH_BerSteuer/Kategorie2/VGNAnmeldHH_1007",
                 "AnzSpielgeraete_1", "Steuer_1", "VGNAnmeld_1007");
}

void R_vopa_vgnanmeldunghh_2::rkz_VGNAnmeldHH_1008(Controller& controller,
                                                   const ContextIndex& contextIndex) const {
  devicesWithTax(controller, contextIndex,
                 "/VGNAnmeldungHH/VGNAnmeldungHH_BerSteuer/Kategorie3/VGNAnmeldHH_1008",
                 "AnzSpielgeraete_2", "Steuer_2", "VGNAnmeld_1008");
}

void R_vopa_vgnanmeldunghh_2::rkz_VGNAnmeldHH_1009(Controller& controller,
                                                   const ContextIndex& contextIndex) const {
  devicesWithTax(controller, contextIndex,
                 "/VGNAnmeldungHH/VGNAnmeldungHH_BerSteuer/Kategorie4/VGNAnmeldHH_1009",
                 "AnzSpielgeraete_3", "Steuer_3", "VGNAnmeld_1009");
}

// The tests are isPresent on the total and isAbsent on the taxes, the latter meaning that none of
// the four is given. A total of 500 with no category tax is reported; as soon as Steuer_1 is
// there, the comparison of amounts falls to rkz_VGNAnmeldHH_1305.
void R_vopa_vgnanmeldunghh_2::rkz_VGNAnmeldHH_1010(Controller& controller,
                                                   const ContextIndex& contextIndex) const {
  totalAndCategoryTaxes(controller, contextIndex,
                        "/VGNAnmeldungHH/VGNAnmeldungHH_BerSteuer/Kategorie5/VGNAnmeldHH_1010",
                        Test::isPresent, Test::isAbsent, "VGNAnmeld_1010",
                        "Es wurde die Summe der abzuführenden Spielvergnügungsteuer angegeben, "
                        "jedoch keine Einzelangaben.");
}

// Mirror image of rkz_VGNAnmeldHH_1010. One category tax is enough to require the total, hence
// isAnyPresent. The two rules can never apply together, since one needs the total present and the
// other absent, and with neither total nor taxes both stay silent.
void R_vopa_vgnanmeldunghh_2::rkz_VGNAnmeldHH_1011(Controller& controller,
                                                   const ContextIndex& contextIndex) const {
  totalAndCategoryTaxes(controller, contextIndex,
                        "/VGNAnmeldungHH/VGNAnmeldungHH_BerSteuer/Kategorie5/VGNAnmeldHH_1011",
                        Test::isAbsent, Test::isAnyPresent, "VGNAnmeld_1011",
                        "Es wurden Einzelangaben angegeben jedoch fehlt die Summe der "
                        "abzuführenden Spielvergnügungsteuer.");
}

}  // namespace vopa_vgnanmeldunghh_2
