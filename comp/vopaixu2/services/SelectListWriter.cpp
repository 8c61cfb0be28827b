#include "comp/vopaixu2/services/SelectListWriter.h"

#include "util/xml/XmlStreamWriter.h"

namespace vopa::ixu2 {

SelectListWriter::SelectListWriter(std::string& answer) : answer_(answer) {}

bool SelectListWriter::add(const std::string& feldkennung, const std::vector<std::string>& werte) {
  return lists_.emplace(feldkennung, werte).second;
}

bool SelectListWriter::contains(const std::string& feldkennung) const {
  return lists_.count(feldkennung) != 0;
}

void SelectListWriter::write() {
  if (written_) return;
  written_ = true;
  if (lists_.empty()) return;
  // Built aside so a failure half-way leaves the answer as it was.
  std::string document;
  util::xml::XmlStreamWriter writer(document, "UTF-8", true);
  writer.setDefaultNamespace(kNamespace);
  writer.writeStartDocument("1.0");
  writer.writeStartElement(kNamespace, "VopaGetAuswahlListen");
  for (const auto& [feldkennung, werte] : lists_) {
    writer.writeStartElement(kNamespace, "AuswahlListe");
    writer.writeTextElement(kNamespace, "Feldkennung", feldkennung);
    for (const std::string& wert : werte) {
      writer.writeTextElement(kNamespace, "ListenElement", wert);
    }
    writer.writeEndElement();
  }
  writer.writeEndElement();
  writer.writeEndDocument();
  answer_ += document;
}

}  // namespace vopa::ixu2
