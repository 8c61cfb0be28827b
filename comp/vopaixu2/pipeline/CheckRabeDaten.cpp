#include "comp/vopaixu2/pipeline/CheckRabeDaten.h"

#include <boost/any.hpp>
#include <set>
#include <string_view>

#include "comp/vopaixu2/data/IdentifierTexts.h"
#include "comp/vopaixu2/frame/Logger.h"
#include "comp/vopaixu2/frame/ResultCodes.h"
#include "comp/vopaixu2/data/MetaLookup.h"
#include "host/iface/ILogger.h"
#include "util/Conversion.h"
#include "util/StringUtil.h"
#include "util/Utf8.h"

namespace vopa::ixu2 {
namespace {

constexpr std::string_view kRabeAlphabet = "0123456789abcdefghijkmnopqrstuvwxyz";
constexpr std::size_t kRabeIdLength = 32;
constexpr std::size_t kMaxVerifikationsIdLength = 250;
constexpr const char* kKeineRabeFelder = "KEINE_RABE_NUTZDATEN_FELDER";

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

ResultCode fail(const std::string& line, ResultCode code) {
  // The step's own findings are traces; failures of the frame are errors.
  const int level = util::startsWith(line, "RabeDaten: ") ? plugin2::iface::kLogProgress
                                                          : plugin2::iface::kLogError;
  writeLog(level, line);
  return code;
}

bool isHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool isPrintableAscii(const std::string& text) {
  for (const char c : text) {
    if (c < '!' || c > '~') return false;
  }
  return true;
}

}  // namespace

bool isInPipeList(const std::string& value, const std::string& list) {
  if (value.empty()) return false;
  if (list.empty()) return true;
  for (const std::string& element : util::split(list, "|")) {
    if (element == value) return true;
  }
  return false;
}

bool isValidRabeId(const std::string& text) {
  if (text.size() != kRabeIdLength || text.compare(0, 2, "rc") != 0) return false;
  const int tag = util::toInt(text.substr(2, 3), 0);
  if (tag < 1 || tag > 366) return false;
  std::size_t sum = 0;
  for (std::size_t i = 0; i + 1 < kRabeIdLength; ++i) {
    const std::size_t position = kRabeAlphabet.find(text[i]);
    if (position == std::string_view::npos) return false;
    sum += position * (i % 2 == 0 ? 4 : 9);
  }
  const std::size_t check = kRabeAlphabet.find(text[kRabeIdLength - 1]);
  return check == sum % kRabeAlphabet.size();
}

bool checkUuidFormat(const std::string& text, std::string& error) {
  constexpr std::size_t kHyphens[] = {8, 13, 18, 23};
  auto isHyphenPosition = [&](std::size_t i) {
    for (const std::size_t h : kHyphens) {
      if (h == i) return true;
    }
    return false;
  };
  if (text.size() != 36) {
    error = "Falsche Laenge";
    return false;
  }
  for (const std::size_t h : kHyphens) {
    if (text[h] != '-') {
      error = "Bindestriche \"-\" nicht richtig gesetzt";
      return false;
    }
  }
  if (text[14] != '4') {
    error = "Falsche UUID-Version";
    return false;
  }
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!isHyphenPosition(i) && !isHexDigit(text[i])) {
      error = "Unerlaubte Zeichen";
      return false;
    }
  }
  if (std::string_view("89abAB").find(text[19]) == std::string_view::npos) {
    error = "Falsche Variant-Bits";
    return false;
  }
  return true;
}

CheckRabeDaten::CheckRabeDaten(const kalvorrules_54_0::IMetaDatenartVZApp& metadata,
                               bool rabeErlaubt, bool nurTestmerker, std::string testmerker)
    : metadata_(metadata),
      rabeErlaubt_(rabeErlaubt),
      nurTestmerker_(nurTestmerker),
      testmerker_(std::move(testmerker)) {}

