#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "comp/vopaixu2/data/IXUDaten.h"
#include "host/iface/IPrintDaten.h"
#include "kalvorrules/base/DarstellungsInformation.h"
#include "kalvorrules/base/IMetaDatenartVZApp.h"
#include "kalvorrules/base/IMetaFeld.h"
#include "kalvorrules/core/IXRValidator.h"

namespace vopa::ixu2 {

// The print engine's view of one block for one print call: its values, the field properties the
// print template asks for, its RABE reference ids and the facts of the print run. Block,
// validator, request and print parameters belong to the caller and must outlive it.
//
// An identifier handed in is one of the block's IXUIdentifiers; one of another origin reads as
// no identifier (empty value and path). A field without metadata is logged at level 3 (not for
// pseudo fields, whose second character is "_") and answers empty.
class PrintDaten final : public plugin2::iface::IPrintDaten {
 public:
  // Re-numbers the block for print when a validator is given (PrintReindex.h); throws
  // exception::VopaException 610001001, with the block unchanged, when an index value cannot be
  // ranked. pdfName is "" on the transform path.
  PrintDaten(IXUDaten& block, std::int32_t blockIndex, std::int32_t blockCount,
             kalvorrules_54_0::IXRValidator* validator,
             const plugin2::iface::IRequestFlags* request, std::string pdfName,
             plugin2::iface::IPrintParameters* printParameters);
  PrintDaten(const PrintDaten&) = delete;
  PrintDaten& operator=(const PrintDaten&) = delete;
  ~PrintDaten() override;

  std::string getWert(const plugin2::iface::IPrintIdentifier& identifier) const override;
  std::unique_ptr<plugin2::iface::IPrintDatenIterator> createIterator() const override;
  std::string getPfad(const plugin2::iface::IPrintIdentifier& identifier) const override;
  // "" while suppressed; the index field's value picks the entry where the field names one.
  std::string getSbKzText(const plugin2::iface::IPrintIdentifier& identifier) const override;
  std::string getFeldtyp(const plugin2::iface::IPrintIdentifier& identifier) const override;
  std::string getSbKz(const plugin2::iface::IPrintIdentifier& identifier) const override;
  // The display text of an enumeration value; any other value unchanged (with a log line).
  std::string getOberflaechenwert(const std::string& feldname,
                                  const std::string& wert) const override;
  std::string getSonderdruck(const plugin2::iface::IPrintIdentifier& identifier) const override;
  std::string getFormat(const plugin2::iface::IPrintIdentifier& identifier) const override;
  int getNachkommastellen(const plugin2::iface::IPrintIdentifier& identifier) const override;
  std::string getReferenzId(const plugin2::iface::IPrintIdentifier& identifier) const override;
  // The host's queries without meaning here: always false.
  bool queryA() const override { return false; }
  bool queryB() const override { return false; }
  bool isB77DV() const override;
  bool hasReferenzIds() const override;
  const plugin2::iface::IRequestFlags* getRequest() const override { return request_; }
  plugin2::iface::IPrintParameters* getPrintParameters() const override { return printParameters_; }
  plugin2::iface::INutzdatenblockTh12* getNutzdatenblock() const override { return block_; }
  // From the entry of the field's first occurrence (root index none) to the end of the block;
  // iterator is left as it was when the block has no such entry.
  bool createFieldIterator(
      const std::string& feldpfad,
      std::shared_ptr<plugin2::iface::IPrintDatenIterator>& iterator) const override;
  bool hasField(const std::string& feldpfad) const override;
  bool getPfadName(const std::string& name, std::string& pfad) const override;
  int getBlockIndex() const override { return blockIndex_; }
  int getBlockCount() const override { return blockCount_; }
  std::string getPdfName() const override { return pdfName_; }
  void setSuppressSbKz(bool suppress) override { sbKzSuppressed_ = suppress; }
  // The value of the field's first occurrence, "" when the block has none; throws
  // print2::AbortPrintException for a name the metadata does not know.
  std::string getEindeutigenWert(const std::string& name) const override;

  // The identifier's name.
  virtual std::string getIdentifierName(const plugin2::iface::IPrintIdentifier& identifier) const;

 private:
  const kalvorrules_54_0::IMetaDatenartVZApp* metadata() const;
  // The field's metadata; null (with the level-3 line) when there is none.
  const kalvorrules_54_0::IMetaFeld* findFeld(const std::string& name) const;
  // The text annotation of the occurrence's field; "" without metadata or when unset.
  std::string feldText(const plugin2::iface::IPrintIdentifier& identifier,
                       const std::string& key) const;
  // getSbKz (sbKz) or getSbKzText of the occurrence's field.
  std::string sbKzEntry(const plugin2::iface::IPrintIdentifier& identifier, bool sbKz) const;
  // The value stored at the first occurrence of the field; end when there is none.
  IXUDaten::Werte::const_iterator findFirstOccurrence(const std::string& feldpfad) const;

  IXUDaten* block_;
  std::int32_t blockIndex_;
  std::int32_t blockCount_;
  kalvorrules_54_0::IXRValidator* validator_;
  const plugin2::iface::IRequestFlags* request_;
  plugin2::iface::IPrintParameters* printParameters_;
  std::string pdfName_;
  bool sbKzSuppressed_ = false;
  kalvorrules_54_0::DarstellungsInformation darstellung_;
};

}  // namespace vopa::ixu2
