/*
 * Validates one block and boils the outcome down to a single result code. The constructor reads
 * the dataset's metadata to decide whether empty contexts count as errors, and gathers the
 * container paths if so. A run then fixes the reference time, reports empty contexts, lends its
 * objects to the registered conditions, calls the rule library and adds up the errors. The
 * conditions belong to the validator object and hold the pointers of the current run, so runs on
 * one object must not overlap.
 */
#include "comp/vopaixu2/validation/IxuValidator.h"

#include <boost/any.hpp>
#include <boost/date_time/posix_time/posix_time.hpp>
#include <stdexcept>

#include "comp/vopaixu2/adapters/DatenWrapper.h"
#include "comp/vopaixu2/adapters/IxuErgebnisAdapter.h"
#include "comp/vopaixu2/adapters/IxuLoggerAdapter.h"
#include "comp/vopaixu2/frame/Logger.h"
#include "comp/vopaixu2/frame/ResultCodes.h"
#include "comp/vopaixu2/validation/CheckFreigabedatumPruefen.h"
#include "comp/vopaixu2/validation/DefdatenSteuernummerImpl.h"
#include "host/iface/FactoryFunc.h"
#include "host/iface/ISettings.h"
#include "host/iface/SettingKeys.h"
#include "kalvorrules/base/GermanLocalTime.h"
#include "kalvorrules/base/IMetaContainer.h"
#include "kalvorrules/base/MetaKeys.h"
#include "kalvorrules/base/ValidatorException.h"
#include "kalvorrules/core/ValidationParameters.h"

