#include "comp/vopaixu2/print/PdfIdentifier.h"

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

std::string FilenamePdfIdentifier::getFileName(const std::string& /*ticket*/) const {
  return pdfName_;
}

std::string SammeldatenPdfIdentifier::getFileName(const std::string& ticket) const {
  if (!isTicketUsableInFileName(ticket)) return {};
  if (pdfName_.find("%t") != std::string::npos) return util::replaceAll(pdfName_, "%t", ticket);
  const std::size_t nameStart = pdfName_.find_last_of("/\\") + 1;  // npos + 1 == 0
  const std::size_t dot = pdfName_.rfind('.');
  const std::size_t insertAt = dot == std::string::npos || dot < nameStart ? pdfName_.size() : dot;
  return pdfName_.substr(0, insertAt) + "_" + ticket + pdfName_.substr(insertAt);
}

std::string NutzdatenTicketPdfIdentifier::getFileName(const std::string& ticket) const {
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
