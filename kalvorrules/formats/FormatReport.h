#pragma once

#include <cstdint>
#include <string>

#include "kalvorrules/formats/FormatCheckArgs.h"

namespace kalvorrules_54_0 {

class IDaten;
class IErgebnis;
class IIdentifier;

// The rule path under which every formal finding is recorded.
inline constexpr char kFormalePruefung[] = "formalePruefung";

// Records the finding as an error of the sink unless suppressReport is set. Returns 2 for the
// key "testIDNummer", else 1, whether or not it recorded.
std::int32_t addFormatError(IErgebnis* sink, const std::string& errorKey,
                            const IIdentifier* identifier, const std::string& message,
                            bool suppressReport);

// Fills "<fieldName>" with the occurrence's path, then addFormatError with args' sink,
// identifier and suppressReport. args.data and args.identifier must be set.
std::int32_t reportFormatError(const std::string& errorKey, const std::string& message,
                               const FormatCheckArgs& args);

// Every "<fieldName>" replaced by the data's path of the occurrence.
std::string replaceFieldName(const std::string& message, const IDaten* data,
                             const IIdentifier* identifier);

// The placeholders of the generated error texts: "$Feld.Wert$" becomes args.value, then
// "$Feld$" becomes the occurrence's path between dollar signs.
std::string substituteFeldPlaceholders(const std::string& message, const FormatCheckArgs& args);

// Decimal digits with a leading '-' when negative; no grouping, whatever the process locale.
std::string intToString(std::int32_t value);

}  // namespace kalvorrules_54_0
