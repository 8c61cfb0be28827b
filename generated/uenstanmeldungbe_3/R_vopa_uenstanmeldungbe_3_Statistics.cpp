// The statistics of the return ("/UENSTAnmeldungBE/Stat_Anzahl_UE"): its counts against those
// of the locations, its total against its two counts, and the ten-bed limit. Each rule looks
// once at {-2, 1, 1, 1}; a location field stands for that field in every location.

#include "generated/common/PresenceRules.h"
#include "generated/common/RuleToolkit.h"
#include "generated/uenstanmeldungbe_3/R_vopa_uenstanmeldungbe_3.h"

namespace vopa_uenstanmeldungbe_3 {

using kalvorrules_54_0::MainValidatorController;
using namespace vopa::generated;
using Test = PresenceRule::Test;

namespace {

// The field names are held here because the presence rules and the sum rules must spell them
// alike. kTaxable and kProfessional each face a field of the locations, and both are also the
// summands of kTotal in rule 1020.
constexpr const char* kTaxable = "Stat_Anzahl_stpfl_UE";
constexpr const char* kProfessional = "Stat_Anzahl_berufl_UE";
constexpr const char* kTotal = "Stat_Gesamtzahl_UE";
// One text for the three sum rules 1018, 1019 and 1020; the text itself does not say which sum is
// meant.
constexpr const char* kCorrectSum = "Bitte geben Sie die korrekte Summe ein.";

// A count of the statistics whose partner on the other side is tested by `partnerTest`;
// reported on the count.
void countAndPartner(MainValidatorController& c, const ContextIndex& k, const char* path,
                     const char* ruleId, Test countTest, const char* count, Test partnerTest,
                     std::initializer_list<PresenceRule::Ref> partner, const char* message) {
  // Both tests must hold for the message to fit: the count passes countTest and the partner fields
  // pass partnerTest. The callers come in pairs, present against absent and then absent against
  // present, so the two rules of a pair exclude each other on the same input. The array behind
  // `partner` lives only until the caller's statement ends, so the list itself must not be kept
  // beyond this call.
  checkPresence(c, k,
                {path,
                 kFehler,
                 count,
                 ruleId,
                 message,
                 {-2, 1, 1, 1},
                 {},
                 {{countTest, {{count, {-2, 1, 1, 1}}}}, {partnerTest, partner}}});
}

// The statistics count against the sum of the locations' counts.
void sumOfLocations(MainValidatorController& c, const ContextIndex& k, const char* path,
                    const char* ruleId, const char* count, const char* locationField) {
  // The sum matters only once at least one of the locations 1 to 50 carries the field; a count
  // without any location value belongs to the presence rules. The location field is named twice,
  // as condition and as summand, and both ranges must stay equal, or values would be added that
  // the condition never looked at. With 12 and 8 in two locations the count has to be 20; 21
  // brings kCorrectSum.
  checkSum(c, k,
           {path,
            ruleId,
            kCorrectSum,
            {-2, 1, 1, 1},
            {},
            {count, {-2, 1, 1, 1}},
            {Test::isAnyPresent, {{locationField, {-2, 1, range(1, 50), 1}}}},
            {{locationField, {-2, 1, range(1, 50), 1}}}});
}

}  // namespace

void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1036(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  // isAbsent over range(1, 50) needs the field to be missing in all the locations. A taxable count
  // of 20 without a location value is reported; a single location with a value ends this rule's
  // case and leaves the amounts to 1018.
  countAndPartner(controller, contextIndex, "/UENSTAnmeldungBE/Stat_Anzahl_UE/UENSTAnmeld_BE_1036",
                  "UENSTAnmeld_BE_1036", Test::isPresent, kTaxable, Test::isAbsent,
                  {{"BMG_Anzahl_stpfl_UE_gesamt", {-2, 1, range(1, 50), 1}}},
                  "Es wurde die Anzahl der steuerpflichtigen Übernachtungen eingegeben, es fehlt "
                  "jedoch die Gesamtzahl der steuerpflichtigen Übernachtungen.");
}

void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1037(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  // The reverse of 1036: isAnyPresent is satisfied by one location, for instance 12 in the third,
  // while the statistics count is missing. The report goes to the empty count, the field that has
  // to be filled in.
  countAndPartner(controller, contextIndex, "/UENSTAnmeldungBE/Stat_Anzahl_UE/UENSTAnmeld_BE_1037",
                  "UENSTAnmeld_BE_1037", Test::isAbsent, kTaxable, Test::isAnyPresent,
                  {{"BMG_Anzahl_stpfl_UE_gesamt", {-2, 1, range(1, 50), 1}}},
                  "Es wurde die Gesamtzahl der steuerpflichtigen Übernachtungen eingegeben, es "
                  "fehlt jedoch die Anzahl der steuerpflichtigen Übernachtungen.");
}

void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1018(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  // Looks at the amounts, where 1036 and 1037 look only at whether both sides have an entry.
  sumOfLocations(controller, contextIndex, "/UENSTAnmeldungBE/Stat_Anzahl_UE/UENSTAnmeld_BE_1018",
                 "UENSTAnmeld_BE_1018", kTaxable, "BMG_Anzahl_stpfl_UE_gesamt");
}

void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1038(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  // The same pairing as 1036 for the professional stays: the count is there, but no location has
  // BMG_Anzahl_UE_berufl.
  countAndPartner(controller, contextIndex, "/UENSTAnmeldungBE/Stat_Anzahl_UE/UENSTAnmeld_BE_1038",
                  "UENSTAnmeld_BE_1038", Test::isPresent, kProfessional, Test::isAbsent,
                  {{"BMG_Anzahl_UE_berufl", {-2, 1, range(1, 50), 1}}},
                  "Es wurde die Anzahl der Übernachtungen mit glaubhaft gemachtem beruflichen "
                  "Aufwand eingegeben, es fehlt jedoch die Bemessungsgrundlage dazu.");
}

void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1039(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  // One location with BMG_Anzahl_UE_berufl is enough to demand the professional count.
  countAndPartner(controller, contextIndex, "/UENSTAnmeldungBE/Stat_Anzahl_UE/UENSTAnmeld_BE_1039",
                  "UENSTAnmeld_BE_1039", Test::isAbsent, kProfessional, Test::isAnyPresent,
                  {{"BMG_Anzahl_UE_berufl", {-2, 1, range(1, 50), 1}}},
                  "Es wurde die Bemessungsgrundlage eingegeben, es fehlt jedoch die Anzahl der "
                  "Übernachtungen mit glaubhaft gemachtem beruflichen Aufwand.");
}

void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1019(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  // Independent of 1018: the taxable and the professional sums are compared separately, so both
  // can be wrong in one return.
  sumOfLocations(controller, contextIndex, "/UENSTAnmeldungBE/Stat_Anzahl_UE/UENSTAnmeld_BE_1019",
                 "UENSTAnmeld_BE_1019", kProfessional, "BMG_Anzahl_UE_berufl");
}

void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1040(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  // Here the partners are the two counts of the statistics themselves, not the locations. isAbsent
  // over both needs both to be missing: a total of 25 with only the taxable count filled in passes
  // here, and 1020 then compares the total with that one count.
  countAndPartner(
      controller, contextIndex, "/UENSTAnmeldungBE/Stat_Anzahl_UE/UENSTAnmeld_BE_1040",
      "UENSTAnmeld_BE_1040", Test::isPresent, kTotal, Test::isAbsent,
      {{kTaxable, {-2, 1, 1, 1}}, {kProfessional, {-2, 1, 1, 1}}},
      "Es wurde die Gesamtzahl der Übernachtungen eingegeben, es fehlen jedoch Angaben zur Anzahl "
      "der steuerpflichtigen Übernachtungen beziehungsweise zur Anzahl der Übernachtungen mit "
      "glaubhaft gemachtem beruflichen Aufwand.");
}

void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1041(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  // Either count alone demands the total, since isAnyPresent is satisfied by one of the two.
  countAndPartner(
      controller, contextIndex, "/UENSTAnmeldungBE/Stat_Anzahl_UE/UENSTAnmeld_BE_1041",
      "UENSTAnmeld_BE_1041", Test::isAbsent, kTotal, Test::isAnyPresent,
      {{kTaxable, {-2, 1, 1, 1}}, {kProfessional, {-2, 1, 1, 1}}},
      "Es wurden die Anzahl der steuerpflichtigen Übernachtungen beziehungsweise die Anzahl der "
      "Übernachtungen mit glaubhaft gemachtem beruflichen Aufwand eingegeben, es fehlt jedoch die "
      "Angabe der Gesamtzahl der Übernachtungen.");
}

// The total is the taxable and the professional stays together; an absent count adds nothing.
void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1020(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  // The condition and the summands list the same two fields. With 20 taxable and 5 professional
  // stays the total has to be 25; with 20 taxable stays alone it has to be 20. If both counts are
  // missing the condition fails, and a lone total is reported by 1040 instead.
  checkSum(controller, contextIndex,
           {"/UENSTAnmeldungBE/Stat_Anzahl_UE/UENSTAnmeld_BE_1020",
            "UENSTAnmeld_BE_1020",
            kCorrectSum,
            {-2, 1, 1, 1},
            {},
            {kTotal, {-2, 1, 1, 1}},
            {Test::isAnyPresent, {{kTaxable, {-2, 1, 1, 1}}, {kProfessional, {-2, 1, 1, 1}}}},
            {{kTaxable, {-2, 1, 1, 1}}, {kProfessional, {-2, 1, 1, 1}}}});
}

void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1048(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  // isPresent over two fields needs both, so the rule applies only when the limit is marked as
  // exceeded and as not reached at once. One entry passes, and so does none: no presence of either
  // field is demanded here.
  checkPresence(controller, contextIndex,
                {"/UENSTAnmeldungBE/Stat_Anzahl_UE/UENSTAnmeld_BE_1048",
                 kFehler,
                 "Ueberschreitung_Bettengrenze",
                 "UENSTAnmeld_BE_1048",
                 "Bei den Angaben zur Zehn-Betten-Grenze kann nur eine Eingabe gemacht werden.",
                 {-2, 1, 1, 1},
                 {},
                 {{Test::isPresent,
                   {{"Ueberschreitung_Bettengrenze", {-2, 1, 1, 1}},
                    {"Unterschreitung_Bettengrenze", {-2, 1, 1, 1}}}}}});
}

}  // namespace vopa_uenstanmeldungbe_3
