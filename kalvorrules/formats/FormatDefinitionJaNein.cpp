#include "kalvorrules/formats/FormatDefinitionJaNein.h"

#include <algorithm>

#include "kalvorrules/base/DarstellungsOptionen.h"
#include "kalvorrules/base/MetaKeys.h"
#include "kalvorrules/base/StringHelpers.h"
#include "kalvorrules/formats/DefaultFehlerLookup.h"
#include "kalvorrules/formats/FehlerKeys.h"
#include "kalvorrules/formats/FormatReport.h"

namespace kalvorrules_54_0 {
namespace {

// "null" is what the display information answers for an absent text.
bool isSet(const std::string& display) { return display != "null"; }

}  // namespace

FormatDefinitionJaNein::FormatDefinitionJaNein(const FormatJaNeinDef& def)
    : feldtypValue_(std::string("JaNein")),
      trueValue_(def.trueValue),
      falseValue_(def.falseValue),
      trueValueValue_(trueValue_),
      falseValueValue_(falseValue_),
      minLengthValue_(static_cast<std::int32_t>(std::min(trueValue_.size(), falseValue_.size()))),
      maxLengthValue_(static_cast<std::int32_t>(std::max(trueValue_.size(), falseValue_.size()))) {}

std::int32_t FormatDefinitionJaNein::check(FormatCheckArgs& args,
                                           const IMetaDataValidierung* /*metadata*/) const {
  const std::string& wahr = args.options->getWertWahr();
  const std::string& falsch = args.options->getWertFalsch();
  const std::string& t = isSet(wahr) ? wahr : trueValue_;
  const std::string& f = isSet(falsch) ? falsch : falseValue_;
  if (args.value == t || args.value == f) return 0;
  std::string text = getFehlertext(IFormaleFehlerConstants::FELD_JA_NEIN_FALSCH);
  text = replaceAll(text, "<trueValue>", t);
  text = replaceAll(text, "<falseValue>", f);
  return reportFormatError(FehlerKeys::feldJaNeinFalsch, text, args);
}

const boost::any& FormatDefinitionJaNein::getWert(const std::string& key) const {
  if (key == MetaFeldKeys::KEY_MinLaenge) return minLengthValue_;
  if (key == MetaFeldKeys::KEY_MaxLaenge) return maxLengthValue_;
  if (key == MetaFeldKeys::KEY_Feldtyp) return feldtypValue_;
  if (key == MetaFeldKeys::KEY_WertWahr) return trueValueValue_;
  if (key == MetaFeldKeys::KEY_WertFalsch) return falseValueValue_;
  return emptyWert();
}

std::string FormatDefinitionJaNein::getLeerwert(
    const IMetaDataValidierung* /*metadata*/,
    const DarstellungsInformation* /*information*/) const {
  return "";
}

std::string FormatDefinitionJaNein::convert(const std::string& value,
                                            const DarstellungsOptionen* options, bool toDisplay,
                                            const IDefdatenSteuernummer* /*definitions*/) const {
  if (value.empty()) return value;
  const std::string& wahr = options->getWertWahr();
  const std::string& falsch = options->getWertFalsch();
  // Both tests look at the value as passed; where both apply, the second decides.
  std::string result = value;
  if (toDisplay) {
    if (isSet(wahr) && value == trueValue_) result = wahr;
    if (isSet(falsch) && value == falseValue_) result = falsch;
  } else {
    if (isSet(wahr) && value == wahr) result = trueValue_;
    if (isSet(falsch) && value == falsch) result = falseValue_;
  }
  return result;
}

std::int32_t FormatDefinitionJaNein::compare(const std::string& a, const std::string& b) const {
  return (b == trueValue_ ? 1 : 0) - (a == trueValue_ ? 1 : 0);
}

}  // namespace kalvorrules_54_0
