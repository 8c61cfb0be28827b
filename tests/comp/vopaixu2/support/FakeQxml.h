#pragma once

#include <boost/any.hpp>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "comp/vopaixu2/data/IXUIdentifier.h"
#include "kalvorrules/base/IDaten.h"
#include "kalvorrules/base/IMetaDatenartVZApp.h"
#include "kalvorrules/base/IRabeDaten.h"
#include "kalvorrules/base/ISteuerungsInformation.h"
#include "kalvorrules/qxml/IXMLReader.h"
#include "kalvorrules/qxml/IXMLWriter.h"
#include "kalvorrules/qxml/QXMLModelError.h"
#include "kalvorrules/qxml/QXMLReadTargets.h"
#include "kalvorrules/qxml/XMLWriterModus.h"
#include "tests/kalvorrules/core/fakes/FakeMetaEntity.h"

namespace vopa::ixu2::testing {

// A Nutzdaten reader that follows two rules of the real one by plain text search: a document
// without `version="` reports "VersionNotSet", an attribute `unerlaubt=` reports
// "InvalidAttributesPresent". It stores the whole text under "/Text" [1], an alias and the
// RABE id "R-fake", sets art "FakeArt", version and attachments version "3", and keeps every
// text it was given. A hook may act first on each call (e.g. throw).
class FakeXmlReader final : public kalvorrules_54_0::IXMLReader {
 public:
  using Hook = std::function<void(const std::string& text, kalvorrules_54_0::QXMLReadTargets&)>;

  void read(const std::string& nutzdaten, kalvorrules_54_0::QXMLReadTargets* targets,
            kalvorrules_54_0::ILogger*,
            std::vector<kalvorrules_54_0::QXMLModelError>* errors) const override {
    texts.push_back(nutzdaten);
    if (hook) hook(nutzdaten, *targets);
    const IXUIdentifier text("/Text", {1});
    targets->daten->addWert(text, nutzdaten);
    if (targets->aliasDaten != nullptr) targets->aliasDaten->addWert(text, "alias-text");
    if (targets->rabeDaten != nullptr) {
      targets->rabeDaten->setRabeId("R-fake");
      targets->rabeDaten->addWert(text, "ref-text");
    }
    targets->steuerung->setArt("FakeArt");
    targets->steuerung->setAnhaengeVersion("3");
    if (nutzdaten.find("version=\"") != std::string::npos) {
      targets->steuerung->setVersion("3");
    } else {
      errors->push_back({"VersionNotSet", "The version information for the model is not set."});
    }
    if (nutzdaten.find("unerlaubt=") != std::string::npos) {
      errors->push_back({"InvalidAttributesPresent",
                         "There are XML elements with additional invalid attributes."});
    }
  }

  Hook hook;
  mutable std::vector<std::string> texts;
};

// What a FakeXmlWriter was called with.
struct WriterCall {
  bool zusatzDatenGiven;
  bool rabeGiven;
  std::string vorsatz;
  bool sonderzeichenErsetzen;
};

// A Nutzdaten writer answering a fixed text, or failing through a hook.
class FakeXmlWriter final : public kalvorrules_54_0::IXMLWriter {
 public:
  explicit FakeXmlWriter(std::string answer = "<FakeNutzdaten/>") : answer_(std::move(answer)) {}

  std::string write(const kalvorrules_54_0::IDaten*,
                    const std::map<std::string, std::string>* zusatzDaten,
                    const kalvorrules_54_0::IRabeDaten* rabe,
                    const kalvorrules_54_0::XMLWriterModus* modus,
                    kalvorrules_54_0::ILogger*) const override {
    calls.push_back(
        {zusatzDaten != nullptr, rabe != nullptr, modus->vorsatz, modus->sonderzeichenErsetzen});
    if (failure) failure();
    return answer_;
  }

  std::function<void()> failure;
  mutable std::vector<WriterCall> calls;

 private:
  std::string answer_;
};

// Dataset metadata holding a reader and a writer the way the real metadata does.
class FakeQxmlMetadata final
    : public kalvorrules_54_0::fakes::FakeEntity<kalvorrules_54_0::IMetaDatenartVZApp> {
 public:
  FakeQxmlMetadata(const kalvorrules_54_0::IXMLReader* reader,
                   const kalvorrules_54_0::IXMLWriter* writer)
      : FakeEntity({"Datenart", "XMLReader", "XMLWriter"}, "FakeDatenart") {
    set("Datenart", std::string("KTTAnmeldungHH"));
    set("XMLReader", reader);
    set("XMLWriter", writer);
  }
};

}  // namespace vopa::ixu2::testing
