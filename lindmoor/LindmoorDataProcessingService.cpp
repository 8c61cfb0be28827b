/*
 * Carries a transfer through reading, processing, printing and the writing of XML with embedded
 * PDFs. The operations run their body inside answerServiceCall with a message prefix of their own.
 * Reading has to come first for the transformation, which expects the transfer to hold the list of
 * data blocks. That path prints block by block, encodes each PDF in base64 and appends the block
 * to one growing document, which the transfer receives at the end.
 */
#include "lindmoor/LindmoorDataProcessingService.h"

#include <boost/any.hpp>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "comp/vopaixu2/data/IXUNutzdatenListe.h"
#include "comp/vopaixu2/frame/Logger.h"
#include "comp/vopaixu2/frame/ProgressSink.h"
#include "comp/vopaixu2/frame/ResultCodes.h"
#include "comp/vopaixu2/print/PrintUtils.h"
#include "comp/vopaixu2/services/NutzdatenblockWriter.h"
#include "comp/vopaixu2/services/ProcessingContext.h"
#include "comp/vopaixu2/services/ReadNutzdaten.h"
#include "comp/vopaixu2/services/ServiceCall.h"
#include "host/iface/ILogger.h"
#include "kalvorrules/base/IMetaDatenartVZApp.h"
#include "kalvorrules/qxml/IXMLReader.h"
#include "lindmoor/LindmoorPrintSupport.h"
#include "lindmoor/LindmoorProcessingSteps.h"
#include "util/Base64.h"
#include "util/ErrorCodeName.h"

namespace vopa::lindmoor {

namespace {

namespace iface = plugin2::iface;
using iface::kLogError;
using iface::kLogProgress;

// The PDF bytes in base64 without line breaks.
std::string encodePdf(const std::vector<unsigned char>& pdf) {
  // Sized up front because the encoder writes into existing storage; the 0 here and in the call
  // below must agree, or length and output would not match.
  std::string text(util::base64EncodedLength(pdf.size(), 0), '\0');
  // For an empty PDF there is nothing to encode, and data() of an empty vector may be null.
  if (!pdf.empty()) util::base64Encode(text.data(), pdf.data(), pdf.size(), 0);
  return text;
}

// Switches the request's print flag off for one block's print and puts it back however the print
// ends, so that later operations on the transfer see the flag the host set.
class PrintFlagOff final {
 public:
  // druck_ takes the old value in the initialiser list, before the body overwrites the flag.
  explicit PrintFlagOff(iface::IRequestFlags& request)
      : request_(request), druck_(request.isDruck()) {
    request_.setDruck(false);
  }
  // A copy would restore the flag a second time, possibly in the middle of another block's print.
  PrintFlagOff(const PrintFlagOff&) = delete;
  PrintFlagOff& operator=(const PrintFlagOff&) = delete;
  // Runs on normal exit and while an exception unwinds, so no path out of the scope leaves the
  // flag off.
  ~PrintFlagOff() { request_.setDruck(druck_); }

