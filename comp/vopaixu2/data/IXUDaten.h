#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "comp/vopaixu2/data/IXUIdentifier.h"
#include "comp/vopaixu2/data/IXURabeDaten.h"
#include "comp/vopaixu2/data/WerteIterator.h"
#include "host/iface/INutzdatenblockTh12.h"
#include "host/iface/IPrintDatenIterator.h"
#include "kalvorrules/base/IDaten.h"
#include "kalvorrules/base/IDatenIterator.h"

namespace vopa::util::xml {
class XmlStreamWriter;
}  // namespace vopa::util::xml

namespace vopa::ixu2 {

// One Nutzdatenblock of a transfer: its header values, control values and every field value
// of its Nutzdaten by identifier. The runtime reads it as IDaten, the host as a block.
class IXUDaten : public kalvorrules_54_0::IDaten, public plugin2::iface::INutzdatenblockTh12 {
 public:
  using Werte = IdentifierWerte;
  using ZusatzDaten = std::map<std::string, std::string>;

  // pfad: the block's place in the transfer, prefix of every path it reports.
  explicit IXUDaten(std::string pfad);
  // Copies every member, values and lists deeply.
  IXUDaten(const IXUDaten&) = default;
  IXUDaten& operator=(const IXUDaten&) = delete;
  ~IXUDaten() override;

  // The stored text or ""; throws std::invalid_argument for an identifier without index.
  std::string getWert(const kalvorrules_54_0::IIdentifier& identifier) const override;
  // The block path followed by the indexed path of the identifier.
  std::string getPfad(const kalvorrules_54_0::IIdentifier& identifier) const override;
  // Over the values in key order; the block must outlive it and not change meanwhile.
  std::unique_ptr<kalvorrules_54_0::IDatenIterator> createIterator() const override;
  // Stores under a copy of the identifier, replacing; throws like getWert. Moves the values behind
  // the key: many values are stored at once by addWerte.
  void addWert(const kalvorrules_54_0::IIdentifier& identifier, std::string wert) override;
  // Stores the values as addWert would one after the other (of equal keys the last one stays),
  // sorting them once instead of inserting each.
  void addWerte(Werte::sequence_type werte);
  // As above, taking the values over and leaving werte empty with its storage; order holds the
  // sorting of an earlier call (or nothing) and is tried first, then left holding this call's:
  // the blocks of a transfer mostly list the same fields in the same order, and checking an
  // order takes one comparison per value where sorting takes several. The first values of a
  // block of more than kSortInPlace take werte's storage with them and leave order naming each position in turn.
  void addWerte(Werte::sequence_type& werte, std::vector<std::size_t>& order);
  static constexpr std::size_t kSortInPlace = 65536;
  // Keeps the names alive for as long as the block lives: its identifiers may share them.
  void keepNames(const std::shared_ptr<const IdentifierNames>& names);
  // As createIterator, for the print engine.
  virtual std::unique_ptr<plugin2::iface::IPrintDatenIterator> createPrintIterator() const;
  // The number of values and each identifier (not the text) at level 1.
  virtual void dump() const;
  virtual const std::vector<std::string>& getZusatzInfos() const { return zusatzInfos_; }
  virtual void addZusatzInfo(const std::string& info) { zusatzInfos_.push_back(info); }

  const std::string& getNutzdatenTicket() const override { return nutzdatenTicket_; }
  // Both throw VopaException kVopaGlobalFunktionNichtUnterstuetzt when the header version is "12".
  const std::string& getTh12Text() const override;
  void setTh12Text(const std::string& text) override;

  // Stores only when nothing is stored under the key; answers whether it stored.
  bool insertWert(const kalvorrules_54_0::IIdentifier& identifier, const std::string& wert);
  bool hasWert(const kalvorrules_54_0::IIdentifier& identifier) const;
  // Every value in key order; the print view walks it from a found entry on.
  const Werte& getWerte() const { return werte_; }
  // Replaces every value by the given ones (the print re-numbering writes its result back).
  void setWerte(Werte werte) { werte_ = std::move(werte); }
  // Whether a stored value lies below the first level name ("A" of "/A/B").
  bool hasErsteEbene(const std::string& name) const;

  void setNutzdatenTicket(const std::string& v) { nutzdatenTicket_ = v; }
  const std::string& getNdhVersion() const { return ndhVersion_; }
  void setNdhVersion(const std::string& v) { ndhVersion_ = v; }
  const std::string& getNutzdatenVersion() const { return nutzdatenVersion_; }
  void setNutzdatenVersion(const std::string& v) { nutzdatenVersion_ = v; }
  const std::string& getArt() const { return art_; }
  void setArt(const std::string& v) { art_ = v; }
  const std::string& getEmpfaengerId() const { return empfaengerId_; }
  void setEmpfaengerId(const std::string& v) { empfaengerId_ = v; }
  const std::string& getEmpfaenger() const { return empfaenger_; }
  void setEmpfaenger(const std::string& v) { empfaenger_ = v; }
  const std::string& getProduktName() const { return produktName_; }
  void setProduktName(const std::string& v) { produktName_ = v; }
  const std::string& getProduktVersion() const { return produktVersion_; }
  void setProduktVersion(const std::string& v) { produktVersion_ = v; }
  const std::string& getDatenLieferant() const { return datenLieferant_; }
  void setDatenLieferant(const std::string& v) { datenLieferant_ = v; }
  const std::string& getAnhaengeVersion() const { return anhaengeVersion_; }
  void setAnhaengeVersion(const std::string& v) { anhaengeVersion_ = v; }