namespace vopa::ixu2 {

namespace {

namespace iface = plugin2::iface;
using kalvorrules_54_0::IMetaContainer;
using kalvorrules_54_0::IMetaDatenartVZApp;

// Adds the path of every container listed under `key` of the entity and of those below them.
void collectContainerPfade(const kalvorrules_54_0::IMetaEntity& entity, const std::string& key,
                           std::unordered_set<std::string>& pfade) {
  // An entity without a list is a leaf and ends the recursion. A list or path of another type
  // makes any_cast throw boost::bad_any_cast.
  const boost::any& liste = entity.getWert(key);
  if (liste.empty()) return;
  for (const IMetaContainer* container :
       boost::any_cast<const std::vector<const IMetaContainer*>&>(liste)) {
    if (container == nullptr) continue;
    pfade.insert(boost::any_cast<const std::string&>(
        container->getWert(kalvorrules_54_0::MetaContainerKeys::KEY_PfadName)));
    // The top call passes the dataset's own key; from here down the key is the containers' one,
    // which is why the key is a parameter.
    collectContainerPfade(*container, kalvorrules_54_0::MetaContainerKeys::KEY_ContainerListe,
                          pfade);
  }
}

// A range reaching past the end gives false, so callers need no length check of their own: "2024"
// with from 0 and count 8 fails because 4 is less than 8.
bool isDigits(const std::string& text, std::size_t from, std::size_t count) {
  if (text.size() < from + count) return false;
  for (std::size_t i = from; i < from + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
  }
  return true;
}

const iface::ISettings* settingsOf(iface::IHostContext* context) {
  const auto factory = iface::getSettingsFactory();
  return factory != nullptr ? factory(context) : nullptr;
}

// The code of an early end, or 0 with the reference time set from the test date.
iface::ResultCode applyTestDatum(const iface::IRequestFlags& requestFlags,
                                 iface::IHostContext* context,
                                 boost::posix_time::ptime& referenzzeit) {
  // Without settings, without the entry or with an empty value, the function returns 0 and leaves
  // referenzzeit as the caller set it, which is the clock time.
  const iface::ISettings* settings = settingsOf(context);
  if (settings == nullptr) return iface::kVopaOk;
  std::string value;
  if (settings->getString(iface::kSettingTestDatum, value) != iface::kSettingFound) {
    writeLog(iface::kLogInfo, "Die Einstellung 'test.datum' ist unbekannt.");
    return iface::kVopaOk;
  }
  if (value.empty()) return iface::kVopaOk;
  // Tested before the value is parsed, so a real case gets this code even if the test date is
  // malformed.
  if (!requestFlags.isTestfall()) {
    writeLog(iface::kLogError,
             "Wenn in den Einstellungen ein Test-Datum gesetzt ist, darf kein Echtfall "
             "\xC3\xBC"
             "bergeben werden.");
    return kVopaGlobalEchtfallNichtErlaubt;
  }
  // Catching std::exception covers both the parser's own errors and those of the date library. The
  // reference time is assigned only when parsing succeeds.
  try {
    referenzzeit = parseTestDatum(value);
  } catch (const std::exception& e) {
    writeLog(iface::kLogError,
             "Fehler beim Auswerten des Test-Datums '" + value + "': " + e.what());
    return kVopaGlobalEinstellungWertUngueltig;
  }
  return iface::kVopaOk;
}

}  // namespace

boost::posix_time::ptime parseTestDatum(const std::string& value) {
  // Checked here because the ISO reader of the date library accepts shortened forms.
  if (!isDigits(value, 0, 8)) throw std::invalid_argument("kein Datum der Form JJJJMMTT");
  if (!isDigits(value, 8, 6)) throw std::invalid_argument("keine Uhrzeit der Form hhmmss");
  // Anything after the 14 digits must be a dot followed by digits only, so "20240601120000.5"
  // passes and "20240601120000Z" does not.
  if (value.size() > 14 && (value[14] != '.' || !isDigits(value, 15, value.size() - 15))) {
    throw std::invalid_argument("ungueltiger Sekundenbruchteil");
  }
  // stoi cannot fail here, as the checks above have proved these positions to be digits.
  const auto zahl = [&value](std::size_t from, std::size_t count) {
    return std::stoi(value.substr(from, count));
  };
  // The date library would carry an excess time over instead of refusing it: hour 24 would become
  // midnight of the next day. An impossible month or day is left to the library, which throws.
  if (zahl(8, 2) > 23 || zahl(10, 2) > 59 || zahl(12, 2) > 59) {
    throw std::out_of_range("Uhrzeit ausserhalb des Wertebereichs");
  }
  // The ISO form needs a T between date and time: "20240601120000" becomes "20240601T120000", noon
  // on 1 June 2024. A fraction travels along in the second part.
  return boost::posix_time::from_iso_string(value.substr(0, 8) + "T" + value.substr(8));
}

std::int32_t regelartFor(const iface::IRequestFlags& requestFlags) {
  // The wish for errors matters only once hints are wanted; without hints the result is 0 whatever
  // the other flag says.
  if (!requestFlags.isHinweiseGewuenscht()) return 0;
  return requestFlags.isFehlerGewuenscht() ? 3 : 1;
}

bool isEmptyContextCheckActive(const IMetaDatenartVZApp& metadata) {
  // The pointer form of any_cast gives null instead of throwing, so a missing version and one that
  // is not a string both switch the check off.
  const auto* version = boost::any_cast<std::string>(
      &metadata.getWert(kalvorrules_54_0::MetaDatenartKeys::KEY_qXMLSchemaSpecificationVersion));
  if (version == nullptr) {
    writeLog(iface::kLogProgress,
             "Keine Q-XML Schemaversion angegeben, Pruefung auf leere Kontexte inaktiv");
    return false;
  }
  // The dot is part of the comparison: "1.2" switches the check off, while "10.0" and a bare "1"
  // leave it on.
  const bool aktiv = !(version->size() >= 2 && version->compare(0, 2, "1.") == 0);
  writeLog(iface::kLogProgress, "Q-XML Schemaversion " + *version +
                                    ", Pruefung auf leere Kontexte " +
                                    (aktiv ? "aktiv" : "inaktiv"));
  return aktiv;
}

IxuValidator::IxuValidator(kalvorrules_54_0::IXRValidator& validator)
    : validator_(validator),
      leereKontextePruefen_(isEmptyContextCheckActive(*validator.getMetaDatenartVZApp())) {
  writeLog(iface::kLogProgress, std::string("Pruefung auf leere Kontexte explizit ") +
                                    (leereKontextePruefen_ ? "aktiviert" : "deaktiviert"));
  registriere("VOPA_DV_Freigabedatum_pruefen", std::make_unique<CheckFreigabedatumPruefen>());
  // The paths are read only by meldeLeereKontexte, which run calls only while the check is active,
  // so otherwise the set stays empty.
  if (leereKontextePruefen_) {
    collectContainerPfade(*validator.getMetaDatenartVZApp(),
                          kalvorrules_54_0::MetaDatenartKeys::KEY_ContainerListe, containerPfade_);
  }
}

IxuValidator::~IxuValidator() = default;

void IxuValidator::registriere(const std::string& name,
                               std::unique_ptr<IxuApplikationsbedingung> bedingung) {
  // The raw pointer must be taken before the move empties the unique_ptr. It stays valid when the
  // vector grows, since only the owning pointers move. With a duplicate name the map keeps the
  // first condition.
  bedingungenNachName_.emplace(name, bedingung.get());
  bedingungen_.push_back(std::move(bedingung));
}

iface::ResultCode IxuValidator::meldeLeereKontexte(const IXUDaten& block,
                                                   iface::IResultList& resultList,
                                                   std::int32_t& anzahl) const {
  // A value whose name is the path of a container marks a context without content. Entries already
  // added stay in the list if a later null identifier ends the walk with an error.
  for (auto it = block.createIterator(); it->hasNext(); it->next()) {
    const kalvorrules_54_0::IIdentifier* identifier = it->getIdentifier();
    if (identifier == nullptr) {
      writeLog(iface::kLogError, "Daten-Iterator liefert einen ungueltigen Identifier");
      return kVopaGlobalInternerFehler;
    }
    if (containerPfade_.count(identifier->getName()) == 0) continue;
    const std::string pfad = block.getPfad(*identifier);
    const std::string meldung = "Der Kontext '" + pfad + "' ist leer.";
    const auto& indizes = identifier->getIndizes();
    // Only the first index goes into the entry; an identifier without indices gives an empty text.
    resultList.addEintrag(block.getNutzdatenTicket(), pfad, "",
                          indizes.empty() ? "" : std::to_string(indizes.front()), "", {}, "", "",
                          "formalePruefung", "kontextLeer", meldung);
    writeLog(iface::kLogInfo, meldung);
    ++anzahl;
  }
  return iface::kVopaOk;
}

iface::ResultCode IxuValidator::run(const iface::IRequestFlags& requestFlags, IXUDaten& block,
                                    iface::IHostContext* context, const iface::IDefdaten& defdaten,
                                    iface::IResultList& resultList) {
  IxuLoggerAdapter logger(context);
  // The parameters hold a pointer to this object, so it has to live until checkAll has returned.
  const DefdatenSteuernummerImpl defdatenSteuernummer(defdaten);
  // Each member given here, so that the clock is read once.
  kalvorrules_54_0::ValidationParameters parameter{
      .defdatenSteuernummer = &defdatenSteuernummer,
      .darstellungsInformation = {},
      .modus = 2,
      .regelart = regelartFor(requestFlags),
      .referenzzeit = kalvorrules_54_0::germanLocalNow()};
  // Comes before any check, so a refused test date leaves the result list untouched.
  if (const auto code = applyTestDatum(requestFlags, context, parameter.referenzzeit);
      code != iface::kVopaOk) {
    return code;
  }

  std::int32_t leereKontexte = 0;
  const IMetaDatenartVZApp& metadata = *validator_.getMetaDatenartVZApp();
  IxuErgebnisAdapter::Wrap wrap;
  if (leereKontextePruefen_) {
    if (const auto code = meldeLeereKontexte(block, resultList, leereKontexte);
        code != iface::kVopaOk) {
      return code;
    }
    // Set only while the check is active; otherwise the adapter receives an empty function. The
    // lambda refers to the validator's metadata, not to a copy.
    wrap = [&metadata](const IXUDaten& daten) { return createDatenWrapper(daten, metadata); };
  }
  IxuErgebnisAdapter ergebnis(requestFlags, block, metadata, resultList, std::move(wrap));
  for (const auto& bedingung : bedingungen_) {
    bedingung->setLaufdaten(&requestFlags, &block, context, &ergebnis);
  }
  // The conditions must not keep pointers to this run's objects, however the run ends.
  const auto vergissLauf = [this] {
    for (const auto& bedingung : bedingungen_)
      bedingung->setLaufdaten(nullptr, nullptr, nullptr, nullptr);
  };
  try {
    validator_.checkAll(&block, bedingungenNachName_, &ergebnis, parameter, &logger);
  } catch (const kalvorrules_54_0::ValidatorException& e) {
    vergissLauf();
    writeLog(iface::kLogError, std::string("Aufruf des Validators scheiterte: ") + e.what());
    return kVopaGlobalInternerFehler;
  } catch (...) {
    vergissLauf();
    throw;
  }
  vergissLauf();

  // Empty contexts went straight into the result list, past the adapter, so they are added here.
  // Two rule errors and one empty context make 3 and return kVopaGlobalPruefFehler; hints decide
  // the code only when this sum is 0.
  const std::int32_t fehler = ergebnis.getAnzahlFehler() + leereKontexte;
  if (fehler > 0) {
    writeLog(iface::kLogInfo,
             "Es wurden " + std::to_string(fehler) + " Plausibilisierungsfehler gefunden");
    return iface::kVopaGlobalPruefFehler;
  }
  if (ergebnis.getAnzahlHinweise() > 0) {
    writeLog(iface::kLogInfo,
             "Es wurden " + std::to_string(ergebnis.getAnzahlHinweise()) + " Hinweise gefunden");
    return iface::kVopaGlobalHinweise;
  }
  writeLog(iface::kLogProgress, "Beende Validierung: Keine Fehler gefunden");
  return iface::kVopaOk;
}

}  // namespace vopa::ixu2
