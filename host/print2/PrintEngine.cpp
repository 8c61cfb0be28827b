/*
 * Turns one data block into a PDF in three steps: parse the template, lay the block out, render
 * the document. The first failing step ends the call; its exception type decides the result code,
 * and the detail goes to the log. The finished bytes go either into the caller's buffer or to a
 * file. Paths written and the latest failed write stay in the object across calls.
 */
#include "host/print2/PrintEngine.h"

#include <cstdint>
#include <utility>

#include "host/print2/EngineLog.h"
#include "host/print2/PdfRenderer.h"
#include "host/print2/PrintDriver.h"
#include "host/print2/PrintException.h"
#include "host/print2/PrintNames.h"
#include "host/print2/PrintTemplate.h"

namespace vopa::print2 {
namespace {

namespace iface = plugin2::iface;

// Expands the code table into one constant per entry, of which this file uses a few; hence
// maybe_unused.
#define LM_RESULT_CODE(number, name, constant, meaning) \
  [[maybe_unused]] constexpr std::int32_t constant = number;
#include "util/ResultCodes.def"
#undef LM_RESULT_CODE

constexpr int kLogError = 4;

}  // namespace

PrintEngine::PrintEngine(std::string outputDirectory) : targets_(std::move(outputDirectory)) {}

PrintEngine::PrintEngine(PdfTargets targets) : targets_(std::move(targets)) {}

iface::ResultCode PrintEngine::print(iface::ITransfer& transfer, iface::IPrintDaten& daten,
                                     ObjectFactory& factory, const iface::PropertyList&,
                                     const std::string& pageDescription, bool,
                                     std::vector<unsigned char>* pdf, bool) {
  PrintTemplate printTemplate;
  try {
    printTemplate = parsePrintTemplate(pageDescription);
  } catch (const TemplateError& e) {
    logEngine(kLogError, e.what());
    return kVopaPrintInitialisierungFehlerhaft;
  }
  const std::int32_t mode =
      transfer.getRequestFlags().isVorschau() ? kPrintModePreview : kPrintModeLive;
  PrintDocument document;
  try {
    document = layOutBlock(printTemplate, daten, factory, mode);
  } catch (const PrintException& e) {
    logEngine(kLogError, "Druck abgebrochen: " + e.getMessage() + " (" + e.getSourceFile() + ":" +
                             std::to_string(e.getLine()) + ")");
    return kVopaPrintAbbruchGenerierung;
  }
  std::vector<unsigned char> bytes;
  try {
    bytes = renderPdf(document);
  } catch (const RenderError& e) {
    logEngine(kLogError, e.what());
    return kVopaPrintInternerFehler;
  }
  // With a buffer the block's PDF name is never asked for, so a block without one still succeeds,
  // and written_ stays as it was.
  if (pdf != nullptr) {
    *pdf = std::move(bytes);
    return kVopaOk;
  }
  const std::string name = daten.getPdfName();
  if (name.empty()) {
    logEngine(kLogError, "Kein Dateiname fuer das PDF des Nutzdatenblocks angegeben");
    return kVopaPrintUngueltigerDateiPfad;
  }
  const PdfTargets::Target target = targets_.of(name);
  // An empty reason means success. A later failure replaces failedWrite_, while a later success
  // leaves it standing.
  if (std::string why = targets_.write(target, bytes); !why.empty()) {
    logEngine(kLogError, "PDF-Datei kann nicht geschrieben werden: " + target.path);
    failedWrite_ = {target.path, std::move(why)};
    return kVopaPrintUngueltigerDateiPfad;
  }
  written_.push_back(target.path);
  return kVopaOk;
}

}  // namespace vopa::print2
