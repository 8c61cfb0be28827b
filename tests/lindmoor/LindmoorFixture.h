#pragma once

#include <string>

#include "tests/comp/vopaixu2/support/FakeMetadata.h"

namespace vopa::lindmoor::testing {

// Makes the metadata that of a dataset (Hamburg by default) with the fields the plug-in's steps
// look up, all below the form "/Allgemein".
inline void addLindmoorFields(ixu2::testing::FakeDataset& meta,
                              const std::string& datenart = "KTTAnmeldungHH") {
  meta.set("Datenart", datenart);
  meta.addFeld("/Allgemein/Finanzamt", "Finanzamt", {"EingefuegtKennzeichen"});
  meta.addFeld("/Allgemein/TestFA", "TestFA", {"EingefuegtKennzeichen"});
  meta.addFeld("/Allgemein/Steuernummer", "Steuernummer", {"EingefuegtKennzeichen"});
}

}  // namespace vopa::lindmoor::testing
