/*
 * Handles a field with a single valid text. The options may supply their own text for display, and
 * the string "null" from them means that the field's own text applies.
 */
#include "kalvorrules/formats/FormatDefinitionJa.h"

#include "kalvorrules/base/DarstellungsOptionen.h"
#include "kalvorrules/base/MetaKeys.h"
#include "kalvorrules/base/StringHelpers.h"
#include "kalvorrules/formats/DefaultFehlerLookup.h"
#include "kalvorrules/formats/FehlerKeys.h"
#include "kalvorrules/formats/FormatReport.h"

namespace kalvorrules_54_0 {

// The two values after trueValue_ are built from it, so the class must declare it before them.
FormatDefinitionJa::FormatDefinitionJa(const FormatJaDef& def)
    : feldtypValue_(std::string("Ja")),
      trueValue_(def.trueValue),
      trueValueValue_(trueValue_),
      lengthValue_(static_cast<std::int32_t>(trueValue_.size())) {}

std::int32_t FormatDefinitionJa::check(FormatCheckArgs& args,
                                       const IMetaDataValidierung* /*metadata*/) const {
  const std::string& wahr = args.options->getWertWahr();
  // If the options give "X" and the field has "1", then "X" passes, while "1" is reported with "X"
  // as the expected text.
  const std::string& expected = wahr != "null" ? wahr : trueValue_;
  if (args.value == expected) return 0;
  return reportFormatError(
      FehlerKeys::feldJaFalsch,
      replaceAll(getFehlertext(IFormaleFehlerConstants::FELD_JA_FALSCH), "<trueValue>", expected),
      args);
}

const boost::any& FormatDefinitionJa::getWert(const std::string& key) const {
  if (key == MetaFeldKeys::KEY_MinLaenge || key == MetaFeldKeys::KEY_MaxLaenge) {
    return lengthValue_;
  }
  if (key == MetaFeldKeys::KEY_Feldtyp) return feldtypValue_;
  if (key == MetaFeldKeys::KEY_WertWahr) return trueValueValue_;
  return emptyWert();
}

std::string FormatDefinitionJa::getLeerwert(const IMetaDataValidierung* /*metadata*/,
                                            const DarstellungsInformation* /*information*/) const {
  return "";
}

std::string FormatDefinitionJa::convert(const std::string& value,
                                        const DarstellungsOptionen* options, bool toDisplay,
                                        const IDefdatenSteuernummer* /*definitions*/) const {
  // The text of a non-empty value is not looked at: it is replaced as a whole, and telling a wrong
  // one is left to check.
  if (value.empty() || options->getWertWahr() == "null") return value;
  return toDisplay ? options->getWertWahr() : trueValue_;
}

// With one valid text there is nothing to order.
std::int32_t FormatDefinitionJa::compare(const std::string& /*a*/, const std::string& /*b*/) const {
  return 0;
}

}  // namespace kalvorrules_54_0
