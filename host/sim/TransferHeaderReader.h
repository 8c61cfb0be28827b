#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/sim/HostSimApi.h"
#include "host/sim/RequestFlags.h"

namespace vopa::hostsim {

// What the host reads of a transfer document before it calls the plug-in.
struct TransferHeaderReading {
  bool wellFormed = false;  // the document parsed as XML
  std::string fehler;       // the parser's message when it did not
  TransferHeaderData header;
};

// Reads Kalvor/TransferHeader (attribute version; DatenArt, HerstellerID, Testmerker,
// Zeitstempel, HashCode, Versandart, Signiert) by local names. Missing parts stay empty. Needs
// Xerces initialised; never throws for bad input.
LINDMOOR_HOSTSIM_API TransferHeaderReading readTransferHeader(std::string_view document);

// The Nutzdatentickets of Kalvor/DatenTeil/Nutzdatenblock, each block's first
// NutzdatenHeader/NutzdatenTicket ("" for a block without), in document order; none for a
// document that does not read. Needs Xerces initialised; never throws for bad input.
LINDMOOR_HOSTSIM_API std::vector<std::string> readNutzdatenTickets(std::string_view document);

}  // namespace vopa::hostsim
