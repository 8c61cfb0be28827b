/*
 * Turns what rules find into reported results: a rule first sets its path, severity and root-index
 * choice, and the violation reports that follow read this shared state. A violation has its
 * message split at "$" and the placeholders expanded from the iteration state, the data and the
 * metadata, then is filed as error, hint or information. Structural findings take another way:
 * they go to the command with catalogue or metadata text, and their occurrence is marked in the
 * data context. Application conditions run here too, with their exceptions turned into
 * ValidatorException.
 */
#include "kalvorrules/core/MainValidatorController.h"

#include <cstdint>
#include <exception>
#include <vector>

#include "kalvorrules/base/FormalUngueltigException.h"
#include "kalvorrules/base/IDaten.h"
#include "kalvorrules/base/IErgebnis.h"
#include "kalvorrules/base/IMetaDataValidierung.h"
#include "kalvorrules/base/IMetaFeld.h"
#include "kalvorrules/base/Regex.h"
#include "kalvorrules/base/StringHelpers.h"
#include "kalvorrules/base/ValidationLogger.h"
#include "kalvorrules/base/ValidatorException.h"
#include "kalvorrules/core/FieldReference.h"
#include "kalvorrules/core/IApplikationsBed.h"
#include "kalvorrules/core/IFormalFindingReporter.h"
#include "kalvorrules/core/OccurrenceIdentifiers.h"
#include "kalvorrules/core/ResolvedFieldReference.h"
#include "kalvorrules/core/RuntimeDataContext.h"
#include "kalvorrules/core/RuntimeTexts.h"
#include "kalvorrules/core/SubVector.h"
#include "kalvorrules/core/ValidationParameters.h"
#include "kalvorrules/formats/DefaultFehlerLookup.h"
#include "kalvorrules/formats/FormatCheckArgs.h"
#include "kalvorrules/formats/FormatDefinitionString.h"
#include "kalvorrules/formats/FormatReport.h"
#include "kalvorrules/formats/IFormatDefinition.h"

