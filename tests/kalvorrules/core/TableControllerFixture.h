#pragma once

#include <string>
#include <vector>

#include "kalvorrules/formats/FormatDefinitionZahl.h"
#include "kalvorrules/formats/FormatZahlDef.h"
#include "tests/kalvorrules/core/ControllerFixture.h"

namespace kalvorrules_54_0::testing {

// The rule context with a table of rows besides the small dataset of ControllerFixture:
//   /Tab          top-level container
//   /Tab/Wert     TabWert_1, a text, rows up to 9
//   /Tab/Zahl     TabZahl_1, a number, rows up to 9
//   /Tab/Text     TabText_1, a text, rows up to 9
// A state {-2, 1, row} stands on one row; row(name, r) and rows(name, a, b) address rows of the
// first table.
struct TableControllerFixture : ControllerFixture {
  // A filter that passes every row.
  LastIndexAtMost all{9};
  // The rule standing on the first row.
  IterationState state = onRow(1);
  FormatDefinitionZahl zahl{
      FormatZahlDef{true, true, false, -1, 0, 0, -1, 1, -1, 15, false, "", ""}};

  TableControllerFixture() {
    metadata.addContainer("/Tab", {1});
    metadata.addFeld("/Tab/Wert", "TabWert_1", {1, 9}).metaFeldEindeutig = true;
    auto& zahlFeld = metadata.addFeld("/Tab/Zahl", "TabZahl_1", {1, 9});
    zahlFeld.metaFeldEindeutig = true;
    zahlFeld.format = &zahl;
    metadata.addFeld("/Tab/Text", "TabText_1", {1, 9}).metaFeldEindeutig = true;
  }

  // One value per row from row 1 on; "" leaves the row empty.
  void storeColumn(const std::string& name, const std::vector<std::string>& values) {
    for (std::size_t r = 0; r < values.size(); ++r) {
      if (!values[r].empty()) store(name, {1, static_cast<int>(r) + 1}, values[r]);
    }
  }
  static FieldReference rows(const std::string& name, int first, int last,
                             FilterPredicate* filter = nullptr) {
    return ref(name, {{1, 1}, {first, last}}, filter);
  }
  static FieldReference row(const std::string& name, int r) { return rows(name, r, r); }
  // The row of the rule's state.
  static FieldReference currentRow(const std::string& name) {
    return ref(name, {{1, 1}, {-1, -1}});
  }
  static IterationState onRow(int r) { return IterationState({-2, 1, r}, ""); }
};

using Refs = std::vector<FieldReference>;

}  // namespace kalvorrules_54_0::testing