ResultCode CheckRabeDaten::run(const plugin2::iface::IRequestFlags& flags, IXUDaten& block,
                               const ProcessingContext& /*context*/,
                               plugin2::iface::IResultList& /*results*/) {
  const IXURabeDaten& rabe = block.getRabeDaten();
  if (rabe.isEmpty()) return kVopaOk;
  if (!rabeErlaubt_ ||
      (nurTestmerker_ && !isInPipeList(flags.getTransferHeader().getTestmerker(), testmerker_))) {
    return fail(
        "Fuer diese Kombination von Datenart und Testmerker duerfen keine RABE-bezogenen Angaben "
        "gemacht werden",
        kVopaIoReaderRabeFehler);
  }
  if (!isAnnotationSet(getAnnotation(metadata_, "RABE_DV"))) {
    return fail("Fuer diese Datenart duerfen keine RABE-bezogenen Angaben gemacht werden",
                kVopaIoReaderRabeFehler);
  }
  const std::string ticket = quoted(block.getNutzdatenTicket());
  const std::string rabeId = rabe.getRabeId();
  if (rabeId.empty()) {
    return fail("RabeDaten: Nutzdatenblock " + ticket +
                    " enthaelt RABE-bezogene Angaben, aber keine RabeId",
                kVopaIoReaderKeineRabeId);
  }
  if (!isValidRabeId(rabeId)) {
    return fail("RabeDaten: Ungueltig formatierte RabeId in Nutzdatenblock " + ticket,
                kVopaIoReaderRabeIdUngueltig);
  }
  const std::string verifikationsId = rabe.getVerifikationsId();
  if (verifikationsId.size() > kMaxVerifikationsIdLength) {
    return fail(
        "RabeDaten: VerifikationsId in Nutzdatenblock " + ticket + " enthaelt zu viele Zeichen",
        kVopaIoReaderRabeVerifikationsIdUngueltig);
  }
  if (!isPrintableAscii(verifikationsId)) {
    return fail(
        "RabeDaten: VerifikationsId in Nutzdatenblock " + ticket + " enthaelt unerlaubte Zeichen",
        kVopaIoReaderRabeVerifikationsIdUngueltig);
  }
  return checkReferenzIds(block);
}

ResultCode CheckRabeDaten::checkReferenzIds(const IXUDaten& block) const {
  const std::string ticket = quoted(block.getNutzdatenTicket());
  std::set<std::string> freieContainer;
  std::set<std::string> referenzIds;
  for (auto it = block.getRabeDaten().createIterator(); it->hasNext(); it->next()) {
    const kalvorrules_54_0::IIdentifier& identifier = *it->getIdentifier();
    const std::string referenzId = it->getWert();
    const std::string pfad = quoted(formatIndexPfad(identifier));
    std::string error;
    if (!checkUuidFormat(referenzId, error)) {
      return fail("RabeDaten: Nutzdatenblock " + ticket + ", ReferenzID von Feld " + pfad +
                      " ist nicht im UUID-Format: " + error,
                  kVopaIoReaderRabeReferenzIdUngueltig);
    }
    if (block.getWert(identifier).empty()) {
      return fail("RabeDaten: Nutzdatenblock " + ticket + ", fuer das Feld " + pfad +
                      " wurde eine ReferenzId aber kein Wert angegeben.",
                  kVopaIoReaderRabeReferenzIdUngueltig);
    }
    const std::string nichtErlaubt = "RabeDaten: Fuer das Feld " + quoted(identifier.getName()) +
                                     " darf keine ReferenzId angegeben werden.";
    const std::string containerPfad = "/" + getErsteEbene(identifier);
    if (containerPfad == "/") {
      return fail("Name des Vordrucks konnte nicht bestimmt werden", kVopaGlobalInternerFehler);
    }
    if (freieContainer.count(containerPfad) == 0) {
      const kalvorrules_54_0::IMetaContainer* container =
          findMetaContainer(metadata_, containerPfad);
      if (container == nullptr) {
        return fail("Kann nicht auf Metacontainer zugreifen", kVopaGlobalInternerFehler);
      }
      if (isAnnotationSet(getAnnotation(*container, kKeineRabeFelder))) {
        return fail(nichtErlaubt, kVopaIoReaderRabeReferenzIdNichtErlaubt);
      }
      freieContainer.insert(containerPfad);
    }
    const kalvorrules_54_0::IMetaFeld* feld = findMetaFeld(metadata_, identifier.getName());
    if (feld == nullptr) {
      return fail("Kann nicht auf Metafeld zugreifen", kVopaGlobalInternerFehler);
    }
    if (isAnnotationSet(getAnnotation(*feld, kKeineRabeFelder))) {
      return fail(nichtErlaubt, kVopaIoReaderRabeReferenzIdNichtErlaubt);
    }
    if (!referenzIds.insert(util::toLower(referenzId)).second) {
      return fail(
          "RabeDaten: Der Nutzdatenblock " + ticket + " enthaelt mehrfach vorkommende ReferenzIDs",
          kVopaIoReaderRabeReferenzIdsNichtEindeutig);
    }
  }
  return kVopaOk;
}

}  // namespace vopa::ixu2
