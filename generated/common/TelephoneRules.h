#pragma once

#include "generated/common/RuleSetFrame.h"
#include "generated/common/RuleToolkit.h"

// The rules on the telephone numbers of a person block ("Komm_1", "Komm_2"), shared by the
// datasets whose blocks carry a telephone container of two occurrences with the fields IntVorw,
// NatVorw and RufNr. Each function is the whole body of the dataset's rule method under the
// dataset's rule path and message: an error rule that iterates both telephone occurrences,
// narrowed to the context index (when the index does not fit, the rule does nothing), one state
// per occurrence whether or not the data hold it.
namespace vopa::generated::telephone_rules {

using vopa::generated::ContextIndex;
using vopa::generated::Controller;

// The fields of one block's telephone container by their unique names, and their layers, root
// layer first, with -1 at the telephone container's level: {-2, 1, 1, 1, 1, -1, 1}.
struct Telephone {
  const char* internationalCode;
  const char* areaCode;
  const char* number;
  Layers layers;
};

// "Komm_2": the international code of an occurrence given while both the area code and the
// number are absent; the message on the international code.
void internationalCodeAlone(Controller& controller, const ContextIndex& contextIndex,
                            const char* rulePath, const Telephone& telephone, const char* message);

// "Komm_1": one of area code and number given without the other; the message on the area code.
void areaCodeWithNumber(Controller& controller, const ContextIndex& contextIndex,
                        const char* rulePath, const Telephone& telephone, const char* message);

}  // namespace vopa::generated::telephone_rules
