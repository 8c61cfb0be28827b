/*
 * Answers lookups about one field of a dataset and checks and converts values for it. The
 * constructor fills the entity from the table record and creates the format; initMaxIndices must
 * run later, once the containers can be found, because the SbKz lookups read the lists it stores.
 * getWert picks dataset, entity or format by key and keeps computed answers in members filled
 * once, since it returns references. The checks of convert and validiere both go through pruefe,
 * which gives the format new result and logger objects for each call.
 */
#include "kalvorrules/meta/MetaFeld.h"

#include <algorithm>
#include <stdexcept>

#include "kalvorrules/base/CallOnce.h"
#include "kalvorrules/base/DarstellungsInformation.h"
#include "kalvorrules/base/DarstellungsOptionen.h"
#include "kalvorrules/base/DatenImpl.h"
#include "kalvorrules/base/ErgebnisFacade.h"
#include "kalvorrules/base/FormalUngueltigException.h"
#include "kalvorrules/base/IFormaleFehlerConstants.h"
#include "kalvorrules/base/IMetaContainer.h"
#include "kalvorrules/base/LoggerImpl.h"
#include "kalvorrules/base/PathHelpers.h"
#include "kalvorrules/base/RtExternalIdentifier.h"
#include "kalvorrules/base/ValidationLogger.h"
#include "kalvorrules/formats/DefaultFehlerLookup.h"
#include "kalvorrules/formats/FormatCheckArgs.h"
#include "kalvorrules/formats/FormatDefinitionDatum.h"
#include "kalvorrules/formats/FormatDefinitionDatumBereich.h"
#include "kalvorrules/formats/FormatDefinitionString.h"
#include "kalvorrules/formats/Utf8CodePoints.h"
#include "kalvorrules/meta/FormatDefinitionFactory.h"
#include "kalvorrules/meta/MetaDataValidierungIntern.h"
#include "kalvorrules/meta/MetaDatenartVZApp.h"
#include "kalvorrules/meta/ValidType.h"

