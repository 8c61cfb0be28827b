/*
 * Checks that the IBAN and BIC of one bank account fit together, with the rule path supplied by
 * the calling dataset. All four rules evaluate the same fixed account layers, and the country
 * rules test presence before they cut country codes out of the values. A missing BIC, a forbidden
 * BIC, differing countries and a BIC without an IBAN each have their own rule and message.
 */
#include "generated/common/BankAccountRules.h"

#include <string>

#include "generated/common/RuleToolkit.h"
#include "kalvorrules/core/RuntimeController.h"

namespace vopa::generated::bank_account_rules {
namespace {

using kalvorrules_54_0::RtInternalIdentifier;

// The account: root, Bankverbindung, Bankverbindung, the field.
constexpr Layers kAccountLayers = {-2, 1, 1, 1, 1};

// The references of all four rules, I before B.
struct Account {
  // Both references use the same layers, so the two fields belong to the same account occurrence.
  FieldReference iban = field("IBAN", kAccountLayers);
  FieldReference bic = field("BIC", kAccountLayers);
};

// Characters [from, to) of the field occurrence at the state.
IXUString countryCode(const Controller& c, const IterationState& s, const FieldReference& reference,
                      int from, int to) {
  // The reference is first resolved to the occurrence at this state, and the text is then cut from
  // that occurrence. Callers test presence beforehand.
  const RtInternalIdentifier identifier = c.resolveIdentifier(s, reference);
  return c.getSubstring(identifier, from, to);
}

IXUString ibanCountry(const Controller& c, const IterationState& s, const Account& account) {
  return countryCode(c, s, account.iban, 0, 2);
}

IXUString bicCountry(const Controller& c, const IterationState& s, const Account& account) {
  // The country sits at the fifth and sixth character of a BIC, offsets 4 and 5: "ABCDFRPP" gives
  // "FR".
  return countryCode(c, s, account.bic, 4, 6);
}

// The IBAN's country code equals one of the codes, tried in order. The code is read once: the
// rules do not change the data, so reading it again for every code gave the same text.
bool ibanCountryIsOneOf(const Controller& c, const IterationState& s, const Account& account,
                        std::initializer_list<const char*> codes) {
  const IXUString code = ibanCountry(c, s, account);
  for (const char* literal : codes) {
    if (holds(c.compareStrings(OP_EQUAL, code, std::string(literal)))) return true;
  }
  return false;
}

bool ibanCountryIsNot(const Controller& c, const IterationState& s, const Account& account,
                      const char* literal) {
  const IXUString code = ibanCountry(c, s, account);
  return holds(c.compareStrings(OP_NOT_EQUAL, code, std::string(literal)));
}

}  // namespace

void ibanBicKombiFalsch(Controller& c, const ContextIndex& /*contextIndex*/, const char* rulePath) {
  RuleScope rule(c, rulePath, kFehler);
  rule.fixed(templateOf(kAccountLayers));
  const Account account;
  const RefList& ibanL = rule.refs(account.iban);
  const RefList& bicL = rule.refs(account.bic);
  rule.check("IBAN", "KT_A_IBAN_BIC_001",
             "Bei Angabe einer IBAN aus Albanien, Moldawien, Monaco, Montenegro, Nordmazedonien, "
             "San Marino oder der Schweiz ist die Angabe des BIC erforderlich.",
             [&](const IterationState& s) {
               // The order lets the presence test guard the read of the country code. An IBAN
               // starting with "CH" and no BIC is reported, one starting with "DE" is not. The
               // codes mirror the countries listed in the message, so both must change together.
               return holds(c.isPresent(s, ibanL)) &&
                      ibanCountryIsOneOf(c, s, account,
                                         {"AL", "MD", "MC", "ME", "MK", "SM", "CH"}) &&
                      holds(c.isAbsent(s, bicL));
             });
}

void bicNichtErlaubt(Controller& c, const ContextIndex& /*contextIndex*/, const char* rulePath) {
  RuleScope rule(c, rulePath, kFehler);
  rule.fixed(templateOf(kAccountLayers));
  const Account account;
  const RefList& beideL = rule.refs(account.iban, account.bic);
  rule.check("IBAN", "KT_A_IBAN_BIC_002",
             "Bei Angabe einer IBAN eines inländischen Geldinstituts darf keine BIC angegeben "
             "werden.",
             [&](const IterationState& s) {
               // An IBAN starting with "DE" is reported only when a BIC comes with it; alone it
               // passes.
               return holds(c.isPresent(s, beideL)) && ibanCountryIsOneOf(c, s, account, {"DE"});
             });
}

void ibanBicLandDiff(Controller& c, const ContextIndex& /*contextIndex*/, const char* rulePath) {
  RuleScope rule(c, rulePath, kFehler);
  rule.fixed(templateOf(kAccountLayers));
  const Account account;
  const RefList& beideL = rule.refs(account.iban, account.bic);
  rule.check("BIC", "KT_A_IBAN_BIC_003",
             "Die Kombination der Länderkennzeichen in IBAN (Stellen 1, 2) und BIC (Stellen 5, 6) "
             "entspricht nicht den SEPA-Richtlinien. Bitte korrigieren Sie Ihre Angaben.",
             [&](const IterationState& s) {
               if (!holds(c.isPresent(s, beideL))) return false;
               // France and Great Britain are left out because their IBANs may go with BICs of
               // several territories. A plain comparison would reject "FR" with "MQ", which the
               // next test accepts.
               const auto differ = [&] {
                 const IXUString iban = ibanCountry(c, s, account);
                 const IXUString bic = bicCountry(c, s, account);
                 return holds(c.compareStrings(OP_NOT_EQUAL, iban, bic)) &&
                        ibanCountryIsNot(c, s, account, "FR") &&
                        ibanCountryIsNot(c, s, account, "GB");
               };
               // For an IBAN from "FR", "MQ" is in the list and passes, while "DE" is not and is
               // reported.
               const auto french = [&] {
                 return ibanCountryIsOneOf(c, s, account, {"FR"}) &&
                        substringIsNoneOf(c, s, account.bic, 4, 6,
                                          {"FR", "GF", "GP", "MQ", "YT", "RE", "BL", "MF", "PM"});
               };
               const auto british = [&] {
                 return ibanCountryIsOneOf(c, s, account, {"GB"}) &&
                        substringIsNoneOf(c, s, account.bic, 4, 6, {"GB", "GG", "IM", "JE"});
               };
               // The three tests cover separate IBAN countries, so at most one can hold. A country
               // with territories of its own needs both an exclusion in differ and a test like the
               // two above.
               return differ() || french() || british();
             });
}

void bicOhneIban(Controller& c, const ContextIndex& /*contextIndex*/, const char* rulePath) {
  RuleScope rule(c, rulePath, kFehler);
  rule.fixed(templateOf(kAccountLayers));
  const Account account;
  const RefList& ibanL = rule.refs(account.iban);
  const RefList& bicL = rule.refs(account.bic);
  rule.check("BIC", "KT_A_IBAN_BIC_004",
             "Sie haben ein BIC angegeben, jedoch keine IBAN. Bitte ergänzen Sie Ihre Angaben.",
             [&](const IterationState& s) {
               // The country rules all require an IBAN, so a BIC on its own is reported here and
               // by none of them. An account with neither field passes all four rules.
               return holds(c.isPresent(s, bicL)) && holds(c.isAbsent(s, ibanL));
             });
}

}  // namespace vopa::generated::bank_account_rules
