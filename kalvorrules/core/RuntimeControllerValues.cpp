/*
 * Reads field values as texts, numbers, dates, date ranges and substrings, and rounds numbers.
 * Text is the common base: a getter first settles applicability, then maps empty data to a missing
 * result, and only then converts. References given with an iteration state are resolved to an
 * identifier, with a shorter path through plainText for texts and numbers that avoids the
 * resolution where it applies. Inapplicable fields come out invalid and empty ones missing, and
 * these flags are carried into the converted results.
 */
#include <utility>

#include "kalvorrules/base/DarstellungsOptionen.h"
#include "kalvorrules/base/DatumBereichSplit.h"
#include "kalvorrules/base/IMetaDataValidierung.h"
#include "kalvorrules/base/StringHelpers.h"
#include "kalvorrules/base/TeilbekanntesDatum.h"
#include "kalvorrules/core/ComparisonOperator.h"
#include "kalvorrules/core/RuntimeController.h"
#include "kalvorrules/core/RuntimeDataContext.h"
#include "kalvorrules/core/ValidationParameters.h"
#include "kalvorrules/formats/FormatDefinitionDatum.h"
#include "kalvorrules/formats/FormatDefinitionDatumBereich.h"
#include "kalvorrules/formats/Utf8CodePoints.h"

