#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "kalvorrules/base/DatenImpl.h"
#include "kalvorrules/base/IErgebnis.h"
#include "kalvorrules/base/RtExternalIdentifier.h"
#include "kalvorrules/base/ValidationLogger.h"
#include "kalvorrules/core/FieldReferenceBuilder.h"
#include "kalvorrules/core/FilterPredicate.h"
#include "kalvorrules/core/IFormalFindingReporter.h"
#include "kalvorrules/core/MainValidatorController.h"
#include "kalvorrules/core/RuntimeDataContext.h"
#include "kalvorrules/core/ValidationParameters.h"
#include "tests/kalvorrules/core/RuntimeDataFixture.h"
#include "tests/kalvorrules/core/fakes/RecordingLogger.h"

namespace kalvorrules_54_0::testing {

// One filed result, as the sink received it.
struct Filed {
  std::string kind;  // "Fehler", "Hinweis", "Info" or "formal"
  std::string rulePath;
  std::string ruleKey;
  RtExternalIdentifier identifier;
  std::string text;
};

class RecordingErgebnis final : public IErgebnis {
 public:
  void addInfo(const std::string& p, const std::string& k, const IIdentifier& i,
               const std::string& t) override {
    filed.push_back({"Info", p, k, RtExternalIdentifier(i), t});
  }
  void addHinweis(const std::string& p, const std::string& k, const IIdentifier& i,
                  const std::string& t) override {
    filed.push_back({"Hinweis", p, k, RtExternalIdentifier(i), t});
  }
  void addFehler(const std::string& p, const std::string& k, const IIdentifier& i,
                 const std::string& t) override {
    filed.push_back({"Fehler", p, k, RtExternalIdentifier(i), t});
  }
  std::int32_t getAnzahlFehler() const override { return static_cast<std::int32_t>(filed.size()); }

  std::vector<Filed> filed;
};

// Stands in for the validation command: records the structural findings handed to it.
class RecordingReporter final : public IFormalFindingReporter {
 public:
  void reportFormalFinding(IErgebnis&, const IIdentifier& identifier, const std::string& key,
                           const std::string& text) override {
    findings.push_back({"formal", "formalePruefung", key, RtExternalIdentifier(identifier), text});
  }
  std::vector<Filed> findings;
};

// Passes the occurrences whose last index is at most a bound.
class LastIndexAtMost final : public FilterPredicate {
 public:
  explicit LastIndexAtMost(int bound) : bound_(bound) {}
  bool evaluate(const IterationState& state) override { return state.getLastIndex() <= bound_; }

 private:
  int bound_;
};

// The rule context over the small dataset of RuntimeDataFixture, plus a repeated top-level
// container /Anhaenge (Datei_1 at /Anhaenge/Datei, up to 20 occurrences). Values are stored with
// the root index -2 of data without sub-forms, as the generated references address them.
struct ControllerFixture : RuntimeDataFixture {
  fakes::RecordingLogger recordingLogger = fakes::RecordingLogger::allOn();
  ValidationLogger logger{&recordingLogger};
  ValidationParameters parameters;
  RecordingErgebnis ergebnis;
  RecordingReporter reporter;
  DatenImpl daten;
  std::unique_ptr<RuntimeDataContext> data;
  std::unique_ptr<MainValidatorController> controller;

  ControllerFixture() {
    metadata.addContainer("/Anhaenge", {20});
    metadata.addFeld("/Anhaenge/Datei", "Datei_1", {20, 1});
    data = context();
    data->setDaten(&daten);
    controller = std::make_unique<MainValidatorController>(&ergebnis, data.get(), &logger,
                                                           &parameters, &metadata, &reporter);
  }

  // Stores the value in internal and delivered form (the same text), and in the block.
  void store(const std::string& name, std::vector<int> indices, const std::string& value,
             int root = -2) {
    const RtInternalIdentifier identifier(name, indices, root);
    data->storeValue(identifier, value, value);
    daten.addWert(data->toExternal(identifier), value);
  }
};

// A relative reference to the field: root layer -2, then one layer per entry; a pair is a range.
inline FieldReference ref(const std::string& name, std::vector<std::pair<int, int>> layers,
                          FilterPredicate* filter = nullptr) {
  FieldReferenceBuilder builder;
  builder.setName(name).setKind(1).setFirstLayer(-2);
  for (const auto& [first, last] : layers) {
    if (first == last) {
      builder.addLayer(first);
    } else {
      builder.addLayerRange(first, last);
    }
  }
  if (filter != nullptr) builder.setFilter(filter);
  return builder.build();
}

}  // namespace kalvorrules_54_0::testing
