#include "comp/vopaixu2/services/ReadNutzdaten.h"

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "comp/vopaixu2/adapters/IxuLoggerAdapter.h"
#include "comp/vopaixu2/data/IXUEErklDaten.h"
#include "comp/vopaixu2/data/IXUNutzdatenListe.h"
#include "comp/vopaixu2/data/IXURabeDaten.h"
#include "comp/vopaixu2/data/IxuSteuerungsInformation.h"
#include "comp/vopaixu2/frame/Logger.h"
#include "comp/vopaixu2/frame/ProgressSink.h"
#include "comp/vopaixu2/frame/ResultCodes.h"
#include "comp/vopaixu2/frame/TraceScope.h"
#include "host/iface/ILogger.h"
#include "kalvorrules/qxml/QXMLModelError.h"
#include "kalvorrules/qxml/QXMLParserSession.h"
#include "kalvorrules/qxml/QXMLReadTargets.h"
#include "kalvorrules/qxml/XMLException.h"
#include "util/xml/XmlQuery.h"
#include "util/xml/XmlReader.h"
#include "util/xml/XmlResultSet.h"

namespace vopa::ixu2 {

namespace {

namespace iface = plugin2::iface;
using iface::kLogError;
using iface::kLogInfo;
using iface::kLogProgress;
using util::xml::XmlQuery;
using util::xml::XmlResultSet;

// Positions of the requests in their parents, as buildQuery adds them.
constexpr int kBlockRequest = 0;
constexpr int kDatenTeilRequest = 1;
constexpr int kHeaderRequest = 0;
constexpr int kNutzdatenRequest = 1;
constexpr int kZusatzInfoRequest = 7;

// The header requests in the order they are added below "NutzdatenHeader".
constexpr const char* kHeaderRequests[] = {
    "@version",
    "NutzdatenTicket[1]",
    "Empfaenger[1]",
    "Empfaenger[1]/@id",
    "Hersteller[1]/ProduktName[1]",
    "Hersteller[1]/ProduktVersion[1]",
    "DatenLieferant[1]",
    "Zusatz/Info",
};

// The single header values in the order they are read into the block.
struct HeaderWert {
  const char* pfad;
  void (IXUDaten::*setter)(const std::string&);
};
constexpr HeaderWert kHeaderWerte[] = {
    {"NutzdatenTicket[1]", &IXUDaten::setNutzdatenTicket},
    {"@version", &IXUDaten::setNdhVersion},
    {"Empfaenger[1]", &IXUDaten::setEmpfaenger},
    {"Empfaenger[1]/@id", &IXUDaten::setEmpfaengerId},
    {"Hersteller[1]/ProduktName[1]", &IXUDaten::setProduktName},
    {"Hersteller[1]/ProduktVersion[1]", &IXUDaten::setProduktVersion},
    {"DatenLieferant[1]", &IXUDaten::setDatenLieferant},
};

XmlQuery request(const char* path) { return XmlQuery(path, XmlQuery::kUnlimited); }

XmlQuery buildQuery() {
  XmlQuery header = request("NutzdatenHeader");
  for (const char* path : kHeaderRequests) header.add(request(path));
  XmlQuery block = request("/Kalvor[1]/DatenTeil[1]/Nutzdatenblock");
  block.add(header);
  block.add(request("Nutzdaten"));
  XmlQuery root;
  root.add(block);
  root.add(request("/Kalvor[1]/DatenTeil[1]"));
  return root;
}

std::string blockPfad(std::size_t blockNumber) {
  return "/Kalvor[1]/DatenTeil[1]/Nutzdatenblock[" + std::to_string(blockNumber) + "]/Nutzdaten[1]";
}

// Copies the header values into the block; a value that cannot be decoded throws
// ParseException.
void readHeader(const XmlResultSet& header, IXUDaten& block) {
  for (const HeaderWert& wert : kHeaderWerte) (block.*wert.setter)(header.getValue(wert.pfad));
  for (const std::string& info : header.getValues(kZusatzInfoRequest)) block.addZusatzInfo(info);
}

// Reads block i (from 0) of the transfer into the list; answers 0 or the failure code.
iface::ResultCode readBlock(iface::IHostContext* context, const XmlResultSet& blockSet,
                            std::size_t i, const kalvorrules_54_0::IXMLReader* reader,
                            bool declarationMode, iface::IProgressSink* sink, std::size_t n,
                            IXUNutzdatenListe& liste, BlockReadReuse& reuse) {
  const std::string nummer = std::to_string(i + 1);
  if (blockSet.getCount(kNutzdatenRequest) >= 2) {
    writeLog(kLogError,
             "Mehrere Nutzdaten-Elemente innerhalb des " + nummer + ". Nutzdatenblocks gefunden");
    return kVopaIoReaderMehrfacheNutzdatenElemente;
  }
  const XmlResultSet header = blockSet.getResultSet(kHeaderRequest);
  std::unique_ptr<IXUDaten> block;
  if (declarationMode) {
    block = std::make_unique<IXUEErklDaten>();
  } else {
    block = std::make_unique<IXUDaten>(blockPfad(i + 1));
  }
  try {
    readHeader(header, *block);
  } catch (const XmlResultSet::ParseException& e) {
    writeLog(kLogError,
             std::string("Fehler beim Einlesen des XML-Daten: ") + e.what() + e.getPath());
    return kVopaIoParseFehler;
  }
  std::string_view nutzdaten;
  if (!blockSet.getRawValue(kNutzdatenRequest, nutzdaten)) {
    writeLog(kLogError,
             "Kein Nutzdaten-Element innerhalb des " + nummer + ". Nutzdatenblock gefunden");
    return kVopaIoParseFehler;
  }
  reportProgress(sink, iface::kProgressReading, i, n);
  if (reader == nullptr) {
    writeLog(kLogError, "Kein IXU-Reader vorhanden");
    return kVopaIoFehler;
  }
  writeLog(kLogInfo, "Lese mit IXU-XML Reader");
  const iface::ResultCode code = readXml(context, nutzdaten.data(), nutzdaten.size(), i + 1,
                                         *reader, *block, declarationMode, &reuse);
  if (code != kVopaOk) return code;
  liste.append(std::move(block));
  return kVopaOk;
}

// Registers every alias the reader found as the private identifier of its field.
void registerAliases(const IXUDaten& aliasDaten, IXUDaten& block) {
  IXUEErklDaten* erklDaten = nullptr;
  try {
    erklDaten = &dynamic_cast<IXUEErklDaten&>(block);
  } catch (const std::bad_cast&) {
    writeLog(kLogError, "Nutzdaten liegen nicht im erwartetem Typ vor.");
    return;
  }
  for (auto it = aliasDaten.createIterator(); it->hasNext(); it->next()) {
    erklDaten->registerPrivateKennnummer(*it->getIdentifier(), it->getWert());
  }
}

}  // namespace

iface::ResultCode readNutzdaten(iface::IHostContext* context, iface::ITransfer& transfer,
                                const kalvorrules_54_0::IXMLReader* reader, bool declarationMode) {
  const TraceScope trace(kLogInfo, traceName(kLogInfo, "vopa::ixu2::readNutzdaten"));
  const XmlQuery query = buildQuery();
  writeLog(kLogInfo, "Lese DatenTeil...");
  const std::string_view document = transfer.getDocument();
  XmlResultSet result =
      util::xml::queryXml(document.data(), document.size(), query, "", nullptr, "UTF-8");
  if (result.hasError()) {
    writeLog(kLogError, "Fehler beim Lesen der XML-Daten: " + result.getErrorMessage());
    return kVopaIoParseFehler;
  }
  std::string_view datenTeil;
  if (!result.getRawValue(kDatenTeilRequest, datenTeil)) {
    writeLog(kLogError, "Keinen DatenTeil in den XML-Daten gefunden");
    return kVopaIoDatenTeilNotFound;
  }
  transfer.setDatenTeil(datenTeil.data(), datenTeil.size());
  const xmllimits::NameTablesAtEnd scannedTables = result.scannedTables();
  // Each block's first-pass records go once it is read: for a transfer of many blocks they take
  // about half the room of the blocks' values.
  std::vector<XmlResultSet> blockSets = std::move(result).takeResultSets(kBlockRequest);
  if (blockSets.empty()) {
    writeLog(kLogError, "Kein Nutzdatenblock in den XML-Daten gefunden");
    return kVopaIoParseFehler;
  }
  const std::unique_ptr<iface::IProgressSink> sink = createProgressSink(context);
  auto liste = std::make_unique<IXUNutzdatenListe>();
  // The blocks are read one after the other on this thread: one parser serves them all. Each is
  // cut from the document the first pass's scan let pass.
  const kalvorrules_54_0::QXMLParserSession parserSession(true, scannedTables);
  BlockReadReuse reuse;
  reuse.unusable.allowFor(document.size());
  const std::size_t n = blockSets.size();
  for (std::size_t i = 0; i < n; ++i) {
    const iface::ResultCode code =
        readBlock(context, blockSets[i], i, reader, declarationMode, sink.get(), n, *liste, reuse);
    blockSets[i] = XmlResultSet();
    if (code != kVopaOk) return code;
  }
  transfer.setNutzdaten(std::move(liste));
  reportProgress(sink.get(), iface::kProgressReading, n, n);
  return kVopaOk;
}

BlockReadTargets::BlockReadTargets(IXUDaten& block, IXUDatenCollectorReuse* reuse)
    : daten(block, reuse) {
  targets.steuerung = &steuerung;
  targets.daten = &daten;
  targets.zusatzDaten = &zusatzDaten;
  targets.aliasDaten = &aliasDaten;
  targets.rabeDaten = &rabeDaten;
}

iface::ResultCode readXml(iface::IHostContext* context, const char* start, std::size_t length,
                          std::size_t blockNumber, const kalvorrules_54_0::IXMLReader& reader,
                          IXUDaten& block, bool declarationMode, BlockReadReuse* reuse) {
  const TraceScope trace(kLogProgress, traceName(kLogProgress, "vopa::ixu2::readXml"));
  writeLog(kLogProgress, "nutzdatenIdx=" + std::to_string(blockNumber));
  std::string eigenerText;
  std::string& text = reuse != nullptr ? reuse->text : eigenerText;
  text.assign(start, length);
  BlockReadTargets read(block, reuse != nullptr ? &reuse->daten : nullptr);
  // The datasets' blocks carry about one value per 80 bytes of text: room for that many spares
  // the collection its growing copies.
  read.daten.reserve(length / 64 + 8);
  std::vector<kalvorrules_54_0::QXMLModelError> fehler;
  std::size_t weitereFehler = 0;
  read.targets.unlistedErrors = &weitereFehler;
  kalvorrules_54_0::QXMLUnusableValues eigeneZaehlung;
  eigeneZaehlung.allowFor(length);
  read.targets.unusable = reuse != nullptr ? &reuse->unusable : &eigeneZaehlung;
  IxuLoggerAdapter logger(context);
  writeLog(kLogProgress, "Beginne einlesen XML...");
  try {
    reader.read(text, &read.targets, &logger, &fehler);
    read.daten.flush();
    block.setZusatzDaten(read.zusatzDaten);
    if (declarationMode) {
      block.setRabeDaten(read.rabeDaten);
      registerAliases(read.aliasDaten, block);
    }
    block.setAnhaengeVersion(read.steuerung.getAnhaengeVersion());
    writeLog(kLogProgress, "Ende einlesen XML.");
  } catch (const kalvorrules_54_0::UnusableValuesBeyondBound&) {
    // Nothing of the block is used: the transfer is refused.
    writeLog(kLogError, "Mit dem Nutzdatenblock \"" + block.getNutzdatenTicket() +
                            "\" hat die Lieferung mehr als die erlaubten " +
                            std::to_string(read.targets.unusable->bound) +
                            " Werte von Feldern, zu denen es keine Meta-Informationen gibt");
    return kVopaGlobalDatensatzZuGross;
  } catch (const kalvorrules_54_0::XMLException& e) {
    // The block keeps what was read before the failure.
    read.daten.flush();
    writeLog(kLogError, std::string("XMLException aufgetreten, Nachricht: ") + e.what());
    return kVopaIoParseFehler;
  } catch (const std::runtime_error& e) {
    read.daten.flush();
    writeLog(kLogError, std::string("Laufzeitfehler aufgetreten, Nachricht: ") + e.what());
    return kVopaGlobalUnknown;
  }
  block.setNutzdatenVersion(read.steuerung.getVersion());
  block.setArt(read.steuerung.getArt());
  if (!fehler.empty()) {
    writeLog(kLogError, "Das Einlesen durch den IXU-Reader hat " +
                            std::to_string(fehler.size() + weitereFehler) + " Fehler geliefert: ");
    for (const auto& f : fehler) {
      writeLog(kLogError, "Einlesefehler: Code " + f.code + "; Text \"" + f.text + "\"");
    }
    if (weitereFehler != 0) {
      writeLog(kLogError,
               "Einlesefehler: " + std::to_string(weitereFehler) + " weitere nicht aufgefuehrt");
    }
    return kVopaIoParseFehler;
  }
  return kVopaOk;
}

}  // namespace vopa::ixu2
