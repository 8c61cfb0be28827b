/*
 * Turns a formal finding into a recorded error and a return code. reportFormatError fills the
 * field's path into the text and hands it to addFormatError, the one place here that writes to the
 * sink. The substitution for the generated texts is a separate step, which a caller runs on its
 * message beforehand.
 */
#include "kalvorrules/formats/FormatReport.h"

#include "kalvorrules/base/IDaten.h"
#include "kalvorrules/base/IErgebnis.h"
#include "kalvorrules/base/IIdentifier.h"
#include "kalvorrules/base/StringHelpers.h"
#include "kalvorrules/formats/FehlerKeys.h"

namespace kalvorrules_54_0 {
namespace {

// Replaces only when the placeholder occurs, so the path is built only for messages that show it.
std::string replaceWithPath(const std::string& message, const std::string& placeholder,
                            const std::string& prefix, const IDaten& data,
                            const IIdentifier& identifier) {
  if (message.find(placeholder) == std::string::npos) return message;
  // The prefix goes on both sides of the path, so "$" yields "$path$".
  return replaceAll(message, placeholder, prefix + data.getPfad(identifier) + prefix);
}

}  // namespace

std::int32_t addFormatError(IErgebnis* sink, const std::string& errorKey,
                            const IIdentifier* identifier, const std::string& message,
                            bool suppressReport) {
  // Only recording reads sink and identifier; the return code depends on the key alone.
  if (!suppressReport) sink->addFehler(kFormalePruefung, errorKey, *identifier, message);
  return errorKey == FehlerKeys::testIDNummer ? 2 : 1;
}

std::int32_t reportFormatError(const std::string& errorKey, const std::string& message,
                               const FormatCheckArgs& args) {
  // The text is filled before suppressReport is looked at, so a suppressed check needs args.data
  // and args.identifier too.
  return addFormatError(args.sink, errorKey, args.identifier,
                        replaceFieldName(message, args.data, args.identifier), args.suppressReport);
}

std::string replaceFieldName(const std::string& message, const IDaten* data,
                             const IIdentifier* identifier) {
  // Dollar signs around the placeholder are not part of the search and stay in the text.
  return replaceWithPath(message, "<fieldName>", "", *data, *identifier);
}

std::string substituteFeldPlaceholders(const std::string& message, const FormatCheckArgs& args) {
  const std::string withValue = replaceAll(message, "$Feld.Wert$", args.value);
  return replaceWithPath(withValue, "$Feld$", "$", *args.data, *args.identifier);
}

std::string intToString(std::int32_t value) {
  // printf's %d never groups digits and the C locale never changes in this process.
  return std::to_string(value);
}

}  // namespace kalvorrules_54_0
