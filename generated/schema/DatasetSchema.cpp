#include "generated/schema/DatasetSchema.h"

#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace vopa::generated {
namespace {

constexpr std::string_view kAnhaenge = "/Anhaenge";

struct Gruppe {
  std::string name;
  std::int32_t maxVorkommen = 1;
  std::vector<std::string> felder;
  std::vector<const Gruppe*> gruppen;
};

std::string_view elternPfad(std::string_view pfad) {
  const std::size_t slash = pfad.rfind('/');
  return slash == std::string_view::npos ? std::string_view{} : pfad.substr(0, slash);
}

std::string_view elementName(std::string_view pfad) { return pfad.substr(pfad.rfind('/') + 1); }

bool unterAnhaenge(std::string_view pfad) {
  return pfad == kAnhaenge || pfad.starts_with(std::string(kAnhaenge) + "/");
}

std::string einzug(int tiefe) { return std::string(static_cast<std::size_t>(2 * tiefe), ' '); }

// The element tree below the root element, built from the tables; the attachments are left out.
class Baum {
 public:
  explicit Baum(const DatasetTables& t) {
    for (const kalvorrules_54_0::MetaContainerDef* c = t.container; c && c->pfad; ++c) {
      const std::string_view pfad = c->pfad;
      if (unterAnhaenge(pfad)) continue;
      auto gruppe = std::make_unique<Gruppe>();
      gruppe->name = elementName(pfad);
      gruppe->maxVorkommen = c->maxVorkommen;
      eltern(pfad).gruppen.push_back(gruppe.get());
      gruppen_.emplace(std::string(pfad), std::move(gruppe));
    }
    for (const kalvorrules_54_0::MetaFeldDef* const* tabelle = t.feldTabellen; tabelle && *tabelle;
         ++tabelle) {
      for (const kalvorrules_54_0::MetaFeldDef* f = *tabelle; f->pfad; ++f) {
        const std::string_view pfad = f->pfad;
        if (unterAnhaenge(pfad) || f->transientField) continue;
        Gruppe& gruppe = eltern(pfad);
        if (&gruppe == &wurzel_) {
          throw std::invalid_argument("Feld " + std::string(pfad) + " liegt in keinem Container");
        }
        gruppe.felder.emplace_back(elementName(pfad));
      }
    }
  }

  const Gruppe& wurzel() const { return wurzel_; }

 private:
  Gruppe& eltern(std::string_view pfad) {
    const std::string_view eltern = elternPfad(pfad);
    if (eltern.empty()) return wurzel_;
    const auto it = gruppen_.find(std::string(eltern));
    if (it == gruppen_.end()) {
      throw std::invalid_argument("Zu " + std::string(pfad) + " fehlt der Container " +
                                  std::string(eltern));
    }
    return *it->second;
  }

  Gruppe wurzel_;
  std::map<std::string, std::unique_ptr<Gruppe>> gruppen_;
};

void schreibeInhalt(std::ostream& out, const Gruppe& gruppe, int tiefe) {
  out << einzug(tiefe) << "<xs:sequence>\n";
  for (const std::string& feld : gruppe.felder) {
    out << einzug(tiefe + 1) << "<xs:element name=\"" << feld
        << "\" type=\"FeldCType\" minOccurs=\"0\"/>\n";
  }
  for (const Gruppe* kind : gruppe.gruppen) {
    out << einzug(tiefe + 1) << "<xs:element name=\"" << kind->name << "\" minOccurs=\"0\"";
    if (kind->maxVorkommen > 1) out << " maxOccurs=\"" << kind->maxVorkommen << "\"";
    out << ">\n" << einzug(tiefe + 2) << "<xs:complexType>\n";
    schreibeInhalt(out, *kind, tiefe + 3);
    out << einzug(tiefe + 3) << "<xs:attributeGroup ref=\"ElementAttribute\"/>\n"
        << einzug(tiefe + 2) << "</xs:complexType>\n"
        << einzug(tiefe + 1) << "</xs:element>\n";
  }
  out << einzug(tiefe) << "</xs:sequence>\n";
}

}  // namespace

std::string writeDatasetSchema(const DatasetTables& tabellen) {
  const kalvorrules_54_0::MetaDatenartDef& d = tabellen.datenart;
  const Baum baum(tabellen);
  const std::string ns = d.dvlNamespace;
  const std::string appVersion = d.appVersion ? d.appVersion : "";
  std::ostringstream out;
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<!-- " << d.datenart << ", generation " << appVersion << ", version " << d.version
      << ". Written from the dataset's metadata tables\n"
      << "     by lm_write_schema (build target lm_schemas); do not edit by hand.\n"
      << "     The values are texts here; their formats are checked against the dataset's "
         "metadata. -->\n"
      << "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" xmlns=\"" << ns
      << "\"\n           targetNamespace=\"" << ns
      << "\" elementFormDefault=\"qualified\" attributeFormDefault=\"unqualified\" version=\""
      << d.version << "\">\n"
      << "  <xs:element name=\"" << d.qXMLRootElementName << "\">\n"
      << "    <xs:complexType>\n";
  schreibeInhalt(out, baum.wurzel(), 3);
  out << "      <xs:attribute name=\"version\" type=\"xs:string\" use=\"required\" fixed=\""
      << appVersion << "\"/>\n"
      << "      <xs:attribute name=\"art\" type=\"xs:string\"/>\n"
      << "      <xs:attribute name=\"rabeId\" type=\"xs:string\"/>\n"
      << "      <xs:attribute name=\"verifikationsId\" type=\"xs:string\"/>\n"
      << "    </xs:complexType>\n"
      << "  </xs:element>\n"
      << "  <!-- Every element below the root may carry these two attributes. -->\n"
      << "  <xs:attributeGroup name=\"ElementAttribute\">\n"
      << "    <xs:attribute name=\"alias\" type=\"xs:string\"/>\n"
      << "    <xs:attribute name=\"referenzId\" type=\"xs:string\"/>\n"
      << "  </xs:attributeGroup>\n"
      << "  <xs:complexType name=\"FeldCType\">\n"
      << "    <xs:simpleContent>\n"
      << "      <xs:extension base=\"xs:string\">\n"
      << "        <xs:attributeGroup ref=\"ElementAttribute\"/>\n"
      << "      </xs:extension>\n"
      << "    </xs:simpleContent>\n"
      << "  </xs:complexType>\n"
      << "</xs:schema>\n";
  return out.str();
}

}  // namespace vopa::generated
