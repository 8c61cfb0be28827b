#pragma once

#include <boost/any.hpp>
#include <memory>
#include <string>
#include <vector>

#include "kalvorrules/core/RuntimeDataContext.h"
#include "kalvorrules/formats/FormatDefinitionString.h"
#include "kalvorrules/formats/FormatDefinitionZahl.h"
#include "tests/kalvorrules/core/fakes/FakeFormatDefinition.h"
#include "tests/kalvorrules/core/fakes/FakeMetaDataValidierung.h"
#include "tests/kalvorrules/core/fakes/FakeMetaEntity.h"

namespace kalvorrules_54_0::testing {

// A small dataset for the data context and iteration tests:
//   /A            top-level container, does not repeat
//   /A/Name       Name_1, one row
//   /A/Z          repeats up to 99 times
//   /A/Z/Betrag   Betrag_1, rows marked MetaFeldEindeutig
//   /A/K          repeats up to 20 times, addressed by the number index field /A/K/Schl
//   /A/K/Schl     Schl_1 (number), /A/K/Wert Wert_1
//   /A/T          repeats, addressed by the text index field /A/T/Code (Code_1, default "A")
//   /A/Art        Art_1, enumeration "1", "2" with the category "Kurz"
inline const char* const kArtValues[] = {"1", "2", nullptr};
inline const char* const kArtCategories[] = {"Kurz", nullptr};
inline const char* const kArtCategoryValues[] = {"eins", "zwei", nullptr};

struct RuntimeDataFixture {
  fakes::FakeMetaDataValidierung metadata;
  FormatDefinitionZahl numberFormat{
      FormatZahlDef{true, true, true, -1, 0, 3, -1, -1, -1, -1, false, "", ""}};
  fakes::FakeFormatDefinition textFormat{1};
  FormatDefinitionString enumeration{
      FormatEnumerationDef{"", kArtValues, nullptr, kArtCategories, kArtCategoryValues, ""}};
  fakes::FakeMetaFeld schluessel;
  fakes::FakeMetaFeld code;

  RuntimeDataFixture() {
    metadata.addContainer("/A", {1});
    metadata.addContainer("/A/Z", {1, 99});
    metadata.addContainer("/A/K", {1, 20});
    metadata.addContainer("/A/T", {1, 20});
    metadata.addFeld("/A/Name", "Name_1", {1, 1});
    metadata.addFeld("/A/Z/Betrag", "Betrag_1", {1, 99, 9}).metaFeldEindeutig = true;
    auto& schl = metadata.addFeld("/A/K/Schl", "Schl_1", {1, 20, 1});
    schl.indexField = true;
    schl.format = &numberFormat;
    metadata.addFeld("/A/K/Wert", "Wert_1", {1, 20, 1});
    auto& c = metadata.addFeld("/A/T/Code", "Code_1", {1, 20, 1});
    c.indexField = true;
    c.format = &textFormat;
    metadata.addFeld("/A/T/Text", "Text_1", {1, 20, 1});
    metadata.addFeld("/A/Art", "Art_1", {1, 1}).format = &enumeration;
    textFormat.werte["SValue"] = std::string("A");
    schluessel.set("UniqueName", std::string("Schl_1")).set("PfadName", std::string("/A/K/Schl"));
    code.set("UniqueName", std::string("Code_1")).set("PfadName", std::string("/A/T/Code"));
    metadata.indexFieldsByContainer["/A/K"] = {&schluessel};
    metadata.indexFieldsByContainer["/A/T"] = {&code};
    metadata.indexFields = true;
  }

  std::unique_ptr<RuntimeDataContext> context() const {
    return std::make_unique<RuntimeDataContext>(metadata, nullptr, nullptr);
  }
};

inline RtInternalIdentifier id(const std::string& name, std::vector<int> indices, int first = 1) {
  return RtInternalIdentifier(name, std::move(indices), first);
}

}  // namespace kalvorrules_54_0::testing
