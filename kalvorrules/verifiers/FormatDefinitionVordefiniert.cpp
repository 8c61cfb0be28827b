/*
 * Tests, converts and compares the values of a field whose type is named by typeName_, leaving the
 * rules of that type to predefinedType_. In check, errorKeyOf turns a verifier's error id into a
 * catalogue key for the report, and only a value without such an error goes on to the length test.
 * verifyValue takes the same way but stops short of both the report and the length test. The
 * object's own state is fixed at construction; findings go into the caller's arguments.
 */
#include "kalvorrules/verifiers/FormatDefinitionVordefiniert.h"

#include <stdexcept>

#include "kalvorrules/base/MetaKeys.h"
#include "kalvorrules/base/StringHelpers.h"
#include "kalvorrules/formats/DefaultFehlerLookup.h"
#include "kalvorrules/formats/FehlerKeys.h"
#include "kalvorrules/formats/FormatDefinitionString.h"
#include "kalvorrules/formats/FormatReport.h"
#include "kalvorrules/formats/Utf8CodePoints.h"

namespace kalvorrules_54_0 {

// A null typeName becomes an empty text, because a std::string must not be built from a null
// pointer.
FormatDefinitionVordefiniert::FormatDefinitionVordefiniert(const FormatVordefiniertDef& def)
    : FormatDefinitionVordefiniert(def.minLength, def.maxLength,
                                   def.typeName != nullptr ? def.typeName : "") {}

// Members are initialised in the order of their declaration, so predefinedType_ must stay declared
// last: it takes typeName by move, after feldtypValue_ and typeName_ have copied it.
FormatDefinitionVordefiniert::FormatDefinitionVordefiniert(std::int32_t minLength,
                                                           std::int32_t maxLength,
                                                           std::string typeName)
    : feldtypValue_(typeName),
      minLength_(minLength),
      minLengthValue_(minLength),
      maxLength_(maxLength),
      maxLengthValue_(maxLength),
      typeName_(typeName),
      predefinedType_(std::move(typeName)) {}

std::string FormatDefinitionVordefiniert::errorKeyOf(std::int32_t errorId) const {
  std::string key = predefinedType_.getErrorKey(errorId);
  if (isNullOrEmpty(key)) {
    throw std::runtime_error("Der vordefinierte Feldtyp '" + typeName_ +
                             "' wird nicht unterstuetzt.");
  }
  return key;
}

std::int32_t FormatDefinitionVordefiniert::check(FormatCheckArgs& args,
                                                 const IMetaDataValidierung* /*metadata*/) const {
  const VerifyResult result = predefinedType_.check(args);
  // Without a verdict from the verifier, its checkResult goes back unchanged and nothing is
  // reported here.
  if (!result.verified) {
    return result.checkResult;
  }
  if (result.errorId != 0) {
    const std::string key = errorKeyOf(result.errorId);
    return reportFormatError(key, getFehlertext(key, result.errorId), args);
  }
  // Limits given for any other type are not tested, though getWert still returns them.
  return typeName_ == "EMail" ? checkLength(args) : 0;
}

std::int32_t FormatDefinitionVordefiniert::checkLength(const FormatCheckArgs& args) const {
  const auto n = static_cast<std::int64_t>(countUtf8Characters(args.value));
  std::int32_t fehler = 0;
  std::int32_t grenze = 0;
  const char* platzhalter = nullptr;
  const std::string* key = nullptr;
  // A limit of 0 or less is no limit. With minLength_ 6 and a text of 4 characters, this branch is
  // taken and the message gets "6" in place of its placeholder. At most one of the two findings
  // arises.
  if (minLength_ > 0 && n < minLength_) {
    fehler = IFormaleFehlerConstants::STRING_ZU_KURZ;
    grenze = minLength_;
    platzhalter = "<minLength>";
    key = &FehlerKeys::stringZuKurz;
  } else if (maxLength_ > 0 && n > maxLength_) {
    fehler = IFormaleFehlerConstants::STRING_ZU_LANG;
    grenze = maxLength_;
    platzhalter = "<maxLength>";
    key = &FehlerKeys::stringZuLang;
  } else {
    return 0;
  }
  const std::string message =
      replaceAll(replaceFieldName(getFehlertext(fehler), args.data, args.identifier), platzhalter,
                 intToString(grenze));
  return addFormatError(args.sink, *key, args.identifier, message, args.suppressReport);
}

const boost::any& FormatDefinitionVordefiniert::getWert(const std::string& key) const {
  if (key == MetaFeldKeys::KEY_MinLaenge) return minLengthValue_;
  if (key == MetaFeldKeys::KEY_MaxLaenge) return maxLengthValue_;
  if (key == MetaFeldKeys::KEY_Feldtyp) return feldtypValue_;
  return emptyWert();
}

std::string FormatDefinitionVordefiniert::getLeerwert(
    const IMetaDataValidierung* /*metadata*/,
    const DarstellungsInformation* /*information*/) const {
  return "";
}

std::string FormatDefinitionVordefiniert::convert(const std::string& value,
                                                  const DarstellungsOptionen* options,
                                                  bool toDisplay,
                                                  const IDefdatenSteuernummer* definitions) const {
  return predefinedType_.convert(value, options, toDisplay, definitions).first;
}

std::int32_t FormatDefinitionVordefiniert::compare(const std::string& a,
                                                   const std::string& b) const {
  return compareIgnoringCase(a, b);
}

std::int32_t FormatDefinitionVordefiniert::verifyValue(
    const std::string& value, const IDefdatenSteuernummer* definitions) const {
  const VerifyResult result = predefinedType_.verify(value, definitions);
  if (!result.verified) {
    return result.checkResult;
  }
  if (result.errorId == 0) {
    return 0;
  }
  // Called for its exception alone: a type without a catalogue key must fail here as it does in
  // check.
  errorKeyOf(result.errorId);
  return 1;
}

}  // namespace kalvorrules_54_0
