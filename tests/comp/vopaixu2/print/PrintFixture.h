#pragma once

#include <boost/any.hpp>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "comp/vopaixu2/data/IXUDaten.h"
#include "comp/vopaixu2/data/IxuSteuerungsInformation.h"
#include "generated/kttanmeldunghh_3/Meta_vopa_kttanmeldunghh_3.h"
#include "kalvorrules/base/IMetaContainer.h"
#include "kalvorrules/base/IMetaDatenartVZApp.h"
#include "kalvorrules/base/MetaKeys.h"
#include "kalvorrules/qxml/IXMLReader.h"
#include "kalvorrules/qxml/QXMLModelError.h"
#include "kalvorrules/qxml/QXMLReadTargets.h"
#include "tests/kalvorrules/core/fakes/FakeMetaEntity.h"
#include "tests/kalvorrules/core/fakes/RecordingLogger.h"

// Blocks of KTTAnmeldungHH_3 read with the dataset's own reader, and the dataset's metadata with
// the attachment container's index field replaced, for the print view and its re-numbering.
namespace vopa::ixu2::testing {

inline const std::string kAnhang = "/Anhaenge/Anhaenge/Anhang";
inline const std::string kDateibezeichnung = kAnhang + "/Dateibezeichnung";
inline const std::string kDateityp = kAnhang + "/Dateityp";
inline const std::string kBlockPfad = "/Kalvor[1]/DatenTeil[1]/Nutzdatenblock[1]/Nutzdaten[1]";

inline const kalvorrules_54_0::IMetaDatenartVZApp& kttMetadata() {
  return *vopa_kttanmeldunghh_3::Meta_vopa_kttanmeldunghh_3::instance();
}

inline std::string sourceFile(const std::string& pfad) {
  std::ifstream in(std::string(LM_SOURCE_DIR) + "/" + pfad, std::ios::binary);
  if (!in) throw std::runtime_error("missing fixture " + pfad);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The Nutzdaten text of the fixture return with one attachment per name (in this order); the
// attachment k (from 1) has the Dateityp "typ<k>", so its values can be followed. An empty name
// leaves the attachment without Dateibezeichnung.
inline std::string kttNutzdaten(const std::vector<std::string>& dateibezeichnungen) {
  std::string text = sourceFile("tests/fixtures/generated/KTTAnmeldungHH-3-Block.xml");
  const std::size_t begin = text.find("<Anhang>");
  const std::size_t end = text.find("</Anhaenge>");
  std::string anhaenge;
  for (std::size_t k = 0; k < dateibezeichnungen.size(); ++k) {
    anhaenge += "<Anhang>";
    if (!dateibezeichnungen[k].empty()) {
      anhaenge += "<Dateibezeichnung>" + dateibezeichnungen[k] + "</Dateibezeichnung>";
    }
    anhaenge += "<Dateityp>typ" + std::to_string(k + 1) +
                "</Dateityp><Dateiinhalt>JVBERi0=</Dateiinhalt></Anhang>\n";
  }
  return text.substr(0, begin) + anhaenge + text.substr(end);
}

// The block as the plug-in reads it: the dataset's reader over the Nutzdaten text.
inline std::unique_ptr<IXUDaten> readKttBlock(const std::string& nutzdaten) {
  const auto* reader = boost::any_cast<const kalvorrules_54_0::IXMLReader*>(
      kttMetadata().getWert(kalvorrules_54_0::MetaDatenartKeys::KEY_XMLReader));
  auto block = std::make_unique<IXUDaten>(kBlockPfad);
  IxuSteuerungsInformation steuerung;
  kalvorrules_54_0::QXMLReadTargets targets;
  targets.steuerung = &steuerung;
  targets.daten = block.get();
  std::vector<kalvorrules_54_0::QXMLModelError> errors;
  kalvorrules_54_0::fakes::RecordingLogger logger;
  reader->read(nutzdaten, &targets, &logger, &errors);
  if (!errors.empty()) throw std::runtime_error("reader: " + errors.front().code);
  return block;
}

inline std::unique_ptr<IXUDaten> kttBlock(const std::vector<std::string>& dateibezeichnungen) {
  return readKttBlock(kttNutzdaten(dateibezeichnungen));
}

// What the attachments' index field is made of in a test.
struct IndexFeld {
  std::string feldtyp;             // "" for no index field at all
  std::vector<std::string> werte;  // the enumeration's values
  std::string svalue;              // the default value
};

// The metadata of KTTAnmeldungHH_3 with the attachment container's index field replaced and,
// optionally, fields whose "HierarchyLevel4UsbMapping" is set; everything else is the dataset's.
class IndexFeldMetadata final : public kalvorrules_54_0::IMetaDatenartVZApp {
 public:
  explicit IndexFeldMetadata(const IndexFeld& indexFeld)
      : feld_({"Name", "PfadName", "Feldtyp", "EnumerationWerte", "SValue"}),
        container_({"Name", "PfadName", "IndexFields", "ContainerListe"}) {
    feld_.set("PfadName", kDateibezeichnung).set("Feldtyp", indexFeld.feldtyp);
    if (!indexFeld.werte.empty()) feld_.set("EnumerationWerte", indexFeld.werte);
    if (!indexFeld.svalue.empty()) feld_.set("SValue", indexFeld.svalue);
    if (!indexFeld.feldtyp.empty()) felder_.push_back(&feld_);
    container_.set("PfadName", kAnhang)
        .set("IndexFields",
             static_cast<const std::vector<const kalvorrules_54_0::IMetaFeld*>*>(&felder_));
  }

  // The field of that path reports the level as its "HierarchyLevel4UsbMapping".
  void mapUsb(const std::string& pfad, std::int32_t level) {
    auto feld = std::make_unique<kalvorrules_54_0::fakes::FakeMetaFeld>(
        std::set<std::string>{"Name", "PfadName", "HierarchyLevel4UsbMapping"});
    feld->set("PfadName", pfad).set("HierarchyLevel4UsbMapping", level);
    mapped_[pfad] = std::move(feld);
  }

  const std::set<std::string>& getSchluessel() const override { return real().getSchluessel(); }
  const std::string& getName() const override { return real().getName(); }
  const boost::any& getWert(const std::string& key) const override { return real().getWert(key); }
  boost::any getWertParams(const std::string& key,
                           const std::vector<boost::any>& parameter) const override {
    const auto* name =
        parameter.size() == 1 ? boost::any_cast<std::string>(&parameter[0]) : nullptr;
    if (name != nullptr && key == kalvorrules_54_0::MetaDatenartKeys::KEY_MetaContainer &&
        *name == kAnhang) {
      return static_cast<const kalvorrules_54_0::IMetaContainer*>(&container_);
    }
    if (name != nullptr && key == kalvorrules_54_0::MetaDatenartKeys::KEY_MetaFeld) {
      if (const auto it = mapped_.find(*name); it != mapped_.end()) {
        return static_cast<const kalvorrules_54_0::IMetaFeld*>(it->second.get());
      }
    }
    return real().getWertParams(key, parameter);
  }

 private:
  static const kalvorrules_54_0::IMetaDatenartVZApp& real() { return kttMetadata(); }

  kalvorrules_54_0::fakes::FakeMetaFeld feld_;
  std::vector<const kalvorrules_54_0::IMetaFeld*> felder_;
  kalvorrules_54_0::fakes::FakeEntity<kalvorrules_54_0::IMetaContainer> container_;
  std::map<std::string, std::unique_ptr<kalvorrules_54_0::fakes::FakeMetaFeld>> mapped_;
};

// Every value of a block as "name[indices]@root=value", in identifier order.
inline std::vector<std::string> dumpWerte(const IXUDaten& block) {
  std::vector<std::string> rows;
  for (const auto& [identifier, wert] : block.getWerte()) {
    std::string row = identifier.getName() + "[";
    for (std::size_t i = 0; i < identifier.getIndizes().size(); ++i) {
      row += (i == 0 ? "" : ",") + std::to_string(identifier.getIndizes()[i]);
    }
    rows.push_back(row + "]@" + std::to_string(identifier.getRootIndex()) + "=" + wert);
  }
  return rows;
}

}  // namespace vopa::ixu2::testing