// The value getters and the rounding wrappers.
namespace kalvorrules_54_0 {
namespace {

constexpr int kPlainMode = 0;

}  // namespace

IXUString RuntimeController::getStringValue(const RtInternalIdentifier& identifier) const {
  // Applicability comes before the data, so an inapplicable field is invalid even if a value is
  // stored for it.
  if (!isApplicable(identifier, kPlainMode)) return INVALID_STRING;
  std::string text = dataContext_->getValue(identifier);
  if (text.empty()) return MISSING_STRING;
  return IXUString(std::move(text), false, false);
}

IXUString RuntimeController::getStringValue(const IterationState& state,
                                            const FieldReference& reference) const {
  bool applicable = false;
  const std::string* text = nullptr;
  // A false result means that plainText could not answer, and the outputs are not used; the full
  // resolution takes over. On true, a null pointer and an empty text both mean missing.
  if (!plainText(state, reference, applicable, text)) {
    return getStringValue(resolveInScratch(state, reference));
  }
  if (!applicable) return INVALID_STRING;
  if (text == nullptr || text->empty()) return MISSING_STRING;
  return IXUString(*text, false, false);
}

IXUString RuntimeController::getStringValue(const FieldReference& reference,
                                            const IterationState& state) const {
  return getStringValue(state, reference);
}

bool RuntimeController::hasText(const IterationState& state, const FieldReference& reference,
                                const std::string& text) const {
  const RtInternalIdentifier& identifier = resolveInScratch(state, reference);
  if (!identifier.getText().empty()) {
    // An identifier that carries its own text takes the general route through getStringValue. Any
    // result other than COND_FALSE counts as equal.
    return compareStrings(OP_EQUAL, getStringValue(identifier), text) != COND_FALSE;
  }
  // A missing, inapplicable or empty text equals nothing.
  if (text.empty() || !isApplicable(identifier, kPlainMode)) return false;
  // The stored text is compared in place through a pointer, which spares the copy that
  // getStringValue would make.
  const std::string* stored = dataContext_->findInternalText(identifier);
  return stored != nullptr && *stored == text;
}

IXUString RuntimeController::toIXUString(std::string text) const {
  return IXUString(std::move(text), false, false);
}

// Inapplicable and empty fields both give an empty string, so a caller that must tell them apart
// has to check the field state first.
std::string RuntimeController::getValueText(const RtInternalIdentifier& identifier) const {
  return isApplicable(identifier, kPlainMode) ? dataContext_->getValue(identifier) : std::string();
}

IXURationalNumber RuntimeController::getNumberValue(const RtInternalIdentifier& identifier) const {
  if (!identifier.getText().empty()) {
    return IXURationalNumber(getStringValue(identifier),
                             meta_->getFormatDefinition(identifier.getName()));
  }
  const bool applicable = isApplicable(identifier, kPlainMode);
  // The data is consulted only for an applicable field; otherwise the null pointer leads
  // numberOfText to the invalid result.
  return numberOfText(applicable, applicable ? dataContext_->findInternalText(identifier) : nullptr,
                      identifier.getName());
}

IXURationalNumber RuntimeController::numberOfText(bool applicable, const std::string* text,
                                                  const std::string& name) const {
  // As getStringValue, without a copy of the text; a delivered value reads the same by every
  // format, so only an inapplicable or missing one needs the format's lookup.
  if (text != nullptr && !text->empty()) {
    return IXURationalNumber(parseRationalNumber(*text), false, false, false, false);
  }
  return IXURationalNumber(applicable ? MISSING_STRING : INVALID_STRING,
                           meta_->getFormatDefinition(name));
}

// Applicability is not tested on the direct path, so the caller must have established it. The
// format is used only when the text is missing.
IXURationalNumber RuntimeController::numberOfApplicable(const RtInternalIdentifier& identifier,
                                                        const IFormatDefinition* format) const {
  // As getStringValue after its applicability test, without copying the text.
  const std::string* text =
      identifier.getText().empty() ? dataContext_->findInternalText(identifier) : nullptr;
  if (text != nullptr && !text->empty()) {
    return IXURationalNumber(parseRationalNumber(*text), false, false, false, false);
  }
  if (!identifier.getText().empty()) return getNumberValue(identifier);
  return IXURationalNumber(MISSING_STRING, format);
}

IXURationalNumber RuntimeController::getNumberValue(const IterationState& state,
                                                    const FieldReference& reference) const {
  bool applicable = false;
  const std::string* text = nullptr;
  if (!plainText(state, reference, applicable, text)) {
    return getNumberValue(resolveInScratch(state, reference));
  }
  return numberOfText(applicable, text, reference.getName());
}

// Skips the applicability test that getNumberValue makes: a stored value is read even from an
// inapplicable field, and an empty one is missing, never invalid.
IXURationalNumber RuntimeController::getStoredNumberValue(
    const RtInternalIdentifier& identifier) const {
  std::string text = dataContext_->getValue(identifier);
  const IXUString value = text.empty() ? MISSING_STRING : IXUString(std::move(text), false, false);
  return IXURationalNumber(value, meta_->getFormatDefinition(identifier.getName()));
}

IXUDate RuntimeController::getDateValue(const RtInternalIdentifier& identifier) const {
  const auto* format =
      dynamic_cast<const FormatDefinitionDatum*>(meta_->getFormatDefinition(identifier.getName()));
  // A field without a date format gives EMPTY_DATE before its value is read, so neither flag of
  // the value is reported.
  if (format == nullptr) return EMPTY_DATE;
  const IXUString value = getStringValue(identifier);
  if (value.isMissing() || value.isInvalid()) {
    return IXUDate(boost::posix_time::not_a_date_time, value.isMissing(), value.isInvalid());
  }
  DatumParser parser(value.getText(), format->getMuster());
  // An unknown year is turned away before completion and parsing. Other gaps are filled with
  // Anfang, but only if the format permits partly known dates.
  if (parser.isJahrUnbekannt()) return INVALID_DATE;
  if (format->isTeilbekannt()) parser.completeTeilbekanntesDatum(TeilbekanntheitsArt::Anfang);
  return IXUDate(parseDatum(parser, meta_->getBasisjahr()), false, false);
}

IXUDate RuntimeController::getDateValue(const IterationState& state,
                                        const FieldReference& reference) const {
  return getDateValue(resolveInScratch(state, reference));
}

// Differs from getDateValue in three ways: the pattern comes from the caller and no format is
// looked up, completion always runs with the kind chosen by the argument, and the parse is not
// given the base year.
IXUDate RuntimeController::getDateValueWithPattern(const RtInternalIdentifier& identifier,
                                                   int completion,
                                                   const std::string& pattern) const {
  const IXUString value = getStringValue(identifier);
  if (value.isMissing() || value.isInvalid()) {
    return IXUDate(boost::posix_time::not_a_date_time, value.isMissing(), value.isInvalid());
  }
  DatumParser parser(value.getText(), pattern);
  if (parser.isJahrUnbekannt()) return INVALID_DATE;
  parser.completeTeilbekanntesDatum(getTeilbekanntheitsArt(completion != 0));
  return IXUDate(parser.parse(), false, false);
}

IXUDateRange RuntimeController::getDateRangeValue(const RtInternalIdentifier& identifier) const {
  const auto* format = dynamic_cast<const FormatDefinitionDatumBereich*>(
      meta_->getFormatDefinition(identifier.getName()));
  if (format == nullptr) return EMPTY_DATE_RANGE;
  const IXUString value = getStringValue(identifier);
  if (value.isMissing() || value.isInvalid()) {
    return IXUDateRange(boost::posix_time::not_a_date_time, boost::posix_time::not_a_date_time,
                        value.isMissing(), value.isInvalid());
  }
  const int basisjahr = meta_->getBasisjahr();
  const DarstellungsOptionen options(meta_->getDezimalTrenner(),
                                     &parameters_->darstellungsInformation, basisjahr);
  std::vector<DatumParser> parsers;
  splitDatumBereich(value.getText(), format->getBereichTrenner(), format->getMuster(),
                    options.usesDatumOptionen(format->getMuster()), basisjahr,
                    format->getJahreswechsel(), parsers);
  // The split must deliver the start before the end. If either is absent or gives no date, the
  // called method throws std::invalid_argument, so a present but unreadable range does not come
  // back as a flagged value.
  return datesAndFormatsToDateRange(std::move(parsers), basisjahr);
}

IXUDateRange RuntimeController::getDateRangeValue(const IterationState& state,
                                                  const FieldReference& reference) const {
  return getDateRangeValue(resolveInScratch(state, reference));
}

// The range is half-open and counted in characters, not bytes. For a text of 5 characters, 2 to 5
// takes 3 characters from offset 2, while 2 to 6 gives an empty part instead of a shortened one.
// The flags are those of the whole value.
IXUString RuntimeController::getSubstring(const RtInternalIdentifier& identifier, int from,
                                          int to) const {
  const IXUString value = getStringValue(identifier);
  const std::string& text = value.getText();
  std::string part;
  // A negative start or a reversed range selects nothing rather than wrapping around.
  if (!text.empty() && from >= 0 && to >= from &&
      countUtf8Characters(text) >= static_cast<std::size_t>(to)) {
    part = utf8Substring(text, static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
  }
  return IXUString(std::move(part), value.isMissing(), value.isInvalid());
}

IXURationalNumber RuntimeController::getSubstringNumber(const RtInternalIdentifier& identifier,
                                                        int from, int to) const {
  const IXUString part = getSubstring(identifier, from, to);
  // A part that is not all digits counts as zero without becoming invalid: "1a" gives 0 with the
  // flags of the part.
  const RationalNumber value =
      isAsciiDigits(part.getText()) ? parseRationalNumber(part.getText()) : RATIONAL_ZERO;
  // The number takes invalid before missing, the reverse of IXUString and IXUDate; swapped flags
  // would still compile.
  return IXURationalNumber(value, part.isInvalid(), part.isMissing(), false, false);
}

IXURationalNumber RuntimeController::getLength(const RtInternalIdentifier& identifier) const {
  const IXUString value = getStringValue(identifier);
  // Counts characters, so a two-byte UTF-8 letter adds 1. A missing or invalid value keeps its
  // flag beside the length.
  const auto length = static_cast<int>(countUtf8Characters(value.getText()));
  return IXURationalNumber(length, value.isInvalid(), value.isMissing(), false, false);
}

IXURationalNumber RuntimeController::getLength(const IterationState& state,
                                               const FieldReference& reference) const {
  return getLength(resolveInScratch(state, reference));
}

IXURationalNumber RuntimeController::roundDown(const IXURationalNumber& number,
                                               int decimals) const {
  // Floor and truncation part ways below zero: at one decimal, -1.25 becomes -1.3 by floor but
  // -1.2 by truncation.
  return number.roundFloor(decimals);
}

IXURationalNumber RuntimeController::roundDown(const RtInternalIdentifier& identifier,
                                               int decimals) const {
  // Reading through getNumberValue brings in the applicability test, so the flags are set before
  // the rounding starts.
  return roundDown(getNumberValue(identifier), decimals);
}

IXURationalNumber RuntimeController::roundUp(const IXURationalNumber& number, int decimals) const {
  return number.roundCeiling(decimals);
}

IXURationalNumber RuntimeController::roundUp(const RtInternalIdentifier& identifier,
                                             int decimals) const {
  return roundUp(getNumberValue(identifier), decimals);
}

IXURationalNumber RuntimeController::round(const IXURationalNumber& number, int decimals) const {
  return number.roundHalfUp(decimals);
}

IXURationalNumber RuntimeController::round(const RtInternalIdentifier& identifier,
                                           int decimals) const {
  return round(getNumberValue(identifier), decimals);
}

IXURationalNumber RuntimeController::abs(const IXURationalNumber& number) const {
  return number.abs();
}

}  // namespace kalvorrules_54_0