namespace kalvorrules_54_0 {
namespace {

// This id takes its text from the metadata by field name, not from the error catalogue.
constexpr int kMandatoryFieldId = 94;
// Last index that stands for an unresolved key; a "#" placeholder shows it as "?".
constexpr int kKeyNotFound = -5;
constexpr int kNoOccurrenceNumber = -2;

const std::string kCategoryMarker = "->";
const std::string kValueSuffix = ".Wert";
const std::string kIndexPrefix = "index(";
const std::string kPersonLabelPlaceholder = "#LfdNr.AnlageNBez";
const std::string kUsbPlaceholder = "#Usb";
const std::string kEvaluationErrorPrefix =
    "Es trat ein Fehler beim Auswerten der Datenprüfung auf: ";

// Compiled on first use; function-local statics are initialised once, thread-safely.
const Regex& numberedFieldPattern() {
  static const Regex pattern(NUMBERED_FIELD_PATTERN);
  return pattern;
}

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// "#3+2" with last index 4 gives 6, "#3-5" gives 0: an offset from the state's last index,
// never below 0. The number before the sign is not used.
std::string numberedField(const std::string& text, const IterationState& state) {
  std::vector<std::string> pieces;
  // One split serves both signs: "#3+2" becomes "#3-2" and yields "#3" and "2". The sign itself is
  // read from the unchanged text below.
  split(replaceChar(text, '+', '-'), '-', pieces);
  if (pieces.size() < 2) return text;
  // 64 bits keep a large index plus offset from overflowing int.
  const std::int64_t offset = toInt(pieces[1]);
  const std::int64_t last = state.getLastIndex();
  const std::int64_t result = contains(text, "-") ? last - offset : last + offset;
  return result < 0 ? "0" : std::to_string(result);
}

// The text after "->", or "" without it.
std::string categoryOf(const std::string& text) {
  const std::size_t at = text.find(kCategoryMarker);
  return at == std::string::npos ? std::string() : text.substr(at + kCategoryMarker.size());
}

}  // namespace

MainValidatorController::MainValidatorController(IErgebnis* ergebnis,
                                                 RuntimeDataContext* dataContext,
                                                 ValidationLogger* logger,
                                                 const ValidationParameters* parameters,
                                                 const IMetaDataValidierung* meta,
                                                 IFormalFindingReporter* command)
    : RuntimeController(ergebnis, dataContext, logger, parameters, meta), command_(command) {}

MainValidatorController::~MainValidatorController() = default;

void MainValidatorController::ruleNotEvaluated(const std::string& reason) {
  logger_->ruleNotEvaluated(getCurrentRule(), reason);
}

void MainValidatorController::setCurrentRule(const std::string& rulePath,
                                             const std::int32_t& severity, bool keepRootIndex) {
  currentRule_ = rulePath;
  // A path still borrowed from an earlier rule would otherwise overwrite this one at the next
  // getCurrentRule.
  borrowedRule_ = nullptr;
  severity_ = severity;
  keepRootIndex_ = keepRootIndex;
}

void MainValidatorController::setCurrentRule(const char* rulePath, const std::int32_t& severity,
                                             bool keepRootIndex) {
  // currentRule_ still holds an older path after this, so read the path through getCurrentRule and
  // not from the field.
  borrowedRule_ = rulePath;
  severity_ = severity;
  keepRootIndex_ = keepRootIndex;
}

// Copies a borrowed path on first read and then drops the pointer, so later reads copy nothing. It
// writes mutable fields although it is const, so concurrent calls need outside locking, and the
// text behind the returned reference changes once a later rule is set and read.
const std::string& MainValidatorController::getCurrentRule() const {
  if (borrowedRule_ != nullptr) {
    currentRule_.assign(borrowedRule_);
    borrowedRule_ = nullptr;
  }
  return currentRule_;
}

void MainValidatorController::reportViolation(const std::string& fieldName,
                                              const IterationState& state,
                                              const std::string& ruleKey,
                                              const std::string& message) {
  const std::string text = expandMessage(message, state);
  const RtInternalIdentifier identifier = identifierOfOccurrence(fieldName, state);
  // The state's index 0 is the root index; it replaces the data's own one unless keepRootIndex_ is
  // set.
  insertResult(ruleKey, text, reportedIdentifier(identifier, state.getIndex(0)));
}

void MainValidatorController::reportEvaluationError(const std::string& fieldName,
                                                    const IterationState& state,
                                                    const std::string& ruleKey,
                                                    const std::runtime_error& error) {
  reportViolation(fieldName, state, ruleKey, kEvaluationErrorPrefix + error.what());
}

// Works without severity_ and keepRootIndex_: the finding carries the identifier exactly as
// toExternal gives it.
void MainValidatorController::reportFormalError(const std::string& fieldName,
                                                const IterationState& state,
                                                const std::string& errorKey, int errorId) {
  const RtInternalIdentifier identifier = identifierOfOccurrence(fieldName, state);
  const RtExternalIdentifier external = dataContext_->toExternal(identifier);
  std::string text = errorId == kMandatoryFieldId ? meta_->getPflichtfeldFehlertext(fieldName)
                                                  : getFehlertext(errorId);
  const std::string value = dataContext_->getRawValue(identifier);
  if (contains(text, FIELD_VALUE_PLACEHOLDER)) {
    text = replaceAll(text, FIELD_VALUE_PLACEHOLDER, value);
  }
  // Field placeholders are filled in with the help of the data, so this step is left out when the
  // context has none.
  if (IDaten* daten = dataContext_->getDaten()) {
    FormatCheckArgs args;
    args.value = value;
    args.identifier = &external;
    args.data = daten;
    text = substituteFeldPlaceholders(text, args);
  }
  command_->reportFormalFinding(*ergebnis_, external, errorKey, text);
  dataContext_->markStructuralError(identifier);
  // Follows the mark, because filter answers obtained while the occurrence still counted may no
  // longer hold.
  forgetFilterAnswers();
}

ConditionResult MainValidatorController::evaluateApplicationCondition(
    const std::string& conditionName, const RtInternalIdentifier& identifier) {
  const RtExternalIdentifier external = dataContext_->toExternal(identifier);
  IApplikationsBed* condition = dataContext_->findApplicationCondition(conditionName);
  if (condition == nullptr) {
    throw ValidatorException(*meta_, "Applikationsbedingung '" + conditionName + "' für Regel '" +
                                         getCurrentRule() + "' fehlt");
  }
  IdentifierRefSet errors;
  dataContext_->collectErrorIdentifiers(errors);
  // Required by the call; what the condition writes here is not used afterwards.
  IdentifierRefSet output;
  std::string message;
  try {
    const bool holds = condition->evaluate(dataContext_->getDaten(), external, output, errors,
                                           logger_->getLogger());
    return holds ? COND_TRUE : COND_FALSE;
  } catch (const std::exception& e) {
    // Both handlers only build the text; the log entry and the ValidatorException follow behind
    // the try, so the two cases end alike.
    message = "Applikationsbedingung '" + conditionName + "' in Regel '" + getCurrentRule() +
              "' wirft Exception: '" + e.what() + "'.";
  } catch (...) {
    message = "Applikationsbedingung '" + conditionName + "' in Regel '" + getCurrentRule() +
              "' wirft unbekannte Exception";
  }
  if (logger_->isErrorEnabled()) logger_->error(message);
  throw ValidatorException(*meta_, message);
}

std::string MainValidatorController::expandMessage(const std::string& message,
                                                   const IterationState& state) const {
  std::vector<std::string> parts;
  split(message, '$', parts);
  // Pieces at odd positions lie between two "$": "Wert $a$ fehlt" gives "Wert ", "a" and " fehlt",
  // and just "a" is expanded. An inserted text is not split again, so a "$" in it stays.
  for (std::size_t i = 1; i < parts.size(); i += 2) parts[i] = expandPlaceholder(parts[i], state);
  return join(parts, std::string());
}

std::string MainValidatorController::expandPlaceholder(const std::string& placeholder,
                                                       const IterationState& state) const {
  if (placeholder.empty()) return "$";
  const std::string text = trim(placeholder);
  // The fixed names and the numbered pattern must be tested ahead of the general "#" case, which
  // would read them as field references.
  if (text == kPersonLabelPlaceholder) {
    // Labels are chosen by a one-based index: 1 takes the first. The at call throws
    // std::out_of_range for an index outside the list.
    return PERSON_LABELS.at(static_cast<std::size_t>(state.getIndex(1) - 1));
  }
  if (text == kUsbPlaceholder) {
    if (state.getIndices().empty()) return "0";
    return dataContext_->getUsbNumbering().externalText(state.getIndex(0));
  }
  if (RegexMatcher(text, numberedFieldPattern()).matches()) return numberedField(text, state);
  if (startsWith(text, "#")) {
    const std::string rest = text.substr(1);
    if (!rest.empty() && isAsciiDigits(rest)) {
      // Position 0 holds the root index, so "#0" reads index 1 and "#2" reads index 3.
      return std::to_string(state.getIndex(static_cast<std::size_t>(toInt(rest)) + 1));
    }
    const ResolvedFieldReference reference(FieldReference::fromText(rest), state);
    // The rest names a field, whose keys are resolved first; the last index of the outcome is what
    // gets shown.
    const int last = dataContext_->resolveKeys(reference.firstIdentifier()).getLastIndex();
    return last == kKeyNotFound ? "?" : std::to_string(last);
  }
  if (startsWith(text, kIndexPrefix)) {
    const std::size_t close = text.find(')');
    // Without a closing parenthesis the name runs to the end. The whole text goes along too, as
    // what follows the parenthesis picks the kind of output.
    const std::size_t end = close == std::string::npos ? text.size() : close;
    return expandIndexPlaceholder(text, text.substr(kIndexPrefix.size(), end - kIndexPrefix.size()),
                                  state);
  }
  if (endsWith(text, kValueSuffix)) {
    return expandFieldPlaceholder(text, text.substr(0, text.size() - kValueSuffix.size()), state);
  }
  return expandFieldPlaceholder(text, text, state);
}

std::string MainValidatorController::expandIndexPlaceholder(const std::string& text,
                                                            const std::string& name,
                                                            const IterationState& state) const {
  // The key the iteration stands on wins; the data is read only in a state without one.
  std::string value = state.getKey();
  if (value.empty()) {
    // The key field's own occurrence: the state's indices as deep as the field reaches, in the
    // first row of its container.
    const auto depth = static_cast<int>(meta_->getMaxIndices(name).size());
    std::vector<int> indices = subVector(state.getIndices(), 1, 1 + depth);
    // With depth 2, state indices (1,4,7) lose the root index and become (4,7), then (4,1).
    if (!indices.empty()) indices.back() = 1;
    value = dataContext_->getValue(RtInternalIdentifier(name, indices, kNoOccurrenceNumber));
  }
  if (value.empty()) return value;
  if (endsWith(text, kValueSuffix)) {
    try {
      return meta_->getMetaFeld(name)->convert(value, &parameters_->darstellungsInformation, true,
                                               parameters_->defdatenSteuernummer);
    } catch (const FormalUngueltigException&) {
      // A key that its own format rejects is shown as nothing rather than failing the report.
      return std::string();
    }
  }
  // The cast gives null for a field without a format as well as for one of another type; both show
  // nothing.
  const auto* format =
      dynamic_cast<const FormatDefinitionString*>(meta_->getFormatDefinition(name));
  return format == nullptr ? std::string() : format->getKategorieWert(value, categoryOf(text));
}

std::string MainValidatorController::expandFieldPlaceholder(const std::string& text,
                                                            const std::string& name,
                                                            const IterationState& state) const {
  const ResolvedFieldReference reference(FieldReference::fromText(name), state);
  // A reference to a range is represented by its first occurrence.
  const RtInternalIdentifier identifier = reference.firstIdentifier();
  if (!endsWith(text, kValueSuffix)) {
    if (contains(text, kCategoryMarker)) return dataContext_->getValue(identifier);
    const IDaten* daten = dataContext_->getDaten();
    if (daten == nullptr) return "$$";
    // The dollar signs are put back around the path, so the finished message still marks it;
    // expandMessage has split already and leaves them alone.
    return "$" + daten->getPfad(reportedIdentifier(identifier, identifier.getFirstIndex())) + "$";
  }
  std::string value = dataContext_->getRawValue(identifier);
  if (!value.empty()) return value;
  // An empty raw value is replaced by the text the format gives for emptiness, or by nothing
  // without a format.
  const IFormatDefinition* format = meta_->getFormatDefinition(identifier.getName());
  return format == nullptr ? std::string()
                           : format->getLeerwert(meta_, &parameters_->darstellungsInformation);
}

RtExternalIdentifier MainValidatorController::reportedIdentifier(
    const RtInternalIdentifier& identifier, int rootIndex) const {
  RtExternalIdentifier external = dataContext_->toExternal(identifier);
  if (!keepRootIndex_) external.setRootIndex(rootIndex);
  return external;
}

void MainValidatorController::insertResult(const std::string& ruleKey, const std::string& text,
                                           const RtExternalIdentifier& identifier) {
  // 0 files an error and 1 a hint; every other value, negative ones included, lands in the
  // information branch.
  if (severity_ == 0) {
    if (logger_->isDebugEnabled()) logger_->debug("Fuege Fehler ein");
    ergebnis_->addFehler(getCurrentRule(), ruleKey, identifier, text);
  } else if (severity_ == 1) {
    if (logger_->isDebugEnabled()) logger_->debug("Fuege Hinweis ein");
    ergebnis_->addHinweis(getCurrentRule(), ruleKey, identifier, text);
  } else {
    if (logger_->isDebugEnabled()) logger_->debug("Fuege Info ein");
    ergebnis_->addInfo(getCurrentRule(), ruleKey, identifier, text);
  }
  // The result is filed even without data; just the rule trace needs it.
  if (const IDaten* daten = dataContext_->getDaten()) {
    logger_->ruleFires(getCurrentRule(), identifier, *daten);
  }
}

}  // namespace kalvorrules_54_0
