#pragma once

#include <string>
#include <vector>

#include "host/print2/Print2Api.h"

namespace vopa::print2 {

// Where the PDFs of one print go, decided in this one place: the name the plug-in is handed, the
// file each block's PDF name stands for, whether that file may be written, and the writing. A
// PDF lies in the output folder, under a name of one level, and is never the transfer file. The
// checks touch nothing at a PDF's name; the write replaces what stands there only once the new
// PDF is whole.
class VOPA_PRINT2_API PdfTargets final {
 public:
  // folder: the output folder as the user wrote it ("" the working one); transfer: the
  // transfer file's path ("" when there is none to keep); folderDescriptor: the output folder
  // as the run opened and holds it (MadeFolders), borrowed, or -1. Given one, every look at a
  // PDF's name and every step of a write goes through it, so that the PDF lands in the folder
  // checked or nowhere, whatever is moved or linked at the folder's path meanwhile; else they
  // go by path.
  explicit PdfTargets(std::string folder = "", std::string transfer = "",
                      int folderDescriptor = -1);

  // The PDF name the plug-in is handed: `pdfName`, else the transfer file's name, with ".pdf"
  // where it lacks, in the folder.
  std::string requestedName(const std::string& pdfName) const;

  // A block's PDF: the file it is written to, and why it is not written when it may not be.
  struct Target {
    std::string path;
    std::string name;         // the file's name in the folder
    std::string refusal;      // "" when the path lies where a PDF may go
    bool isTransfer = false;  // refused as the transfer file
  };

  // The file of a PDF name as the plug-in gives it: backslashes are folders, ".pdf" is added
  // where it lacks, a bare name goes into the folder. A path outside the folder (a name with
  // "..", a folder part of its own) or at the transfer file is refused.
  Target of(const std::string& pdfName) const;

  // Why no PDF can be written at the target, as the host's reason line says it; "" when it may
  // be. Asks the system only: nothing at the name is made, opened or removed. A link at the
  // name is replaced, so the folder decides; a link that leads nowhere is refused, and so is a
  // FIFO, a device or a socket.
  std::string whyNotWritable(const Target& target) const;

  // Whether the name stands for an existing file a PDF would be written into (a link does not:
  // it is replaced).
  bool standsAt(const Target& target) const;

  // Writes the bytes to the target: to a new file beside it that takes its name when whole, or,
  // where the folder takes no new file but the PDF there may be written, into that PDF once
  // its size is reserved, with the ending signals held. Answers "" or the reason line; on a
  // failure what stood at the name stays byte for byte.
  std::string write(const Target& target, const std::vector<unsigned char>& bytes) const;

  const std::string& folder() const { return folder_; }

 private:
  // Where the system finds the target: its name in the folder held, else its path.
  struct Place {
    int folder;
    const char* name;
  };
  Place placeOf(const Target& target) const;
  std::string whyTheFolderTakesNoPdf() const;
  int syncFolder(const Target& target) const;

  std::string folder_;
  std::string transfer_;
  int held_;
};

// The name with the extension ".pdf" (in any case) kept, else added: the name a PDF is written
// under.
VOPA_PRINT2_API std::string withPdfExtension(std::string name);

// "cannot write the PDF '<path>': <why>", the host's reason line for one PDF.
VOPA_PRINT2_API std::string cannotWritePdf(const std::string& path, const std::string& why);

}  // namespace vopa::print2
