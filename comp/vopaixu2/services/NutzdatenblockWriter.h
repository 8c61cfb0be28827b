#pragma once

#include <string>

#include "comp/vopaixu2/data/IXUDaten.h"
#include "comp/vopaixu2/data/IXUNutzdatenListe.h"
#include "host/iface/IHostContext.h"
#include "host/iface/ResultCode.h"
#include "kalvorrules/base/IMetaDatenartVZApp.h"
#include "kalvorrules/qxml/IXMLWriter.h"
#include "kalvorrules/qxml/XMLWriterModus.h"

namespace vopa::ixu2 {

// The namespace URI of the transfer envelope; every element the block writers write is in it.
std::string getKalvorXmlNamespace();

// The dataset's writer from the metadata's "XMLWriter"; null when that holds no writer. Other
// failures of the look-up pass on.
const kalvorrules_54_0::IXMLWriter* getXmlWriter(const kalvorrules_54_0::IMetaDatenartVZApp& meta);

// The writer mode both block writers pass: no vorsatz, special characters replaced.
kalvorrules_54_0::XMLWriterModus makeXmlWriterModus();

// Appends the block as one Nutzdatenblock element to output: its header, and inside Nutzdaten the
// dataset writer's XML and, when pdf is not empty, the element Pdf. The RABE switch hands the
// block's RABE data to the dataset writer. Answers 0, or kVopaGlobalInternerFehler after logging
// when the dataset writer fails; what was appended before stays (the caller discards it).
plugin2::iface::ResultCode writeNutzdatenblock(plugin2::iface::IHostContext* context,
                                               const kalvorrules_54_0::IXMLWriter& writer,
                                               const IXUDaten& block, std::string& output,
                                               bool rabe, const std::string& pdf,
                                               const kalvorrules_54_0::XMLWriterModus& modus);

// Replaces output by all blocks of the list, written as writeNutzdatenblock does without PDFs.
// Answers 0, kVopaGlobalIllegalState for an empty list, kVopaGlobalInternerFehler without a writer,
// or a block's failure code.
plugin2::iface::ResultCode writeNutzdatenListe(plugin2::iface::IHostContext* context,
                                               const kalvorrules_54_0::IMetaDatenartVZApp& meta,
                                               const IXUNutzdatenListe& liste, std::string& output,
                                               bool rabe);

}  // namespace vopa::ixu2
