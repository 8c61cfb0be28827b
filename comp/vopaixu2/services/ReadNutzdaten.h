#pragma once

#include <cstddef>
#include <string>

#include "comp/vopaixu2/data/IXUDaten.h"
#include "comp/vopaixu2/data/IXURabeDaten.h"
#include "comp/vopaixu2/data/IxuSteuerungsInformation.h"
#include "host/iface/IHostContext.h"
#include "host/iface/ITransfer.h"
#include "host/iface/ResultCode.h"
#include "kalvorrules/qxml/IXMLReader.h"
#include "kalvorrules/qxml/QXMLReadTargets.h"
#include "kalvorrules/qxml/QXMLUnusableValues.h"

namespace vopa::ixu2 {

// What one read of a block's Nutzdaten fills: the block takes the leaf values (through daten,
// whose flush hands them over), the members the control data, additional data, aliases and RABE
// attributes, which the caller takes over. targets points into the members, so the set stays
// where it was made.
struct BlockReadTargets {
  // reuse: see IXUDatenCollector.
  explicit BlockReadTargets(IXUDaten& block, IXUDatenCollectorReuse* reuse = nullptr);
  BlockReadTargets(const BlockReadTargets&) = delete;
  BlockReadTargets& operator=(const BlockReadTargets&) = delete;

  IXUDatenCollector daten;
  IxuSteuerungsInformation steuerung;
  IXUDaten::ZusatzDaten zusatzDaten;
  IXUDaten aliasDaten{""};
  IXURabeDaten rabeDaten;
  kalvorrules_54_0::QXMLReadTargets targets{};
};

// What the reads of one transfer's blocks hand on from block to block: the collection of the
// values with their last order, the storage of the copy of the text, and the values no rule can
// use counted so far.
struct BlockReadReuse {
  IXUDatenCollectorReuse daten;
  std::string text;
  kalvorrules_54_0::QXMLUnusableValues unusable;
};

// Reads the transfer document into one block per Nutzdatenblock, each filled by the dataset's
// reader (may be null: then the first block fails with kVopaIoFehler), and hands the block list to
// the transfer. Declaration mode makes declaration blocks. Answers 0 or the code of the first
// failure, after which the transfer holds no list; the data part location is handed over
// before any block is read.
plugin2::iface::ResultCode readNutzdaten(plugin2::iface::IHostContext* context,
                                         plugin2::iface::ITransfer& transfer,
                                         const kalvorrules_54_0::IXMLReader* reader,
                                         bool declarationMode);

// Reads the raw text of one Nutzdaten element (start, length) into the block with the reader;
// blockNumber counts from 1 and is only logged. Answers 0, kVopaIoParseFehler for an unreadable
// text or reader errors, kVopaGlobalDatensatzZuGross where the values no rule can use, counted
// over the transfer's reads, go beyond their bound (QXMLUnusableValues), kVopaGlobalUnknown for
// any other runtime error; memory exhaustion propagates. reuse, when not null, carries what one
// read of a transfer's blocks leaves for the next.
plugin2::iface::ResultCode readXml(plugin2::iface::IHostContext* context, const char* start,
                                   std::size_t length, std::size_t blockNumber,
                                   const kalvorrules_54_0::IXMLReader& reader, IXUDaten& block,
                                   bool declarationMode, BlockReadReuse* reuse = nullptr);

}  // namespace vopa::ixu2
