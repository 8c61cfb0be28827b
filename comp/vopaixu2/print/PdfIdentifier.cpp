#include "comp/vopaixu2/print/PdfIdentifier.h"

#include "comp/vopaixu2/print/AnsiText.h"
#include "util/FilePath.h"
#include "util/StringUtil.h"

namespace vopa::ixu2 {
bool isTicketUsableInFileName(const std::string& ticket) {
  for (const char c : ticket) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F || kFileNameReservedChars.find(c) != std::string_view::npos) {
      return false;
    }
  }
  return ticket.find("..") == std::string::npos;
}

std::string FilenamePdfIdentifier::getPdfName(const std::string& /*ticket*/) const {
  return pdfName_;
}

std::string SammeldatenPdfIdentifier::getPdfName(const std::string& ticket) const {
  if (!isTicketUsableInFileName(ticket)) return {};
  const util::FilePath pattern(pdfName_);
  if (pattern.string().find("%t") != std::string::npos) {
    return util::replaceAll(pattern.string(), "%t", ticket);
  }
  util::FilePath directory;
  util::FilePath stem;
  util::FilePath extension;
  pattern.split(directory, stem, extension);
  return (directory / (stem + "_" + ticket + extension)).string();
}

std::string SammeldatenTh11PdfIdentifier::getPdfName(const std::string& ticket) const {
  return SammeldatenPdfIdentifier::getPdfName(utf8ToAnsi(ticket));
}

std::string NutzdatenTicketPdfIdentifier::getPdfName(const std::string& ticket) const {
  if (ticket.empty()) return "Uebertragungsprotokoll";
  return isTicketUsableInFileName(ticket) ? ticket : std::string();
}

std::unique_ptr<IPdfIdentifier> createPdfIdentifier(const std::string& pdfName,
                                                    bool nachTicketBenannt, bool mehrereBloecke,
                                                    bool transferHeaderVersion11) {
  if (nachTicketBenannt) return std::make_unique<NutzdatenTicketPdfIdentifier>();
  if (!mehrereBloecke) return std::make_unique<FilenamePdfIdentifier>(pdfName);
  if (transferHeaderVersion11) return std::make_unique<SammeldatenTh11PdfIdentifier>(pdfName);
  return std::make_unique<SammeldatenPdfIdentifier>(pdfName);
}

}  // namespace vopa::ixu2
