#include "comp/vopaixu2/services/NutzdatenblockWriter.h"

#include <boost/any.hpp>
#include <exception>
#include <memory>
#include <new>

#include "comp/vopaixu2/adapters/IxuLoggerAdapter.h"
#include "comp/vopaixu2/frame/Logger.h"
#include "comp/vopaixu2/frame/ProgressSink.h"
#include "comp/vopaixu2/frame/ResultCodes.h"
#include "comp/vopaixu2/frame/SchemaNamespaces.h"
#include "host/iface/ILogger.h"
#include "kalvorrules/qxml/XMLException.h"
#include "util/xml/XmlStreamWriter.h"

namespace vopa::ixu2 {

namespace iface = plugin2::iface;

std::string getKalvorXmlNamespace() { return std::string(kTransferNamespace); }

const kalvorrules_54_0::IXMLWriter* getXmlWriter(const kalvorrules_54_0::IMetaDatenartVZApp& meta) {
  try {
    return boost::any_cast<const kalvorrules_54_0::IXMLWriter*>(meta.getWert("XMLWriter"));
  } catch (const boost::bad_any_cast&) {
    return nullptr;
  }
}

kalvorrules_54_0::XMLWriterModus makeXmlWriterModus() {
  kalvorrules_54_0::XMLWriterModus modus;
  modus.vorsatz.clear();
  modus.sonderzeichenErsetzen = true;
  return modus;
}

iface::ResultCode writeNutzdatenblock(iface::IHostContext* context,
                                      const kalvorrules_54_0::IXMLWriter& writer,
                                      const IXUDaten& block, std::string& output, bool rabe,
                                      const std::string& pdf,
                                      const kalvorrules_54_0::XMLWriterModus& modus) {
  const std::string ns = getKalvorXmlNamespace();
  util::xml::XmlStreamWriter xml(output, "UTF-8", true);
  xml.setDefaultNamespace(ns);
  xml.setDefaultNamespaceDeclared(true);
  xml.writeStartElement(ns, "Nutzdatenblock");
  block.writeNutzdatenHeader(xml, "");
  xml.writeStartElement("Nutzdaten");
  IxuLoggerAdapter logger(context);
  std::string nutzdaten;
  try {
    nutzdaten = writer.write(&block, &block.getZusatzDaten(),
                             rabe ? &block.getRabeDaten() : nullptr, &modus, &logger);
  } catch (const kalvorrules_54_0::XMLException& e) {
    writeLog(iface::kLogError, std::string("Fehler beim Erstellen der Nutzdaten: ") + e.what());
    return kVopaGlobalInternerFehler;
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const std::exception& e) {
    // The dataset writer also refuses data with standard errors (gaps, unknown fields, wrong
    // metadata values); none of them may reach the host.
    writeLog(iface::kLogError, std::string("Fehler beim Erstellen der Nutzdaten: ") + e.what());
    return kVopaGlobalInternerFehler;
  }
  xml.writeRaw(nutzdaten);
  if (!pdf.empty()) xml.writeTextElement(ns, "Pdf", pdf);
  xml.writeEndDocument();
  return kVopaOk;
}

iface::ResultCode writeNutzdatenListe(iface::IHostContext* context,
                                      const kalvorrules_54_0::IMetaDatenartVZApp& meta,
                                      const IXUNutzdatenListe& liste, std::string& output,
                                      bool rabe) {
  output.clear();
  if (liste.size() == 0) {
    writeLog(iface::kLogError,
             "Inkonsistenter Zustand: Nutzdaten liegen nicht im erwarteten Format vor");
    return kVopaGlobalIllegalState;
  }
  const std::unique_ptr<iface::IProgressSink> sink = createProgressSink(context);
  const kalvorrules_54_0::IXMLWriter* writer = getXmlWriter(meta);
  if (writer == nullptr) {
    writeLog(iface::kLogError, "XML-Writer konnte nicht gefunden werden");
    return kVopaGlobalInternerFehler;
  }
  const std::size_t n = liste.size();
  for (std::size_t i = 0; i < n; ++i) {
    reportProgress(sink.get(), iface::kProgressWriting, i, n);
    const kalvorrules_54_0::XMLWriterModus modus = makeXmlWriterModus();
    const iface::ResultCode code =
        writeNutzdatenblock(context, *writer, liste.at(i), output, rabe, "", modus);
    if (code != kVopaOk) return code;
  }
  reportProgress(sink.get(), iface::kProgressWriting, n, n);
  return kVopaOk;
}

}  // namespace vopa::ixu2