namespace kalvorrules_54_0 {
namespace {

// The year that getVZJahr answers when the dataset holds no text under KEY_VZ.
constexpr std::int32_t kVZJahrOhneVZ = 2000;
constexpr int kOhneRoot = -2;

const std::string kEnumeration = "Enumeration";
const std::string kString = "String";

// Building a std::string from a null pointer is undefined, so null table texts become "". It also
// makes the stored type std::string in every case, which the any_casts on these values rely on.
std::string textOrEmpty(const char* text) { return text != nullptr ? text : ""; }

// The keys whose values the format holds.
bool isFormatKey(const std::string& key) {
  // getWert sends the keys of this set to the format. A format key left out would go to the entity
  // instead, where the constructor stores no value for it.
  static const std::set<std::string> formatKeys = {
      MetaFeldKeys::KEY_MinLaenge,
      MetaFeldKeys::KEY_MaxLaenge,
      MetaFeldKeys::KEY_Feldtyp,
      MetaFeldKeys::KEY_Fehlertext,
      MetaFeldKeys::KEY_Nachkommastellen,
      MetaFeldKeys::KEY_Format,
      MetaFeldKeys::KEY_WertWahr,
      MetaFeldKeys::KEY_WertFalsch,
      MetaFeldKeys::KEY_EnumerationWerte,
      MetaFeldKeys::KEY_EnumerationOberflaechenwerte,
      MetaFeldKeys::KEY_EnumerationCategoryValues,
      MetaFeldKeys::KEY_SValue,
  };
  return formatKeys.count(key) != 0;
}

// The tax types that cannot be tested without the host's definitions.
bool brauchtDefinitionen(const std::string& feldtyp) {
  return feldtyp == "Steuernummer" || feldtyp == "Laenderkuerzel" ||
         feldtyp == "Bundesfinanzamtsnummer" || feldtyp == "Bundessteuernummer";
}

// Lengths count characters, not bytes: "ä" takes two bytes in UTF-8 but counts as 1.
std::int32_t zeichen(const std::string& text) {
  return static_cast<std::int32_t>(countUtf8Characters(text));
}

// Throws boost::bad_any_cast when the any is empty, as KEY_MaxIndices is until initMaxIndices has
// run.
const std::vector<vopa::Long>& indexListe(const boost::any& wert) {
  return boost::any_cast<const std::vector<vopa::Long>&>(wert);
}

}  // namespace

// The table cache is passed as a function because getTableCache throws when the dataset has none;
// the throw can then come only if the cache is asked for. The SbKz table is kept as a pointer, not
// copied, so it must live until initMaxIndices has read it.
MetaFeld::MetaFeld(const MetaDatenartVZApp* datenart, const MetaFeldDef* def,
                   const std::map<std::string, std::string>& annotations)
    : datenart_(datenart),
      format_(createCheckedFormatDefinition(def->feldtyp, def->formatParameter,
                                            [datenart] { return datenart->getTableCache(); })),
      entity_(MetaFeldKeys::LIST),
      sbKzAnzahl_(def->sbKzAnzahl),
      sbKz_(def->sbKz) {
  const std::string pfad = def->pfad;
  entity_.setWert(KEY_Name, lastPathElement(pfad));
  entity_.setWert(KEY_UniqueName, textOrEmpty(def->uniqueName));
  entity_.setWert(KEY_PfadName, pfad);
  // The types written out here matter: any_cast needs the exact type, and initMaxIndices reads
  // this value back as vopa::Long.
  entity_.setWert(KEY_MaxZeile, vopa::Long{def->maxZeile});
  entity_.setWert(KEY_Validierung, std::int32_t{def->nummer});
  entity_.setWert(KEY_FormatKennzeichen, textOrEmpty(def->formatKennzeichen));
  entity_.setWert(KEY_EingefuegtKennzeichen, textOrEmpty(def->eingefuegtKennzeichen));
  entity_.setWert(KEY_Sonderdruck, textOrEmpty(def->sonderdruck));
  entity_.setWert(KEY_VordruckZeilennummer, textOrEmpty(def->vordruckZeilennummer));
  entity_.setWert(KEY_TransientField, def->transientField);
  entity_.setWert(KEY_ExplicitlyMandatory, def->explicitlyMandatory);
  entity_.setWert(KEY_IndexFieldRequired4SbKzQuery, textOrEmpty(def->indexFieldRequired4SbKzQuery));
  entity_.setWert(KEY_IndexField, def->indexField);
  entity_.setWert(KEY_HierarchyLevel4UsbMapping, std::int32_t{def->hierarchyLevel4UsbMapping});
  // Without a list the key stays an empty any, which findSbKzEintrag takes as no positions to
  // reset.
  if (def->sbKzRepetition1 != nullptr) {
    entity_.setWert(KEY_SbKzRepetition1,
                    std::vector<vopa::Long>(def->sbKzRepetition1,
                                            def->sbKzRepetition1 + def->sbKzRepetition1Anzahl));
  }
  if (!annotations.empty()) entity_.setWert(KEY_Annotation, annotations);
  if (def->explicitlyMandatory) {
    const std::string eigenerText = textOrEmpty(def->customErrorMessageForRequired);
    // A mandatory field has a message in any case: its own text, or the general one for
    // MANDATORY_FIELD when its own is null or empty. For other fields the key stays unset.
    entity_.setWert(KEY_CustomErrorMessageForRequired,
                    eigenerText.empty() ? getFehlertext(IFormaleFehlerConstants::MANDATORY_FIELD)
                                        : eigenerText);
  }
}

MetaFeld::~MetaFeld() = default;

// Reads the entity directly and not through getWert, which calls this method while it fills name_
// and would enter the same callOnce again.
const std::string& MetaFeld::getName() const {
  return boost::any_cast<const std::string&>(entity_.getWert(KEY_Name));
}

const std::string& MetaFeld::pfadName() const {
  return boost::any_cast<const std::string&>(entity_.getWert(KEY_PfadName));
}

// The type is read from the format, so the branches on it follow the format object that does the
// work.
const std::string& MetaFeld::feldtyp() const {
  return boost::any_cast<const std::string&>(format_->getWert(KEY_Feldtyp));
}

// Special cases come first, then the entity for keys that are not format keys, and the format
// last. Computed answers live in members because the caller gets a reference; callOnce fills them
// on first use, even though the method is const.
const boost::any& MetaFeld::getWert(const std::string& key) const {
  if (key == KEY_DezimalTrenner) return datenart_->getWert(MetaDatenartKeys::KEY_Dezimaltrenner);
  if (key == KEY_Name) {
    callOnce(nameFlag_, [this] { name_ = getName(); });
    return name_;
  }
  if (key == KEY_IndexFieldRequired4SbKzQuery) {
    // The entity holds only the name of the index field; the answer is the field itself, or a null
    // pointer when the dataset has none by that name. The lookup waits for the first request, so
    // the index field may be built after this one. A request made too early would keep the null
    // pointer.
    callOnce(indexFeldFlag_, [this] {
      indexFeld_ = datenart_->getWertParams(MetaDatenartKeys::KEY_MetaFeld,
                                            {entity_.getWert(KEY_IndexFieldRequired4SbKzQuery)});
    });
    return indexFeld_;
  }
  if (!isFormatKey(key)) return entity_.getWert(key);
  if (key == KEY_EnumerationCategoryValues) {
    callOnce(categoryValuesFlag_, [this] {
      // Other types get an empty CategoryValues and not an empty any, so a caller can cast the
      // answer without asking for the type first.
      categoryValues_ = feldtyp() == kEnumeration ? format_->getWert(KEY_EnumerationCategoryValues)
                                                  : boost::any(CategoryValues());
    });
    return categoryValues_;
  }
  const std::string& typ = feldtyp();
  const auto* string = dynamic_cast<const FormatDefinitionString*>(format_.get());
  if (key == KEY_Fehlertext && typ == kEnumeration && string != nullptr) {
    callOnce(enumerationFehlertextFlag_,
             [this, string] { enumerationFehlertext_ = string->getFehlertext(); });
    return enumerationFehlertext_;
  }
  const bool isMin = key == KEY_MinLaenge;
  if (isMin || key == KEY_MaxLaenge) {
    if (typ == kEnumeration) {
      // The lengths of an enumeration come from its values: "1", "10" and "200" give minimum 1 and
      // maximum 3. Both are computed in one pass under one flag. The inner getWert call asks for
      // another key, which goes straight to the format, so it does not enter this flag again.
      callOnce(enumerationLaengenFlag_, [this] {
        const auto& werte =
            boost::any_cast<const std::vector<std::string>&>(getWert(KEY_EnumerationWerte));
        // A list without values has no length; the generated tables always give values.
        std::int32_t min = 0;
        std::int32_t max = 0;
        for (std::size_t i = 0; i < werte.size(); ++i) {
          const std::int32_t n = zeichen(werte[i]);
          // The first value sets both bounds; starting from 0 alone would leave the minimum at 0.
          min = i == 0 ? n : std::min(min, n);
          max = i == 0 ? n : std::max(max, n);
        }
        enumerationMinLaenge_ = min;
        enumerationMaxLaenge_ = max;
      });
      return isMin ? enumerationMinLaenge_ : enumerationMaxLaenge_;
    }
    if (typ == kString && string != nullptr) {
      if (isMin) {
        callOnce(stringMinLaengeFlag_,
                 [this, string] { stringMinLaenge_ = string->getMinLaenge(); });
        return stringMinLaenge_;
      }
      callOnce(stringMaxLaengeFlag_, [this, string] { stringMaxLaenge_ = string->getMaxLaenge(); });
      return stringMaxLaenge_;
    }
  }
  return format_->getWert(key);
}

// Collects the highest index of each level on the field's path and turns the SbKz table into a map
// keyed by full index lists. It needs the containers to be in the dataset already, and
// findSbKzEintrag fails with a bad cast if this has not run.
void MetaFeld::initMaxIndices(const MetaDatenartVZApp& datenart) {
  const std::string& pfad = pfadName();
  std::vector<vopa::Long> maxIndices;
  // The search starts at 1 to skip a leading slash. For "/A/B/c" it looks up "/A" and then "/A/B";
  // the field itself adds its KEY_MaxZeile after the loop.
  for (std::size_t slash = pfad.find('/', 1); slash != std::string::npos;
       slash = pfad.find('/', slash + 1)) {
    const auto* container = boost::any_cast<const IMetaContainer*>(
        datenart.getWertParams(MetaDatenartKeys::KEY_MetaContainer, {pfad.substr(0, slash)}));
    // Levels without a container or without a maximum add no element, so the list can be shorter
    // than the path is deep.
    if (container == nullptr) continue;
    const auto* maxIndex =
        boost::any_cast<vopa::Long>(&container->getWert(MetaContainerKeys::KEY_MaxIndex));
    if (maxIndex != nullptr) maxIndices.push_back(*maxIndex);
  }
  maxIndices.push_back(boost::any_cast<vopa::Long>(entity_.getWert(KEY_MaxZeile)));
  entity_.setWert(KEY_MaxIndices, maxIndices);

  SbKzMap sbKz;
  for (std::uint64_t e = 0; e < sbKzAnzahl_ && sbKz_ != nullptr; ++e) {
    const SbKzDef& eintrag = sbKz_[e];
    std::vector<vopa::Long> schluessel;
    std::size_t naechster = 0;
    for (const vopa::Long max : maxIndices) {
      // The table gives indices only for levels that can repeat, and the others are filled with 1.
      // With maxima 1, 3, 1, 5 and table indices 2, 4 the key becomes 1, 2, 1, 4. Repeating levels
      // beyond the size of the table's array also get 1.
      const bool wiederholt = max >= 2 && naechster < std::size(eintrag.indizes);
      schluessel.push_back(wiederholt ? eintrag.indizes[naechster++] : 1);
    }
    // When two records give the same key, the later one wins.
    sbKz[schluessel] = {textOrEmpty(eintrag.sbKz), textOrEmpty(eintrag.text)};
  }
  entity_.setWert(KEY_SbKz, sbKz);
}

// Looks up the entry for an index list and, when the field has an index field, that field's value.
// What does not fit gives a shared pair of empty texts, so the returned reference is valid in
// every case. A found entry refers into the map stored in the entity.
const std::pair<std::string, std::string>& MetaFeld::findSbKzEintrag(
    const std::vector<vopa::Long>& indizes, const std::string& wert) const {
  static const std::pair<std::string, std::string> keinEintrag;
  const auto* indexFeld =
      boost::any_cast<const IMetaFeld*>(getWert(KEY_IndexFieldRequired4SbKzQuery));
  const std::vector<vopa::Long>& maxIndices = indexListe(entity_.getWert(KEY_MaxIndices));
  // The caller must give one index for each element of KEY_MaxIndices, counted from 1 up to that
  // maximum.
  if (indizes.size() != maxIndices.size()) return keinEintrag;
  for (std::size_t i = 0; i < indizes.size(); ++i) {
    if (indizes[i] < 1 || indizes[i] > maxIndices[i]) return keinEintrag;
  }
  std::vector<vopa::Long> schluessel = indizes;
  if (indexFeld != nullptr) {
    const auto& werte =
        boost::any_cast<const std::vector<std::string>&>(indexFeld->getWert(KEY_EnumerationWerte));
    const auto position = std::find(werte.begin(), werte.end(), wert);
    // With an index field, wert must be one of its enumeration values; an empty or unknown one
    // finds nothing.
    if (wert.empty() || position == werte.end()) return keinEintrag;
    const auto& indexPfad = boost::any_cast<const std::string&>(indexFeld->getWert(KEY_PfadName));
    const long ebene = pathDepth(indexPfad) - 1;
    if (ebene >= 0 && static_cast<std::size_t>(ebene) < schluessel.size()) {
      // The value's position, counted from 1, replaces the caller's index at the level of the
      // index field. With the values "A", "B", "C" and wert "B" that index becomes 2. A level
      // outside the list leaves the indices as they are.
      schluessel[static_cast<std::size_t>(ebene)] =
          static_cast<vopa::Long>(position - werte.begin()) + 1;
    }
  } else if (!wert.empty()) {
    // Without an index field a value has no meaning for the lookup, so only an empty one is
    // accepted.
    return keinEintrag;
  }
  const auto& sbKz = boost::any_cast<const SbKzMap&>(entity_.getWert(KEY_SbKz));
  if (sbKz.empty()) return keinEintrag;
  if (const auto* wiederholt =
          boost::any_cast<std::vector<vopa::Long>>(&entity_.getWert(KEY_SbKzRepetition1))) {
    // The listed positions count from 0 and are set to 1, so all repetitions there share the entry
    // of the first: the key 3, 2 with position 0 becomes 1, 2. This has to follow the index
    // field's step, which could otherwise overwrite the 1.
    for (const vopa::Long position : *wiederholt) {
      if (position >= 0 && static_cast<std::size_t>(position) < schluessel.size()) {
        schluessel[static_cast<std::size_t>(position)] = 1;
      }
    }
  }
  const auto it = sbKz.find(schluessel);
  return it != sbKz.end() ? it->second : keinEintrag;
}

const std::string& MetaFeld::getSbKz(const std::vector<vopa::Long>& indizes,
                                     const std::string& wert) const {
  return findSbKzEintrag(indizes, wert).first;
}

const std::string& MetaFeld::getSbKzText(const std::vector<vopa::Long>& indizes,
                                         const std::string& wert) const {
  return findSbKzEintrag(indizes, wert).second;
}

std::int32_t MetaFeld::getVZJahr() const {
  const auto* vz = boost::any_cast<std::string>(&datenart_->getWert(MetaDatenartKeys::KEY_VZ));
  // std::stoi throws when the text does not begin with a number.
  return vz != nullptr ? std::stoi(*vz) : kVZJahrOhneVZ;
}

// A null information is replaced by a default constructed one. The decimal separator and the year
// come from the dataset, not from the caller.
std::unique_ptr<DarstellungsOptionen> MetaFeld::createDarstellungsOptionen(
    const DarstellungsInformation* information) const {
  const DarstellungsInformation leer;
  return std::make_unique<DarstellungsOptionen>(
      boost::any_cast<char>(datenart_->getWert(MetaDatenartKeys::KEY_Dezimaltrenner)),
      information != nullptr ? information : &leer, getVZJahr());
}

// Runs the format's check and returns its result, where 1 means that the value is invalid. meldung
// may be null; it receives the text of the first result entry and is left unchanged when the
// result is not 1 or there is no entry.
std::int32_t MetaFeld::pruefe(const std::string& wert, const std::string& identifierName,
                              int rootIndex, const DarstellungsOptionen& options,
                              const IDefdatenSteuernummer* definitions,
                              std::string* meldung) const {
  const RtExternalIdentifier identifier(identifierName, std::vector<int>{1, 1}, rootIndex);
  LoggerImpl logger;
  ValidationLogger validationLogger(&logger);
  DatenImpl daten;
  ErgebnisFacade ergebnis;
  FormatCheckArgs args{wert,     &identifier, &ergebnis,         false,
                       &options, definitions, &validationLogger, &daten};
  const std::int32_t result = format_->check(args, datenart_->getMetaDataValidierung());
  if (result == 1 && meldung != nullptr) {
    const std::vector<ErgebnisEintrag> eintraege = ergebnis.getErgebnisse();
    if (!eintraege.empty()) *meldung = eintraege.front().text;
  }
  return result;
}

// An empty answer means that the check gave no message, which convert takes as permission to go
// on. options must not be null.
std::string MetaFeld::checkWert(const std::string& wert, const DarstellungsOptionen* options,
                                const IDefdatenSteuernummer* definitions) const {
  std::string meldung;
  pruefe(wert, getName(), kOhneRoot, *options, definitions, &meldung);
  return meldung;
}

// Checks the value and then converts it, to display form or to internal form. An invalid value
// throws FormalUngueltigException with the check's message; a string format marked as unchecked
// returns the value as it is, without check or conversion.
std::string MetaFeld::convert(const std::string& wert, const DarstellungsInformation* information,
                              bool forDisplay, const IDefdatenSteuernummer* definitions) const {
  const auto* string = dynamic_cast<const FormatDefinitionString*>(format_.get());
  if (string != nullptr && string->isUngeprueft()) return wert;
  const std::unique_ptr<DarstellungsOptionen> options = createDarstellungsOptionen(information);
  std::string konvertiert;
  std::string meldung;
  if (forDisplay) {
    // The stored value is tested in internal form, whatever the caller wants to see.
    meldung = checkWert(wert, createDarstellungsOptionen(nullptr).get(), definitions);
  } else {
    // This type is converted before the check, so an exception from the conversion comes before
    // any message of the check. The result is kept for the end, while the check still tests the
    // value as it was given.
    if (feldtyp() == "Steuernummer") {
      konvertiert = format_->convert(wert, options.get(), false, definitions);
    }
    meldung = checkWert(wert, options.get(), definitions);
  }
  if (!meldung.empty()) {
    throw FormalUngueltigException("Der Wert '" + wert +
                                   "' ist mit der gegebenen Darstellungsinformation formal "
                                   "ungueltig: " +
                                   meldung);
  }
  // Other types are converted only here, after passing the check. An empty earlier result counts
  // as not converted yet.
  if (konvertiert.empty()) return format_->convert(wert, options.get(), forDisplay, definitions);
  return konvertiert;
}

// Expects the value as std::string and, optionally, the definitions; further parameters are
// ignored. The answer holds true, or ValidType::kUngeprueft when the type needs definitions and
// has none. An invalid value throws std::runtime_error instead of answering false.
boost::any MetaFeld::validiere(const std::vector<boost::any>& parameter) const {
  if (parameter.empty()) {
    throw std::runtime_error(
        "Unerwarteter Fehler beim Aufruf des internen Schluessels MetaFeld::KEY_Validierung.");
  }
  const IDefdatenSteuernummer* definitions = nullptr;
  if (parameter.size() >= 2) {
    // Callers hold the definitions as const or as plain pointer.
    if (const auto* plain = boost::any_cast<IDefdatenSteuernummer*>(&parameter[1])) {
      definitions = *plain;
    } else {
      definitions = boost::any_cast<const IDefdatenSteuernummer*>(parameter[1]);
    }
  }
  const auto& wert = boost::any_cast<const std::string&>(parameter[0]);
  if (definitions == nullptr && brauchtDefinitionen(feldtyp())) return ValidType::kUngeprueft;
  const std::unique_ptr<DarstellungsOptionen> options = createDarstellungsOptionen(nullptr);
  if (pruefe(wert, pfadName(), 1, *options, definitions, nullptr) == 1) {
    throw std::runtime_error("Der Wert '" + wert + "' ist fuer das Feld '" + pfadName() +
                             "' nicht gueltig.");
  }
  return true;
}

boost::any MetaFeld::getWertParams(const std::string& key,
                                   const std::vector<boost::any>& parameter) const {
  // With parameters this key runs the check; getWert answers the stored number of the table record
  // for the same key.
  if (key == KEY_Validierung) return validiere(parameter);
  if (key == KEY_MaxLaenge || key == KEY_MinLaenge) {
    if (parameter.size() > 1) {
      throw std::runtime_error(
          "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter darf hoechstens 1 sein");
    }
    const std::string& typ = feldtyp();
    // rfind with position 0 tests for a prefix, so "Ja" covers "JaNein" too. For other types a
    // single parameter is ignored, whatever its type, and the plain length is returned.
    if (parameter.size() == 1 && (typ.rfind("Datum", 0) == 0 || typ.rfind("Ja", 0) == 0)) {
      const auto* information = boost::any_cast<DarstellungsInformation>(&parameter.front());
      if (information == nullptr) {
        throw std::runtime_error(
            "Falscher Datentyp fuer Parameter (erwartet: DarstellungsInformation).");
      }
      return getDarstellungsLaenge(*information, key);
    }
    return getWert(key);
  }
  if (key == KEY_Annotation) return entity_.getAnnotationWert(key, parameter);
  return getWert(key);
}

std::int32_t MetaFeld::getDarstellungsLaenge(const DarstellungsInformation& information,
                                             const std::string& key) const {
  const std::unique_ptr<DarstellungsOptionen> options = createDarstellungsOptionen(&information);
  const std::string& typ = feldtyp();
  if (typ == "Ja") {
    // The text "null" marks an option that was not given; the length then comes from the format.
    if (options->getWertWahr() != "null") return zeichen(options->getWertWahr());
    return boost::any_cast<std::int32_t>(getWert(key));
  }
  // Each of the two texts falls back to the field's own one separately. With "ja" and "nein" the
  // lengths are 2 and 4, so the maximum is 4 and the minimum 2.
  if (typ == "JaNein") {
    const auto anzeige = [this](const std::string& option, const std::string& feldKey) {
      return zeichen(option != "null" ? option
                                      : boost::any_cast<const std::string&>(getWert(feldKey)));
    };
    const std::int32_t wahr = anzeige(options->getWertWahr(), KEY_WertWahr);
    const std::int32_t falsch = anzeige(options->getWertFalsch(), KEY_WertFalsch);
    return key == KEY_MaxLaenge ? std::max(wahr, falsch) : std::min(wahr, falsch);
  }
  const bool max = key == KEY_MaxLaenge;
  if (const auto* bereich = dynamic_cast<const FormatDefinitionDatumBereich*>(format_.get())) {
    // The length of a date range depends on the separator between the two dates as well as on the
    // pattern, so both are passed.
    return max ? options->getMaxDatumBereichLaenge(bereich->getMuster(),
                                                   bereich->getBereichTrenner())
               : options->getMinDatumBereichLaenge(bereich->getMuster(),
                                                   bereich->getBereichTrenner());
  }
  if (const auto* datum = dynamic_cast<const FormatDefinitionDatum*>(format_.get())) {
    return max ? options->getMaxDatumLaenge(datum->getMuster())
               : options->getMinDatumLaenge(datum->getMuster());
  }
  // Only the date and yes formats have display lengths.
  return boost::any_cast<std::int32_t>(getWert(key));
}

}  // namespace kalvorrules_54_0
