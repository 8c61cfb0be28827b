/*
 * Runs the formal check over a data block and stores the accepted values in the data context. A
 * field value passes index count, bounds, USB, length, characters, blanks and format in that
 * order, and the first refusal ends its checks. Accepted values wait in a Recorded buffer: entries
 * keeps them in order of arrival, sorted lists their positions in identifier order, and indices
 * holds the index numbers of all identifiers in one run. After the walk the enclosing containers
 * are added, commit moves everything to the context, and undefined fields are reported last.
 */
#include "kalvorrules/core/CheckCommand.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <typeinfo>

#include "kalvorrules/base/IDaten.h"
#include "kalvorrules/base/IErgebnis.h"
#include "kalvorrules/base/IFormaleFehlerConstants.h"
#include "kalvorrules/base/IIdentifier.h"
#include "kalvorrules/base/IMetaDataValidierung.h"
#include "kalvorrules/base/MetaKeys.h"
#include "kalvorrules/base/PathHelpers.h"
#include "kalvorrules/base/RtExternalIdentifier.h"
#include "kalvorrules/base/StringHelpers.h"
#include "kalvorrules/core/FeldWerteIteratorWrapper.h"
#include "kalvorrules/core/RuntimeTexts.h"
#include "kalvorrules/formats/DefaultFehlerLookup.h"
#include "kalvorrules/formats/FehlerKeys.h"
#include "kalvorrules/formats/FormatDefinitionString.h"
#include "kalvorrules/formats/FormatReport.h"
#include "kalvorrules/formats/IFormatDefinition.h"
#include "kalvorrules/formats/Utf8CodePoints.h"

