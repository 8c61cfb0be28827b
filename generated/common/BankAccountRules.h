#pragma once

#include "generated/common/RuleSetFrame.h"

// The four rules on the pair IBAN and BIC of a bank account ("KT_A_IBAN_BIC_001" to "_004"),
// shared by the datasets that carry one. The account is the single occurrence of a container two
// levels below the root ("/<root>/Bankverbindung/Bankverbindung") holding the fields "IBAN" and
// "BIC"; the country codes are characters 1 and 2 of the IBAN and 5 and 6 of the BIC, compared
// exactly. Each function is the whole body of the dataset's rule method; rulePath is the
// dataset's own ("<bank container>/<key>"). Evaluation errors are filed as evaluation errors,
// anything else propagates.
namespace vopa::generated::bank_account_rules {

using vopa::generated::ContextIndex;
using vopa::generated::Controller;

// "KT_A_IBAN_BIC_001" on IBAN: an IBAN of Albania, Moldova, Monaco, Montenegro, North
// Macedonia, San Marino or Switzerland without a BIC.
void ibanBicKombiFalsch(Controller& controller, const ContextIndex& contextIndex,
                        const char* rulePath);
// "KT_A_IBAN_BIC_002" on IBAN: a domestic IBAN ("DE") with a BIC.
void bicNichtErlaubt(Controller& controller, const ContextIndex& contextIndex,
                     const char* rulePath);
// "KT_A_IBAN_BIC_003" on BIC: the country codes differ, but for the French overseas codes with a
// French IBAN and the crown dependencies with a British one.
void ibanBicLandDiff(Controller& controller, const ContextIndex& contextIndex,
                     const char* rulePath);
// "KT_A_IBAN_BIC_004" on BIC: a BIC without an IBAN.
void bicOhneIban(Controller& controller, const ContextIndex& contextIndex, const char* rulePath);

}  // namespace vopa::generated::bank_account_rules
