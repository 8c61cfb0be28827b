#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace vopa::ixu2 {

// The file name of a block's PDF for its Nutzdatenticket; an empty name means that none can be
// given.
class IPdfIdentifier {
 public:
  virtual std::string getFileName(const std::string& ticket) const = 0;
  virtual ~IPdfIdentifier() = default;
};

// The characters a file name may not hold.
inline constexpr std::string_view kFileNameReservedChars = "<>?\":|\\/*";

// Whether a ticket may become part of a file name: no control character, none of the characters
// <>?":|\/* and no "..", so that the name stays in the directory the request names.
bool isTicketUsableInFileName(const std::string& ticket);

// The requested PDF name unchanged.
class FilenamePdfIdentifier final : public IPdfIdentifier {
 public:
  explicit FilenamePdfIdentifier(std::string pdfName) : pdfName_(std::move(pdfName)) {}
  std::string getFileName(const std::string& ticket) const override;

 private:
  std::string pdfName_;
};

// One PDF per block: "%t" of the requested name replaced by the ticket, or "_" and the ticket
// inserted before the extension. "" for a ticket not usable in a file name.
class SammeldatenPdfIdentifier : public IPdfIdentifier {
 public:
  explicit SammeldatenPdfIdentifier(std::string pdfName) : pdfName_(std::move(pdfName)) {}
  std::string getFileName(const std::string& ticket) const override;

 private:
  std::string pdfName_;
};

// As SammeldatenPdfIdentifier after converting the ticket to the system code page, which is
// UTF-8 here, so the ticket stays as it is.
class SammeldatenTh11PdfIdentifier final : public SammeldatenPdfIdentifier {
 public:
  using SammeldatenPdfIdentifier::SammeldatenPdfIdentifier;
};

// The ticket itself, "Uebertragungsprotokoll" for an empty one; "" for a ticket not usable in a
// file name.
class NutzdatenTicketPdfIdentifier final : public IPdfIdentifier {
 public:
  std::string getFileName(const std::string& ticket) const override;
};

// The naming of a request: by ticket when asked, else per block for several blocks (in the
// header-version "11" form under that version), else the requested name.
std::unique_ptr<IPdfIdentifier> createPdfIdentifier(const std::string& pdfName,
                                                    bool nachTicketBenannt, bool mehrereBloecke,
                                                    bool transferHeaderVersion11);

}  // namespace vopa::ixu2