 private:
  // A reference, because the change must reach the transfer's own flags.
  iface::IRequestFlags& request_;
  bool druck_;
};

}  // namespace

// Template bytes and a given print support are kept as pointers and used by later calls, so both
// must outlive the service. Without a print support the shared LindmoorPrintSupport instance is
// used.
LindmoorDataProcessingService::LindmoorDataProcessingService(
    kalvorrules_54_0::IXRValidator& validator, const unsigned char* templateData,
    std::uint32_t templateCompressedSize, std::uint32_t templateInflatedSize,
    const ixu2::PropertyList& properties, iface::IHostContext* context,
    std::uint64_t compressedSizeLimit, const ixu2::IPrintSupport* printSupport)
    : KalvorDataProcessingService(properties, context),
      validator_(validator),
      templateData_(templateData),
      templateCompressedSize_(templateCompressedSize),
      templateInflatedSize_(templateInflatedSize),
      compressedSizeLimit_(compressedSizeLimit),
      printSupport_(printSupport != nullptr ? printSupport : &LindmoorPrintSupport::instance()) {}

LindmoorDataProcessingService::~LindmoorDataProcessingService() = default;

iface::ResultCode LindmoorDataProcessingService::readNutzdaten(iface::ITransfer& transfer) {
  return ixu2::answerServiceCall(
      "Unerwarteter Fehler in LindmoorDataProcessingService::readNutzdaten(): ", [&] {
        // This form of any_cast throws bad_any_cast unless the stored type matches exactly, const
        // included; whoever stores "XMLReader" must use this very pointer type.
        const auto* reader = boost::any_cast<const kalvorrules_54_0::IXMLReader*>(
            validator_.getMetaDatenartVZApp()->getWert("XMLReader"));
        const iface::ResultCode code = ixu2::readNutzdaten(getContext(), transfer, reader, false);
        // Adds a general line to the log; the caller still gets the original code.
        if (code != ixu2::kVopaOk) ixu2::writeLog(kLogError, "Fehler beim Einlesen der Nutzdaten");
        return code;
      });
}

iface::ResultCode LindmoorDataProcessingService::notSupported() {
  return ixu2::kVopaGlobalFunktionNichtUnterstuetzt;
}

iface::ResultCode LindmoorDataProcessingService::process(iface::ITransfer& transfer,
                                                         iface::IDefdaten& definitions,
                                                         iface::IResultList& results) {
  return ixu2::answerServiceCall(
      "Unerwarteter Fehler in LindmoorDataProcessingService::process(): ", [&] {
        // Steps and context are built anew for each call, so nothing they hold carries over from
        // one transfer to the next.
        LindmoorProcessingSteps steps(validator_, transfer.getRequestFlags(), compressedSizeLimit_,
                                      getDataProcessingInfo());
        ixu2::ProcessingContext context(getContext(), definitions);
        return steps.run(transfer, context, results);
      });
}

iface::ResultCode LindmoorDataProcessingService::print(iface::ITransfer& transfer,
                                                       iface::IPrintParameters* printValue,
                                                       iface::IPrinter& printer) {
  return ixu2::answerServiceCall(ixu2::kPrintExceptionPrefix, [&] {
    const std::string pageDescription = getPageDescription();
    // Held in a local for the whole call, since createPdfs only receives a reference to the
    // factory.
    const auto factory = printSupport_->createObjectFactory(ixu2::PrintClassSet::kPrint);
    return printSupport_->createPdfs(getContext(), transfer, printer, *factory, printValue,
                                     getDataProcessingInfo().getProperties(), pageDescription,
                                     validator_, false, false);
  });
}

// Differs from print in the class set the factory is made for and in the result: the PDFs end up
// inside the XML of the transfer.
iface::ResultCode LindmoorDataProcessingService::transformNutzdaten(
    iface::ITransfer& transfer, iface::IPrintParameters* printValue, iface::IPrinter& printer) {
  return ixu2::answerServiceCall(ixu2::kPrintExceptionPrefix, [&] {
    const std::string pageDescription = getPageDescription();
    const auto factory = printSupport_->createObjectFactory(ixu2::PrintClassSet::kTransform);
    return printAndWriteBlocks(transfer, printValue, printer, *factory, pageDescription);
  });
}

std::string LindmoorDataProcessingService::getPageDescription() {
  std::string description;
  // A failure leaves whatever was delivered; the print engine reports what it cannot use.
  printSupport_->getPageDescription(getContext(), templateData_, templateCompressedSize_,
                                    templateInflatedSize_, description);
  return description;
}

namespace {

// Room for the blocks still to come, judged by those written: the document, each block's PDF
// in it, is many times the transfer, and a string that doubles holds its old and its new
// storage at once while it moves. Blocks mostly are of one size, so one move mostly suffices;
// room not written to costs no memory.
void reserveForAll(std::string& output, std::size_t written, std::size_t blocks) {
  // Does nothing after the last block or while the spare room still holds one block of average
  // size. The first test also keeps the sizes of a finished document untouched; written must be at
  // least 1 because of the division.
  if (written >= blocks || output.capacity() - output.size() >= output.size() / written) return;
  // Example: after 1 of 10 blocks with 1,000,000 bytes this gives 10,000,000, and the sixteenth
  // added below makes it 10,625,000. That margin absorbs blocks somewhat larger than the average
  // and the remainder lost in the division.
  const std::size_t projected = output.size() / written * blocks;
  output.reserve(projected + projected / 16);
}

}  // namespace

iface::ResultCode LindmoorDataProcessingService::printAndWriteBlocks(
    iface::ITransfer& transfer, iface::IPrintParameters* printValue, iface::IPrinter& printer,
    print2::ObjectFactory& factory, const std::string& pageDescription) {
  // The cast gives null both for missing data and for data of another kind, so one test covers the
  // two.
  auto* liste = dynamic_cast<ixu2::IXUNutzdatenListe*>(transfer.getNutzdaten());
  if (liste == nullptr || liste->size() == 0) {
    ixu2::writeLog(kLogError,
                   "Inkonsistenter Zustand: Nutzdaten liegen nicht im erwarteten Format vor");
    return ixu2::kVopaGlobalIllegalState;
  }
  const std::size_t n = liste->size();
  std::string output;
  const std::unique_ptr<iface::IProgressSink> sink = ixu2::createProgressSink(getContext());
  // Looked up before the loop, so that a missing writer is noticed before any block is printed.
  const kalvorrules_54_0::IXMLWriter* writer =
      ixu2::getXmlWriter(*validator_.getMetaDatenartVZApp());
  if (writer == nullptr) {
    ixu2::writeLog(kLogError, "XML-Writer konnte nicht gefunden werden");
    return ixu2::kVopaGlobalInternerFehler;
  }
  const ixu2::PropertyList& properties = getDataProcessingInfo().getProperties();
  iface::IRequestFlags& request = transfer.getRequestFlags();
  iface::ResultCode printCode = ixu2::kVopaOk;
  for (std::size_t i = 0; i < n; ++i) {
    // Reports the blocks finished so far: 0 of n before the first one, n of n after the loop.
    ixu2::reportProgress(sink.get(), iface::kProgressWriting, i, n);
    ixu2::IXUDaten& block = liste->at(i);
    // New for each block, so no bytes of the previous PDF can get into this one.
    std::vector<unsigned char> pdf;
    {
      // Lives only in this inner scope: the flag has its old value again before the block is
      // written as XML.
      const PrintFlagOff printFlagOff(request);
      // Builds the view only when printBlock calls it. It captures by reference and is thus valid
      // only within this pass; the request it hands on already has the print flag off.
      const auto makeView = [&] {
        return printSupport_->createPrintDaten(block, i, n, validator_, request, "", printValue);
      };
      printCode = ixu2::PrintUtils::printBlock(i, makeView, transfer, printer, factory, properties,
                                               pageDescription, n > 1, &pdf, false);
    }
    if (printCode != ixu2::kVopaOk) break;
    // Appends to output, which already holds the earlier blocks, so the order of the list is the
    // order in the document.
    const iface::ResultCode code = ixu2::writeNutzdatenblock(
        getContext(), *writer, block, output, false, encodePdf(pdf), ixu2::makeXmlWriterModus());
    // Leaves before setTransformedXml, so a failed write hands no partial document to the
    // transfer.
    if (code != ixu2::kVopaOk) return code;
    // i + 1 is the number of blocks written, which is never 0 here.
    reserveForAll(output, i + 1, n);
  }
  ixu2::reportProgress(sink.get(), iface::kProgressWriting, n, n);
  transfer.setTransformedXml(std::move(output));
  return printCode;
}

}  // namespace vopa::lindmoor