namespace kalvorrules_54_0 {
namespace {

using F = IFormaleFehlerConstants;

// Values of this many code points or more are refused before their format is asked.
constexpr std::size_t kMaxValueLength = 100000;
// As a limit it means that the field takes no root index, as a root index that none was given;
// checkUsb compares both sides with it.
constexpr int kNoRoot = -2;
// Room for the values and parents of a typical block before the first growth.
constexpr std::size_t kRecordedReserve = 256;

// With regelart 3 the constructor turns the reporting of formal errors on.
ValidationParameters defaultParameters() {
  ValidationParameters parameters;
  parameters.modus = 2;
  parameters.regelart = 3;
  parameters.referenzzeit = germanLocalNow();
  return parameters;
}

std::string fillIn(std::string text, const std::string& placeholder, const std::string& value) {
  if (text.find(placeholder) == std::string::npos) return text;
  return replaceAll(std::move(text), placeholder, value);
}

}  // namespace

// The rules and the metadata are held by pointer and must outlive the command. The display options
// are built from parameters_ and the data context from both, so the class has to declare them in
// that order; members are initialised by declaration, not by this list.
CheckCommand::CheckCommand(const IValidatorIntern& regeln, const ValidationParameters& parameters,
                           const IMetaDataValidierung& meta, ILogger* logger)
    : logger_(logger),
      parameters_(parameters),
      darstellungsOptionen_(meta.getDezimalTrenner(), &parameters_.darstellungsInformation,
                            meta.getBasisjahr()),
      regeln_(&regeln),
      meta_(&meta),
      dataContext_(meta, parameters_.defdatenSteuernummer, &darstellungsOptionen_),
      legalCharTester_(meta.getErlaubteZeichen(), meta.getErlaubteSequenzen(),
                       meta.isLegalCharCheckDeactivated()),
      reportFormalErrors_(parameters_.regelart == 0 || parameters_.regelart == 3),
      steuernummerDefinitionen_(parameters_.defdatenSteuernummer) {}

// The delegated constructor finishes first, so the data context exists when the block is set. A
// null block is accepted here but makes runFormalCheck throw.
CheckCommand::CheckCommand(const IValidatorIntern& regeln, const IMetaDataValidierung& meta,
                           ILogger* logger, IDaten* daten)
    : CheckCommand(regeln, defaultParameters(), meta, logger) {
  dataContext_.setDaten(daten);
}

CheckCommand::~CheckCommand() = default;

void CheckCommand::runFormalCheck(IErgebnis& ergebnis) {
  if (logger_.isDebugEnabled()) logger_.debug("Starte die formale Pruefung");
  const ValidationLogger::TimePoint start = logger_.now();
  const IDaten* daten = dataContext_.getDaten();
  if (daten == nullptr) throw std::logic_error("formal check without data block");

  Recorded recorded;
  recorded.entries.reserve(kRecordedReserve);
  recorded.sorted.reserve(kRecordedReserve);
  // Allows for three index numbers per value.
  recorded.indices.reserve(kRecordedReserve * 3);
  FeldWerteIteratorWrapper values(logger_.getLogger(), daten->createIterator());
  for (; values.hasNext(); values.next()) {
    const IIdentifier& id = *values.current();
    const MetaNameRecord* record = meta_->findNameRecord(id.getName());
    // A name that is no field may still be a container entry, which is checked more lightly. All
    // other names are collected and reported after the walk.
    if (record == nullptr || !record->feldDefiniert) {
      if (record != nullptr && record->containerDefiniert && !meta_->isHModell()) {
        checkContainerEntry(ergebnis, values, id, *record, recorded);
      } else {
        dataContext_.recordUndefinedField(id);
      }
      continue;
    }
    checkFieldValue(ergebnis, *daten, values, id, *record, recorded);
  }

  // Containers have to be added before commit, which empties the buffer.
  addEnclosingContainers(recorded);
  commit(recorded);
  dataContext_.applyFormalErrors();
  reportUndefinedFields(ergebnis);
  if (logger_.isTraceEnabled()) logger_.logDuration("Die formale Pruefung benoetigt ", start);
}

void CheckCommand::checkFieldValue(IErgebnis& ergebnis, const IDaten& daten,
                                   const FeldWerteIteratorWrapper& values, const IIdentifier& id,
                                   const MetaNameRecord& record, Recorded& recorded) {
  const std::string& name = id.getName();
  // Holds the text when the metadata has to be asked, so that the reference below has something
  // lasting to refer to.
  std::string askedUniqueName;
  const std::string& uniqueName =
      record.hasUniqueName ? record.uniqueName : (askedUniqueName = meta_->getUniqueName(name));
  // The record of the unique name answers what is asked by that name.
  const MetaNameRecord* field = record.ofUniqueName;
  const std::vector<vopa::Long>& limits = field != nullptr && field->maxIndices != nullptr
                                              ? *field->maxIndices
                                              : meta_->getMaxIndices(uniqueName);
  // A field named by its unique name is asked by that name; both name the same field.
  const int maxUsb = !startsWith(name, "/") ? record.maxUSB
                     : field != nullptr     ? field->maxUSB
                                            : meta_->getMaxUSB(uniqueName);
  // The order matters: checkUpperBounds reads one limit per index, which is valid once
  // checkIndexCount has found both counts equal. Evaluation stops at the first failure, so one
  // finding is reported at most.
  if (!checkIndexCount(ergebnis, id, limits.size()) || !checkLowerBounds(ergebnis, id) ||
      !checkUpperBounds(ergebnis, id, limits) || !checkUsb(ergebnis, id, maxUsb)) {
    // The value is dropped without recordFormalError, unlike the refusals further down.
    return;
  }
  // The walk asked the logger's level once; every value would ask it again.
  if (values.traceEnabled()) logger_.trace("Field == " + daten.getPfad(id));

  const IFormatDefinition* format =
      field != nullptr ? field->formatDefinition : meta_->getFormatDefinition(uniqueName);
  if (format == nullptr) {
    // The generated metadata gives every field a format; a field without one is a build fault.
    throw std::logic_error("Feld <" + id.getName() + "> hat keine Formatdefinition");
  }
  // FormatDefinitionString is final: comparing the type answers what a dynamic_cast would,
  // without its walk of the class hierarchy for every value.
  const auto* stringFormat = typeid(*format) == typeid(FormatDefinitionString)
                                 ? static_cast<const FormatDefinitionString*>(format)
                                 : nullptr;
  // An unchecked text is recorded by a marker in both forms. Its value is not read, so neither the
  // empty nor the character check applies to it.
  if (stringFormat != nullptr && stringFormat->isUngeprueft()) {
    recordValue(recorded, field, uniqueName, id, std::string(FORMAL_CHECK_MARKER),
                std::string(FORMAL_CHECK_MARKER));
    return;
  }

  std::string value = values.currentWert();
  // A text has at least as many bytes as code points.
  if (value.size() >= kMaxValueLength && countUtf8Characters(value) >= kMaxValueLength) {
    reportCatalogueFinding(ergebnis, id, FehlerKeys::wertZuLang, F::WERT_ZU_LANG, true);
    dataContext_.recordFormalError(id);
    return;
  }
  // Done before the check and the conversion, so both see "a\nb" for a delivered "a\r\nb", and
  // that form is stored too. A return without a line feed stays.
  if (value.find('\r') != std::string::npos) value = replaceAll(std::move(value), "\r\n", "\n");

  // Verdict 1 refuses the value and 2 is counted but lets it through.
  const std::int32_t verdict = checkValue(ergebnis, daten, id, *format, value);
  if (verdict == 1) {
    dataContext_.recordFormalError(id);
    return;
  }
  // A test-id finding may be dropped by the host for test cases; the value still counts.
  if (verdict == 2) ++testIdFindingCount_;
  // Conversion has to finish before the next statement moves value away.
  std::string internal =
      format->convert(value, &darstellungsOptionen_, false, steuernummerDefinitionen_);
  recordValue(recorded, field, uniqueName, id, std::move(value), std::move(internal));
}

// A container has no format and no USB check here. Its text serves as both delivered and internal
// value, and an empty one is skipped without a finding.
void CheckCommand::checkContainerEntry(IErgebnis& ergebnis, const FeldWerteIteratorWrapper& values,
                                       const IIdentifier& id, const MetaNameRecord& record,
                                       Recorded& recorded) {
  const std::vector<vopa::Long>& limits = meta_->getContainerMaxIndices(id.getName());
  if (!checkIndexCount(ergebnis, id, limits.size()) || !checkLowerBounds(ergebnis, id) ||
      !checkUpperBounds(ergebnis, id, limits)) {
    return;
  }
  std::string value = values.currentWert();
  if (value.empty()) return;
  std::string internal = value;
  recordValue(recorded, &record, id.getName(), id, std::move(value), std::move(internal));
}

// The result does not depend on whether findings are reported: a wrong count refuses the value
// even when reportFormalErrors_ is off.
bool CheckCommand::checkIndexCount(IErgebnis& ergebnis, const IIdentifier& id,
                                   std::size_t expected) {
  const std::size_t given = id.getIndizes().size();
  if (given == expected) return true;
  std::string text = getFehlertext(F::FALSCHE_ANZAHL_INDICES);
  text = fillIn(std::move(text), "<fieldPathName>", id.getName());
  text = fillIn(std::move(text), "<numberOfIndicesSpecified>",
                intToString(static_cast<std::int32_t>(given)));
  text = fillIn(std::move(text), "<numberOfIndicesExpected>",
                intToString(static_cast<std::int32_t>(expected)));
  reportFormalFinding(ergebnis, id, FehlerKeys::falscheAnzahlIndices, text);
  return false;
}

// The position of an index selects the finding: the first is the running number, the last the row,
// those between are context numbers. With 1, 0, 2 the second index fails as a context number; with
// 1, 2, 0 the third fails as a row. The first offence ends the search.
bool CheckCommand::checkLowerBounds(IErgebnis& ergebnis, const IIdentifier& id) {
  const std::vector<int>& indices = id.getIndizes();
  if (indices.empty()) return true;
  if (indices[0] <= 0) {
    reportCatalogueFinding(ergebnis, id, FehlerKeys::zuKleineLfdNummer, F::ZU_KLEINE_LFD_NUMMER,
                           false);
    return false;
  }
  for (std::size_t k = 1; k < indices.size(); ++k) {
    if (indices[k] >= 1) continue;
    if (k + 1 == indices.size()) {
      reportCatalogueFinding(ergebnis, id, FehlerKeys::zuKleineZeile, F::ZU_KLEINE_ZEILE, false);
    } else {
      std::string text = getFehlertext(F::ZU_KLEINE_KONTEXTNUMMER);
      text = fillIn(std::move(text), "<groupName>", pathPrefix(id.getName(), static_cast<int>(k)));
      text = fillIn(std::move(text), "<groupIndexSpecified>", intToString(indices[k]));
      // Findings about too small an index use the quiet form, which writes no log line; the too
      // large ones are logged.
      reportFormalFindingQuiet(ergebnis, id, FehlerKeys::zuKleineKontextnummer, text);
    }
    return false;
  }
  return true;
}

// limits needs an entry for each index, which checkIndexCount ensures beforehand. Indices 1, 6, 3
// against limits 1, 5, 10 fail at the second index and report 5 as the maximum.
bool CheckCommand::checkUpperBounds(IErgebnis& ergebnis, const IIdentifier& id,
                                    const std::vector<vopa::Long>& limits) {
  const std::vector<int>& indices = id.getIndizes();
  if (indices.empty()) return true;
  if (indices[0] > limits[0]) {
    reportCatalogueFinding(ergebnis, id, FehlerKeys::zuGrosseLfdNummer, F::ZU_GROSSE_LFD_NUMMER,
                           true);
    return false;
  }
  for (std::size_t k = 1; k < indices.size(); ++k) {
    if (indices[k] <= limits[k]) continue;
    if (k + 1 == indices.size()) {
      reportCatalogueFinding(ergebnis, id, FehlerKeys::zuGrosseZeile, F::ZU_GROSSE_ZEILE, true);
    } else {
      std::string text = getFehlertext(F::ZU_GROSSE_KONTEXTNUMMER);
      text = fillIn(std::move(text), "<groupName>", pathPrefix(id.getName(), static_cast<int>(k)));
      text = fillIn(std::move(text), "<groupIndexSpecified>", intToString(indices[k]));
      text = fillIn(std::move(text), "<maxGroupIndex>", intToString(limits[k]));
      reportFormalFinding(ergebnis, id, FehlerKeys::zuGrosseKontextnummer, text);
    }
    return false;
  }
  return true;
}

// Either the field takes no root index and none may be given, or one from 1 to limit is required.
// With limit 3, root 3 passes, 4 is too large, 0 is too small, and kNoRoot is reported as not
// given.
bool CheckCommand::checkUsb(IErgebnis& ergebnis, const IIdentifier& id, int limit) {
  const int root = id.getRootIndex();
  if (limit == kNoRoot) {
    if (root == kNoRoot) return true;
    reportCatalogueFinding(ergebnis, id, FehlerKeys::usbAngegebenBeiMaxUsbNull,
                           F::USB_ANGEGEBEN_BEI_MAX_USB_NULL, true);
    return false;
  }
  if (root == kNoRoot) {
    reportCatalogueFinding(ergebnis, id, FehlerKeys::keinUsbAngegeben, F::KEIN_USB_ANGEGEBEN, true);
    return false;
  }
  if (root > 0) {
    if (root <= limit) return true;
    reportCatalogueFinding(ergebnis, id, FehlerKeys::zuGrosserUsb, F::ZU_GROSSER_USB, true);
    return false;
  }
  reportCatalogueFinding(ergebnis, id, FehlerKeys::zuKleinerUsb, F::ZU_KLEINER_USB, false);
  return false;
}

// Returns 1 for a refusal made here, otherwise the verdict of the format.
std::int32_t CheckCommand::checkValue(IErgebnis& ergebnis, const IDaten& daten,
                                      const IIdentifier& id, const IFormatDefinition& format,
                                      const std::string& value) {
  // Must stay ahead of the blank checks, which read the first and last byte and so need a value of
  // at least one byte.
  if (value.empty()) {
    reportCatalogueFinding(ergebnis, id, FehlerKeys::feldLeer, F::FELD_LEER, true);
    return 1;
  }
  if (!hasLegalCharacters(format, value)) {
    reportCatalogueFinding(ergebnis, id, FehlerKeys::ZeichenNichtImZeichensatz,
                           F::ZEICHEN_NICHT_IM_ZEICHENSATZ, true);
    return 1;
  }
  if (startsWithBlank(value)) {
    reportCatalogueFinding(ergebnis, id, FehlerKeys::fuehrendesBlank, F::FUEHRENDES_BLANK, true);
    return 1;
  }
  if (endsWithBlank(value)) {
    reportCatalogueFinding(ergebnis, id, FehlerKeys::nachfolgendesBlank, F::NACHFOLGENDES_BLANK,
                           true);
    return 1;
  }
  FormatCheckArgs args;
  args.value = value;
  args.identifier = &id;
  args.sink = &ergebnis;
  // The sink is passed on even with reporting off, so the switch has to travel with it.
  args.suppressReport = !reportFormalErrors_;
  args.options = &darstellungsOptionen_;
  args.definitions = steuernummerDefinitionen_;
  args.logger = &logger_;
  args.data = &daten;
  return format.check(args, meta_);
}

bool CheckCommand::hasLegalCharacters(const IFormatDefinition& format,
                                      const std::string& value) const {
  // Enumeration values converted from display texts are checked against their list instead.
  if (darstellungsOptionen_.isKonvertiereEnumerationen()) {
    // The pointer form of any_cast gives null for another content type instead of throwing, and
    // the value then goes through the character test.
    const auto* feldtyp = boost::any_cast<std::string>(&format.getWert(MetaFeldKeys::KEY_Feldtyp));
    if (feldtyp != nullptr && *feldtyp == "Enumeration") return true;
  }
  return legalCharTester_.isLegal(value);
}

// A binary search over positions, valid as long as sorted stays in the order of less. The iterator
// is void after the next insertion into sorted.
std::vector<std::uint32_t>::iterator CheckCommand::Recorded::lowerBound(
    const RecordedIdentifier& identifier) {
  return std::lower_bound(sorted.begin(), sorted.end(), identifier,
                          [this](std::uint32_t position, const RecordedIdentifier& other) {
                            return less(entries[position].identifier, other);
                          });
}

// The first value for an identifier wins; a later one leaves the buffer unchanged and gets the
// existing entry with false. The pointer returned holds until entries grows again.
std::pair<const CheckCommand::RecordedEntry*, bool> CheckCommand::Recorded::add(
    const RecordedIdentifier& identifier, RecordedValue&& value) {
  const auto at = lowerBound(identifier);
  // lowerBound gives the first entry not less than the identifier; if the identifier is not less
  // than that entry either, the two are equal.
  if (at != sorted.end() && !less(identifier, entries[*at].identifier)) {
    return {&entries[*at], false};
  }
  const auto position = static_cast<std::uint32_t>(entries.size());
  // Only small positions shift on insertion, while the entries with their texts stay in order of
  // arrival.
  sorted.insert(at, position);
  entries.push_back(RecordedEntry{identifier, std::move(value)});
  return {&entries.back(), true};
}

// Each call refills the same scratch object, so a result must be used up before the next call.
RtInternalIdentifier& CheckCommand::Recorded::identifierOf(const RecordedIdentifier& identifier) {
  static const std::string noText;
  const int* begin = indices.data() + identifier.indexBegin;
  scratch.assign(identifier.name, identifier.nameHash, begin, begin + identifier.indexCount,
                 identifier.firstIndex, noText, SemanticIndexSpec::none());
  return scratch;
}

void CheckCommand::recordValue(Recorded& recorded, const MetaNameRecord* record,
                               const std::string& name, const IIdentifier& id, std::string&& value,
                               std::string&& internal) {
  RecordedIdentifier identifier;
  if (record != nullptr) {
    identifier.name = record->name;
    identifier.nameHash = record->nameHash;
  } else {
    // The identifier keeps a view of its name, so the text needs an owner that lives as long as
    // the buffer. With a record, the metadata's own text serves instead.
    identifier.name = recorded.names.emplace_back(name);
    identifier.nameHash = hashBytes(name);
  }
  const std::vector<int>& indices = id.getIndizes();
  identifier.indexBegin = static_cast<std::uint32_t>(recorded.indices.size());
  identifier.indexCount = static_cast<std::uint32_t>(indices.size());
  identifier.firstIndex = id.getRootIndex();
  // The numbers go in before add is called, because the identifier refers to them by position and
  // count alone.
  recorded.indices.insert(recorded.indices.end(), indices.begin(), indices.end());
  const auto [entry, added] =
      recorded.add(identifier, RecordedValue{std::move(value), std::move(internal), record});
  if (added) {
    noteUsbValue(recorded, *entry);
  } else {
    // Takes back the numbers of a duplicate, which are still at the end: with 12 stored and 2
    // appended, the size returns from 14 to 12.
    recorded.indices.resize(identifier.indexBegin);
  }
}

// Names that take no root index are left out. The others are noted as they are recorded, so the
// numbering knows them all when commit asks it to translate.
void CheckCommand::noteUsbValue(Recorded& recorded, const RecordedEntry& entry) {
  const MetaNameRecord* record = entry.value.record;
  const int maxUsb =
      record != nullptr ? record->maxUSB : meta_->getMaxUSB(std::string(entry.identifier.name));
  if (maxUsb != kNoRoot) {
    dataContext_.getUsbNumbering().noteUsbValue(recorded.identifierOf(entry.identifier),
                                                entry.value.internal);
  }
}

// Climbs from each field to its top container. A field /a/b/c with indices 1, 2, 3 adds /a/b with
// 1, 2 and then /a with 1. The parents share the field's run in indices and merely count fewer of
// them.
void CheckCommand::addEnclosingContainers(Recorded& recorded) {
  if (meta_->isHModell()) return;
  // The fields in identifier order, as they stood before any parent was added.
  const std::vector<std::uint32_t> fields = recorded.sorted;
  // The metadata is asked by a text of its own.
  std::string parentName;
  for (const std::uint32_t field : fields) {
    // Copied: adding parents may move the entries.
    RecordedIdentifier parent = recorded.entries[field].identifier;
    const MetaNameRecord* record = recorded.entries[field].value.record;
    // The parents' names are parts of the field's path, which the metadata keeps.
    std::string_view path = record != nullptr && record->pfadName != nullptr
                                ? std::string_view(*record->pfadName)
                                : std::string_view(meta_->getPfadName(std::string(parent.name)));
    while (true) {
      const std::size_t slash = path.rfind('/');
      // A slash at position 0 means that the topmost container has been reached.
      if (slash == std::string_view::npos || slash == 0) break;
      parent.name = path.substr(0, slash);
      // The parent has the field's indices but its row; a container's own stay.
      if (parent.indexCount > 1) --parent.indexCount;
      // One search finds the parent or the place to add it.
      const auto at = recorded.lowerBound(parent);
      if (at != recorded.sorted.end() && !recorded.less(parent, recorded.entries[*at].identifier)) {
        // Its own parents need no visit here: a delivered container is among the fields and climbs
        // by itself, and one added earlier had its parents handled then.
        break;
      }
      parentName.assign(parent.name);
      const MetaNameRecord* parentRecord = meta_->findNameRecord(parentName);
      parent.nameHash = parentRecord != nullptr ? parentRecord->nameHash : hashBytes(parent.name);
      const auto position = static_cast<std::uint32_t>(recorded.entries.size());
      recorded.sorted.insert(at, position);
      recorded.entries.push_back(RecordedEntry{
          parent, RecordedValue{FORMAL_CHECK_MARKER, FORMAL_CHECK_MARKER, parentRecord}});
      noteUsbValue(recorded, recorded.entries.back());
      path = parent.name;
    }
  }
}

// Values reach the context in identifier order, with the container markers among them.
void CheckCommand::commit(Recorded& recorded) {
  UsbNumbering& usbNumbering = dataContext_.getUsbNumbering();
  dataContext_.reserveValues(recorded.entries.size());
  for (const std::uint32_t position : recorded.sorted) {
    RecordedEntry& entry = recorded.entries[position];
    RtInternalIdentifier& identifier = recorded.identifierOf(entry.identifier);
    // The numbering is asked while the identifier still has the delivered root index; the internal
    // one replaces it afterwards.
    identifier.setFirstIndex(usbNumbering.toInternal(identifier));
    RecordedValue& value = entry.value;
    dataContext_.storeValue(identifier, std::move(value.delivered), std::move(value.internal),
                            value.record);
  }
  // The texts have been moved out, so the entries are spent.
  recorded.entries.clear();
  recorded.sorted.clear();
  // Runs after all delivered values have been stored.
  dataContext_.fillDefaultIndexFields();
}

void CheckCommand::reportUndefinedFields(IErgebnis& ergebnis) {
  for (const auto& [name, delivered] : dataContext_.getUndefinedFields()) {
    // The finding stands for the name, not for one occurrence: two delivered indices and root 5
    // are reported as indices 0, 0 and root 0. The number of indices and the absence of a root are
    // kept.
    const RtExternalIdentifier reported(name, std::vector<int>(delivered.firstIndices.size(), 0),
                                        delivered.firstRootIndex == kNoRoot ? kNoRoot : 0);
    reportCatalogueFinding(ergebnis, reported, FehlerKeys::feldUnbekannt, F::FELD_UNBEKANNT, true);
  }
}

void CheckCommand::reportCatalogueFinding(IErgebnis& ergebnis, const IIdentifier& id,
                                          const std::string& key, std::int32_t fehlerId,
                                          bool logged) {
  // Asked first so that no catalogue text is fetched for a finding that will not be reported.
  if (!reportFormalErrors_) return;
  if (logged) {
    reportFormalFinding(ergebnis, id, key, getFehlertext(fehlerId));
  } else {
    reportFormalFindingQuiet(ergebnis, id, key, getFehlertext(fehlerId));
  }
}

void CheckCommand::reportFormalFinding(IErgebnis& ergebnis, const IIdentifier& identifier,
                                       const std::string& key, const std::string& text) {
  // Needed here too, since the index checks call this method directly with texts they have filled
  // in themselves.
  if (!reportFormalErrors_) return;
  const IDaten* daten = dataContext_.getDaten();
  // The path is worked out just when the line will be written. The log shows the text as passed
  // in, whereas the result gets it with the field name replaced.
  if (logger_.isInfoEnabled()) {
    logger_.info("Feld <" + daten->getPfad(identifier) + "> hat formalen Fehler " + key + ": " +
                 text);
  }
  ergebnis.addFehler(kFormalePruefung, key, identifier, replaceFieldName(text, daten, &identifier));
}

void CheckCommand::reportFormalFindingQuiet(IErgebnis& ergebnis, const IIdentifier& identifier,
                                            const std::string& key, const std::string& text) {
  if (!reportFormalErrors_) return;
  ergebnis.addFehler(kFormalePruefung, key, identifier,
                     replaceFieldName(text, dataContext_.getDaten(), &identifier));
}

}  // namespace kalvorrules_54_0
