#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace vopa::ixu2 {

// The naming rule of the PDF files of one print run: the file name of a block's PDF for its
// Nutzdatenticket. An empty name means that none can be given; the callers refuse the block.
class IPdfIdentifier {
 public:
  virtual std::string getPdfName(const std::string& ticket) const = 0;
  virtual ~IPdfIdentifier() = default;
};

// The characters a file name may not hold.
inline constexpr std::string_view kFileNameReservedChars = "<>?\":|\\/*";

// Whether a ticket may become part of a file name: no control character (NUL and the C1 ones
// among them), no line separator or direction mark, none of the characters <>?":|\/* and no
// "..", so that the name stays in the directory the request names.
bool isTicketUsableInFileName(const std::string& ticket);

// The file a PDF name ends up as: "\" are folders and ".pdf" is added when the name lacks it
// (in any case), as the host's print engine does. Two blocks whose names give the same file
// would have the second PDF replace the first.
std::string pdfFileName(const std::string& pdfName);

// The requested PDF name unchanged; the ticket is not part of it.
class FilenamePdfIdentifier final : public IPdfIdentifier {
 public:
  explicit FilenamePdfIdentifier(std::string pdfName) : pdfName_(std::move(pdfName)) {}
  std::string getPdfName(const std::string& ticket) const override;

 private:
  std::string pdfName_;
};

// One PDF per block. The requested pattern is taken as a Windows path ("/" becomes "\"): every
// "%t" replaced by the ticket, or without "%t" "_" and the ticket put between stem and
// extension. "" for a ticket not usable in a file name.
class SammeldatenPdfIdentifier : public IPdfIdentifier {
 public:
  explicit SammeldatenPdfIdentifier(std::string pdfName) : pdfName_(std::move(pdfName)) {}
  std::string getPdfName(const std::string& ticket) const override;

 protected:
  // The pattern with the ticket put in, the ticket already found usable.
  std::string withTicket(const std::string& ticket) const;

 private:
  std::string pdfName_;
};

// As SammeldatenPdfIdentifier after converting the ticket with utf8ToAnsi.
class SammeldatenTh11PdfIdentifier final : public SammeldatenPdfIdentifier {
 public:
  using SammeldatenPdfIdentifier::SammeldatenPdfIdentifier;
  std::string getPdfName(const std::string& ticket) const override;
};

// The ticket itself, "Uebertragungsprotokoll" for an empty one; "" for a ticket not usable in a
// file name.
class NutzdatenTicketPdfIdentifier final : public IPdfIdentifier {
 public:
  std::string getPdfName(const std::string& ticket) const override;
};

// The naming of a request: by ticket when asked, else per block for several blocks (in the
// header-version "11" form under that version), else the requested name unchanged.
std::unique_ptr<IPdfIdentifier> createPdfIdentifier(const std::string& pdfName,
                                                    bool nachTicketBenannt, bool mehrereBloecke,
                                                    bool transferHeaderVersion11);

}  // namespace vopa::ixu2
