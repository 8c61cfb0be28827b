#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/sim/HostSimApi.h"
#include "host/sim/RequestFlags.h"

namespace vopa::hostsim {

// A DatenTeil of the transfer's Kalvor.
struct DatenTeilReading {
  std::string name;       // its qualified name as written
  std::int64_t line = 0;  // where the parser reports its start tag
  std::int64_t column = 0;
  // The namespace an element written into it without a prefix has to declare to be in the
  // DatenTeil's own namespace; "" where the default namespace in force there is that one.
  std::string undeclaredNamespace;
};

// What the host reads of a transfer document before it calls the plug-in.
struct TransferHeaderReading {
  bool wellFormed = false;  // the document parsed as XML
  std::string fehler;       // the parser's message when it did not
  TransferHeaderData header;
  // Kalvor's DatenTeil elements in document order, as far as the document reads, up to a second
  // one; none from readTransferHeader.
  std::vector<DatenTeilReading> datenTeile;
};

// Reads Kalvor/TransferHeader (attribute version; DatenArt, HerstellerID, Testmerker,
// Zeitstempel, HashCode, Versandart, Signiert) by local names. Missing parts stay empty. Needs
// Xerces initialised; never throws for bad input.
LINDMOOR_HOSTSIM_API TransferHeaderReading readTransferHeader(std::string_view document);

// readTransferHeader, and Kalvor's DatenTeil elements (by local names) with it: the parser reads
// on to the first, and then the markup tells of a second, or, in a text with a document type,
// whose entities may bring one, the parser reads on to it or to the end. A fault after the
// header leaves the header as readTransferHeader reads it and the data parts read before it:
// what the header does not hold is the plug-in's to judge. Needs Xerces initialised; never
// throws for bad input.
LINDMOOR_HOSTSIM_API TransferHeaderReading readTransferOutline(std::string_view document);

// The Nutzdatentickets of Kalvor/DatenTeil/Nutzdatenblock, each block's first
// NutzdatenHeader/NutzdatenTicket ("" for a block without), in document order; none for a
// document that does not read. Needs Xerces initialised; never throws for bad input.
LINDMOOR_HOSTSIM_API std::vector<std::string> readNutzdatenTickets(std::string_view document);

}  // namespace vopa::hostsim
