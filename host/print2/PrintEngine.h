#pragma once

#include <string>
#include <vector>

#include "host/iface/IPrinter.h"
#include "host/print2/PdfTargets.h"
#include "host/print2/Print2Api.h"

namespace vopa::print2 {

// The host's print interface: reads the page description (docs/PRINT.md), lays the block out
// with the print classes of the factory and renders the PDF. A preview request prints in
// preview mode, any other in live mode.
class VOPA_PRINT2_API PrintEngine final : public plugin2::iface::IPrinter {
 public:
  // outputDirectory: where PDF names without a directory are written ("" the working one).
  explicit PrintEngine(std::string outputDirectory = "");
  // targets: where the PDFs go and how they are written.
  explicit PrintEngine(PdfTargets targets);

  // Answers 0, or: 610501007 for a page description that is no template, 610501010 when a print
  // class stops the print (PrintException), 610501001 when rendering fails, 610501004 when the
  // file cannot be written or the block names none. Other exceptions of the print classes pass.
  // A PDF is written to a file of its own in its folder first and takes its name when whole: a
  // failed write leaves what stood there.
  plugin2::iface::ResultCode print(plugin2::iface::ITransfer& transfer,
                                   plugin2::iface::IPrintDaten& daten, ObjectFactory& factory,
                                   const plugin2::iface::PropertyList& properties,
                                   const std::string& pageDescription, bool mehrereBloecke,
                                   std::vector<unsigned char>* pdf, bool abschluss) override;

  // The files written so far, in order.
  const std::vector<std::string>& writtenFiles() const { return written_; }

  // A PDF that could not be written and the host's reason line for it, which the log line does
  // not give; the path is "" while no write failed.
  struct FailedWrite {
    std::string path;
    std::string reason;
  };
  const FailedWrite& failedWrite() const { return failedWrite_; }

 private:
  PdfTargets targets_;
  std::vector<std::string> written_;
  FailedWrite failedWrite_;
};

}  // namespace vopa::print2