  // Writes the NutzdatenHeader element of the block in the transfer namespace; a non-empty
  // zusatzInfo is written as a further Info while the list has fewer than 10 entries. On a
  // failure the header element is closed before the failure passes on.
  void writeNutzdatenHeader(util::xml::XmlStreamWriter& writer,
                            const std::string& zusatzInfo) const;

  const ZusatzDaten& getZusatzDaten() const { return zusatzDaten_; }
  // The block takes the entries over and leaves zusatzDaten empty; earlier entries go.
  void setZusatzDaten(ZusatzDaten& zusatzDaten);
  const IXURabeDaten& getRabeDaten() const { return rabeDaten_; }
  IXURabeDaten& getRabeDaten() { return rabeDaten_; }
  void setRabeDaten(const IXURabeDaten& rabeDaten) { rabeDaten_ = rabeDaten; }

  // Header values, Th12 text and values; not the Zusatz/Info list, Anhaenge version,
  // zusatzDaten or RABE data.
  bool operator==(const IXUDaten& other) const;

 protected:
  // A copy without the values, the names they share and the private identifiers: for a view
  // that answers those from the block itself, so that it costs no copy of them.
  struct WithoutValues {};
  IXUDaten(const IXUDaten& other, WithoutValues);

 private:
  void checkTh12Allowed() const;

  std::string pfad_;
  std::string nutzdatenTicket_;
  std::string ndhVersion_;
  std::string nutzdatenVersion_;
  std::string art_;
  std::string empfaengerId_;
  std::string empfaenger_;
  std::string produktName_;
  std::string produktVersion_;
  std::string datenLieferant_;
  std::vector<std::string> zusatzInfos_;
  std::string anhaengeVersion_;
  ZusatzDaten zusatzDaten_;
  std::string th12Text_;
  // Before werte_, so that the names outlive the identifiers sharing them.
  std::vector<std::shared_ptr<const IdentifierNames>> names_;
  Werte werte_;
  IXURabeDaten rabeDaten_;
};

// What the collectors of one transfer's reads hand on from block to block: the order of the last
// block's values (IXUDaten::addWerte), the storage of the collection, and the names the blocks'
// identifiers share, with the name and indices of each position of the last block's collection:
// the blocks of a transfer mostly list the same fields, so that a value mostly has the name and
// indices of its position before.
struct IXUDatenCollectorReuse {
  std::vector<std::size_t> order;
  IXUDaten::Werte::sequence_type werte;
  std::shared_ptr<IdentifierNames> names;
  std::vector<IXUIdentifier::SharedName> lastNames;
};

// Collects the values a read stores, in the order they come, and hands them to its block in one
// go (IXUDaten::addWerte): a read stores hundreds of values, in document order and not in key
// order. Whatever reads values through the collector gets what was collected handed over first.
// For one read on one thread; the block must outlive it.
class IXUDatenCollector final : public kalvorrules_54_0::IDaten {
 public:
  // reuse: handed on across the reads of a transfer, null for none; it must outlive the
  // collector.
  explicit IXUDatenCollector(IXUDaten& block, IXUDatenCollectorReuse* reuse = nullptr)
      : block_(block), state_(reuse != nullptr ? reuse : &own_) {
    state_->werte.clear();
    if (reuse != nullptr && !reuse->names) reuse->names = std::make_shared<IdentifierNames>();
  }
  IXUDatenCollector(const IXUDatenCollector&) = delete;
  IXUDatenCollector& operator=(const IXUDatenCollector&) = delete;

  std::string getWert(const kalvorrules_54_0::IIdentifier& identifier) const override;
  std::string getPfad(const kalvorrules_54_0::IIdentifier& identifier) const override {
    return block_.getPfad(identifier);
  }
  std::unique_ptr<kalvorrules_54_0::IDatenIterator> createIterator() const override;
  // Throws as IXUDaten::addWert does.
  void addWert(const kalvorrules_54_0::IIdentifier& identifier, std::string wert) override;
  // Hands the values collected so far to the block.
  void flush() const;
  // Room for that many values before the collection grows.
  void reserve(std::size_t count) { state_->werte.reserve(count); }

 private:
  IXUDaten& block_;
  // Mutable: a read through the collector hands the values over, which changes the block only.
  mutable IXUDatenCollectorReuse own_;
  // The collection and the order: own_ or the caller's.
  IXUDatenCollectorReuse* state_;
};

// Walks the values of one block in key order, for the runtime and for the print engine.
using IXUDatenIterator = WerteIterator<IdentifierWerte, kalvorrules_54_0::IDatenIterator,
                                       plugin2::iface::IPrintDatenIterator>;

}  // namespace vopa::ixu2
