#include "comp/vopaixu2/print/PdfIdentifier.h"

#include <cctype>

#include "comp/vopaixu2/print/AnsiText.h"
#include "util/FilePath.h"
#include "util/StringUtil.h"

namespace vopa::ixu2 {
namespace {

// Whether the UTF-8 sequence at `at` is a C1 control character (U+0080..U+009F, U+0085 the
// line break among them), a line or paragraph separator (U+2028, U+2029) or a direction mark
// or embedding (U+200E, U+200F, U+202A..U+202E, U+2066..U+2069): invisible in a file list, they
// would let two names look alike or a name read in another order than it sorts.
bool isInvisibleControl(const std::string& text, std::size_t at) {
  const auto byte = [&](std::size_t i) {
    return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0;
  };
  if (byte(0) == 0xC2) return byte(1) >= 0x80 && byte(1) <= 0x9F;
  if (byte(0) != 0xE2) return false;
  if (byte(1) == 0x80) {
    return byte(2) == 0x8E || byte(2) == 0x8F || (byte(2) >= 0xA8 && byte(2) <= 0xAE);
  }
  return byte(1) == 0x81 && byte(2) >= 0xA6 && byte(2) <= 0xA9;
}

}  // namespace

bool isTicketUsableInFileName(const std::string& ticket) {
  for (std::size_t at = 0; at < ticket.size(); ++at) {
    const char c = ticket[at];
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F || kFileNameReservedChars.find(c) != std::string_view::npos ||
        isInvisibleControl(ticket, at)) {
      return false;
    }
  }
  return ticket.find("..") == std::string::npos;
}

std::string pdfFileName(const std::string& pdfName) {
  std::string file = pdfName;
  for (char& c : file) c = c == '\\' ? '/' : c;
  std::string extension = file.size() >= 4 ? file.substr(file.size() - 4) : "";
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return extension == ".pdf" ? file : file + ".pdf";
}

std::string FilenamePdfIdentifier::getPdfName(const std::string& /*ticket*/) const {
  return pdfName_;
}

std::string SammeldatenPdfIdentifier::getPdfName(const std::string& ticket) const {
  return isTicketUsableInFileName(ticket) ? withTicket(ticket) : std::string();
}

std::string SammeldatenPdfIdentifier::withTicket(const std::string& ticket) const {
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
  // Checked before the conversion: the code page's bytes are no longer UTF-8, and the
  // conversion puts "_" for what it lacks, never a character of a path.
  return isTicketUsableInFileName(ticket) ? withTicket(utf8ToAnsi(ticket)) : std::string();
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
